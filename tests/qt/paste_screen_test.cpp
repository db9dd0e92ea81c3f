// Text pasted into the real window's boxes under openbox, by Ctrl+V, by the middle button and
// by an input method's commit, several lines long: the boxes whose change handlers rewrite
// their own text, another box or what the panel shows take it without a crash, the model
// holds what the box shows, and the note boxes both hold the note.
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
#include <vector>

#include "app/main_form.h"
#include "content/note_popup_controls.h"
#include "demo_window.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/word_dictation_controls.h"
#include "fillin/fill_in_entry_controls.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "platform/media_fixture.h"
#include "presenter/face.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "x_tools.h"

namespace qt_test {
namespace paste_screen_test {

// What a box's widget shows, as the model writes it (a multi-line box's lines end in "\r\n").
std::string Shown(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text().toStdString();
    QString text;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) text = plain->toPlainText();
    else if (auto* rich = qobject_cast<QTextEdit*>(w)) text = rich->toPlainText();
    text.replace(QChar(0x2029), u'\n');
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text.toStdString();
}

// Several lines with both kinds of line break, an empty line, Chinese and a tab; one word.
const char* const kTexts[] = {"\tI went to school.\r\n\n第三行\nlook after", "go"};

enum class Way { CtrlV, MiddleButton, InputMethod };
const struct {
    Way way;
    const char* name;
} kWays[] = {{Way::CtrlV, "Ctrl+V"}, {Way::MiddleButton, "the middle button"}, {Way::InputMethod, "an input method"}};

struct BoxCase {
    const char* name;
    int mode;
    std::function<ui::TextBox&(app::MainForm&)> box;
    // Whatever the box needs to be shown and take the focus in its mode.
    std::function<void(app::MainForm&)> prepare;
    // Checked after each paste, once the model and the box agree.
    std::function<void(app::MainForm&)> check;
};

class PasteOnScreen : public DemoWindow {
protected:
    PasteOnScreen() {
        onCopy = true;
        withWindowManager = true;
    }
    void SetUp() override {
        DemoWindow::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        if (!HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    }
    app::MainForm& M() { return session->Form(); }

    // The box shown with the keyboard, on the X server and in Qt; its widget.
    QWidget* Focus(ui::TextBox& box) {
        box.SetFocus();
        Tool({"xdotool", "windowactivate", "--sync", std::to_string(w->winId())});
        QWidget* widget = nullptr;
        EXPECT_TRUE(SettleUntil([&] {
            widget = w->WidgetOf(box);
            if (widget && QApplication::focusWidget() != widget) box.SetFocus();
            return widget && widget->isVisible() && QApplication::focusWidget() == widget && w->isActiveWindow();
        })) << "the box never took the keyboard";
        return widget;
    }
    void Paste(Way way, QWidget* box, const std::string& text) {
        const QString q = QString::fromStdString(text);
        switch (way) {
            case Way::CtrlV:
                QGuiApplication::clipboard()->setText(q, QClipboard::Clipboard);
                ASSERT_TRUE(SettleUntil([&] { return QGuiApplication::clipboard()->text(QClipboard::Clipboard) == q; }));
                ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "ctrl+v"}));
                break;
            case Way::MiddleButton: {
                QGuiApplication::clipboard()->setText(q, QClipboard::Selection);
                ASSERT_TRUE(SettleUntil([&] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == q; }));
                const QPoint at = box->mapToGlobal(box->rect().center());
                ASSERT_TRUE(Tool({"xdotool", "mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()),
                                  "click", "2"}));
                break;
            }
            case Way::InputMethod: {
                QInputMethodEvent composing(QStringLiteral("shuru"), {});
                QApplication::sendEvent(box, &composing);
                QInputMethodEvent commit;
                commit.setCommitString(q);
                QApplication::sendEvent(box, &commit);
                break;
            }
        }
    }
    void PasteIntoEach(const BoxCase& c) {
        app::MainForm& m = M();
        // The dictation modes share a panel: the tab picks which one it shows.
        m.dictation.WriteMode = modes::Row(c.mode).dictation.writeMode;
        Enter(c.mode);
        if (HasFatalFailure()) return;
        if (c.prepare) c.prepare(m);
        ui::TextBox& box = c.box(m);
        int changes = 0;
        auto change = box.Change;
        box.Change = [&changes, change] {
            ++changes;
            if (change) change();
        };
        for (const auto& way : kWays) {
            for (const char* text : kTexts) {
                SCOPED_TRACE(std::string(c.name) + ", " + way.name + ", '" + text + "'");
                box.SetText("");
                QWidget* widget = QApplication::focusWidget() == w->WidgetOf(box) ? w->WidgetOf(box) : Focus(box);
                ASSERT_NE(widget, nullptr);
                changes = 0;
                Paste(way.way, widget, text);
                if (HasFatalFailure()) return;
                // Once the paste has changed the box, the model and the widget agree (a
                // handler may have rewritten the text or emptied the box).
                EXPECT_TRUE(SettleUntil([&] { return changes > 0; })) << "the paste raised no change";
                EXPECT_TRUE(SettleUntil([&] {
                    QWidget* now = w->WidgetOf(box);
                    return now && Shown(now) == box.Text();
                })) << "the model holds '" << box.Text() << "', the box shows '" << Shown(w->WidgetOf(box)) << "'";
                if (c.check) c.check(m);
            }
        }
        box.Change = change;
    }
};

