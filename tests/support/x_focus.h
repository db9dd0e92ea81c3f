#pragma once
// Which window has the keyboard, as the X server and the window manager say, read on a
// connection of the test's own: the window manager's _NET_ACTIVE_WINDOW on the root, and the
// X input focus. Each change of either reaches the connection as an event, so a wait can go
// by the window manager's answers instead of by a guessed time.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace support {

class XFocus {
public:
    XFocus() : c_(xcb_connect(nullptr, nullptr)) {
        if (!Ok()) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        active_ = Atom("_NET_ACTIVE_WINDOW");
        supporting_ = Atom("_NET_SUPPORTING_WM_CHECK");
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }
    ~XFocus() { xcb_disconnect(c_); }
    XFocus(const XFocus&) = delete;
    XFocus& operator=(const XFocus&) = delete;

    bool Ok() const { return xcb_connection_has_error(c_) == 0; }

    // Whether a window manager runs: the window its announcement names is there and names itself.
    bool ManagerRuns() {
        const xcb_window_t named = WindowProperty(root_, supporting_);
        return named != XCB_WINDOW_NONE && WindowProperty(named, supporting_) == named;
    }

    // The window the window manager made the active one; none when it says none.
    xcb_window_t ActiveWindow() { return WindowProperty(root_, active_); }

    // The window with the X input focus (0 for none, 1 for the pointer's window).
    xcb_window_t InputFocus() {
        auto* r = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        const xcb_window_t focus = r ? r->focus : xcb_window_t(XCB_WINDOW_NONE);
        std::free(r);
        return focus;
    }

    // Whether `w` has the keyboard: the X focus is on it or in it, and a running window manager
    // has made it the active window.
    bool HasKeyboard(xcb_window_t w) {
        if (!Within(InputFocus(), w)) return false;
        return !ManagerRuns() || ActiveWindow() == w;
    }

    // Asks for the keyboard for `w` as a pager asks the window manager (who always carries it
    // out), or, with none running, from the X server itself.
    void Ask(xcb_window_t w) {
        if (ManagerRuns()) {
            xcb_client_message_event_t e{};
            e.response_type = XCB_CLIENT_MESSAGE;
            e.format = 32;
            e.window = w;
            e.type = active_;
            e.data.data32[0] = 2;  // a pager
            e.data.data32[1] = XCB_CURRENT_TIME;
            xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&e));
        } else {
            xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, w, XCB_CURRENT_TIME);
        }
        xcb_flush(c_);
    }

    // Whether the window manager changed the active window since the last call (its answer).
    bool ActiveWindowChanged() {
        bool changed = false;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                reinterpret_cast<xcb_property_notify_event_t*>(e)->atom == active_)
                changed = true;
            std::free(e);
        }
        return changed;
    }

    // For a failure's message: the active window and the X focus.
    std::string Describe() {
        return "the window manager's active window is " + std::to_string(ActiveWindow()) + ", the X focus " +
               std::to_string(InputFocus());
    }

private:
    xcb_atom_t Atom(const char* name) {
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return atom;
    }

    xcb_window_t WindowProperty(xcb_window_t w, xcb_atom_t property) {
        auto* p = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t value = XCB_WINDOW_NONE;
        if (p && p->format == 32 && xcb_get_property_value_length(p) >= 4)
            std::memcpy(&value, xcb_get_property_value(p), sizeof value);
        std::free(p);
        return value;
    }

    // Whether `inner` is `w` or lies inside it.
    bool Within(xcb_window_t inner, xcb_window_t w) {
        for (int depth = 0; inner > 1 && depth < 32; ++depth) {
            if (inner == w) return true;
            auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, inner), nullptr);
            if (!tree) return false;
            inner = tree->parent == tree->root ? xcb_window_t(XCB_WINDOW_NONE) : tree->parent;
            std::free(tree);
        }
        return false;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t active_ = XCB_ATOM_NONE, supporting_ = XCB_ATOM_NONE;
};

}  // namespace support
