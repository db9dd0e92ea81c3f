#pragma once
// Tells the window manager again which window owns `window` (WM_TRANSIENT_FOR). A window
// manager links an owned window to its owner's managed frame; when the owner is hidden and
// shown again it gets a new frame, and the link is lost (openbox then stacks the owner over
// the windows it owns, as over strangers). The property is written afresh, with the same
// value, so that the window manager reads it again. Does nothing off X11.
#include <QWindow>

namespace qt {

void RestateOwner(const QWindow& window, const QWindow& owner);

}  // namespace qt
