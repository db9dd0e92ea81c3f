#pragma once
// Clicks sent through the X server with xdotool, as a learner's come: the window manager and
// the window system's focus rules see them.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <string>

#include "qt/form_window.h"
#include "ui/control.h"
#include "x_tools.h"

namespace qt_test {

// A click (or a few, `delayMs` apart) of mouse button `button` (1 left, 3 right) at a point of
// the screen; false when xdotool could not be run.
inline bool ClickThroughServer(const QPoint& at, int clicks = 1, int delayMs = 80, int button = 1) {
    return Tool({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "--repeat",
                 std::to_string(clicks), "--delay", std::to_string(delayMs), std::to_string(button)});
}

// The presses and double clicks the program is given, wherever they land.
class ClicksSeen : public QObject {
public:
    ClicksSeen() { qApp->installEventFilter(this); }
    ~ClicksSeen() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) ++presses;
        if (e->type() == QEvent::MouseButtonDblClick) {
            ++doubles;
            lastDouble = receiver->metaObject()->className();
            if (!receiver->objectName().isEmpty()) lastDouble += " " + receiver->objectName().toStdString();
        }
        return false;
    }
    int presses = 0, doubles = 0;
    std::string lastDouble;
};

// Control `c` of window `w`, on the screen as the window draws it.
inline QRect RectOnScreen(const qt::FormWindow& w, const ui::Control& c) {
    return {w.mapToGlobal(w.ClientPosition(c)), w.PixelRect(c).size()};
}

// The middle of control `c` of window `w`, on the screen.
inline QPoint MiddleOnScreen(const qt::FormWindow& w, const ui::Control& c) {
    return w.mapToGlobal(w.ClientPosition(c) + QPoint(w.PixelRect(c).width() / 2, w.PixelRect(c).height() / 2));
}

}  // namespace qt_test
