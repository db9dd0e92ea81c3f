#include "qt/x11_sync.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace qt {

void SyncWithXServer() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    // A round trip: the reply comes only after every earlier request has been processed.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace qt
