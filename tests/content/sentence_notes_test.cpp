// Notes stored from the two note boxes, and where the note pop-up opens.
#include <gtest/gtest.h>

#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "content/content.h"
#include "content/content_elements.h"
#include "content/lesson_record.h"
#include "content/note_popup_controls.h"
#include "dictionary/word_panel_controls.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/sentence_note_controls.h"
#include "support/program_fixture.h"

namespace content {
namespace sentence_notes_test {

using testing_support::ProgramFixture;

constexpr const char* kLesson = "\\Book\\英语口语8000句\\1.dat";

struct NotesFixture : ::testing::Test {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    void SetUp() override {
        fx.OpenNode(2);
        Show(3);
    }
    // Setting the number is not enough: ShowCurrentSen brings the sentence on screen, and the note
    // handlers then work on it.
    void Show(int sentence) {
        m.CurrentSentence = sentence;
        m.presenter.ShowCurrentSen();
    }
    // Sentences count from 1, the split records from 0. A missing file gives an empty string,
    // while a number past the last record throws and fails the test.
    std::string FileRecord(int i) const {
        const auto text = fx.ReadDocument(kLesson);
        return text ? std::string(SplitRecords(*text).at(static_cast<size_t>(i - 1))) : "";
    }
};

TEST_F(NotesFixture, EitherBoxLosingTheFocusStoresItsNoteAndKeepsTheRest) {
    m.sentenceNote.SenNoteText.SetText("新注释");
    m.sentenceNote.SenNoteText.RaiseLostFocus();
    // Sentence 3 holds "a note" and a passed dictation.
    EXPECT_EQ(FileRecord(3), "^I$I$$$$$^ ^am$be$$$$$^ ^fine$fine$$$$$^.^#我很好。#3.9#5.2#新注释#1#");
    // The record in memory and the one in the file have to stay equal, since later edits start
    // from the label.
    EXPECT_EQ(m.lessonRecords.BasicLabel[3].Caption(), FileRecord(3));
    EXPECT_TRUE(m.lessonTexts.NoteImage[3].Visible());

    Show(2);  // a key sentence
    m.notePopup.AllNoteText.SetText("x");
    m.notePopup.AllNoteText.RaiseLostFocus();
    // The pop-up's box stores by the same rules, and the key mark "@" at the end survives the new
    // note.
    EXPECT_EQ(FileRecord(2), "^How$how$$$$$^ ^are$be$$$$$^ ^you$you$$$$$^?^#你好吗？#2.1#3.4#x####@#");
    EXPECT_EQ(FileRecord(1), "^Good$good$$$$$^ ^morning$morning$◆$$$$^.^#早上好。#0.5#1.8#####");
}

TEST_F(NotesFixture, TheStoredDoneFieldIsTheRecordsOwnNotTheOneReadAtShowing) {
    // The dictation passes after the sentence was shown: the note must not take it back.
    m.lessonRecords.BasicLabel[3].SetCaption("^I$I$$$$$^#我很好。#3.9#5.2#a note#1#");
    Show(3);
    // The sentence was shown with done field 1, and now its record has that field empty. The store
    // must take the field from the label as it is at that moment and write "a note##"; a value
    // kept from the showing would write the 1 back.
    m.lessonRecords.BasicLabel[3].SetCaption("^I$I$$$$$^#我很好。#3.9#5.2#a note##");
    InsideOf(m.content).SenNoteText_LostFocus();
    EXPECT_EQ(FileRecord(3), "^I$I$$$$$^#我很好。#3.9#5.2#a note##");
}

TEST_F(NotesFixture, ReservedMarksAreReplacedAndAnEmptyNoteHidesTheIcon) {
    // "#" separates fields and "*" separates records, so a typed one would break the file apart.
    // The full-width forms keep the note readable, and the count of 3 sentences shows that no
    // record was split.
    m.sentenceNote.SenNoteText.SetText("a#b*c~d@e");
    InsideOf(m.content).SenNoteText_LostFocus();
    EXPECT_EQ(FileRecord(3), "^I$I$$$$$^ ^am$be$$$$$^ ^fine$fine$$$$$^.^#我很好。#3.9#5.2#a＃b＊c～d＠e#1#");
    EXPECT_EQ(CountSentences(*fx.ReadDocument(kLesson)), 3);

    m.sentenceNote.SenNoteText.SetText("");
    InsideOf(m.content).SenNoteText_LostFocus();
    EXPECT_FALSE(m.lessonTexts.NoteImage[3].Visible());
    // Two spaces are a note like any other, so the icon comes back.
    m.sentenceNote.SenNoteText.SetText("  ");
    InsideOf(m.content).SenNoteText_LostFocus();
    EXPECT_TRUE(m.lessonTexts.NoteImage[3].Visible());  // not trimmed here
}

TEST_F(NotesFixture, ARecordWithUnderSixFieldsIsLeftAlone) {
    // Split at "#", this record has five fields: words, 甲, 0, 1 and n. With no sixth field to
    // keep, the handler changes neither the file nor the label.
    fx.WriteDocument(kLesson, "*^A$a$$$$$^#甲#0#1#n*");
    fx.OpenNode(2);
    Show(1);
    m.sentenceNote.SenNoteText.SetText("note");
    InsideOf(m.content).SenNoteText_LostFocus();
    EXPECT_EQ(*fx.ReadDocument(kLesson), "*^A$a$$$$$^#甲#0#1#n*");
    EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), "^A$a$$$$$^#甲#0#1#n");
}

