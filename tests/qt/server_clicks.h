#pragma once
// Clicks sent through the X server with xdotool, as a learner's come: the window manager and
// the window system's focus rules see them.
#include <QPoint>
#include <QRect>
#include <string>

#include "qt/form_window.h"
#include "ui/control.h"
#include "x_tools.h"

namespace qt_test {

// A click (or two) at a point of the screen; false when xdotool could not be run.
inline bool ClickThroughServer(const QPoint& at, int clicks = 1) {
    return Tool({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "--repeat",
                 std::to_string(clicks), "--delay", "80", "1"});
}

// Control `c` of window `w`, on the screen as the window draws it.
inline QRect RectOnScreen(const qt::FormWindow& w, const ui::Control& c) {
    return {w.mapToGlobal(w.ClientPosition(c)), w.PixelRect(c).size()};
}

// The middle of control `c` of window `w`, on the screen.
inline QPoint MiddleOnScreen(const qt::FormWindow& w, const ui::Control& c) {
    return w.mapToGlobal(w.ClientPosition(c) + QPoint(w.PixelRect(c).width() / 2, w.PixelRect(c).height() / 2));
}

}  // namespace qt_test
