#pragma once
// The X server connection the front end's windows live on; nullptr off X11 (the offscreen
// platform of the tests, a Wayland session).
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace qt {

// An X server's reply, freed as xcb asks.
struct FreeX11Reply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using X11Reply = std::unique_ptr<T, FreeX11Reply>;

inline xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace qt
