// A multi-line box at a point: while an input method composes in it, a middle-button paste and
// a drop past the end of its text land at the end of the committed text, the model and the
// widget agree, and Qt says nothing of a position out of range; a middle-button paste of
// nothing drops the selection in the model as in the box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <functional>

#include "front_end_fixture.h"

namespace qt_test {
namespace composition_at_a_point_test {

// Qt's warnings while it lives.
class QtWarnings {
public:
    QtWarnings() {
        seen_ = &said_;
        previous_ = qInstallMessageHandler(&Take);
    }
    ~QtWarnings() {
        qInstallMessageHandler(previous_);
        seen_ = nullptr;
    }
    const QStringList& Said() const { return said_; }

private:
    static void Take(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (seen_ && type != QtDebugMsg && type != QtInfoMsg) seen_->append(message);
    }
    static inline QStringList* seen_ = nullptr;
    QStringList said_;
    QtMessageHandler previous_ = nullptr;
};

void MiddleClick(QPlainTextEdit* edit, QPoint at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton;
        QMouseEvent e(type, QPointF(at), QPointF(edit->viewport()->mapToGlobal(at)), Qt::MiddleButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(edit->viewport(), &e);
    }
}

void Drop(QPlainTextEdit* edit, QPoint at, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &drop);
}

TEST_F(FrontEndTest, APasteOrADropPastTheTextWhileComposingLandsAtTheEndOfTheCommittedText) {
    const struct {
        const char* what;
        std::function<void(QPlainTextEdit*, QPoint)> put;
    } cases[] = {
        {"a middle-button paste",
         [](QPlainTextEdit* edit, QPoint at) {
             QGuiApplication::clipboard()->setText(QStringLiteral("XY"), QClipboard::Selection);
             ASSERT_TRUE(SettleUntil(
                 [] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == QStringLiteral("XY"); }));
             MiddleClick(edit, at);
         }},
        {"a drop", [](QPlainTextEdit* edit, QPoint at) { Drop(edit, at, QStringLiteral("XY")); }},
    };
    ui::TextBox& box = form->Add<ui::TextBox>("NoteBox");
    box.SetMultiLine(true);
    box.Move(150, 150, 3600, 1500);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box.SetText("abcdef");
        box.SetSelStart(2);
        box.SetFocus();
        ASSERT_TRUE(SettleUntil([&] { return Window(*form).focusWidget() == Window(*form).WidgetOf(box); }));
        auto* edit = qobject_cast<QPlainTextEdit*>(Window(*form).focusWidget());
        ASSERT_NE(edit, nullptr);
        // Pinyin composed after "ab", not yet committed.
        QInputMethodEvent composing(QStringLiteral("nihao"), {});
        QApplication::sendEvent(edit, &composing);
        ASSERT_EQ(edit->textCursor().block().layout()->preeditAreaText(), QStringLiteral("nihao"));
        QTextCursor end(edit->document());
        end.movePosition(QTextCursor::End);
        // Right of the last letter: with the composition counted, past the document's end.
        const QPoint pastTheText = edit->cursorRect(end).center() + QPoint(4, 0);
        QtWarnings warnings;
        c.put(edit, pastTheText);
        Settle(10);
        EXPECT_TRUE(warnings.Said().isEmpty()) << warnings.Said().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(box.Text(), "abcdefXY");
        EXPECT_EQ(edit->toPlainText(), QStringLiteral("abcdefXY"));
        EXPECT_EQ(box.SelStart(), 8);
        EXPECT_EQ(edit->textCursor().position(), 8);
        EXPECT_TRUE(edit->textCursor().block().layout()->preeditAreaText().isEmpty());
    }
}

// Qt moves the caret to the point of a middle-button paste, dropping the selection, and says so
// only when the caret moved: with the caret at that point already and nothing to paste (the
// primary selection has no owner), the box showed no selection while the model kept it.
TEST_F(FrontEndTest, AMiddleButtonPasteOfNothingDropsTheSelectionInTheModelToo) {
    ui::TextBox& box = form->Add<ui::TextBox>("NoteBox");
    box.SetMultiLine(true);
    box.Move(150, 150, 3600, 1500);
    const struct {
        const char* where;
        bool pastTheText;  // else at the start of the text
        int caret;
    } cases[] = {
        {"past the end of the text, where the caret stands", true, 5},
        {"at the start of the text", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        box.SetText("ab123");
        box.SetSelStart(2);
        box.SetSelLength(3);
        box.SetFocus();
        ASSERT_TRUE(SettleUntil([&] { return Window(*form).focusWidget() == Window(*form).WidgetOf(box); }));
        auto* edit = qobject_cast<QPlainTextEdit*>(Window(*form).focusWidget());
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->textCursor().selectedText(), QStringLiteral("123"));
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        ASSERT_TRUE(SettleUntil([] { return !QGuiApplication::clipboard()->ownsSelection(); }));
        QTextCursor at(edit->document());
        if (c.pastTheText) at.movePosition(QTextCursor::End);
        const QPoint point = edit->cursorRect(at).center() + QPoint(c.pastTheText ? 40 : 0, 0);
        MiddleClick(edit, point);
        Settle(10);
        EXPECT_EQ(edit->toPlainText(), QStringLiteral("ab123"));
        EXPECT_FALSE(edit->textCursor().hasSelection());
        EXPECT_EQ(edit->textCursor().position(), c.caret);
        EXPECT_EQ(box.Text(), "ab123");
        EXPECT_EQ(box.SelLength(), 0) << "the model keeps a selection the box no longer shows";
        EXPECT_EQ(box.SelStart(), c.caret);
    }
}

}  // namespace composition_at_a_point_test
}  // namespace qt_test
