// Every box of every window, in the real window under openbox and driven through the X server,
// takes each gesture a desktop's box takes (keys that delete, select and move, a double-click
// on a word, a drag, cut, copy, paste by key and by the middle button, undo), each followed by
// typing: the box and the model then hold the same text and the same caret, and what was typed
// replaced what the box showed selected; and what each box with an action of its own saves is
// what it showed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/controls/lesson_records.h"
#include "app/controls/spoken_text.h"
#include "box_paste.h"
#include "box_places.h"
#include "box_saves.h"
#include "dictation/dictation_elements.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "editing/bulk_import_form.h"
#include "editing/sentence_edit_form.h"
#include "editing/split_form.h"
#include "fillin/fill_in_row_controls.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "x_tools.h"

namespace qt_test {
namespace box_gestures_screen_test {

// Each gesture starts on this text with the caret at its end; "two" is the word clicked.
const QString kStart = QStringLiteral("one two three");
constexpr int kInTwo = 5, kInTheFirstWord = 1;

// What a box shows: its text and its selection (the caret when nothing is selected), in
// characters.
struct Shown {
    QString text;
    int start = 0, end = 0;
    bool operator==(const Shown& o) const { return text == o.text && start == o.start && end == o.end; }
};

Shown ShownBy(QWidget* w) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        return {line->text(), start, start + int(line->selectedText().size())};
    }
    QTextCursor cursor;
    QString text;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        cursor = plain->textCursor();
        text = plain->toPlainText();
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        cursor = rich->textCursor();
        text = rich->toPlainText();
    }
    return {text, cursor.selectionStart(), cursor.selectionEnd()};
}

// Where on the screen character `unit` of the box's one line stands.
QPoint PointInLineOf(QWidget* w, int unit) {
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        const int was = line->cursorPosition();
        line->setCursorPosition(unit);
        const QRect caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        line->setCursorPosition(was);
        return line->mapToGlobal(caret.center() + QPoint(2, 0));
    }
    auto* edit = qobject_cast<QAbstractScrollArea*>(w);
    QTextCursor at;
    QRect caret;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        at = QTextCursor(plain->document());
        at.setPosition(std::min(unit, plain->document()->characterCount() - 1));
        caret = plain->cursorRect(at);
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        at = QTextCursor(rich->document());
        at.setPosition(std::min(unit, rich->document()->characterCount() - 1));
        caret = rich->cursorRect(at);
    }
    return edit->viewport()->mapToGlobal(caret.center() + QPoint(2, 0));
}

// Where on the screen character `unit` of the box's one line stands (inside the box where
// the line runs on out of its sight).
QPoint PointOf(QWidget* w, int unit) {
    const QPoint at = PointInLineOf(w, unit);
    const QRect inside = QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).adjusted(3, 3, -3, -3);
    return {std::clamp(at.x(), inside.left(), inside.right()), std::clamp(at.y(), inside.top(), inside.bottom())};
}
std::vector<std::string> At(const QPoint& p) { return {"mousemove", std::to_string(p.x()), std::to_string(p.y())}; }

bool Xdo(std::vector<std::string> steps) {
    steps.insert(steps.begin(), "xdotool");
    return Tool(std::move(steps));
}
bool Keys(std::vector<std::string> keys) {
    keys.insert(keys.begin(), {"key", "--clearmodifiers"});
    return Xdo(std::move(keys));
}

// `text` typed, each line break as the Return key.
bool TypeLines(const std::string& text) {
    size_t from = 0;
    for (size_t to; (to = text.find('\n', from)) != std::string::npos; from = to + 1)
        if (!Xdo({"type", "--delay", "20", text.substr(from, to - from)}) || !Keys({"Return"})) return false;
    return Xdo({"type", "--delay", "20", text.substr(from)});
}

struct Gesture {
    const char* name;
    std::function<bool(QWidget* box)> act;
};

