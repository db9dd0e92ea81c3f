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
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "base/document.h"
#include "box_paste.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "content/recording_rule.h"
#include "demo_window.h"
#include "box_places.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/menu_entries.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/course_edit_form.h"
#include "editing/sentence_edit_form.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "modes/mode_table.h"
#include "presenter/face.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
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
    int inputMethodEvents = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != widget_) return false;
        if (e->type() == QEvent::InputMethod) {
            auto* im = static_cast<QInputMethodEvent*>(e);
            ++inputMethodEvents;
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

// Closes every message box that opens meanwhile (a dialog's "saved" notice), saying which.
class MessageBoxCloser {
public:
    MessageBoxCloser() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            said.push_back(box->text().toStdString());
            box->done(QMessageBox::Ok);
        });
        poll_.start(50);
    }
    std::vector<std::string> said;

private:
    QTimer poll_;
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

class InputMethodOnScreen : public DrivenDemoWindow {
protected:
    void SetUp() override {
        std::string why;
        im = InputMethod(why);
        if (!im) GTEST_SKIP() << why;
        DrivenDemoWindow::SetUp();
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
            ASSERT_TRUE(SettleUntil([&] { return seen.lastPreedit.remove(u' ') == QString(word.pinyin); }))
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
    // the screen changed as it came, on that line between the caret's old and new places, is as
    // tall and as wide as its letters' ink in the box's font at least.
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
            return changed.height() >= ink.height() - 1 && changed.width() >= ink.width() - 1;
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

// A box that takes Chinese: how it is opened and saved, and what the saved file then holds.
struct ChineseBox {
    const char* name;
    // Opens the box's dialog or panel; the form it lives on.
    std::function<ui::Form&(app::MainForm&)> open;
    std::function<ui::TextBox&(app::MainForm&)> box;
    // The box's own action that saves (the dialog's "确定", paging on from the note).
    std::function<void(app::MainForm&)> save;
    // Whether the saved file holds `typed` where the box's text goes.
    std::function<bool(app::MainForm&, const std::string& typed)> saved;
};
void PrintTo(const ChineseBox& b, std::ostream* os) { *os << b.name; }

std::string Document(app::MainForm& m, const std::string& windowsPath) {
    return base::ReadDocumentText(m.programFolder.Resolve(windowsPath)).value_or("");
}

std::string CurrentLesson(app::MainForm& m) {
    return "\\Book\\" + m.CurrentBook + "\\" + std::to_string(m.LessonIndex) + ".dat";
}

// The Chinese field of a record of `lesson`: "...^#<chinese>#".
bool LessonHoldsChinese(app::MainForm& m, const std::string& lesson, const std::string& typed) {
    return Document(m, lesson).find("^#" + typed + "#") != std::string::npos;
}

// The first lesson of the first custom book opened, as a click on it in the tree opens it.
void OpenFirstCustomLesson(app::MainForm& m) {
    ASSERT_TRUE(m.content.LoadPickNode());
    m.NodeIndex = m.content.PickNode1 + 1;
    m.content.GetNodeLesson();
    m.content.LoadDataAt(1);
}

const ChineseBox kChineseBoxes[] = {
    {"TheNoteBox",
     [](app::MainForm& m) -> ui::Form& {
         m.ModeIndex = modes::ModeSen;
         m.modes.ModeSelect();
         m.audio.VoicePause();
         m.sentenceNoteRow.NoneNotePicture.SetVisible(false);
         return m;
     },
     [](app::MainForm& m) -> ui::TextBox& { return m.sentenceNote.SenNoteText; },
     // The note is saved as the learner pages on.
     [](app::MainForm&) {
         ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "Next"}));
     },
     [](app::MainForm& m, const std::string& typed) {
         const auto records = content::SplitRecords(Document(m, CurrentLesson(m)));
         return !records.empty() && content::AnnoField(records[0]).value_or("") == typed;
     }},
    {"TheMeaningEditor",
     [](app::MainForm& m) -> ui::Form& {
         OpenWordPanel(m);
         m.form2.dictionary.EditSet[0].RaiseClick();  // "编辑当前单词" › its meaning
         return m;
     },
     [](app::MainForm& m) -> ui::TextBox& { return m.dictionaryElements.WordChineseEditText(); },
     // Enter ends the edit, and the dictionary is written.
     [](app::MainForm&) {
         ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "Return"}));
     },
     [](app::MainForm& m, const std::string& typed) {
         return Document(m, "\\SETTING\\lib.dll").find("]" + typed + "$") != std::string::npos;
     }},
    {"TheAddSentenceDialogsChineseBox",
     [](app::MainForm& m) -> ui::Form& {
         OpenAddSentence(m);
         // It puts the keyboard into its English box a moment after it opens.
         EXPECT_TRUE(SettleUntil([&] { return !m.editing.Form8().Timer1.Enabled(); }));
         m.editing.Form8().Text2.SetText("Thank you.");
         return m.editing.Form8();
     },
     [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form8().Text3; },
     [](app::MainForm& m) { m.editing.Form8().Command1.RaiseClick(); },
     [](app::MainForm& m, const std::string& typed) {
         return LessonHoldsChinese(m, "\\Book\\[自建]课本1\\1.dat", typed);
     }},
    {"TheSentenceEditDialogsChineseBox",
     [](app::MainForm& m) -> ui::Form& {
         m.editing.SenEdit_Click(0);  // "修改句子"
         return m.editing.Form6();
     },
     [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form6().Text3; },
     [](app::MainForm& m) { m.editing.Form6().Command1.RaiseClick(); },
     [](app::MainForm& m, const std::string& typed) { return LessonHoldsChinese(m, CurrentLesson(m), typed); }},
    {"TheBulkAddBox",
     [](app::MainForm& m) -> ui::Form& {
         OpenAddSentence(m);
         m.editing.ShowBulkImport();  // "批量添加"
         return m.editing.Form10();
     },
     [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form10().Text1; },
     // An English line above the Chinese one, as the dialog's order asks.
     [](app::MainForm& m) {
         editing::BulkImportForm& bulk = m.editing.Form10();
         const bool englishFirst = bulk.Option1.Value();
         const std::string chinese = bulk.Text1.Text();
         bulk.Text1.SetText(englishFirst ? "Thank you.\r\n" + chinese + "\r\n" : chinese + "\r\nThank you.\r\n");
         bulk.Command1.RaiseClick();
     },
     [](app::MainForm& m, const std::string& typed) {
         return LessonHoldsChinese(m, "\\Book\\[自建]课本1\\1.dat", typed);
     }},
    {"TheCourseEditDialogsLessonName",
     [](app::MainForm& m) -> ui::Form& {
         OpenFirstCustomLesson(m);
         m.editing.ytg_Click(10);  // "课程编辑"
         // It puts the keyboard into its lesson box a moment after it opens.
         EXPECT_TRUE(SettleUntil([&] { return !m.editing.Form14().Timer1.Enabled(); }));
         return m.editing.Form14();
     },
     [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form14().Text1; },
     [](app::MainForm& m) { m.editing.Form14().Command1.RaiseClick(); },
     [](app::MainForm& m, const std::string& typed) {
         const auto list = content::BookListPath(m.CurrentBook);
         return list && Document(m, *list).find(typed) != std::string::npos;
     }},
    {"TheCourseEditDialogsBookName",
     [](app::MainForm& m) -> ui::Form& {
         OpenFirstCustomLesson(m);
         m.editing.ytg_Click(10);  // "课程编辑"
         EXPECT_TRUE(SettleUntil([&] { return !m.editing.Form14().Timer1.Enabled(); }));
         return m.editing.Form14();
     },
     [](app::MainForm& m) -> ui::TextBox& { return m.editing.Form14().Text2; },
     [](app::MainForm& m) { m.editing.Form14().Command1.RaiseClick(); },
     // The book's folder takes the new name.
     [](app::MainForm& m, const std::string& typed) {
         return fs::is_directory(m.programFolder.Resolve("\\Book\\[自建]" + typed));
     }},
};

