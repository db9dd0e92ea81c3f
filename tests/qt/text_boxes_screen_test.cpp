// The text boxes on the real front end: a box of several lines breaks the line at Return,
// wraps a long line at its width and starts its text at its top left; a box of one line
// starts its text at the left of its first line, however tall the box; text typed, pasted
// through the X clipboard or committed by an input method reaches the model and raises its
// change; an answer box has no menu of its own; the bulk add takes two typed pairs.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "base/document.h"
#include "content/face.h"
#include "demo_window.h"
#include "dictation/face.h"
#include "dictation/spelling_controls.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/face.h"
#include "editing/phrase_form.h"
#include "editing/sentence_edit_form.h"
#include "editing/split_form.h"
#include "editing/voice_timing_form.h"
#include "modes/mode_index.h"
#include "modes/mode_table.h"
#include "presenter/face.h"
#include "reading/sentence_note_controls.h"

namespace qt_test {
namespace text_boxes_screen_test {

// Pixels a text may stand from the box's inner top left corner: the frame and the
// document's own margin.
constexpr int kCornerSlack = 8;

class TextBoxesOnScreen : public DemoWindow {
protected:
    TextBoxesOnScreen() { onCopy = true; }

    // The window of `form`, shown and on the screen.
    qt::FormWindow* Shown(ui::Form& form) {
        qt::FormWindow* fw = env->Front().WindowOf(form);
        EXPECT_NE(fw, nullptr);
        if (!fw) return nullptr;
        EXPECT_TRUE(SettleUntil([&] { return fw->windowHandle() && fw->windowHandle()->isExposed(); }))
            << form.Name() << " never showed";
        return fw;
    }
    // The widget that has the keyboard once the model gave `box` the focus.
    QWidget* Focused(qt::FormWindow* fw, ui::Control& box) {
        box.SetFocus();
        EXPECT_TRUE(SettleUntil([&] { return fw->focusWidget() && fw->focusWidget() == fw->WidgetOf(box); }))
            << box.Path() << " never took the keyboard";
        return fw->focusWidget() ? fw->focusWidget() : static_cast<QWidget*>(fw);
    }
    static void Key(QWidget* to, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(to, &down);
        QKeyEvent up(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(to, &up);
    }
    static void Type(QWidget* to, const QString& text) {
        for (QChar ch : text) Key(to, ch.toUpper().unicode(), QString(ch));
    }
    static void Paste(QWidget* to, const QString& text) {
        QApplication::clipboard()->setText(text);
        Key(to, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    }
    static void Commit(QWidget* to, const QString& text) {
        QInputMethodEvent composing(QStringLiteral("pinyin"), {});
        QApplication::sendEvent(to, &composing);
        QInputMethodEvent done;
        done.setCommitString(text);
        QApplication::sendEvent(to, &done);
    }
    void Shot(qt::FormWindow* fw, const std::string& name) {
        fw->grab().toImage().save(QString::fromStdString((ArtifactFolder() / (name + ".png")).string()));
    }
};

struct MultiLineBox {
    const char* what;
    std::function<ui::Form&(app::MainForm&)> open;  // shows its window
    std::function<ui::TextBox&(app::MainForm&)> box;
    bool returnBreaksLine;  // a box whose Enter goes elsewhere keeps its text
};

ui::Form& Dialog(ui::Form& f, app::MainForm& m) {
    if (!f.Visible()) f.Show(false, &m);
    return f;
}

// The mode entered as a click on its tab enters it, its sound paused.
ui::Form& InMode(app::MainForm& m, int mode) {
    m.dictation.WriteMode = modes::Row(mode).dictation.writeMode;
    m.modes.TabImage_Click(mode);
    m.presenter.ShowCurrentSen();
    m.audio.VoicePause();
    return m;
}

const std::vector<MultiLineBox>& MultiLineBoxes() {
    using M = app::MainForm;
    static const std::vector<MultiLineBox> boxes = {
        {"bulk add", [](M& m) -> ui::Form& { return Dialog(m.editing.Form10(), m); },
         [](M& m) -> ui::TextBox& { return m.editing.Form10().Text1; }, true},
        {"add sentence, English", [](M& m) -> ui::Form& { return Dialog(m.editing.Form8(), m); },
         [](M& m) -> ui::TextBox& { return m.editing.Form8().Text2; }, true},
        {"add sentence, Chinese", [](M& m) -> ui::Form& { return Dialog(m.editing.Form8(), m); },
         [](M& m) -> ui::TextBox& { return m.editing.Form8().Text3; }, true},
        {"sentence edit, English", [](M& m) -> ui::Form& { return Dialog(m.editing.Form6(), m); },
         [](M& m) -> ui::TextBox& { return m.editing.Form6().Text2; }, true},
        {"split, English", [](M& m) -> ui::Form& { return Dialog(m.editing.Form12(), m); },
         [](M& m) -> ui::TextBox& { return m.editing.Form12().Text7; }, true},
        {"phrase", [](M& m) -> ui::Form& { return Dialog(m.editing.Form13(), m); },
         [](M& m) -> ui::TextBox& { return m.editing.Form13().Text4; }, true},
        {"voice timing, English", [](M& m) -> ui::Form& { return Dialog(m.editing.Form9(), m); },
         [](M& m) -> ui::TextBox& { return m.editing.Form9().Text1; }, true},
        {"sentence study's note", [](M& m) -> ui::Form& { return InMode(m, modes::ModeSen); },
         [](M& m) -> ui::TextBox& { return m.sentenceNote.SenNoteText; }, true},
        {"free spelling's answer", [](M& m) -> ui::Form& { return InMode(m, modes::ModeWrite); },
         [](M& m) -> ui::TextBox& { return m.spelling.WriteText; }, false},
    };
    return boxes;
}

TEST_F(TextBoxesOnScreen, ABoxOfSeveralLinesBreaksWrapsAndStartsAtItsTopLeft) {
    app::MainForm& m = session->Form();
    for (const MultiLineBox& c : MultiLineBoxes()) {
        SCOPED_TRACE(c.what);
        ui::Form& form = c.open(m);
        qt::FormWindow* fw = Shown(form);
        ASSERT_NE(fw, nullptr);
        ui::TextBox& box = c.box(m);
        ASSERT_TRUE(box.MultiLine());
        box.SetText("");
        QWidget* typing = Focused(fw, box);
        auto* edit = qobject_cast<QPlainTextEdit*>(fw->WidgetOf(box));
        ASSERT_NE(edit, nullptr) << "drawn as a box of one line";

        Type(typing, QStringLiteral("ab"));
        Key(typing, Qt::Key_Return, QStringLiteral("\r"));
        if (c.returnBreaksLine) {
            Type(typing, QStringLiteral("cd"));
            EXPECT_TRUE(SettleUntil([&] { return box.Text() == "ab\r\ncd"; })) << "'" << box.Text() << "'";
        } else {
            // Its own Enter handling (free spelling checks the answer) may change the text.
            Settle(100);
            EXPECT_EQ(box.Text().find('\n'), std::string::npos) << "'" << box.Text() << "'";
        }
        EXPECT_EQ(edit->document()->blockCount(), c.returnBreaksLine ? 2 : 1);

        // A line longer than the box is wide is wrapped at its width.
        std::string line;
        while (line.size() < 600) line += "wrapped words ";
        box.SetText(line);
        ASSERT_TRUE(SettleUntil([&] { return edit->toPlainText() == QString::fromStdString(line); }));
        const QTextLayout* layout = edit->document()->firstBlock().layout();
        ASSERT_NE(layout, nullptr);
        EXPECT_GT(layout->lineCount(), 1) << "one long line, scrolled sideways";
        for (int i = 0; i < layout->lineCount(); ++i)
            EXPECT_LE(layout->lineAt(i).naturalTextWidth(), edit->viewport()->width()) << "line " << i;

        // Its first character stands at the top left.
        QTextCursor start(edit->document());
        start.setPosition(0);
        const QRect first = edit->cursorRect(start);
        EXPECT_LE(first.top(), kCornerSlack) << "the text starts " << first.top() << " px down";
        EXPECT_LE(first.left(), kCornerSlack) << "the text starts " << first.left() << " px in";
        Shot(fw, std::string("multi_line_") + form.Name() + "_" + box.Name());
        box.SetText("");
        if (&form != &m) form.Unload();
    }
}

// Boxes of one line taller than a line: the split dialog's Chinese, the course edit's
// names, voice timing's start and end, and the answer boxes of the main window.
TEST_F(TextBoxesOnScreen, ABoxOfOneLineStartsItsTextAtTheLeftOfItsFirstLine) {
    app::MainForm& m = session->Form();
    struct OneLine {
        const char* what;
        ui::Form& form;
        ui::TextBox& box;
    } cases[] = {
        {"split, Chinese", m.editing.Form12(), m.editing.Form12().Text9},
        {"voice timing, start", m.editing.Form9(), m.editing.Form9().Text3},
    };
    for (const OneLine& c : cases) {
        SCOPED_TRACE(c.what);
        Dialog(c.form, m);
        qt::FormWindow* fw = Shown(c.form);
        ASSERT_NE(fw, nullptr);
        ASSERT_FALSE(c.box.MultiLine());
        auto* edit = qobject_cast<QLineEdit*>(fw->WidgetOf(c.box));
        ASSERT_NE(edit, nullptr);
        c.box.SetText("这是一");
        ASSERT_TRUE(SettleUntil([&] { return edit->text() == QStringLiteral("这是一"); }));
        Focused(fw, c.box);
        c.box.SetSelStart(0);
        ASSERT_TRUE(SettleUntil([&] { return edit->cursorPosition() == 0; }));
        const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int line = edit->fontMetrics().height();
        EXPECT_LE(caret.top(), kCornerSlack + 2) << "a box " << edit->height() << " px high starts its text "
                                                 << caret.top() << " px down, for a line of " << line;
        EXPECT_LE(caret.left(), kCornerSlack);
        Shot(fw, std::string("one_line_") + c.form.Name() + "_" + c.box.Name());
        c.form.Unload();
    }
}

// Each way text arrives reaches the model's text and raises the box's change.
TEST_F(TextBoxesOnScreen, TypedPastedAndComposedTextReachesTheModelAndRaisesItsChange) {
    app::MainForm& m = session->Form();
    for (const MultiLineBox& c : MultiLineBoxes()) {
        if (!c.returnBreaksLine) continue;
        SCOPED_TRACE(c.what);
        ui::Form& form = c.open(m);
        qt::FormWindow* fw = Shown(form);
        ASSERT_NE(fw, nullptr);
        ui::TextBox& box = c.box(m);
        box.SetText("");
        QWidget* typing = Focused(fw, box);
        int changes = 0;
        auto programs = box.Change;
        box.Change = [&changes, programs] {
            ++changes;
            if (programs) programs();
        };
        struct Way {
            const char* how;
            std::function<void()> send;
            const char* then;
        } ways[] = {
            {"typed", [&] { Type(typing, QStringLiteral("one ")); }, "one "},
            {"pasted", [&] { Paste(typing, QStringLiteral("two ")); }, "one two "},
            {"composed", [&] { Commit(typing, QStringLiteral("三")); }, "one two 三"},
        };
        for (const Way& way : ways) {
            SCOPED_TRACE(way.how);
            // A box of English letters takes no input method's commit (its own tests show it).
            if (box.InputMethodUse() == ui::InputMethodUse::Off && std::string(way.how) == "composed") continue;
            const int before = changes;
            way.send();
            EXPECT_TRUE(SettleUntil([&] { return box.Text() == way.then; })) << "'" << box.Text() << "'";
            EXPECT_GT(changes, before) << "no change raised";
        }
        box.Change = programs;
        box.SetText("");
        if (&form != &m) form.Unload();
    }
}

// The answer boxes keep every behaviour but their standard menu: free spelling's and a
// translation row's, whose menu would open on the document's viewport.
TEST_F(TextBoxesOnScreen, AnAnswerBoxOpensNoMenuOfItsOwn) {
    app::MainForm& m = session->Form();
    struct Answer {
        int mode;
        std::function<ui::TextBox&()> box;
    } answers[] = {
        {modes::ModeWrite, [&]() -> ui::TextBox& { return m.spelling.WriteText; }},
        {modes::ModeText, [&]() -> ui::TextBox& { return m.lessonTexts.Text2[1]; }},
    };
    for (const Answer& a : answers) {
        InMode(m, a.mode);
        ui::TextBox& box = a.box();
        SCOPED_TRACE(box.Path());
        ASSERT_TRUE(box.ContextMenuSuppressed());
        ASSERT_TRUE(SettleUntil([&] { return w->WidgetOf(box) && w->WidgetOf(box)->isVisible(); }));
        auto* edit = qobject_cast<QPlainTextEdit*>(w->WidgetOf(box));
        ASSERT_NE(edit, nullptr);
        bool menuOpened = false;
        // A menu that opens is closed again, so the test goes on either way.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible()) {
                    menuOpened = true;
                    menu->close();
                }
        });
        poll.start(10);
        const QPoint inside = edit->viewport()->rect().center();
        QContextMenuEvent ask(QContextMenuEvent::Mouse, inside, edit->viewport()->mapToGlobal(inside));
        QApplication::sendEvent(edit->viewport(), &ask);
        Settle(200);
        EXPECT_FALSE(menuOpened) << "the edit menu opened over the answer box";
    }
}

// Two pairs typed into the bulk add, Return between the lines, come in as two sentences.
TEST_F(TextBoxesOnScreen, TheBulkAddOfTwoTypedPairsImportsTwoSentences) {
    app::MainForm& m = session->Form();
    m.PickBook = "[自建]课本1";
    m.content.PickIndex = 1;
    const auto lesson = [&] { return base::ReadDocumentText(folder / "Book" / "[自建]课本1" / "1.dat"); };
    const auto before = lesson();
    ASSERT_TRUE(before);
    editing::BulkImportForm& bulk = m.editing.Form10();
    // Opened as the learner opens it, from the add dialog, whose lesson it adds to.
    Dialog(m.editing.Form8(), m);
    m.editing.Form8().Command2.RaiseClick();
    qt::FormWindow* fw = Shown(bulk);
    ASSERT_NE(fw, nullptr);
    bulk.Option1.SetValue(true);  // English first
    QWidget* typing = Focused(fw, bulk.Text1);
    for (const QString& line : {QStringLiteral("This is one."), QStringLiteral("这是一。"),
                                QStringLiteral("This is two."), QStringLiteral("这是二。")}) {
        Type(typing, line.left(4));
        Commit(typing, line.mid(4));  // the rest as an input method sends it
        Key(typing, Qt::Key_Return, QStringLiteral("\r"));
    }
    ASSERT_TRUE(SettleUntil([&] {
        return bulk.Text1.Text() == "This is one.\r\n这是一。\r\nThis is two.\r\n这是二。\r\n";
    })) << "'"
        << bulk.Text1.Text() << "'";
    auto* edit = qobject_cast<QPlainTextEdit*>(fw->WidgetOf(bulk.Text1));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->document()->blockCount(), 5) << "each line drawn on its own";
    Shot(fw, "bulk_add_typed");

    // Every message box the import shows is answered.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    answer.start(20);
    bulk.Command1.RaiseClick();
    answer.stop();
    const auto after = lesson();
    ASSERT_TRUE(after);
    for (const char* added : {"^#这是一。#", "^#这是二。#"})
        EXPECT_NE(after->find(added), std::string::npos) << added << " not in " << *after;
    EXPECT_EQ(after->find("^#这是一。#"), after->rfind("^#这是一。#")) << "added once";
    EXPECT_EQ(before->find("这是一。"), std::string::npos);
}

}  // namespace text_boxes_screen_test
}  // namespace qt_test
