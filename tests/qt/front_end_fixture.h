#pragma once
// A shown demo window on the real front end, and input sent the way the window
// system delivers it (to the widget under the point, or the focused one).
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

#include "qt/demo_form.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"

namespace qt_test {

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    qt::FormWindow& Window(const ui::Form& f) const;
    // The X server has mapped the form's window and it can be drawn on.
    bool Exposed(const ui::Form& f) const;
    // The centre of a control in its window's client coordinates.
    QPoint CentreOf(const ui::Control& c) const;
    void Click(const ui::Form& f, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier);
    void Press(const ui::Form& f, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier,
               const QString& text = QString());
    void Type(const ui::Form& f, const QString& text);
    void Commit(const ui::Form& f, const QString& committed);
    QImage Grab(const ui::Form& f) const;

    std::unique_ptr<qt::QtEnvironment> env;
    std::unique_ptr<qt::DemoForm> form;

private:
    void SendMouse(QWidget* target, QEvent::Type type, QPoint windowPos, const ui::Form& f, Qt::MouseButton button,
                   Qt::KeyboardModifiers mods);
    quint64 stamp_ = 1;
};

}  // namespace qt_test
