// Notes of a lesson's sentences reach their own record, however the text came into a note
// box and whatever step left it: the pop-up's box and a paste, the next button, the
// key-sentence filter in a custom book, a reload of the same lesson.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/popup_buttons.h"
#include "audio/audio_elements.h"
#include "content/content.h"
#include "content/content_elements.h"
#include "content/lesson_record.h"
#include "content/menu_entries.h"
#include "content/note_popup_controls.h"
#include "editing/face.h"
#include "editing/menu_entries.h"
#include "editing/phrase_form.h"
#include "editing/sentence_edit_form.h"
#include "editing/split_form.h"
#include "editing/voice_timing_form.h"
#include "fonts/menu_entries.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/full_text_menu.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "reading/sentence_step_controls.h"
#include "support/note_lesson.h"

namespace content {
namespace lesson_notes_test {

using testing_support::kNoteLessonPath;
using testing_support::NotesOf;
using testing_support::StudyWindow;

class LessonNotes : public ::testing::Test {
protected:
    void SetUp() override {
        w.OpenLessonText(testing_support::NoteLessonText());
        InMode(modes::ModeSen);
    }
    void InMode(int mode) {
        m.ModeIndex = mode;
        m.modes.ModeSelect();
        w.StopPlayback();
    }
    void StandAt(int sentence) {
        m.CurrentSentence = sentence;
        m.presenter.ShowCurrentSen();
        w.StopPlayback();
    }
    // Text that arrives without a key: a paste or a drop over the whole box.
    static void PasteOver(ui::TextBox& box, const std::string& text) {
        box.SetSelStart(0);
        box.SetSelLength(static_cast<int>(box.Text().size()));
        box.SetSelText(text);
    }
    // The focus moves on to the course tree, as a click there moves it.
    void LeaveTheBox() { m.course.TreeView1.SetFocus(); }
    std::vector<std::string> FileNotes() const { return NotesOf(w.fx.ReadRecords(kNoteLessonPath)); }
    std::vector<std::string> Expected(int sentence, const std::string& note) const {
        std::vector<std::string> notes = testing_support::NoteLessonNotes();
        notes[static_cast<size_t>(sentence)] = note;
        return notes;
    }

    StudyWindow w{testing_support::kNoteLessonSentences};
    app::MainForm& m = w.m;
};

// A note put into the pop-up's box without a key, the focus gone, then the next sentence:
// the sentence panel's box had never heard of it and its old text came back.
TEST_F(LessonNotes, TextPastedIntoThePopUpsBoxStaysAfterTheNextStep) {
    InMode(modes::ModeAll);
    StandAt(2);
    m.form2.Entry("SetAllAnno").RaiseClick();
    ASSERT_TRUE(m.contentElements.NotePicture().Visible());
    w.d.Click(m.notePopup.AllNoteText);
    PasteOver(m.notePopup.AllNoteText, "粘贴的注释");
    EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), "粘贴的注释") << "the two boxes show one note";
    LeaveTheBox();
    w.d.PressKey(m, ui::key::PageDown);
    ASSERT_EQ(m.CurrentSentence, 3);
    EXPECT_EQ(FileNotes(), Expected(2, "粘贴的注释"));
    StandAt(2);
    EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), "粘贴的注释");
}

// Typed, stored, then a paste over it and the focus gone again: the paste is the note.
TEST_F(LessonNotes, APasteOverATypedNoteIsTheNote) {
    StandAt(2);
    w.d.Click(m.sentenceNote.SenNoteText);
    for (const int key : {'A', 'B'}) w.d.PressKey(m, key);
    LeaveTheBox();
    ASSERT_EQ(FileNotes(), Expected(2, "ab"));
    w.d.Click(m.sentenceNote.SenNoteText);
    PasteOver(m.sentenceNote.SenNoteText, "pasted");
    LeaveTheBox();
    w.d.Click(m.sentenceSteps.SenNextCommand);
    ASSERT_EQ(m.CurrentSentence, 3);
    EXPECT_EQ(FileNotes(), Expected(2, "pasted"));
}

// An input method commits its characters as key presses alone, with no key coming up.
TEST_F(LessonNotes, ANoteCommittedByAnInputMethodIsKeptByTheNextButton) {
    StandAt(4);
    w.d.Type(m.sentenceNote.SenNoteText, "输入法");
    w.d.Click(m.sentenceSteps.SenNextCommand);
    ASSERT_EQ(m.CurrentSentence, 5);
    EXPECT_EQ(FileNotes(), Expected(4, "输入法"));
    StandAt(4);
    EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), "输入法");
}

