#include "qt/x11_window_manager.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qt/x11_connection.h"

namespace qt {

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const std::string& name) {
    const X11Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The screen of DISPLAY (":0.1" is screen 1); 0 when it names none.
std::string ScreenNumber() {
    const char* display = std::getenv("DISPLAY");
    const std::string d = display ? display : "";
    const auto colon = d.rfind(':');
    const auto dot = d.find('.', colon == std::string::npos ? 0 : colon);
    return dot == std::string::npos || dot + 1 >= d.size() ? "0" : d.substr(dot + 1);
}

// Whether the running window manager says it takes `property` (_NET_SUPPORTED on the root).
bool ManagerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t property) {
    static const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    const X11Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i)
        if (atoms[i] == property) return true;
    return false;
}

xcb_window_t RootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// The running window manager's EWMH supporting window (_NET_SUPPORTING_WM_CHECK on the root,
// which names itself the same); none without one. A window manager that ended leaves the root's
// property behind, but its window is gone with it.
xcb_window_t SupportingWindow(xcb_connection_t* c) {
    static const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto supportingOf = [&](xcb_window_t of) {
        const X11Reply<xcb_get_property_reply_t> supporting(
            xcb_get_property_reply(c, xcb_get_property(c, 0, of, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
        xcb_window_t w = XCB_WINDOW_NONE;
        if (supporting && supporting->format == 32 && xcb_get_property_value_length(supporting.get()) >= 4)
            std::memcpy(&w, xcb_get_property_value(supporting.get()), sizeof w);
        return w;
    };
    const xcb_window_t w = supportingOf(RootOf(c));
    return w != XCB_WINDOW_NONE && supportingOf(w) == w ? w : xcb_window_t(XCB_WINDOW_NONE);
}

}  // namespace

bool WindowManagerRunning() {
    xcb_connection_t* c = X11Connection();
    if (!c) return false;
    // A window manager owns the selection WM_S<screen> while it runs (ICCCM 2.8).
    static const xcb_atom_t selection = Atom(c, "WM_S" + ScreenNumber());
    if (selection == XCB_ATOM_NONE) return false;
    const X11Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    // fluxbox takes no such selection: its EWMH supporting window says it runs.
    return (owner && owner->owner != XCB_WINDOW_NONE) || SupportingWindow(c) != XCB_WINDOW_NONE;
}

bool WindowManagerHolds(const QWindow& window) {
    xcb_connection_t* c = X11Connection();
    if (!c) return false;
    static const xcb_atom_t wmState = Atom(c, "WM_STATE");
    if (wmState == XCB_ATOM_NONE) return false;
    const X11Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window.winId()), wmState, wmState, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return false;
    std::uint32_t state = 0;
    std::memcpy(&state, xcb_get_property_value(reply.get()), sizeof state);
    constexpr std::uint32_t kWithdrawn = 0, kNormal = 1;
    if (state == kWithdrawn) return false;
    if (state != kNormal) return true;  // iconic: unmapped by the window manager itself
    // fluxbox leaves Normal on a window it gave up, back on the root and unmapped: a window it
    // holds in the normal state is in its frame or shown.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const X11Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED) return true;
    const X11Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
    return !tree || tree->parent != tree->root;
}

bool MapAgainIfLost(const QWindow& window) {
    xcb_connection_t* c = X11Connection();
    if (!c || !WindowManagerRunning() || WindowManagerHolds(window)) return false;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const X11Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    if (!attributes || attributes->override_redirect || attributes->map_state != XCB_MAP_STATE_UNMAPPED) return false;
    xcb_map_window(c, id);
    xcb_flush(c);
    return true;
}

bool AskToActivate(const QWindow& window, ActivationAsker asker, std::uint32_t time, std::uint32_t current) {
    xcb_connection_t* c = X11Connection();
    if (!c) return false;
    static const xcb_atom_t active = Atom(c, "_NET_ACTIVE_WINDOW");
    const xcb_window_t root = RootOf(c);
    if (active == XCB_ATOM_NONE || !ManagerSupports(c, root, active)) return false;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(window.winId());
    e.type = active;
    e.data.data32[0] = static_cast<std::uint32_t>(asker);
    e.data.data32[1] = time;
    e.data.data32[2] = current;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    return true;
}

bool HoldsTheInputFocus(const QWindow& window) {
    xcb_connection_t* c = X11Connection();
    if (!c) return false;
    auto* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool holds = r && r->focus == static_cast<xcb_window_t>(window.winId());
    std::free(r);
    return holds;
}

std::string WindowManagerName() {
    xcb_connection_t* c = X11Connection();
    if (!c) return {};
    static const xcb_atom_t name = Atom(c, "_NET_WM_NAME");
    static const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    // Not the manager selection, which fluxbox does not take.
    const xcb_window_t w = SupportingWindow(c);
    if (w == XCB_WINDOW_NONE) return {};
    const X11Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, utf8, 0, 64), nullptr));
    if (!reply || reply->format != 8) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       std::size_t(xcb_get_property_value_length(reply.get())));
}

std::uint32_t ManagerActiveWindow() {
    xcb_connection_t* c = X11Connection();
    if (!c) return 0;
    static const xcb_atom_t active = Atom(c, "_NET_ACTIVE_WINDOW");
    const X11Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, RootOf(c), active, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return 0;
    std::uint32_t w = 0;
    std::memcpy(&w, xcb_get_property_value(reply.get()), sizeof w);
    return w;
}

void KeepOutOfTaskBarAndPager(const QWindow& window) {
    xcb_connection_t* c = X11Connection();
    if (!c) return;
    static const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
    static const xcb_atom_t skips[] = {Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(c);
    const bool held = WindowManagerHolds(window);
    std::vector<xcb_atom_t> toWrite;
    for (xcb_atom_t skip : skips) {
        if (!held || !ManagerSupports(c, root, skip)) {
            toWrite.push_back(skip);
            continue;
        }
        // _NET_WM_STATE's request: add one state (fluxbox reads no second), from a normal application.
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = id;
        e.type = state;
        e.data.data32[0] = 1;
        e.data.data32[1] = skip;
        e.data.data32[3] = 1;
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
    }
    xcb_flush(c);
    if (toWrite.empty()) return;
    // Not held yet (Qt adds its own states as it maps the window), or held by a window manager
    // that keeps no such state (i3, fluxbox's pager state): the property itself, for a task bar or
    // pager that reads it.
    const X11Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr));
    std::vector<xcb_atom_t> states;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(atoms, atoms + xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t)));
    }
    const std::size_t had = states.size();
    for (xcb_atom_t skip : toWrite)
        if (std::find(states.begin(), states.end(), skip) == states.end()) states.push_back(skip);
    if (states.size() == had) return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, std::uint32_t(states.size()),
                        states.data());
    xcb_flush(c);
}

std::uint32_t ServerTime() {
    // The front end's connection hands its events to Qt: a connection of its own reads the
    // answer, a PropertyNotify that carries the server's time.
    if (!X11Connection()) return XCB_CURRENT_TIME;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::uint32_t time = XCB_CURRENT_TIME;
    if (c && !xcb_connection_has_error(c)) {
        const xcb_window_t probe = xcb_generate_id(c);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, 0, probe, RootOf(c), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &mask);
        xcb_change_property(c, XCB_PROP_MODE_APPEND, probe, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
        while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
            const bool answer = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (answer) time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            std::free(event);
            if (answer) break;
        }
        xcb_destroy_window(c, probe);
    }
    if (c) xcb_disconnect(c);
    return time;
}

}  // namespace qt