const std::vector<Gesture>& Gestures() {
    static const std::vector<Gesture> gestures = {
        {"typing", [](QWidget*) { return true; }},
        {"Backspace", [](QWidget*) { return Keys({"BackSpace"}); }},
        {"Delete",
         [](QWidget*) {
             return Keys({"Home", "Delete"});
         }},
        {"Ctrl+A", [](QWidget*) { return Keys({"ctrl+a"}); }},
        {"Shift+Left",
         [](QWidget*) {
             return Keys({"shift+Left", "shift+Left"});
         }},
        {"Shift+Home", [](QWidget*) { return Keys({"shift+Home"}); }},
        {"Home", [](QWidget*) { return Keys({"Home"}); }},
        {"End",
         [](QWidget*) {
             return Keys({"Home", "End"});
         }},
        {"Ctrl+Left", [](QWidget*) { return Keys({"ctrl+Left"}); }},
        {"Ctrl+Shift+Left", [](QWidget*) { return Keys({"ctrl+shift+Left"}); }},
        {"Ctrl+Home, Ctrl+Shift+End",
         [](QWidget*) {
             return Keys({"ctrl+Home", "ctrl+shift+End"});
         }},
        {"a double-click on a word",
         [](QWidget* box) {
             std::vector<std::string> steps = At(PointOf(box, kInTwo));
             steps.insert(steps.end(), {"click", "--repeat", "2", "--delay", "80", "1"});
             return Xdo(steps);
         }},
        {"a drag",
         [](QWidget* box) {
             std::vector<std::string> steps = At(PointOf(box, kInTheFirstWord));
             steps.insert(steps.end(), {"mousedown", "1", "sleep", "0.1"});
             for (const std::string& s : At(PointOf(box, kInTwo))) steps.push_back(s);
             steps.insert(steps.end(), {"sleep", "0.1", "mouseup", "1"});
             return Xdo(steps);
         }},
        {"Ctrl+X",
         [](QWidget*) {
             return Keys({"ctrl+shift+Left", "ctrl+x"});
         }},
        {"Ctrl+C",
         [](QWidget*) {
             return Keys({"ctrl+shift+Left", "ctrl+c"});
         }},
        {"Ctrl+V",
         [](QWidget*) {
             QGuiApplication::clipboard()->setText(QStringLiteral("pasted "), QClipboard::Clipboard);
             return Keys({"ctrl+shift+Left", "ctrl+v"});
         }},
        {"the middle button",
         [](QWidget* box) {
             QGuiApplication::clipboard()->setText(QStringLiteral(" pasted"), QClipboard::Selection);
             std::vector<std::string> steps = At(PointOf(box, kInTwo));
             steps.insert(steps.end(), {"click", "2"});
             return Xdo(steps);
         }},
        {"Ctrl+Z",
         [](QWidget*) {
             return Xdo({"type", "--delay", "30", "ab"}) && Keys({"ctrl+z"});
         }},
    };
    return gestures;
}

// Boxes whose own handlers answer typing (a check that judges each letter, a time box that
// takes digits): there only the agreement of box and model is asked, not the text typed.
const std::set<std::string>& AnswerTyping() {
    static const std::set<std::string> boxes = {
        "WordDictation, word dictation's box",  // a wrong letter is taken back
        "WordFillIn, word fill-in's box",       // the answer is selected once judged
    };
    return boxes;
}

// A box with an action of its own, what is typed over its text before the action, and where
// the action leaves what the box showed (an answer box: whether its check judged it right).
struct BoxSave {
    const char* place;
    int box;
    std::function<std::string(app::MainForm&)> typed;
    // Readies the rest of the form for the action (the other boxes' texts).
    std::function<void(app::MainForm&)> prepare;
    std::function<void(app::MainForm&)> act;
    // Whether what the action saved holds `shown`, the text the box showed.
    std::function<bool(app::MainForm&, const std::string& shown)> saved;
};

constexpr const char* kNewEnglish = "Zebras nap here.";
constexpr const char* kNewChinese = "ni hao ma";

