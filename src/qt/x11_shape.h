#pragma once
// Tells the window manager again the shape of `window` (its bounding region). A window manager
// that frames a shaped window cuts its frame to the window's shape and follows each change it
// is told of; fluxbox now and then misses one that comes as it frames the window, and its frame
// then keeps an older shape, whose background shows where the window is cut away (over the
// video, a stale band beside the subtitles). The shape is set to itself, which changes nothing
// but tells the window manager again. Does nothing off X11.
#include <QWindow>

namespace qt {

void RestateShape(const QWindow& window);

}  // namespace qt