std::string WithModelBreaks(std::string text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') out += '\r';
        out += text[i];
    }
    return out;
}

void BothNoteBoxesAgree(app::MainForm& m) {
    EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), m.notePopup.AllNoteText.Text()) << "the two note boxes differ";
    EXPECT_FALSE(m.sentenceNote.SenNoteText.Text().empty()) << "the pasted note is gone";
}

TEST_F(PasteOnScreen, SentenceStudysNoteBoxTakesEveryPaste) {
    PasteIntoEach({"the sentence note box", modes::ModeSen, [](app::MainForm& m) -> ui::TextBox& { return m.sentenceNote.SenNoteText; },
                   [](app::MainForm& m) { m.sentenceNoteRow.NoneNotePicture.SetVisible(false); }, BothNoteBoxesAgree});
}

TEST_F(PasteOnScreen, TheNotePopUpsBoxTakesEveryPaste) {
    PasteIntoEach({"the note pop-up's box", modes::ModeSen, [](app::MainForm& m) -> ui::TextBox& { return m.notePopup.AllNoteText; },
                   [](app::MainForm& m) {
                       if (!m.notePopup.AllNoteText.IsShown()) m.form2.Entry("WordSetAll").RaiseClick();
                   },
                   BothNoteBoxesAgree});
}

TEST_F(PasteOnScreen, TheAnswerBoxesTakeEveryPaste) {
    const BoxCase cases[] = {
        {"word dictation's box", modes::ModeWriteWord, [](app::MainForm& m) -> ui::TextBox& { return m.wordDictation.WriteWordText; },
         nullptr, nullptr},
        {"free spelling's box", modes::ModeWrite, [](app::MainForm& m) -> ui::TextBox& { return m.spelling.WriteText; }, nullptr,
         nullptr},
        {"word fill-in's box", modes::ModeCurrentWord,
         [](app::MainForm& m) -> ui::TextBox& { return m.fillInEntry.CurrentWordWriteText; }, nullptr, nullptr},
        {"word-in-sentence study's copy box", modes::ModeVoice, [](app::MainForm& m) -> ui::TextBox& { return m.RecordCopyText(); },
         nullptr, nullptr},
        {"reverse dictation's box", modes::ModeBack, [](app::MainForm& m) -> ui::TextBox& { return m.resultsAndReverseInput.BackText; },
         nullptr, nullptr},
    };
    for (const BoxCase& c : cases) {
        PasteIntoEach(c);
        if (HasFatalFailure()) return;
    }
}

}  // namespace paste_screen_test
}  // namespace qt_test
