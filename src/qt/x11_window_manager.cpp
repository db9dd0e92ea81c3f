#include "qt/x11_window_manager.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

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

}  // namespace

bool WindowManagerRunning() {
    xcb_connection_t* c = X11Connection();
    if (!c) return false;
    // A window manager owns the selection WM_S<screen> while it runs (ICCCM 2.8).
    static const xcb_atom_t selection = Atom(c, "WM_S" + ScreenNumber());
    if (selection == XCB_ATOM_NONE) return false;
    const X11Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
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
    constexpr std::uint32_t kWithdrawn = 0;
    return state != kWithdrawn;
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

}  // namespace qt