// Halves of more than one word each: the dialog opens again on the first half for the next box.
constexpr const char* kSplitEnglish = "Hello there*my friend.";
constexpr const char* kSplitChinese = "ni hao*peng you";

// Each part of `text` on either side of its "*" is the English (or the Chinese) of a record.
bool SplitInto(app::MainForm& m, const std::string& text, bool english) {
    const size_t star = text.find('*');
    if (star == std::string::npos) return false;
    const auto has = english ? LessonHasEnglish : LessonHasChinese;
    return has(m, CurrentLesson(m), text.substr(0, star)) && has(m, CurrentLesson(m), text.substr(star + 1));
}

void Ok(ui::Button& button) { button.RaiseClick(); }

// The split dialog's English box (0) or Chinese box (1) split at the "*" typed, the other box
// given its halves too, halfway through the sentence's time.
BoxSave SplitSave(int box) {
    const bool english = box == 0;
    return {"Split",
            box,
            [english](app::MainForm&) { return std::string(english ? kSplitEnglish : kSplitChinese); },
            [english](app::MainForm& m) {
                editing::SplitForm& split = m.editing.Form12();
                (english ? split.Text9 : split.Text7).SetText(english ? kSplitChinese : kSplitEnglish);
                split.Text10.SetText(MiddleOfTheSentence(m));
            },
            [](app::MainForm& m) { Ok(m.editing.Form12().Command3); },
            [english](app::MainForm& m, const std::string& shown) { return SplitInto(m, shown, english); }};
}

std::function<std::string(app::MainForm&)> Typed(const char* text) {
    return [text](app::MainForm&) { return std::string(text); };
}

// The caption of label `k` of `labels`, or "" where there is none.
std::string CaptionOf(const ui::ControlArray<ui::Label>& labels, int k) {
    return labels.Exists(k) ? labels[k].Caption() : std::string();
}

// The first word reverse dictation still covers.
std::string FirstCoveredWord(app::MainForm& m) {
    const auto& words = m.reverseDictationRow.BackLabel;
    const long cover = m.presenterElements.EnglishCoverColorLabel().BackColor();
    // Element 0 is the hidden pattern the row's words are made from.
    for (int k = 1; k <= words.UBound(); ++k)
        if (words.Exists(k) && words[k].BackColor() == cover) return words[k].Caption();
    return std::string();
}

// What an answer box's check needs to judge nothing more.
void NoAction(app::MainForm&) {}

