#pragma once
// Waits for a window of the program to have the keyboard by the window manager's answer: the
// X focus in the window, the window manager's active window, and Qt's active window agree.
#include <QWidget>

#include <xcb/xcb.h>

#include <chrono>

#include "qt_test_app.h"
#include "support/x_focus.h"

namespace qt_test {

// Whether `window` has the keyboard by the X server, the window manager and Qt.
inline bool HasTheKeyboard(support::XFocus& x, const QWidget& window) {
    return x.HasKeyboard(static_cast<xcb_window_t>(window.winId())) && window.isActiveWindow();
}

// Waits, up to `deadlineMs`, for `window` to have the keyboard without asking for it: for what
// the program itself asked.
inline bool AwaitTheKeyboard(support::XFocus& x, const QWidget& window, int deadlineMs = kSettleDeadlineMs) {
    return SettleUntil([&] { return HasTheKeyboard(x, window); }, deadlineMs);
}

// Asks for the keyboard for the X window `id` as a pager does, and waits up to `deadlineMs` until
// `has` says it has it. The request goes again when the window manager answered with another
// window, or has not answered for a while: a request that came while it was busy framing a window
// can be lost, and fluxbox, framing a window just mapped, may give the keyboard back to the one
// that had it.
template <typename Has>
bool TakeTheKeyboardFor(support::XFocus& x, xcb_window_t id, Has has, int deadlineMs = kSettleDeadlineMs) {
    constexpr auto kAskAgain = std::chrono::seconds(2);
    auto asked = std::chrono::steady_clock::now();
    x.Ask(id);
    return SettleUntil(
        [&] {
            if (has()) return true;
            const bool answered = x.ActiveWindowChanged() && !x.HasKeyboard(id);
            if (answered || std::chrono::steady_clock::now() - asked > kAskAgain) {
                x.Ask(id);
                asked = std::chrono::steady_clock::now();
            }
            return false;
        },
        deadlineMs);
}

// The same for a window of the program's: by the X server, the window manager and Qt.
inline bool TakeTheKeyboard(support::XFocus& x, const QWidget& window, int deadlineMs = kSettleDeadlineMs) {
    return TakeTheKeyboardFor(
        x, static_cast<xcb_window_t>(window.winId()), [&] { return HasTheKeyboard(x, window); }, deadlineMs);
}

}  // namespace qt_test