class InputMethodChineseBoxes : public InputMethodOnScreen, public ::testing::WithParamInterface<ChineseBox> {};

TEST_P(InputMethodChineseBoxes, PinyinShowsWholeAndItsChineseIsSaved) {
    const ChineseBox& c = GetParam();
    app::MainForm& m = M();
    Enter(modes::ModeAll);
    ASSERT_FALSE(HasFatalFailure());
    AwaitModeFocus();
    ASSERT_FALSE(HasFatalFailure());
    ui::Form& form = c.open(m);
    ASSERT_FALSE(HasFatalFailure());
    qt::FormWindow* window = env->Front().WindowOf(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(SettleUntil([&] {
        return form.Visible() && window->windowHandle() && window->windowHandle()->isExposed() && c.box(m).IsShown();
    })) << c.name
        << " never showed";
    if (&form == &m) AwaitModeFocus();
    TypeChinese(*window, c.box(m), c.name);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(c.box(m).Text(), kTyped);
    MessageBoxCloser closer;
    c.save(m);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(SettleUntil([&] { return c.saved(m, kTyped); }))
        << c.name << ": the saved file never held '" << kTyped << "'"
        << (closer.said.empty() ? std::string() : "; the program said: " + closer.said.back());
}

INSTANTIATE_TEST_SUITE_P(InputMethod, InputMethodChineseBoxes, ::testing::ValuesIn(kChineseBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// A box that takes only English letters, in its mode.
struct EnglishBox {
    const char* name;
    int mode;
    std::function<ui::TextBox&(app::MainForm&)> box;
};

const EnglishBox kEnglishBoxes[] = {
    {"word dictation's box", modes::ModeWriteWord,
     [](app::MainForm& m) -> ui::TextBox& { return m.wordDictation.WriteWordText; }},
    {"free spelling's box", modes::ModeWrite, [](app::MainForm& m) -> ui::TextBox& { return m.spelling.WriteText; }},
    {"reverse dictation's box", modes::ModeBack,
     [](app::MainForm& m) -> ui::TextBox& { return m.resultsAndReverseInput.BackText; }},
    {"word fill-in's box", modes::ModeCurrentWord,
     [](app::MainForm& m) -> ui::TextBox& { return m.fillInEntry.CurrentWordWriteText; }},
    {"word-in-sentence study's copy box", modes::ModeVoice,
     [](app::MainForm& m) -> ui::TextBox& { return m.fillInElements.RecordCopyText(); }},
};

// The learner typed a note in Chinese and goes on to an exercise that takes English: the
// input method is on in the window, and the letters typed into the answer box reach the box
// as the keys they are (its handlers judge them as they come), never the input method.
TEST_F(InputMethodOnScreen, TheBoxesThatTakeEnglishTakeTheKeysWithTheInputMethodOn) {
    app::MainForm& m = M();
    Enter(modes::ModeSen);
    ASSERT_FALSE(HasFatalFailure());
    AwaitModeFocus();
    ASSERT_FALSE(HasFatalFailure());
    m.sentenceNoteRow.NoneNotePicture.SetVisible(false);
    ASSERT_NE(FocusBox(*w, m.sentenceNote.SenNoteText), nullptr);
    SwitchInputMethod(true);
    ASSERT_FALSE(HasFatalFailure());
    const std::string letters = "went";
    for (const EnglishBox& c : kEnglishBoxes) {
        SCOPED_TRACE(c.name);
        m.dictation.WriteMode = modes::Row(c.mode).dictation.writeMode;
        Enter(c.mode);
        ASSERT_FALSE(HasFatalFailure());
        AwaitModeFocus();
        ASSERT_FALSE(HasFatalFailure());
        ui::TextBox& box = c.box(m);
        QWidget* widget = FocusBox(*w, box);
        ASSERT_NE(widget, nullptr);
        box.SetText("");
        InputSeen seen(widget);
        ASSERT_TRUE(im->Type(letters));
        EXPECT_TRUE(SettleUntil([&] { return seen.keys.size() >= int(letters.size()) || seen.inputMethodEvents > 0; }));
        // Whatever was still coming from the input method comes now.
        Settle(300);
        EXPECT_EQ(seen.keys.toStdString(), letters) << "the keys that reached the box as keys";
        EXPECT_EQ(seen.inputMethodEvents, 0)
            << "the input method wrote into the box: preedit '" << seen.lastPreedit.toStdString() << "', commits '"
            << seen.commits.toStdString() << "'";
        for (unsigned char ch : box.Text()) EXPECT_LT(ch, 0x80) << "the box holds '" << box.Text() << "'";
        EXPECT_EQ(ShownText(widget), box.Text()) << "the box and the model disagree";
        // Nothing of it left for the next box.
        if (seen.inputMethodEvents > 0) {
            ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "Escape"}));
            Settle(300);
        }
    }
}

}  // namespace input_method_screen_test
}  // namespace qt_test