TEST_F(NotesFixture, TheBoxesCopyIntoEachOther) {
    m.notePopup.AllNoteText.SetText("abc");
    int key = 65;
    // The copy runs on key-up, so the other box follows the typing before the focus is lost.
    m.notePopup.AllNoteText.RaiseKeyUp(key, 0);
    EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), "abc");
}

TEST_F(NotesFixture, ThePopUpStaysInsideTheWindow) {
    ui::PictureBox& note = m.contentElements.NotePicture();
    m.Move(0, 0, 12000, 9000);
    note.Move(0, 0, 3000, 2000);
    // At 11000 the note would reach 14000 in a window 12000 wide, and it would overrun the bottom
    // as well. It is pushed back to 8830 and 6580 at DpiRatio 1, margins of 170 and 420 included.
    m.wordPanel.WordPicture.Move(11000, 8500);
    m.ModeIndex = modes::ModeSen;
    InsideOf(m.content).WordSetAll_Click();
    EXPECT_TRUE(note.Visible());
    EXPECT_DOUBLE_EQ(note.Left(), 12000 - 3000 - 170 * m.DpiRatio);
    EXPECT_DOUBLE_EQ(note.Top(), 9000 - 2000 - 420 * m.DpiRatio);

    note.SetVisible(false);
    // From here the note fits, so it takes the word picture's corner unchanged.
    m.wordPanel.WordPicture.Move(100, 200);
    InsideOf(m.content).WordSetAll_Click();
    EXPECT_DOUBLE_EQ(note.Left(), 100);
    EXPECT_DOUBLE_EQ(note.Top(), 200);

    // The mini player is left first: the note stands in the middle of the normal window
    // it gives back (12255 x 9115 at DpiRatio 1).
    m.ModeIndex = modes::ModeMini;
    InsideOf(m.content).WordSetAll_Click();
    // Both halves are whole-number divisions: 12255 / 2 is 6127, less half the note's width gives
    // 4627. The top is 4557 - 1000 = 3557.
    EXPECT_DOUBLE_EQ(note.Left(), 12255 / 2 - 1500);
    EXPECT_DOUBLE_EQ(note.Top(), 9115 / 2 - 1000);

    m.ModeIndex = modes::ModeAll;
    InsideOf(m.content).SetAllAnno_Click();
    EXPECT_TRUE(note.Visible());
    // For the whole-lesson button no exact place is fixed, just that the right and bottom edges
    // stay inside the window.
    EXPECT_LE(note.Left() + note.Width(), m.Width());
    EXPECT_LE(note.Top() + note.Height(), m.Height());
}

}  // namespace sentence_notes_test
}  // namespace content