// A note still in its box while the same lesson is loaded again.
TEST_F(LessonNotes, ANoteInItsBoxSurvivesAReloadOfTheLesson) {
    const struct {
        const char* what;
        void (*reload)(app::MainForm&);
        int shownAfter;  // the sentence number of record 4 afterwards
    } cases[] = {
        {"the filter switched on", [](app::MainForm& m) { m.form2.fullText.PointSen.RaiseClick(); }, 2},
        {"the sentence fonts reset", [](app::MainForm& m) { m.form2.fonts.SenSize[3].RaiseClick(); }, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.OpenLessonText(testing_support::NoteLessonText());
        InMode(modes::ModeSen);
        StandAt(4);
        w.d.Type(m.sentenceNote.SenNoteText, "重新载入");
        c.reload(m);
        EXPECT_EQ(FileNotes(), Expected(4, "重新载入"));
        StandAt(c.shownAfter);
        EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), "重新载入");
        if (m.form2.fullText.PointSen.Caption() == "显示全文") m.form2.fullText.PointSen.RaiseClick();
    }
}

// A custom book under the key-sentence filter: two notes saved one after the other, then a
// merge, which the filter refuses.
TEST_F(LessonNotes, UnderTheFilterInACustomBookEveryNoteStays) {
    constexpr const char* kPickLesson = "\\Book\\[自建]课本2\\4.dat";
    // Untimed records, as sentences added to a custom book are; 2 and 4 are key sentences.
    std::vector<std::string> records;
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        records.push_back("^S" + n + "$s" + n + "$$$$$^#句" + n + "#0#0#####" + (i % 2 == 0 ? "@#" : ""));
    }
    w.fx.WriteDocument(kPickLesson, JoinRecords(records));
    ASSERT_TRUE(m.content.LoadPickNode());
    w.fx.OpenNode(m.content.PickNode2 + 4);
    InMode(modes::ModeSen);
    m.form2.fullText.PointSen.RaiseClick();
    ASSERT_EQ(m.AllSenCount, 2);

    StandAt(2);  // record 4
    w.d.Click(m.sentenceNote.SenNoteText);
    m.sentenceNote.SenNoteText.SetText("四的注释");
    LeaveTheBox();
    StandAt(1);  // record 2
    w.d.Click(m.sentenceNote.SenNoteText);
    m.sentenceNote.SenNoteText.SetText("二的注释");
    LeaveTheBox();
    m.form2.content.TwoSen[1].RaiseClick();  // refused under the filter

    const std::vector<std::string> expected = {"", "", "二的注释", "", "四的注释", ""};
    EXPECT_EQ(NotesOf(w.fx.ReadRecords(kPickLesson)), expected);
    EXPECT_EQ(AnnoField(m.lessonRecords.BasicLabel[1].Caption()), "二的注释");
    EXPECT_EQ(AnnoField(m.lessonRecords.BasicLabel[2].Caption()), "四的注释");
    m.form2.fullText.PointSen.RaiseClick();
    ASSERT_EQ(m.AllSenCount, 5);
    EXPECT_EQ(NotesOf(w.fx.ReadRecords(kPickLesson)), expected);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(AnnoField(m.lessonRecords.BasicLabel[i].Caption()), expected[static_cast<size_t>(i)]) << i;
}

// "[点此添加注释]" stands over the panel's note box exactly while the box is empty and the
// learner is not in it, whichever box was emptied and whichever sentence came up.
TEST_F(LessonNotes, ThePlaceholderStandsOverTheNoteBoxExactlyWhileItIsEmpty) {
    ui::Control& placeholder = m.sentenceNoteRow.NoneNotePicture;
    StandAt(2);
    EXPECT_TRUE(placeholder.Visible()) << "a sentence without a note";
    StandAt(3);
    EXPECT_FALSE(placeholder.Visible()) << "a sentence with a note";
    w.d.Click(m.sentenceNote.SenNoteText);
    PasteOver(m.sentenceNote.SenNoteText, "");
    EXPECT_FALSE(placeholder.Visible()) << "the learner is still in the emptied box";
    LeaveTheBox();
    EXPECT_TRUE(placeholder.Visible()) << "the box emptied and left";
    EXPECT_EQ(FileNotes(), Expected(3, ""));
    w.d.Click(m.sentenceNote.SenNoteText);
    w.d.Type(m.sentenceNote.SenNoteText, "新");
    LeaveTheBox();
    EXPECT_FALSE(placeholder.Visible()) << "text in the box";
    StandAt(2);
    EXPECT_TRUE(placeholder.Visible());
    StandAt(3);
    EXPECT_FALSE(placeholder.Visible());

    InMode(modes::ModeAll);
    StandAt(3);
    m.form2.Entry("SetAllAnno").RaiseClick();
    w.d.Click(m.notePopup.AllNoteText);
    PasteOver(m.notePopup.AllNoteText, "");
    LeaveTheBox();
    InMode(modes::ModeSen);
    EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), "");
    EXPECT_TRUE(placeholder.Visible()) << "the pop-up's box emptied";
    w.d.Click(m.notePopup.AllNoteText);
    PasteOver(m.notePopup.AllNoteText, "弹出");
    EXPECT_FALSE(placeholder.Visible()) << "text put into the pop-up's box";
}

