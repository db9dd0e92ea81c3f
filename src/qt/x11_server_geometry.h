#pragma once
// Where a window stands on the X server itself, read from the server. The front end's own idea
// of a window follows the reports Qt makes of the server's events, and a report can be wrong:
// as a window manager takes a window it has just mapped, Qt can report the window at a place
// it never had (the corner of the window manager's new frame), and nothing reports it again,
// since the window never moves.
#include <QRect>
#include <QWindow>

#include <optional>

namespace qt {

// The window's client area in root coordinates; nothing off X11 or when the server has no
// such window.
std::optional<QRect> ServerGeometryOf(const QWindow& window);

}  // namespace qt
