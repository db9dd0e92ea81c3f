/*
 * Builds a shown demo window for each test and turns calls such as Click, Type and Commit into Qt
 * events sent straight to widgets. Input starts from a form, whose window is looked up in the
 * environment's front end; mouse events go to the widget under the point, keys and composed text
 * to the window's focus widget. SetUp must have run first, since each lookup goes through env.
 */
#include "front_end_fixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QScreen>
#include <QWindow>

#include "qt/surface.h"

namespace qt_test {

void FrontEndTest::SetUp() {
    App();
    env = std::make_unique<qt::QtEnvironment>();
    form = std::make_unique<qt::DemoForm>(*env);
    form->Show();
    // A fatal failure here makes GoogleTest skip the test body, though TearDown still runs.
    ASSERT_TRUE(SettleUntil([&] { return Exposed(*form); })) << "the X server never showed the window";
}

bool FrontEndTest::Exposed(const ui::Form& f) const {
    const qt::FormWindow* w = env->Front().WindowOf(f);
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

void FrontEndTest::TearDown() {
    // The form was built on *env, so it goes first.
    form.reset();
    env.reset();
    Settle(10);
}

qt::FormWindow& FrontEndTest::Window(const ui::Form& f) const {
    qt::FormWindow* w = env->Front().WindowOf(f);
    EXPECT_NE(w, nullptr) << f.Name();
    return *w;
}

QPoint FrontEndTest::CentreOf(const ui::Control& c) const {
    qt::FormWindow& w = Window(c.Parent());
    const QRect r = w.PixelRect(c);
    return w.ClientPosition(c) + QPoint(r.width() / 2, r.height() / 2);
}

void FrontEndTest::SendMouse(QWidget* target, QEvent::Type type, QPoint windowPos, const ui::Form& f,
                             Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    qt::FormWindow& w = Window(f);
    const QPointF local = target->mapFrom(&w, windowPos);
    const QPointF global = w.mapToGlobal(windowPos);
    // Qt reports the buttons held after the event: a left press carries LeftButton, its release
    // none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, local, local, global, button, held, mods);
    e.setTimestamp(stamp_++);
    QApplication::sendEvent(target, &e);
}

void FrontEndTest::Click(const ui::Form& f, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    qt::FormWindow& w = Window(f);
    QWidget* target = w.childAt(at);
    // childAt gives null over bare window surface, so the window itself takes the click.
    if (!target) target = &w;
    SendMouse(target, QEvent::MouseButtonPress, at, f, button, mods);
    SendMouse(target, QEvent::MouseButtonRelease, at, f, button, mods);
    Settle(10);
}

void FrontEndTest::Press(const ui::Form& f, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    qt::FormWindow& w = Window(f);
    QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
    QKeyEvent down(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, mods, text);
    QApplication::sendEvent(target, &up);
}

void FrontEndTest::Type(const ui::Form& f, const QString& text) {
    // Qt's letter key codes are the capitals' code points: "h" and "H" both send key 72, and only
    // the text keeps the case.
    for (QChar ch : text) Press(f, QChar(ch).toUpper().unicode(), Qt::NoModifier, QString(ch));
    Settle(10);
}

void FrontEndTest::Commit(const ui::Form& f, const QString& committed) {
    qt::FormWindow& w = Window(f);
    QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
    QInputMethodEvent composing(QStringLiteral("nihao"), {});
    QApplication::sendEvent(target, &composing);
    // An empty preedit with a commit string ends the composition, so "nihao" is replaced by the
    // committed text.
    QInputMethodEvent done;
    done.setCommitString(committed);
    QApplication::sendEvent(target, &done);
    Settle(10);
}

QImage FrontEndTest::Grab(const ui::Form& f) const { return Window(f).grab().toImage(); }

}  // namespace qt_test