const std::vector<BoxSave>& BoxSaves() {
    static const std::vector<BoxSave> saves = {
        // The note is saved as the learner pages on.
        {"SentenceNote", 0, Typed("my own note"), nullptr, [](app::MainForm&) { Press("Next"); },
         [](app::MainForm& m, const std::string& shown) {
             const std::string lesson = Document(m, CurrentLesson(m));
             const auto records = content::SplitRecords(lesson);
             return !records.empty() && content::AnnoField(records[0]).value_or("") == shown;
         }},
        // Enter ends the edit, and the dictionary is written.
        {"WordPanelEditors", 0, Typed("a meaning"), nullptr, [](app::MainForm&) { Press("Return"); },
         [](app::MainForm& m, const std::string& shown) {
             return Document(m, "\\SETTING\\lib.dll").find("]" + shown + "$") != std::string::npos;
         }},
        {"SentenceEdit", 0, Typed(kNewEnglish), nullptr, [](app::MainForm& m) { Ok(m.editing.Form6().Command1); },
         [](app::MainForm& m, const std::string& shown) { return LessonHasEnglish(m, CurrentLesson(m), shown); }},
        {"SentenceEdit", 1, Typed(kNewChinese), nullptr, [](app::MainForm& m) { Ok(m.editing.Form6().Command1); },
         [](app::MainForm& m, const std::string& shown) { return LessonHasChinese(m, CurrentLesson(m), shown); }},
        {"AddSentence", 0, Typed(kNewEnglish), [](app::MainForm& m) { m.editing.Form8().Text3.SetText(kNewChinese); },
         [](app::MainForm& m) { Ok(m.editing.Form8().Command1); },
         [](app::MainForm& m, const std::string& shown) { return LessonHasEnglish(m, kFirstCustomLesson, shown); }},
        {"AddSentence", 1, Typed(kNewChinese), [](app::MainForm& m) { m.editing.Form8().Text2.SetText(kNewEnglish); },
         [](app::MainForm& m) { Ok(m.editing.Form8().Command1); },
         [](app::MainForm& m, const std::string& shown) { return LessonHasChinese(m, kFirstCustomLesson, shown); }},
        SplitSave(0),
        SplitSave(1),
        // An English line above its Chinese one.
        {"BulkAdd", 0, Typed("Zebras nap here.\nni hao ma"),
         [](app::MainForm& m) { m.editing.Form10().Option1.SetValue(true); },
         [](app::MainForm& m) { Ok(m.editing.Form10().Command1); },
         [](app::MainForm& m, const std::string& shown) {
             return shown.find(kNewEnglish) == 0 && LessonHasEnglish(m, kFirstCustomLesson, kNewEnglish) &&
                    LessonHasChinese(m, kFirstCustomLesson, kNewChinese);
         }},
        // The course's names: the lesson's title goes into its book's list, the book's name onto
        // its folder.
        {"CourseEdit", 0, Typed("My first lesson"), nullptr, [](app::MainForm& m) { Ok(m.editing.Form14().Command1); },
         [](app::MainForm& m, const std::string& shown) {
             const auto list = content::BookListPath(m.CurrentBook);
             return list && Document(m, *list).find(shown) != std::string::npos;
         }},
        {"CourseEdit", 1, Typed("My book"), nullptr, [](app::MainForm& m) { Ok(m.editing.Form14().Command1); },
         [](app::MainForm& m, const std::string& shown) {
             return std::filesystem::is_directory(m.programFolder.Resolve("\\Book\\[自建]" + shown));
         }},
        // The answer boxes: the word (or the sentence) asked for, typed over what the box held,
        // is judged right.
        {"WordDictation", 0,
         [](app::MainForm& m) { return CaptionOf(m.wordDictationRow.WriteWordLabel, m.presenter.WriteWordIndex); },
         nullptr, [](app::MainForm&) { Press("space"); },
         [](app::MainForm& m, const std::string& shown) {
             if (m.dictationElements.WriteSenDoneTip().Visible()) return true;
             // The blank of the word typed is filled in: its line goes.
             const auto& words = m.wordDictationRow.WriteWordLabel;
             for (int k = 1; k <= words.UBound(); ++k)
                 if (CaptionOf(words, k) == shown && m.wordDictationRow.WriteWordLine.Exists(k) &&
                     !m.wordDictationRow.WriteWordLine[k].Visible())
                     return true;
             return false;
         }},
        {"FreeSpelling", 0, [](app::MainForm& m) { return m.spokenText.SenEnglishTextLabel.Caption(); }, nullptr,
         [](app::MainForm&) { Press("Return"); },
         [](app::MainForm& m, const std::string&) { return m.dictationElements.PenSenRightTip().Visible(); }},
        {"ReverseDictation", 0, FirstCoveredWord, nullptr, NoAction,
         [](app::MainForm& m, const std::string&) { return m.dictationElements.BackWordRightTip().Visible(); }},
        {"WordFillIn", 0,
         [](app::MainForm& m) { return CaptionOf(m.fillInRow.CurrentWordSenLabel, m.fillin.CurrentWriteIndex); },
         nullptr, NoAction,
         [](app::MainForm& m, const std::string&) { return m.fillInElements.CurrentWordRightTip().Visible(); }},
    };
    return saves;
}

