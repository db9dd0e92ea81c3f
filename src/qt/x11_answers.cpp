/*
 * Picks three kinds of answer out of the raw X events Qt receives and hands each to its callback:
 * the input focus reaching a window, a new active window named on the root, and a WM_STATE change
 * on another window. The constructor gets the atoms and the root before it installs the filter,
 * since the filter compares events against them. Every event still goes on to Qt.
 */
#include "qt/x11_answers.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <cstring>
#include <utility>

#include "qt/x11_connection.h"

namespace qt {

namespace {

// Passing 0 for only_if_exists makes the server create a name not yet in use, so the atom is valid
// before a window manager starts. A failed request gives 0, which the filter tests for.
std::uint32_t Atom(xcb_connection_t* c, const char* name) {
    const X11Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return atom ? atom->atom : 0;
}

}  // namespace

X11Answers::X11Answers(std::function<void(std::uint32_t)> focusIn, std::function<void()> managerActiveChanged,
                       std::function<void(std::uint32_t)> managerStateChanged)
    : focusIn_(std::move(focusIn)),
      managerActiveChanged_(std::move(managerActiveChanged)),
      managerStateChanged_(std::move(managerStateChanged)) {
    xcb_connection_t* c = X11Connection();
    // Without an X connection no filter is installed, so no callback runs.
    if (!c) return;
    activeAtom_ = Atom(c, "_NET_ACTIVE_WINDOW");
    stateAtom_ = Atom(c, "WM_STATE");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The root window's property changes, with what Qt already hears of it (the mask is this
    // connection's own, and replaced whole).
    const X11Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root_), nullptr));
    if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
        const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Answers::~X11Answers() {
    // The application object may already be gone at exit.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11Answers::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by a client through SendEvent; masked off, it is handled
    // like the server's own.
    switch (e->response_type & 0x7f) {
        case XCB_FOCUS_IN: {
            const auto* f = reinterpret_cast<const xcb_focus_in_event_t*>(e);
            // The focus moving between the window's own children, or the pointer's, is no answer.
            if (f->detail != XCB_NOTIFY_DETAIL_INFERIOR && f->detail != XCB_NOTIFY_DETAIL_POINTER && focusIn_)
                focusIn_(f->event);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (activeAtom_ && p->atom == activeAtom_ && p->window == root_ && managerActiveChanged_)
                managerActiveChanged_();
            // Setting and deleting the property both count; the callback learns just which window
            // changed.
            if (stateAtom_ && p->atom == stateAtom_ && p->window != root_ && managerStateChanged_)
                managerStateChanged_(p->window);
            break;
        }
        default: break;
    }
    return false;
}

}  // namespace qt
