#pragma once
// Text pasted into a box of one of the program's windows as a learner pastes it, through the X
// server: Ctrl+V, the middle button (the primary selection), and an input method's commit,
// several lines long or one word. After each paste the model and the widget must agree; the
// box's own checks run then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>
#include <string>

#include "keyboard_wait.h"
#include "qt/form_window.h"
#include "qt_test_app.h"
#include "ui/text_box.h"
#include "x_tools.h"

namespace qt_test {

// What a box's widget shows, as the model writes it (a multi-line box's lines end in "\r\n").
inline std::string ShownText(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text().toStdString();
    QString text;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) text = plain->toPlainText();
    else if (auto* rich = qobject_cast<QTextEdit*>(w)) text = rich->toPlainText();
    text.replace(QChar(0x2029), u'\n');
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text.toStdString();
}

// `text` with every line break written as the model writes it, "\r\n".
inline std::string WithModelBreaks(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') out += '\r';
        out += text[i];
    }
    return out;
}

// Several lines with both kinds of line break, an empty line, Chinese and a tab; one word.
inline const char* const kPastedTexts[] = {"\tI went to school.\r\n\n第三行\nlook after", "go"};

enum class PasteWay { CtrlV, MiddleButton, InputMethod };
inline const struct {
    PasteWay way;
    const char* name;
} kPasteWays[] = {{PasteWay::CtrlV, "Ctrl+V"},
                  {PasteWay::MiddleButton, "the middle button"},
                  {PasteWay::InputMethod, "an input method"}};

// Which control of `window` has the keyboard, for a failure's message.
inline std::string FocusName(const qt::FormWindow& window) {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return "no widget";
    if (const ui::Control* c = window.ControlOfWidget(focus)) return c->Name() + "(" + std::to_string(c->Index()) + ")";
    return std::string("a ") + focus->metaObject()->className() +
           (focus->window() == &window ? " of the window" : " of another window");
}

// `box` of `window` shown with the keyboard, on the X server and in Qt; its widget.
inline QWidget* FocusBox(qt::FormWindow& window, ui::TextBox& box) {
    box.SetFocus();
    support::XFocus x;
    EXPECT_TRUE(TakeTheKeyboard(x, window))
        << "the window never took the keyboard: " << x.Describe() << "; the window is " << window.winId()
        << ", Qt's active window " << (QApplication::activeWindow() ? QApplication::activeWindow()->winId() : WId(0));
    QWidget* widget = nullptr;
    EXPECT_TRUE(SettleUntil([&] {
        widget = window.WidgetOf(box);
        if (widget && QApplication::focusWidget() != widget) box.SetFocus();
        return widget && widget->isVisible() && QApplication::focusWidget() == widget && window.isActiveWindow();
    })) << "the box never took the keyboard";
    return widget;
}

// `text` pasted into `box`'s widget, which has the keyboard, the way `way` pastes.
inline void PasteInto(PasteWay way, QWidget* box, const std::string& text) {
    const QString q = QString::fromStdString(text);
    switch (way) {
        case PasteWay::CtrlV:
            QGuiApplication::clipboard()->setText(q, QClipboard::Clipboard);
            ASSERT_TRUE(SettleUntil([&] { return QGuiApplication::clipboard()->text(QClipboard::Clipboard) == q; }));
            // The program's focus timer, restarted as the sentence moves on, may have taken the
            // keyboard while the clipboard settled: the keys are meant for the box.
            ASSERT_TRUE(SettleUntil([&] {
                if (QApplication::focusWidget() != box) box->setFocus();
                return QApplication::focusWidget() == box && box->isActiveWindow();
            })) << "the box lost the keyboard and never took it back";
            ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "ctrl+v"}));
            break;
        case PasteWay::MiddleButton: {
            QGuiApplication::clipboard()->setText(q, QClipboard::Selection);
            ASSERT_TRUE(SettleUntil([&] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == q; }));
            const QPoint at = box->mapToGlobal(box->rect().center());
            ASSERT_TRUE(
                Tool({"xdotool", "mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()), "click", "2"}));
            break;
        }
        case PasteWay::InputMethod: {
            QInputMethodEvent composing(QStringLiteral("shuru"), {});
            QApplication::sendEvent(box, &composing);
            QInputMethodEvent commit;
            commit.setCommitString(q);
            QApplication::sendEvent(box, &commit);
            break;
        }
    }
}

// Every text pasted every way into `box` of `window`, emptied first: each paste raises the
// box's Change, the model and the widget then agree (a handler may have rewritten the text or
// emptied the box), and `check` runs with the text pasted. `name` names the box in failures.
// A box that takes no input method is given no commit.
inline void PasteEveryWay(qt::FormWindow& window, ui::TextBox& box, const std::string& name,
                          const std::function<void(const std::string& pasted, PasteWay way)>& check,
                          bool takesInputMethod = true) {
    int changes = 0;
    auto change = box.Change;
    box.Change = [&changes, change] {
        ++changes;
        if (change) change();
    };
    for (const auto& way : kPasteWays) {
        if (way.way == PasteWay::InputMethod && !takesInputMethod) continue;
        for (const char* text : kPastedTexts) {
            SCOPED_TRACE(name + ", " + way.name + ", '" + text + "'");
            box.SetText("");
            QWidget* widget =
                QApplication::focusWidget() == window.WidgetOf(box) ? window.WidgetOf(box) : FocusBox(window, box);
            if (!widget) break;
            changes = 0;
            PasteInto(way.way, widget, text);
            if (::testing::Test::HasFatalFailure()) break;
            EXPECT_TRUE(SettleUntil([&] { return changes > 0; }))
                << "the paste raised no change; the keyboard is with " << FocusName(window);
            EXPECT_TRUE(SettleUntil([&] {
                QWidget* now = window.WidgetOf(box);
                return now && ShownText(now) == box.Text();
            })) << "the model holds '"
                << box.Text() << "', the box shows '" << ShownText(window.WidgetOf(box)) << "'";
            if (check) check(text, way.way);
        }
        if (::testing::Test::HasFatalFailure()) break;
    }
    box.Change = change;
}

}  // namespace qt_test
