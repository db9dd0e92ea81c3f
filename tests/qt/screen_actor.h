/*
 * Turns a test's gestures into synthetic Qt events. Mouse gestures aim at the middle of a control
 * and go to the widget found there; Key and Type go to the widget in focus, so the focus must be
 * in place first. Events are delivered synchronously, so handlers have run when a call returns.
 * Mouse gestures and Type then let the window settle, while Key does not wait.
 */
#pragma once
// Clicks and keys sent to the real window as the X server hands them to the widget under the
// point or in focus, for the screen audit's walks.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <initializer_list>
#include <string_view>

#include "qt/form_window.h"
#include "qt/key_codes.h"
#include "qt_test_app.h"
#include "support/audit_walk.h"
#include "ui/control.h"
#include "ui/types.h"

namespace qt_test {

inline void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Shared by all actors, so each event is stamped 1 ms after the last, whatever the real time
    // between them.
    static quint64 stamp = 90'000;
    // Qt reports the buttons held after the event, so a release no longer counts its own.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(local), QPointF(local), QPointF(target->mapToGlobal(local)), button, held, modifiers);
    e.setTimestamp(++stamp);
    QApplication::sendEvent(target, &e);
}

// Clicks and keys as the X server hands them to the widget under the point or in focus.
class ScreenActor : public testing_support::AuditActor {
public:
    explicit ScreenActor(qt::FormWindow& window) : w(window) {}

    void Click(ui::Control& c, int button) override {
        Mouse(c, button == ui::button::Right ? Qt::RightButton : Qt::LeftButton,
              {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
    }
    // A left click with Shift held down on the keyboard.
    void ShiftClick(ui::Control& c) {
        // Chosen before the click, so Shift's release reaches the widget that saw its press even
        // if the click moves the focus.
        QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        QApplication::sendEvent(target, &down);
        Mouse(c, Qt::LeftButton, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}, Qt::ShiftModifier);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        QApplication::sendEvent(target, &up);
    }
    // Events sent directly are not paired into double clicks by Qt, so the second press is sent as
    // one.
    void DblClick(ui::Control& c) override {
        Mouse(c, Qt::LeftButton,
              {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
               QEvent::MouseButtonRelease});
    }
    void Hover(ui::Control& c) override { Mouse(c, Qt::NoButton, {QEvent::MouseMove}); }
    void Key(int keyCode) override {
        const bool character = keyCode == ui::key::Return || keyCode == ui::key::Space;
        Press(qt::QtKeyFromVirtualKey(keyCode),
              character ? QString(QChar(keyCode == ui::key::Return ? '\r' : ' ')) : QString());
    }
    void Type(std::string_view text) override {
        // The key code is the capital, the text the character as given: "m" sends key 77 with text
        // "m".
        for (QChar ch : QString::fromUtf8(text.data(), static_cast<int>(text.size())))
            Press(ch.toUpper().unicode(), QString(ch));
        Settle(20);
    }
    void Wait(int ms) override { Settle(ms); }

private:
    void Mouse(ui::Control& c, Qt::MouseButton button, std::initializer_list<QEvent::Type> types,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QRect r = w.PixelRect(c);
        const QPoint centre = w.ClientPosition(c) + QPoint(r.width() / 2, r.height() / 2);
        // The topmost child at the point, so a covering widget takes the click. Looked up once:
        // the release follows the press.
        QWidget* target = w.childAt(centre);
        if (!target) target = &w;
        const QPoint local = target->mapFrom(&w, centre);
        QCursor::setPos(w.mapToGlobal(centre));  // pop-ups open beside the pointer
        for (QEvent::Type t : types) SendMouse(target, t, local, button, modifiers);
        Settle(20);
    }
    void Press(int qtKey, const QString& text) {
        QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
        QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(target, &up);
    }

    // Not owned: the window must outlive the actor.
    qt::FormWindow& w;
};

}  // namespace qt_test
