// A desktop's Chinese input method (fcitx5 with pinyin, on a session bus, found by the
// application as a desktop's program finds it) in the real window under openbox, driven
// through the X server: pinyin typed into every box that takes Chinese shows its preedit whole
// in the box, and what it commits reaches the box, the model and the file the box's own action
// saves exactly; with the input method switched on, the letters typed into each box that takes
// only English reach the box as keys. The suite runs alone (see InputMethod in qt_test_app.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "base/document.h"
#include "base/text.h"
#include "box_paste.h"
#include "box_places.h"
#include "box_saves.h"
#include "content/lesson_record.h"
#include "content/recording_rule.h"
#include "dictation/word_dictation_row_controls.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/course_edit_form.h"
#include "editing/face.h"
#include "editing/sentence_edit_form.h"
#include "editing/split_form.h"
#include "presenter/face.h"
#include "support/input_method_session.h"

namespace qt_test {
namespace input_method_screen_test {

namespace fs = std::filesystem;

// The pinyin typed, and what its first candidate commits.
struct Word {
    const char* pinyin;
    const char* chinese;
};
constexpr Word kWords[] = {{"nihao", "你好"}, {"xiexie", "谢谢"}};
constexpr const char* kTyped = "你好谢谢";

// What the input method sent a widget, and the keys that reached it: seen by the application
// before the front end takes them (it types a commit as keys).
class InputSeen : public QObject {
public:
    explicit InputSeen(QWidget* w) : widget_(w) { QApplication::instance()->installEventFilter(this); }
    ~InputSeen() override { QApplication::instance()->removeEventFilter(this); }
    QString commits, lastPreedit, keys;
    int inputMethodEvents = 0;  // those that wrote a preedit or a commit

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != widget_) return false;
        if (e->type() == QEvent::InputMethod) {
            auto* im = static_cast<QInputMethodEvent*>(e);
            // ibus sends an empty one as the focus comes: it writes nothing.
            if (!im->commitString().isEmpty() || !im->preeditString().isEmpty()) ++inputMethodEvents;
            commits += im->commitString();
            if (!im->preeditString().isEmpty()) lastPreedit = im->preeditString();
        } else if (e->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(e)->text();
            if (!text.isEmpty() && text[0] >= u' ') keys += text;
        }
        return false;
    }

private:
    QPointer<QWidget> widget_;
};