class BoxGesturesOnScreen : public BoxPlaceWindow, public ::testing::WithParamInterface<Dialog> {
protected:
    // What `w` shows once the gesture's input has all come: it agrees with the model's text and
    // stays the same a few looks running.
    Shown Settled(QWidget* w, ui::TextBox& box) {
        Shown last = ShownBy(w);
        int same = 0;
        SettleUntil([&] {
            const Shown now = ShownBy(w);
            same = now == last && now.text.toStdString() == box.Text() ? same + 1 : 0;
            last = now;
            return same >= 4;
        });
        return last;
    }

    // Box `k` of `d`, its text selected whole by Ctrl+A and what `save.typed` gives typed over it, then its
    // own action taken: what the action saved is what the box showed.
    void SavesWhatItShows(const Dialog& d, int k, const BoxSave& save) {
        app::MainForm& m = session->Form();
        ui::TextBox* box = Ready(d, k, true);
        ASSERT_NE(box, nullptr);
        qt::FormWindow* window = env->Front().WindowOf(box->Parent());
        ASSERT_NE(window, nullptr);
        const std::string text = save.typed(m);
        ASSERT_FALSE(text.empty()) << "nothing to type";
        box->SetText(kStart.toStdString());
        QWidget* widget = FocusBox(*window, *box);
        ASSERT_NE(widget, nullptr);
        box->SetSelStart(int(kStart.size()));
        ASSERT_TRUE(Keys({"ctrl+a"}));
        ASSERT_TRUE(TypeLines(text));
        const QString typed = QString::fromStdString(text);
        EXPECT_TRUE(SettleUntil([&] { return ShownBy(widget).text.remove(u'\r') == typed; }))
            << "the box shows '" << ShownBy(widget).text.toStdString() << "' after '" << text
            << "' was typed over its text selected whole";
        const std::string shown = Settled(widget, *box).text.remove(u'\r').toStdString();
        if (save.prepare) save.prepare(m);
        MessageBoxCloser closer;
        save.act(m);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(SettleUntil([&] { return save.saved(m, shown); }))
            << "what the box's action saved is not the '" << shown << "' it showed"
            << (closer.said.empty() ? std::string() : "; the program said: " + closer.said.back());
    }
};

TEST_P(BoxGesturesOnScreen, WhatTheBoxShowsIsWhatTheModelHolds) {
    const Dialog& d = GetParam();
    EachBox(d, [&](qt::FormWindow& window, int k, ui::TextBox&, const std::string& name) {
        const bool typedAsIs = AnswerTyping().count(name) == 0;
        for (const Gesture& g : Gestures()) {
            SCOPED_TRACE(g.name);
            // Readied again for each: an editor may close once it has been typed into.
            ui::TextBox* box = Ready(d, k, true);
            ASSERT_NE(box, nullptr);
            box->SetText("");
            // A box of a word's length takes what leaves it room for one more letter.
            box->SetText(kStart.left(box->MaxLength() > 0 ? box->MaxLength() - 1 : kStart.size()).toStdString());
            QWidget* widget = FocusBox(window, *box);
            ASSERT_NE(widget, nullptr);
            const QString start = QString::fromStdString(box->Text());
            box->SetSelStart(int(start.size()));
            ASSERT_TRUE(SettleUntil([&] {
                return ShownBy(widget) == Shown{start, int(start.size()), int(start.size())};
            })) << "the box never showed '"
                << box->Text() << "' with the caret at its end";
            ASSERT_TRUE(g.act(widget));
            const Shown before = Settled(widget, *box);
            // The main window takes some keys and clicks for itself whatever has the keyboard
            // (Home goes to the first sentence and closes the word panel's editors; a click on a
            // translation row gives the keyboard to the lesson list): the box is left then.
            const bool stillInTheBox = QApplication::focusWidget() == widget && box->IsShown();
            ASSERT_TRUE(Xdo({"type", "X"}));
            const Shown expected{before.text.left(before.start) + u'X' + before.text.mid(before.end), before.start + 1,
                                 before.start + 1};
            if (typedAsIs && stillInTheBox) {
                EXPECT_TRUE(SettleUntil([&] { return ShownBy(widget) == expected; }))
                    << "before typing the box showed '" << before.text.toStdString() << "' selected from "
                    << before.start << " to " << before.end << "; after 'X' it shows '"
                    << ShownBy(widget).text.toStdString() << "' selected from " << ShownBy(widget).start << " to "
                    << ShownBy(widget).end << "; the keyboard is with " << FocusName(window);
            }
            const Shown after = Settled(widget, *box);
            EXPECT_EQ(after.text.toStdString(), box->Text()) << "the box and the model hold different texts";
            EXPECT_EQ(after.start, box->SelStart()) << "the box and the model put the caret apart";
            EXPECT_EQ(after.end - after.start, box->SelLength());
        }
        // Then a box with an action of its own saves what it showed.
        for (const BoxSave& save : BoxSaves())
            if (save.place == std::string(d.name) && save.box == k) {
                SCOPED_TRACE("its own action");
                SavesWhatItShows(d, k, save);
            }
    });
}

