#pragma once
// What the front end asks the X server about the window manager.
//
// A window the program shows or hides is taken or given up by the window manager in its own
// time. Shown again before the window manager has given it up, or hidden before it has taken
// it, the window is lost between the two: the window manager maps it as its own and then lets
// it go, so that it stands bare over every other window, or stays unmapped while the program
// thinks it is shown (ICCCM asks a client to wait for the window manager). So the front end
// asks whether a window manager runs on the screen (it owns the manager selection, or names
// its EWMH supporting window), and whether it holds a window now (the WM_STATE it keeps on the
// window says Normal or Iconic, and a window in the normal state is not left unmapped on the
// root, as fluxbox leaves one it gave up). Off X11 both say false.
#include <QWindow>

#include <cstdint>
#include <string>

namespace qt {

bool WindowManagerRunning();
bool WindowManagerHolds(const QWindow& window);

// A window manager starting up can drop a request to map a window that came while it started
// (openbox does): the window then stays unmapped and unmanaged while the program has it shown,
// and is never drawn. Asks the X server again to map such a window, and tells whether it did;
// a window mapped, taken by a window manager, or on a screen without one is left alone.
bool MapAgainIfLost(const QWindow& window);

// Who asks the window manager to make a window the active one (_NET_ACTIVE_WINDOW, EWMH): the
// program for a window the learner opened, with the time of the learner's click or key that
// opened it, which a window manager that prevents focus stealing weighs against the learner's
// last action; or, as a pager or taskbar asks, on the learner's behalf from outside the
// program (a second start), which every window manager carries out.
enum class ActivationAsker : std::uint32_t { Program = 1, Pager = 2 };

// Sends the request for `window`, `current` being the program's window that has the keyboard
// now (0 for none); false where the window manager does not say it takes it (_NET_SUPPORTED),
// or off X11.
bool AskToActivate(const QWindow& window, ActivationAsker asker, std::uint32_t time, std::uint32_t current);

// Whether the X input focus is on `window` itself; false off X11.
bool HoldsTheInputFocus(const QWindow& window);

// The name the running window manager gives itself (_NET_WM_NAME of its supporting window,
// EWMH, which names itself as its root's does); empty without one, or off X11.
std::string WindowManagerName();

// The window the window manager has made the active one (_NET_ACTIVE_WINDOW); 0 for none.
std::uint32_t ManagerActiveWindow();

// A window that stands beside its owner (the player, the subtitles, a tip) is kept out of a task
// bar and a pager (_NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER), by the property while the window
// manager does not hold the window (Qt adds its own states to it as it maps the window), and by
// asking the window manager where it does.
void KeepOutOfTaskBarAndPager(const QWindow& window);

// The X server's time now, read from the server (the time of a property change on a window of
// its own); 0 (the current time) when it cannot be had.
std::uint32_t ServerTime();

}  // namespace qt
