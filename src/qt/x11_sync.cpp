#include "qt/x11_sync.h"

#include <xcb/xcb.h>

#include <cstdlib>

#include "qt/x11_connection.h"

namespace qt {

void SyncWithXServer() {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    // A round trip: the reply comes only after every earlier request has been processed.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace qt
