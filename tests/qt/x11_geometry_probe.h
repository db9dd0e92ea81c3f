#pragma once
// Where a window stands on the X server itself, read from the server: the front end's own
// idea of it follows the window manager's answers, and takes a request as granted until then.
#include <QRect>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

#include "qt/x11_connection.h"

namespace qt_test {

// The window's client area in root coordinates; empty when there is no X server.
inline QRect ServerGeometryOf(const QWidget& window) {
    xcb_connection_t* c = qt::X11Connection();
    if (!c) return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!geometry) return {};
    const xcb_window_t root = geometry->root;
    const QSize size(geometry->width, geometry->height);
    std::free(geometry);
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
    if (!at) return {};
    const QRect rect(QPoint(at->dst_x, at->dst_y), size);
    std::free(at);
    return rect;
}

}  // namespace qt_test
