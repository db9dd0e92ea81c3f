#pragma once
// What the front end asks the X server about the window manager.
//
// A window the program shows or hides is taken or given up by the window manager in its own
// time. Shown again before the window manager has given it up, or hidden before it has taken
// it, the window is lost between the two: the window manager maps it as its own and then lets
// it go, so that it stands bare over every other window, or stays unmapped while the program
// thinks it is shown (ICCCM asks a client to wait for the window manager). So the front end
// asks whether a window manager runs on the screen, and whether it holds a window now (the
// WM_STATE it keeps on the window says Normal or Iconic). Off X11 both say false.
#include <QWindow>

namespace qt {

bool WindowManagerRunning();
bool WindowManagerHolds(const QWindow& window);

// A window manager starting up can drop a request to map a window that came while it started
// (openbox does): the window then stays unmapped and unmanaged while the program has it shown,
// and is never drawn. Asks the X server again to map such a window, and tells whether it did;
// a window mapped, taken by a window manager, or on a screen without one is left alone.
bool MapAgainIfLost(const QWindow& window);

}  // namespace qt
