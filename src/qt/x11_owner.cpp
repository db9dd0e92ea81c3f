#include "qt/x11_owner.h"

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "qt/x11_connection.h"

namespace qt {

void RestateOwner(const QWindow& window, const QWindow& owner) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    const auto ownerId = static_cast<xcb_window_t>(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}

}  // namespace qt
