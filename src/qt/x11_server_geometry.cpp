/*
 * Asks the server for the window's size and root, then for its origin on that root, waiting for
 * each reply.
 */
#include "qt/x11_server_geometry.h"

#include <xcb/xcb.h>

#include "qt/x11_connection.h"

namespace qt {

std::optional<QRect> ServerGeometryOf(const QWindow& window) {
    xcb_connection_t* c = X11Connection();
    if (!c) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const X11Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!geometry) return std::nullopt;
    // The geometry's own x and y are relative to the parent, which may be a frame, so point 0, 0
    // is translated instead.
    const X11Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, geometry->root, 0, 0), nullptr));
    if (!at) return std::nullopt;
    return QRect(QPoint(at->dst_x, at->dst_y), QSize(geometry->width, geometry->height));
}

}  // namespace qt