INSTANTIATE_FOR_EVERY_BOX_PLACE(BoxGesturesOnScreen);

// What the learner saw replaced is what "确定" saves: the sentence edit's English box clicked
// into (the caret goes to its end), Ctrl+A, a new sentence typed, "确定" clicked.
class SentenceEditOnScreen : public BoxPlaceWindow {};

TEST_F(SentenceEditOnScreen, SavesTheTextTypedOverASelectAll) {
    const Dialog& edit = kDialogs[0];
    ASSERT_STREQ(edit.name, "SentenceEdit");
    qt::FormWindow* window = Open(edit);
    ASSERT_NE(window, nullptr);
    ui::TextBox* english = Ready(edit, 0);
    ASSERT_NE(english, nullptr);
    app::MainForm& m = session->Form();
    ASSERT_FALSE(english->Text().empty()) << "the dialog shows no sentence to edit";
    const std::string oldFirstWord = english->Text().substr(0, english->Text().find(' '));
    QWidget* widget = FocusBox(*window, *english);
    ASSERT_NE(widget, nullptr);
    const QPoint end = widget->mapToGlobal(QPoint(widget->width() - 8, widget->height() - 8));
    ASSERT_TRUE(Xdo({"mousemove", std::to_string(end.x()), std::to_string(end.y()), "click", "1"}));
    ASSERT_TRUE(Keys({"ctrl+a"}));
    ASSERT_TRUE(Xdo({"type", "--delay", "20", "Hello there."}));
    ASSERT_TRUE(SettleUntil([&] { return ShownBy(widget).text == QStringLiteral("Hello there."); }))
        << "the box shows '" << ShownBy(widget).text.toStdString() << "'";

    // The notice that the sentence was changed is answered.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->accept();
    });
    answer.start(20);
    QWidget* ok = window->WidgetOf(m.editing.Form6().Command1);
    ASSERT_NE(ok, nullptr);
    const QPoint okAt = ok->mapToGlobal(ok->rect().center());
    ASSERT_TRUE(Xdo({"mousemove", std::to_string(okAt.x()), std::to_string(okAt.y()), "click", "1"}));
    // The record's English field, read back from the lesson file, holds the words typed, and
    // none of the old sentence's.
    const auto savedEnglish = [&] {
        const std::string record = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
        return record.substr(0, record.find('#'));
    };
    EXPECT_TRUE(SettleUntil([&] {
        return !m.editing.Form6().Visible() && savedEnglish().find("Hello") != std::string::npos &&
               savedEnglish().find("there") != std::string::npos;
    })) << "the lesson's English is '"
        << savedEnglish() << "'";
    EXPECT_EQ(savedEnglish().find(oldFirstWord), std::string::npos)
        << "the old sentence was kept: '" << savedEnglish() << "'";
}

}  // namespace box_gestures_screen_test
}  // namespace qt_test