// A note in its box while a dialog rewrites the sentence and reloads the lesson: the edit and
// the note both stay, whether the note was typed before the dialog opened or after, and
// whether the box was left (the note stored) before the dialog's button.
TEST_F(LessonNotes, ANoteInItsBoxOutlivesEveryDialogThatRewritesItsSentence) {
    const struct {
        const char* what;
        void (*open)(app::MainForm&);
        void (*apply)(app::MainForm&);
        int records;          // in the file afterwards
        const char* chinese;  // of record 4 afterwards
    } dialogs[] = {
        {"sentence edit", [](app::MainForm& m) { m.form2.editing.SenEdit[0].RaiseClick(); },
         [](app::MainForm& m) {
             m.editing.Form6().Text3.SetText("改过的中文");
             m.editing.Form6().Command1.RaiseClick();
         },
         6, "改过的中文"},
        {"split", [](app::MainForm& m) { m.form2.editing.SenEdit[1].RaiseClick(); },
         [](app::MainForm& m) {
             editing::SplitForm& split = m.editing.Form12();
             split.Text7.SetText("Say word* 4.");
             split.Text9.SetText("第4*句。");
             split.Text10.SetText("3.5");
             split.Command3.RaiseClick();
         },
         7, "第4"},
        {"phrase", [](app::MainForm& m) { m.editing.ShowAddPhrase(); },
         [](app::MainForm& m) {
             m.editing.Form13().Text4.SetText("[Say word] 4.");
             m.editing.Form13().Command3.RaiseClick();
         },
         6, "第4句。"},
    };
    enum class When { BeforeTheDialog, AfterTheDialog, StoredBeforeTheButton };
    for (const auto& d : dialogs)
        for (const When when : {When::BeforeTheDialog, When::AfterTheDialog, When::StoredBeforeTheButton}) {
            SCOPED_TRACE(std::string(d.what) + ", note " + std::to_string(static_cast<int>(when)));
            w.OpenLessonText(testing_support::NoteLessonText());
            InMode(modes::ModeSen);
            StandAt(4);
            if (when == When::BeforeTheDialog) w.d.Type(m.sentenceNote.SenNoteText, "对话框");
            d.open(m);
            if (when != When::BeforeTheDialog) w.d.Type(m.sentenceNote.SenNoteText, "对话框");
            if (when == When::StoredBeforeTheButton) LeaveTheBox();
            w.fx.env.services.boxes.clear();
            d.apply(m);
            const std::vector<std::string> file = w.fx.ReadRecords(kNoteLessonPath);
            ASSERT_EQ(file.size(), static_cast<size_t>(d.records));
            EXPECT_EQ(AnnoField(file[3]), "对话框");
            EXPECT_EQ(ChineseField(file[3]), d.chinese) << "the dialog's edit";
            EXPECT_EQ(AnnoField(file[2]), "旧") << "the other notes stay";
            EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), "对话框") << "shown again after the reload";
            for (const auto& box : w.fx.env.services.boxes)
                EXPECT_NE(box.prompt, "当前句子已经改变，请关闭本窗口后重新打开。");
        }
}

// The notebook notice's "打开笔记本" leaves the lesson for the notebook: a note still in its
// box goes into the lesson's file first.
TEST_F(LessonNotes, ANoteInItsBoxIsStoredBeforeTheNotebookOpens) {
    StandAt(4);
    m.content.CurrentNoteIndex_Click(1);
    m.content.SetNote();
    ASSERT_TRUE(m.contentElements.NoteImportTip().Visible());
    w.d.Type(m.sentenceNote.SenNoteText, "笔记本前");
    m.popupButtons.Command12.Click(audio::AudioElements::kNoteImportOpenCommand);
    ASSERT_EQ(m.CurrentBook, "我的笔记本");
    EXPECT_EQ(FileNotes(), Expected(4, "笔记本前"));
}

// A note of several lines: the records are cut at "*" alone and the document keeps its line
// breaks, so the note comes back whole after the lesson is read again from its file.
TEST_F(LessonNotes, ANoteOfSeveralLinesComesBackWholeFromTheFile) {
    const std::string note = "第一行\r\n第二行\r\nthird";
    StandAt(4);
    w.d.Click(m.sentenceNote.SenNoteText);
    m.sentenceNote.SenNoteText.SetText(note);
    LeaveTheBox();
    m.form2.fonts.SenSize[3].RaiseClick();  // the lesson read again from its file
    ASSERT_EQ(m.AllSenCount, testing_support::kNoteLessonSentences);
    EXPECT_EQ(FileNotes(), Expected(4, note));
    StandAt(4);
    EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), note);
    EXPECT_EQ(AnnoField(m.lessonRecords.BasicLabel[5].Caption()), "") << "the next record is whole";
}

}  // namespace lesson_notes_test
}  // namespace content