// The part of the screen a widget covers, as the X server shows it.
QImage OnScreen(QWidget* w) {
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return w->screen()
        ->grabWindow(0, at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What of `w` its parents let show, in its own coordinates.
QRect ShownPart(const QWidget* w) {
    QRect shown = w->rect();
    for (const QWidget* p = w->parentWidget(); p && !shown.isEmpty(); p = p->parentWidget())
        shown = shown.intersected(QRect(w->mapFrom(p, QPoint(0, 0)), p->size()));
    return shown;
}

// A box of the shared table (box_places.h) by its place's name and its number there.
const Dialog& PlaceNamed(const std::string& name) {
    for (const Dialog& d : kDialogs)
        if (name == d.name) return d;
    for (const Dialog& d : kMainWindowBoxes)
        if (name == d.name) return d;
    throw std::logic_error("no place " + name + " in the table of boxes");
}

class InputMethodOnScreen : public BoxPlaceWindow {
protected:
    void SetUp() override {
        std::string why;
        im = InputMethod(why);
        if (!im) GTEST_SKIP() << why;
        BoxPlaceWindow::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // A blinking caret would change the pictures the preedit is found in.
        QApplication::setCursorFlashTime(0);
    }

    app::MainForm& M() { return session->Form(); }

    // The input method switched on or off in the input context of the focused widget. A window
    // just shown has its context a moment later, and the key passes it by meanwhile: pressed
    // again until fcitx5 says so.
    void SwitchInputMethod(bool on) {
        const int wanted = on ? 2 : 1;
        bool switched = false;
        for (int attempt = 0; attempt < 10 && !switched; ++attempt) {
            if (im->State() != wanted) ASSERT_TRUE(im->Toggle());
            switched = SettleUntil([&] { return im->State() == wanted; }, 1000);
        }
        ASSERT_TRUE(switched) << "fcitx5 never switched " << (on ? "on" : "off") << ": " << im->Log();
    }

    // The sentence's note box opened with the keyboard and the input method switched on in it;
    // `box` and `widget` (when given) set to the box and its widget.
    void InTheNoteBoxWithTheInputMethodOn(ui::TextBox** box = nullptr, QWidget** widget = nullptr) {
        const Dialog& note = PlaceNamed("SentenceNote");
        ASSERT_NE(Open(note), nullptr);
        ui::TextBox* noteBox = Ready(note, 0);
        ASSERT_NE(noteBox, nullptr);
        QWidget* focused = FocusBox(*w, *noteBox);
        ASSERT_NE(focused, nullptr);
        if (box) *box = noteBox;
        if (widget) *widget = focused;
        SwitchInputMethod(true);
    }

    // Pinyin typed into `box`'s widget, which has the keyboard with the input method on; its
    // preedit is checked on the screen before each commit.
    void TypeChinese(qt::FormWindow& window, ui::TextBox& box, const std::string& name) {
        QWidget* widget = FocusBox(window, box);
        ASSERT_NE(widget, nullptr) << name;
        box.SetText("");
        SwitchInputMethod(true);
        if (HasFatalFailure()) return;
        InputSeen seen(widget);
        QString committed;
        for (const Word& word : kWords) {
            const QImage before = OnScreen(widget);
            const QRect caretBefore = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            seen.lastPreedit.clear();
            ASSERT_TRUE(im->Type(word.pinyin));
            ASSERT_TRUE(SettleUntil([&] { return QString(seen.lastPreedit).remove(u' ') == QString(word.pinyin); }))
                << name << ": no preedit of '" << word.pinyin << "' reached the box (it saw '"
                << seen.lastPreedit.toStdString() << "'); the keys that reached it as keys: '"
                << seen.keys.toStdString() << "'; the keyboard is with " << FocusName(window) << ", the box holds '"
                << box.Text() << "'";
            ExpectPreeditWhole(widget, before, caretBefore, seen.lastPreedit, name);
            ASSERT_TRUE(im->Commit());
            committed += QString::fromUtf8(word.chinese);
            ASSERT_TRUE(SettleUntil([&] { return seen.commits == committed; }))
                << name << ": fcitx5 committed '" << seen.commits.toStdString() << "'; the box holds '" << box.Text()
                << "', the last preedit was '" << seen.lastPreedit.toStdString() << "', the keys '"
                << seen.keys.toStdString() << "'; state " << im->State();
        }
        EXPECT_TRUE(SettleUntil([&] { return box.Text() == kTyped && ShownText(window.WidgetOf(box)) == kTyped; }))
            << name << ": the model holds '" << box.Text() << "', the box shows '" << ShownText(window.WidgetOf(box))
            << "'";
    }

    // The preedit's text rows lie whole inside the box: the line the caret stands on with it
    // is seen whole (as tall as the font's line, inside what the box shows of itself), and where
    // the screen changed as it came, on that line from the caret's old place on, is about as
    // tall and as wide as its letters' ink in the box's font at least; its end is inside the box.
    void ExpectPreeditWhole(QWidget* widget, const QImage& before, const QRect& caretBefore, const QString& preedit,
                            const std::string& name) {
        const QFontMetrics metrics(widget->font(), widget);
        const QRect ink = metrics.tightBoundingRect(preedit);
        const QRect seen = ShownPart(widget);
        QRect line, changed;
        const auto drawn = [&] {
            const QImage after = OnScreen(widget);
            const QRect caretAfter = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            // The caret may stay at the preedit's start: the line is taken from there on.
            line = QRect(QPoint(caretBefore.left() - 1, caretAfter.top()),
                         QPoint(std::max(seen.right(), caretAfter.right()), caretAfter.bottom()));
            changed = QRect();
            if (after.size() != before.size()) return false;
            const QRect where = line.intersected(seen);
            for (int y = where.top(); y <= where.bottom(); ++y)
                for (int x = where.left(); x <= where.right(); ++x)
                    if (after.pixel(x, y) != before.pixel(x, y)) changed = changed.united(QRect(x, y, 1, 1));
            // The preedit's own format (the input method's) may space its letters a little
            // otherwise than the box's font; a cut takes far more.
            return changed.height() >= ink.height() - 1 && changed.width() * 5 >= ink.width() * 4;
        };
        const bool whole = SettleUntil(drawn, 3000);
        auto text = [](const QRect& r) {
            return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + " x " +
                   std::to_string(r.height());
        };
        const std::string at = name + ": the preedit '" + preedit.toStdString() + "' on the line at " + text(line) +
                               " of the box, which shows " + text(seen) + " of itself, changed it at " + text(changed) +
                               "; its letters' ink is " + std::to_string(ink.width()) + " x " +
                               std::to_string(ink.height()) + ", the font's line " + std::to_string(metrics.height());
        OnScreen(widget).save(
            QString::fromStdString((ArtifactFolder() / ("input-method-preedit-" + name + ".png")).string()));
        EXPECT_TRUE(whole) << at << ": its letters are not drawn whole";
        const QRect shownLine = line.intersected(seen);
        EXPECT_GE(shownLine.height(), metrics.height()) << at << ": the box cuts its line";
        EXPECT_LE(caretBefore.left() + metrics.horizontalAdvance(preedit), seen.right())
            << at << ": the box cuts its end";
    }

    const support::InputMethodSession* im = nullptr;
};

// A box that takes Chinese, how it is saved, and what the saved file then holds.
struct ChineseBox {
    const char* name;
    const char* place;
    int box;
    // The box's own action that saves (the dialog's "确定", paging on from the note).
    std::function<void(app::MainForm&)> save;
    // Whether the saved file holds `typed` where the box's text goes.
    std::function<bool(app::MainForm&, const std::string& typed)> saved;
    // Run before the place opens, and once it is open.
    std::function<void(app::MainForm&)> before = nullptr, opened = nullptr;
};
void PrintTo(const ChineseBox& b, std::ostream* os) { *os << b.name; }

const ChineseBox kChineseBoxes[] = {
    // The note is saved as the learner pages on.
    {"TheNoteBox", "SentenceNote", 0, [](app::MainForm&) { Press("Next"); },
     [](app::MainForm& m, const std::string& typed) {
         const std::string lesson = Document(m, CurrentLesson(m));
         const auto records = content::SplitRecords(lesson);
         return !records.empty() && content::AnnoField(records[0]).value_or("") == typed;
     }},
    // Enter ends the edit, and the dictionary is written.
    {"TheMeaningEditor", "WordPanelEditors", 0, [](app::MainForm&) { Press("Return"); },
     [](app::MainForm& m, const std::string& typed) {
         return Document(m, "\\SETTING\\lib.dll").find("]" + typed + "$") != std::string::npos;
     }},
    {"TheAddSentenceDialogsChineseBox", "AddSentence", 1,
     [](app::MainForm& m) { m.editing.Form8().Command1.RaiseClick(); },
     [](app::MainForm& m, const std::string& typed) { return LessonHoldsChinese(m, kFirstCustomLesson, typed); },
     nullptr,
     [](app::MainForm& m) {
         // It puts the keyboard into its English box a moment after it opens.
         EXPECT_TRUE(SettleUntil([&] { return !m.editing.Form8().Timer1.Enabled(); }));
         m.editing.Form8().Text2.SetText("Thank you.");
     }},
    {"TheSentenceEditDialogsChineseBox", "SentenceEdit", 1,
     [](app::MainForm& m) { m.editing.Form6().Command1.RaiseClick(); },
     [](app::MainForm& m, const std::string& typed) { return LessonHoldsChinese(m, CurrentLesson(m), typed); }},
    // Split at a "*" in both boxes, halfway through the sentence's time: each half keeps its
    // Chinese.
    {"TheSplitDialogsChineseBox", "Split", 1,
     [](app::MainForm& m) {
         editing::SplitForm& split = m.editing.Form12();
         split.Text10.SetText(MiddleOfTheSentence(m));
         const std::string english = split.Text7.Text();
         const size_t space = english.find(' ');
         split.Text7.SetText(english.substr(0, space) + "*" + english.substr(space + 1));
         split.Text9.SetText(
             base::Replace(split.Text9.Text(), kWords[0].chinese, std::string(kWords[0].chinese) + "*"));
         split.Command3.RaiseClick();
     },
     [](app::MainForm& m, const std::string&) {
         return LessonHoldsChinese(m, CurrentLesson(m), kWords[0].chinese) &&
                LessonHoldsChinese(m, CurrentLesson(m), kWords[1].chinese);
     }},
    // An English line above the Chinese one, as the dialog's order asks.
    {"TheBulkAddBox", "BulkAdd", 0,
     [](app::MainForm& m) {
         editing::BulkImportForm& bulk = m.editing.Form10();
         const std::string chinese = bulk.Text1.Text();
         bulk.Text1.SetText(bulk.Option1.Value() ? "Thank you.\r\n" + chinese + "\r\n"
                                                 : chinese + "\r\nThank you.\r\n");
         bulk.Command1.RaiseClick();
     },
     [](app::MainForm& m, const std::string& typed) { return LessonHoldsChinese(m, kFirstCustomLesson, typed); }},
    // Both names of a custom book's lesson: the title goes into the book's list, the book's name
    // onto its folder.
    {"TheCourseEditDialogsLessonName", "CourseEdit", 0,
     [](app::MainForm& m) { m.editing.Form14().Command1.RaiseClick(); },
     [](app::MainForm& m, const std::string& typed) {
         const auto list = content::BookListPath(m.CurrentBook);
         return list && Document(m, *list).find(typed) != std::string::npos;
     },
     OpenFirstCustomLesson},
    {"TheCourseEditDialogsBookName", "CourseEdit", 1,
     [](app::MainForm& m) { m.editing.Form14().Command1.RaiseClick(); },
     [](app::MainForm& m, const std::string& typed) {
         return fs::is_directory(m.programFolder.Resolve("\\Book\\[自建]" + typed));
     },
     OpenFirstCustomLesson},
};

class InputMethodChineseBoxes : public InputMethodOnScreen, public ::testing::WithParamInterface<ChineseBox> {};

TEST_P(InputMethodChineseBoxes, PinyinShowsWholeAndItsChineseIsSaved) {
    const ChineseBox& c = GetParam();
    const Dialog& place = PlaceNamed(c.place);
    app::MainForm& m = M();
    if (c.before) c.before(m);
    ASSERT_FALSE(HasFatalFailure());
    qt::FormWindow* window = Open(place);
    ASSERT_NE(window, nullptr);
    if (c.opened) c.opened(m);
    ui::TextBox* box = Ready(place, c.box);
    ASSERT_NE(box, nullptr);
    TypeChinese(*window, *box, c.name);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(box->Text(), kTyped);
    MessageBoxCloser closer;
    c.save(m);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(SettleUntil([&] { return c.saved(m, kTyped); }))
        << c.name << ": the saved file never held '" << kTyped << "'"
        << (closer.said.empty() ? std::string() : "; the program said: " + closer.said.back());
}

INSTANTIATE_TEST_SUITE_P(InputMethod, InputMethodChineseBoxes, ::testing::ValuesIn(kChineseBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// The boxes that take only English letters, each in its mode, and what a learner types there:
// word dictation's blank gets its own word and the Space that checks it.
struct EnglishPlace {
    const char* place;
    std::function<std::string(app::MainForm&)> answer;
};
void PrintTo(const EnglishPlace& p, std::ostream* os) { *os << p.place; }

std::string Went(app::MainForm&) { return "went"; }
const EnglishPlace kEnglishOnlyPlaces[] = {
    {"WordDictation",
     [](app::MainForm& m) { return m.wordDictationRow.WriteWordLabel[m.presenter.WriteWordIndex].Caption() + " "; }},
    {"FreeSpelling", Went},
    {"ReverseDictation", Went},
    {"WordFillIn", Went},
    {"WordStudyCopy", Went},
};

class InputMethodEnglishBoxes : public InputMethodOnScreen, public ::testing::WithParamInterface<EnglishPlace> {};

// The learner typed a note in Chinese and goes on to an exercise that takes English: the
// input method is on in the window, and the letters typed into the answer box reach the box
// as the keys they are, never the input method, and the box's handlers judge them as they
// judge the same letters typed with the input method off (the box then holds the same; a
// check key takes the word as with the input method off).
TEST_P(InputMethodEnglishBoxes, TakeTheKeysWithTheInputMethodOn) {
    const Dialog& place = PlaceNamed(GetParam().place);
    // The letters typed into the box, the mode entered afresh and the box emptied; what the
    // box then holds.
    auto typed = [&](const char* how) {
        SCOPED_TRACE(how);
        std::string held;
        EXPECT_NE(Open(place), nullptr);
        ui::TextBox* box = Ready(place, 0);
        QWidget* widget = box ? FocusBox(*w, *box) : nullptr;
        if (!widget) {
            ADD_FAILURE() << "the box never took the keyboard";
            return held;
        }
        box->SetText("");
        const std::string letters = GetParam().answer(M());
        InputSeen seen(widget);
        EXPECT_TRUE(im->Type(letters));
        EXPECT_TRUE(SettleUntil([&] { return seen.keys.size() >= int(letters.size()) || seen.inputMethodEvents > 0; }));
        // Whatever was still coming from the input method comes now.
        Settle(300);
        EXPECT_EQ(seen.keys.toStdString(), letters) << "the keys that reached the box as keys";
        EXPECT_EQ(seen.inputMethodEvents, 0)
            << "the input method wrote into the box: preedit '" << seen.lastPreedit.toStdString() << "', commits '"
            << seen.commits.toStdString() << "'";
        for (unsigned char ch : box->Text()) EXPECT_LT(ch, 0x80) << "the box holds '" << box->Text() << "'";
        EXPECT_EQ(ShownText(widget), box->Text()) << "the box and the model disagree";
        held = box->Text();
        return held;
    };
    const std::string withTheInputMethodOff = typed("with the input method off");
    ASSERT_FALSE(HasFailure());
    InTheNoteBoxWithTheInputMethodOn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(typed("with the input method on"), withTheInputMethodOff);
}

INSTANTIATE_TEST_SUITE_P(InputMethod, InputMethodEnglishBoxes, ::testing::ValuesIn(kEnglishOnlyPlaces),
                         [](const auto& info) { return std::string(info.param.place); });
// The same with ibus and libpinyin, the other input method a learner's desktop runs.
INSTANTIATE_TEST_SUITE_P(IbusInputMethod, InputMethodEnglishBoxes, ::testing::ValuesIn(kEnglishOnlyPlaces),
                         [](const auto& info) { return std::string(info.param.place); });

// The English fields of the dialogs that edit a sentence, each beside a box of Chinese.
struct LatinBox {
    const char* name;
    const char* place;
    int box;
};
void PrintTo(const LatinBox& b, std::ostream* os) { *os << b.name; }
const LatinBox kLatinBoxes[] = {
    {"TheSentenceEditDialogsEnglishBox", "SentenceEdit", 0},
    {"TheAddSentenceDialogsEnglishBox", "AddSentence", 0},
    {"TheSplitDialogsEnglishBox", "Split", 0},
};

class InputMethodLatinBoxes : public InputMethodOnScreen, public ::testing::WithParamInterface<LatinBox> {};

// The learner presses the input method's toggle key in the English field and types: the letters
// reach the box as keys, never a composition.
TEST_P(InputMethodLatinBoxes, TakeLatinLettersAfterTheToggleKey) {
    const Dialog& place = PlaceNamed(GetParam().place);
    qt::FormWindow* window = Open(place);
    ASSERT_NE(window, nullptr);
    ui::TextBox* box = Ready(place, GetParam().box);
    ASSERT_NE(box, nullptr);
    QWidget* widget = FocusBox(*window, *box);
    ASSERT_NE(widget, nullptr);
    box->SetText("");
    InputSeen seen(widget);
    // A dialog just shown has its input context a moment later, and the key passes it by
    // meanwhile: pressed again while the input method would not say it is on.
    for (int attempt = 0; attempt < 3 && im->State() != 2; ++attempt) {
        ASSERT_TRUE(im->Toggle());
        SettleUntil([&] { return im->State() == 2; }, 1000);
    }
    seen.keys.clear();
    const std::string letters = "went";
    ASSERT_TRUE(im->Type(letters));
    EXPECT_TRUE(SettleUntil([&] { return seen.keys.size() >= int(letters.size()) || seen.inputMethodEvents > 0; }));
    Settle(300);
    EXPECT_EQ(seen.inputMethodEvents, 0) << "the input method composed in the box: preedit '"
                                         << seen.lastPreedit.toStdString() << "', commits '"
                                         << seen.commits.toStdString() << "'";
    EXPECT_EQ(seen.keys.toStdString(), letters) << "the keys that reached the box as keys";
    EXPECT_EQ(box->Text(), letters);
    EXPECT_EQ(ShownText(widget), box->Text()) << "the box and the model disagree";
}

INSTANTIATE_TEST_SUITE_P(InputMethod, InputMethodLatinBoxes, ::testing::ValuesIn(kLatinBoxes),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(IbusInputMethod, InputMethodLatinBoxes, ::testing::ValuesIn(kLatinBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// A learner composing pinyin in a box as the window is taken apart (the program ends): the
// input method gives up the composition as the focus leaves, and nothing of it reaches the
// model, whose subsystems are going.
TEST_F(InputMethodOnScreen, AWindowTakenApartMidCompositionTakesNoEdit) {
    ui::TextBox* box = nullptr;
    QWidget* widget = nullptr;
    InTheNoteBoxWithTheInputMethodOn(&box, &widget);
    ASSERT_FALSE(HasFatalFailure());
    InputSeen seen(widget);
    ASSERT_TRUE(im->Type("nihao"));
    ASSERT_TRUE(SettleUntil([&] { return !seen.lastPreedit.isEmpty(); })) << "no preedit came";
    auto changes = std::make_shared<int>(0);
    box->Change = [changes, bound = box->Change] {
        ++*changes;
        if (bound) bound();
    };
    session.reset();
    EXPECT_EQ(*changes, 0) << "the box's change was raised as its window was taken apart";
}

// The learner switches the input method on while word dictation's answer box has the keyboard
// (by its toggle key, or as fcitx5-remote -o does), types the word and a key that ends it (a
// blank, or a full stop, which pinyin would make a Chinese one): the box checks the word as it
// does with the input method off, empties and goes on to the next blank.
struct CheckKeyCase {
    const char* name;
    bool byController;  // else the toggle key
    const char* checkKey;
};
void PrintTo(const CheckKeyCase& c, std::ostream* os) { *os << c.name; }
const CheckKeyCase kCheckKeyCases[] = {
    {"SpaceAfterTheController", true, "space"},
    {"FullStopAfterTheController", true, "period"},
    {"SpaceAfterTheToggleKey", false, "space"},
    {"FullStopAfterTheToggleKey", false, "period"},
};

class InputMethodSwitchedOnInTheAnswerBox : public InputMethodOnScreen,
                                            public ::testing::WithParamInterface<CheckKeyCase> {};

TEST_P(InputMethodSwitchedOnInTheAnswerBox, TheCheckKeyChecksTheWord) {
    // A Chinese note typed first: the window's input context is live, as on a learner's desktop.
    InTheNoteBoxWithTheInputMethodOn();
    ASSERT_FALSE(HasFatalFailure());
    SwitchInputMethod(false);
    ASSERT_FALSE(HasFatalFailure());

    const Dialog& place = PlaceNamed("WordDictation");
    ASSERT_NE(Open(place), nullptr);
    ui::TextBox* box = Ready(place, 0);
    ASSERT_NE(box, nullptr);
    QWidget* widget = FocusBox(*w, *box);
    ASSERT_NE(widget, nullptr);
    box->SetText("");
    if (GetParam().byController) {
        // The controller switches the input context fcitx5 last saw focused on, whatever the box says.
        ASSERT_TRUE(im->SwitchByController(true));
        ASSERT_TRUE(SettleUntil([&] { return im->State() == 2; }, 3000)) << "never switched on: " << im->Log();
    } else {
        // The box takes no input method: the key may reach none.
        ASSERT_TRUE(im->Toggle());
        Settle(300);
    }
    const int blank = M().presenter.WriteWordIndex;
    const std::string word = M().wordDictationRow.WriteWordLabel[blank].Caption();
    InputSeen seen(widget);
    ASSERT_TRUE(im->Type(word));
    ASSERT_TRUE(SettleUntil([&] { return box->Text() == word; }))
        << "the box holds '" << box->Text() << "', the input method's state " << im->State();
    ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", GetParam().checkKey}));
    EXPECT_TRUE(SettleUntil([&] { return M().presenter.WriteWordIndex != blank; }))
        << "'" << word << "' and " << GetParam().checkKey << " were not checked: the box holds '" << box->Text()
        << "', the input method's state " << im->State() << ", it wrote " << seen.inputMethodEvents
        << " times (commits '" << seen.commits.toStdString() << "')";
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(seen.inputMethodEvents, 0) << "the input method wrote into the box";
}

INSTANTIATE_TEST_SUITE_P(InputMethod, InputMethodSwitchedOnInTheAnswerBox, ::testing::ValuesIn(kCheckKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(IbusInputMethod, InputMethodSwitchedOnInTheAnswerBox, ::testing::ValuesIn(kCheckKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace input_method_screen_test
}  // namespace qt_test
