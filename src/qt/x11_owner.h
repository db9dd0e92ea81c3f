#pragma once
// Tells the window manager again which window owns `window` (WM_TRANSIENT_FOR). A window
// manager links an owned window to its owner's managed frame; when the owner is hidden and
// shown again it gets a new frame, and the link is lost (openbox then stacks the owner over
// the windows it owns, as over strangers). The property is written afresh, with the same
// value, so that the window manager reads it again. Does nothing off X11.
#include <QWindow>

namespace qt {

void RestateOwner(const QWindow& window, const QWindow& owner);

// Asks the window manager to stack `window` just over `owner`, as ICCCM has a client restack
// a reparented window relative to another: a synthetic configure request to the root window
// with the owner as sibling. A window manager carries it out as a restack alone, with no wish
// for the keyboard that a plain raise can carry. False off X11.
bool RestackOver(const QWindow& window, const QWindow& owner);

}  // namespace qt
