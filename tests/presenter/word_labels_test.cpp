// The word labels of every panel built from the English field of the current sentence.
#include <gtest/gtest.h>

#include "app/controls/lesson_records.h"
#include "app/controls/word_rows.h"
#include "dictation/dictation_elements.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/recall_row_controls.h"
#include "presenter/lesson_on_screen.h"
#include "presenter/presenter.h"
#include "presenter/presenter_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "video/subtitle_window.h"

namespace presenter_test {
namespace word_labels_test {

constexpr int kCustomPointer = 99, kArrowPointer = 1;
const long kCover = ui::RGB(200, 200, 200), kPage = ui::RGB(250, 250, 240);

std::string SixTokens() {
    return Record(Field({Word("I"), " ", Word("like", true), " ", Word("it"), "."}), "我喜欢它。", "0", "1");
}

TEST(WordLabels, SixTokensInEveryPanel) {
    LessonOnScreen lesson({SixTokens()});
    app::MainForm& m = lesson.Show(1);
    const char* captions[] = {"I", " ", "like", " ", "it", "."};
    ASSERT_EQ(m.presenter.SenWordCount, 6);
    EXPECT_EQ(m.presenter.BlankCount, 3);
    EXPECT_EQ(presenter::InsideOf(m.presenter).ShowClickCount, 3);
    EXPECT_EQ(m.presenter.WordLoopIndex, 6);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const bool blank = i % 2 == 1;
        for (auto* a : {&m.wordRows.SenWordLabel, &m.wordStudyRow.RecordWordLabel, &m.recallRow.ClickWordLabel,
                        &m.wordDictationRow.WriteWordLabel, &m.fillInRow.CurrentWordSenLabel,
                        &m.orderingSlots.OrderLabel, &m.reverseDictationRow.BackLabel, &m.Form15.Label1})
            EXPECT_EQ((*a)[i].Caption(), captions[i - 1]) << a->Name();
        EXPECT_EQ(m.wordRows.SenWordLabel[i].MousePointer(), blank ? kCustomPointer : kArrowPointer);
        // Recall: blanks covered with their underline; dictation: blanks in the page colour.
        EXPECT_EQ(m.recallRow.ClickWordLabel[i].BackColor(), blank ? kCover : kPage);
        EXPECT_EQ(m.recallRow.ClickWordLine[i].Visible(), blank);
        EXPECT_EQ(m.wordDictationRow.WriteWordLabel[i].ForeColor(), blank ? kPage : 0);
        EXPECT_EQ(m.wordDictationRow.WriteWordLine[i].Visible(), blank);
        // Ordering: blanks are empty slots, separators stay.
        EXPECT_EQ(m.orderingSlots.OrderLabel[i].Visible(), !blank);
        EXPECT_EQ(m.orderingSlots.OrderLine[i].Visible(), blank);
        EXPECT_EQ(m.reverseDictationRow.BackLabel[i].ForeColor(), blank ? kCover : 0);
        EXPECT_FALSE(m.reverseDictationRow.BackLine[i].Visible());
        EXPECT_FALSE(m.fillInRow.CurrentWordSenLine[i].Visible());
        EXPECT_FALSE(m.Form15.Label1[i].Visible());
        EXPECT_TRUE(m.wordRows.SenWordLabel[i].Visible());
    }
    // The key word in its colour only where the sentence is read, not in the exercises.
    EXPECT_EQ(m.wordRows.SenWordLabel[3].ForeColor(), m.WordColor);
    EXPECT_EQ(m.wordStudyRow.RecordWordLabel[3].ForeColor(), m.WordColor);
    EXPECT_EQ(m.wordRows.SenWordLabel[1].ForeColor(), ui::RGB(1, 1, 1));
    EXPECT_EQ(m.recallRow.ClickWordLabel[3].ForeColor(), kCover);
    // The choices, captioned in sentence order, then sorted (by letters and by length alike here).
    EXPECT_EQ(m.orderingChoices.ShowClickLabel[1].Caption(), "I");
    EXPECT_EQ(m.orderingChoices.ShowClickLabel[2].Caption(), "it");
    EXPECT_EQ(m.orderingChoices.ShowClickLabel[3].Caption(), "like");
    // One line from 300: "I" 90, " " 90, "like" 360, " " 90, "it" 180, "." 90.
    EXPECT_DOUBLE_EQ(m.presenter.VideoWordWidth, 900);
    EXPECT_DOUBLE_EQ(m.wordRows.SenWordLabel[6].Left(), 300 + 810);
    // Markers beside the last word, the choices under the slots.
    EXPECT_DOUBLE_EQ(m.dictationElements.WriteSenDonePicture().Left(), 1200 + 30);
    EXPECT_DOUBLE_EQ(m.presenterElements.KeySenIcon().Left(), 1230);
    EXPECT_DOUBLE_EQ(m.dictationElements.BackSenDonePicture().Top(), m.dictationElements.WriteSenDonePicture().Top());
    EXPECT_DOUBLE_EQ(m.orderingChoices.ShowClickLabel[0].Top(), 500 + 225 + 140);
    // The underline along the bottom of the recall label.
    EXPECT_DOUBLE_EQ(m.recallRow.ClickWordLine[3].X1(), 480);
    EXPECT_DOUBLE_EQ(m.recallRow.ClickWordLine[3].X2(), 840);
    EXPECT_DOUBLE_EQ(m.recallRow.ClickWordLine[3].Y1(), 725);
    EXPECT_EQ(m.recallRow.ClickWordLine[3].BorderColor(), kCover);
}

TEST(WordLabels, WrappedSentencePositions) {
    // The rows wrap past 6000 twips in both panels; ten letters are 900 twips.
    const std::string w = "abcdefghij";
    LessonOnScreen lesson({Record(Field({Word(w), " ", Word(w), " ", Word(w), " ", Word(w), " ", Word(w), " ",
                                         Word("abcdefgh"), ",", " ", Word("TV"), "."}),
                                  "中", "0", "1")});
    app::MainForm& m = lesson.Show(1);
    ASSERT_EQ(m.presenter.SenWordCount, 15);
    struct Where {
        int i;
        double left, top, recordTop;
    } expected[] = {
        {1, 300, 500, 500},   {2, 1200, 500, 500},
        {9, 4260, 500, 500},  {11, 5250, 500, 500},  // "abcdefgh" ends at 5970, inside the limit
        {12, 5970, 500, 500},                        // the comma runs past the limit and stays
        {13, 6060, 500, 500},                        // so does the blank after it
        {14, 300, 785, 725},                         // "TV" ends in a letter: new line (60 below here, no gap there)
        {15, 480, 785, 725},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.i);
        EXPECT_DOUBLE_EQ(m.wordRows.SenWordLabel[e.i].Left(), e.left);
        EXPECT_DOUBLE_EQ(m.wordRows.SenWordLabel[e.i].Top(), e.top);
        EXPECT_DOUBLE_EQ(m.wordStudyRow.RecordWordLabel[e.i].Left(), e.left);
        EXPECT_DOUBLE_EQ(m.wordStudyRow.RecordWordLabel[e.i].Top(), e.recordTop);
        // The copies stand where the sentence panel stands its words.
        EXPECT_DOUBLE_EQ(m.recallRow.ClickWordLabel[e.i].Top(), e.top);
        EXPECT_DOUBLE_EQ(m.reverseDictationRow.BackLabel[e.i].Left(), e.left);
    }
    // The subtitle row never wraps.
    EXPECT_DOUBLE_EQ(m.Form15.Label1[14].Top(), 500);
    EXPECT_DOUBLE_EQ(m.presenter.VideoWordWidth, 5 * 990 + 720 + 90 + 90 + 180 + 90);
    // The Chinese line goes under the last line of words.
    EXPECT_DOUBLE_EQ(m.sentenceChinese.SenChineseLabel.Top(), 785 + 225 + 135);
    EXPECT_DOUBLE_EQ(m.wordStudyChinese.VoiceChineseTextLabel.Top(), 725 + 225 + 90);
}

