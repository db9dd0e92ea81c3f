/*
 * Makes two blocking XKB round trips, the handshake and then the per-client flag, and frees each
 * reply with free.
 */
#include "qt/x11_key_repeat.h"

#include <xcb/xcb.h>
// The header names a field `explicit`, a word C++ keeps for itself.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>

#include "qt/x11_connection.h"

namespace qt {

bool AskForDetectableAutoRepeat() {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return false;
    // The server refuses other XKB requests from a client that has not done this handshake.
    xcb_xkb_use_extension_reply_t* use = xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    const bool supported = use && use->supported;
    std::free(use);
    if (!supported) return false;
    constexpr uint32_t kDetectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_xkb_per_client_flags_reply_t* flags = xcb_xkb_per_client_flags_reply(
        connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, kDetectable, kDetectable, 0, 0, 0),
        nullptr);
    // The reply carries the flags now in force, so a bit the server left unset, or no reply, gives
    // false.
    const bool granted = flags && (flags->value & kDetectable);
    std::free(flags);
    return granted;
}

}  // namespace qt
