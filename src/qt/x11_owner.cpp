/*
 * Both functions queue one request that has no reply and flush it, so neither learns whether the
 * window manager acted on it.
 */
#include "qt/x11_owner.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "qt/x11_connection.h"

namespace qt {

void RestateOwner(const QWindow& window, const QWindow& owner) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    const auto ownerId = static_cast<xcb_window_t>(owner.winId());
    // Replacing a property with an equal value still raises a PropertyNotify, which is what
    // prompts the new read.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}

bool RestackOver(const QWindow& window, const QWindow& owner) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_configure_request_event_t request{};
    request.response_type = XCB_CONFIGURE_REQUEST;
    request.stack_mode = XCB_STACK_MODE_ABOVE;
    request.parent = root;
    request.window = static_cast<xcb_window_t>(window.winId());
    request.sibling = static_cast<xcb_window_t>(owner.winId());
    // Only the sibling and stack mode are marked as given, so the zero position and size in the
    // request are not taken as wishes.
    request.value_mask = XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    // True says the request was sent, not that the stacking changed.
    return true;
}

}  // namespace qt
