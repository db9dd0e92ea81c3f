/*
 * Combines the window's bounding region with itself at offset 0, 0, which the server still reports
 * to clients listening for shape changes.
 */
#include "qt/x11_shape.h"

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "qt/x11_connection.h"

namespace qt {

void RestateShape(const QWindow& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_shape_combine(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SK_BOUNDING, id, 0, 0, id);
    xcb_flush(connection);
}

}  // namespace qt