TEST(WordLabels, ShorterSentenceHidesTheRest) {
    LessonOnScreen lesson({SixTokens(), Record(Field({Word("Go"), "!"}), "走！", "1", "2")});
    app::MainForm& m = lesson.m;
    lesson.Show(1);
    lesson.Show(2);
    EXPECT_EQ(m.presenter.SenWordCount, 2);
    EXPECT_EQ(m.presenter.BlankCount, 1);
    for (int i = 3; i <= 6; ++i) {
        for (auto* a :
             {&m.wordRows.SenWordLabel, &m.wordStudyRow.RecordWordLabel, &m.recallRow.ClickWordLabel,
              &m.wordDictationRow.WriteWordLabel, &m.fillInRow.CurrentWordSenLabel, &m.orderingSlots.OrderLabel,
              &m.reverseDictationRow.BackLabel, &m.orderingChoices.ShowClickLabel, &m.Form15.Label1})
            EXPECT_FALSE((*a)[i].Visible()) << a->Name() << i;
        for (auto* a : {&m.recallRow.ClickWordLine, &m.wordDictationRow.WriteWordLine, &m.fillInRow.CurrentWordSenLine,
                        &m.orderingSlots.OrderLine, &m.reverseDictationRow.BackLine})
            EXPECT_FALSE((*a)[i].Visible()) << a->Name() << i;
    }
    // The key-word colour of the longer sentence does not stay on a reused label.
    lesson.Show(1);
    lesson.Show(2);
    EXPECT_EQ(m.wordRows.SenWordLabel[1].ForeColor(), ui::RGB(1, 1, 1));
}

TEST(WordLabels, LongerSentenceThanTheArraysIsShownWhole) {
    LessonOnScreen lesson({Record(Field({Word("Hi")}), "嗨", "0", "1")});
    app::MainForm& m = lesson.m;
    m.lessonRecords.BasicLabel[1].SetCaption(SixTokens());  // edited after the load grew the arrays
    lesson.Show(1);
    EXPECT_EQ(m.presenter.SenWordCount, 6);
    EXPECT_EQ(m.presenter.BlankCount, 3);
    EXPECT_EQ(m.orderingSlots.OrderLabel[6].Caption(), ".");
}

}  // namespace word_labels_test
}  // namespace presenter_test
