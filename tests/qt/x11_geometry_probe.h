#pragma once
// Where a window stands on the X server itself, read from the server: the front end's own
// idea of it follows the window manager's answers, and takes a request as granted until then.
#include <QRect>
#include <QWidget>

#include "qt/x11_server_geometry.h"

namespace qt_test {

// The window's client area in root coordinates; empty when there is no X server.
inline QRect ServerGeometryOf(const QWidget& window) {
    window.winId();
    const QWindow* handle = window.windowHandle();
    return handle ? qt::ServerGeometryOf(*handle).value_or(QRect()) : QRect();
}

}  // namespace qt_test
