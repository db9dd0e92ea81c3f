// Word-in-sentence study on the headless window: the practice word shown with its source,
// the copy box's check with each terminator, the meaning fade with its ways in and out,
// the automatic step after the sentence, and the menus that set the mode up.
#include <gtest/gtest.h>

#include "app/controls/audio_timers.h"
#include "app/controls/lesson_records.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/sentence_measures.h"
#include "audio/audio_recorder.h"
#include "audio/face.h"
#include "content/content_elements.h"
#include "content/menu_entries.h"
#include "dictation/face.h"
#include "dictation/typing_rules.h"
#include "fill_in_window.h"
#include "fillin/fill_in.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_rules.h"
#include "fillin/menu_entries.h"
#include "fillin/word_study_button_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_copy_controls.h"
#include "fillin/word_study_row_controls.h"
#include "layout/face.h"
#include "modes/mode_table.h"

namespace fillin {
namespace word_study_test {

using testing::FillInWindow;

// Covers word-in-sentence study, from the rule that strips a terminator off a copied word to the
// panel built around it. Most window tests enter the voice mode with the meaning fade switched
// off, show a sentence, and then type into the copy box, press keys, click menus or call the step
// that follows a sentence. What they read back is shared state: the current sentence, the read
// counts, the timers and the labels. The long-sentence and tip tests open windows of their own to
// check the layout.
TEST(CopyTerminator, OnlyALongEnoughCopyLosesItsTerminator) {
    // What is measured is the text without its terminator: "wors" has the four letters of "word"
    // and is handed back to be judged, while "wo" below has two and is not.
    EXPECT_EQ(CopyWithoutTerminator("wors ", "word"), "wors");
    EXPECT_EQ(CopyWithoutTerminator("words,", "word"), "words");
    EXPECT_EQ(CopyWithoutTerminator("word!", "word"), "word");
    EXPECT_EQ(CopyWithoutTerminator("wo ", "word"), std::nullopt);  // too short: not judged
    EXPECT_EQ(CopyWithoutTerminator("words", "word"), std::nullopt);
    EXPECT_EQ(dictation::FirstWrongPosition("wors", "word"), 4);
    EXPECT_EQ(dictation::FirstWrongPosition("words", "word"), 5);
    // A full match and an over-long copy both give the word's length plus one: "Word" and "words"
    // alike return 5, so 5 alone does not say that the copy is right.
    EXPECT_EQ(dictation::FirstWrongPosition("Word", "word"), 5);
}

class WordStudy : public ::testing::Test {
protected:
    // The fade must be off before the sentence is shown, or the meaning would stand there as a
    // black square instead of 去.
    void SetUp() override {
        m.form2.fillin.WordLate.SetChecked(false);
        m.form2.content.AutoNextLesson.SetChecked(false);
        w.Enter(modes::ModeVoice);
        w.Show(1);
    }
    ui::TextBox& Copy() { return m.fillInElements.RecordCopyText(); }
    FillInWindow w;
    app::MainForm& m = w.m;
};

TEST_F(WordStudy, ThePanelShowsTheWordItsPhoneticMeaningAndWhyItWasChosen) {
    EXPECT_EQ(m.fillInElements.RecordCurrentWordLabel().Caption(), "go");
    EXPECT_EQ(m.fillInElements.RecordWordPronLabel().Caption(), "[gəʊ]");
    EXPECT_EQ(m.fillInElements.RecordWordChineseLabel().Caption(), "去");
    EXPECT_EQ(m.fillInElements.RecordWordSourceLabel().Caption(), "重点词");
    // Counts key words through the lesson, not words in the sentence: sentence 1 holds the first
    // of three.
    EXPECT_EQ(m.fillInElements.RecordWordPosLabel().Caption(), "1 / 3");
    EXPECT_TRUE(m.loaderTimers.WordSoundTimer().Enabled()) << "the word is read in this mode";
    // Sentence 2 has no key word, so the program picks one itself; the later call names word 3
    // outright, which counts as the user's choice.
    w.Show(2);
    EXPECT_EQ(m.fillInElements.RecordWordSourceLabel().Caption(), "系统指定");
    w.Show(3, 3);
    EXPECT_EQ(m.fillInElements.RecordWordSourceLabel().Caption(), "用户指定");
}

TEST_F(WordStudy, TheWordItsPhoneticAndMeaningStandInThePanelStackedAboveTheSentence) {
    const ui::Label* stack[] = {&m.fillInElements.RecordCurrentWordLabel(), &m.fillInElements.RecordWordPronLabel(),
                                &m.fillInElements.RecordWordChineseLabel(), &m.wordStudyRow.RecordWordLabel[1]};
    for (const ui::Label* l : stack) {
        SCOPED_TRACE(l->Name() + "(" + std::to_string(l->Index()) + ")");
        EXPECT_TRUE(l->IsShown());
        // The shared container is what makes the tops below comparable, as positions are relative
        // to the parent.
        EXPECT_EQ(l->Container(), &m.modePanels.VoiceModePicture);
        EXPECT_GT(l->Width(), 0);
    }
    for (std::size_t i = 1; i < std::size(stack); ++i)
        EXPECT_GE(stack[i]->Top(), stack[i - 1]->Top() + stack[i - 1]->Height()) << i;
    const ui::Image& speaker = m.fillInElements.RecordReadIcon();
    EXPECT_EQ(speaker.Container(), &m.modePanels.VoiceModePicture);
    EXPECT_GE(speaker.Left(),
              m.fillInElements.RecordCurrentWordLabel().Left() + m.fillInElements.RecordCurrentWordLabel().Width());
}

// A 36-word sentence: the copy area stands between the Chinese line and the button row,
// and "抄写单词：" stands in the copy area left of the copy box, on its first line.
TEST(WordStudyLongSentence, TheCopyAreaAndItsCaptionStandAboveTheButtonRow) {
    // Builds the record in the lesson's own format: the first word opens with ^, later ones with ^
    // ^ to put a space between, and each word serves as both form and headword with the remaining
    // fields empty.
    std::string record;
    for (const char* w : {"When", "we",    "finally", "arrived", "at",    "the",     "small", "station", "near",
                          "the",  "old",   "harbour", "after",   "a",     "very",    "long",  "journey", "through",
                          "the",  "green", "hills",   "we",      "found", "that",    "the",   "last",    "train",
                          "to",   "the",   "big",     "city",    "had",   "already", "left",  "without", "us"})
        record += std::string(record.empty() ? "^" : "^ ^") + w + "$" + w + "$$$$$";
    record +=
        "^.^#当我们经过穿越群山的漫长旅程终于到达老港口附近的小车站时，我们发现开往城里的最后一班火车已经开走了。#0.2#4####";
    FillInWindow w({record});
    app::MainForm& m = w.m;
    m.form2.fillin.WordLate.SetChecked(false);
    w.Enter(modes::ModeVoice);
    w.Show(1);
    const ui::PictureBox& area = m.wordStudyCopy.RecordCopyPicture;
    const ui::Label& chinese = m.wordStudyChinese.VoiceChineseTextLabel;
    EXPECT_DOUBLE_EQ(area.Top(), chinese.Top() + chinese.Height() + 105 * m.DpiRatio);
    for (int k : {0, 1, 2, 4, 6}) {
        const ui::Button& b = m.wordStudyButtons.VoiceModeCommand[k];
        EXPECT_LE(area.Top() + area.Height(), b.Top()) << k;
    }
    // The bottom is tied to the button row and the top to the translation, so the height is what
    // is left between them, and a long sentence shrinks the area instead of covering the buttons.
    EXPECT_DOUBLE_EQ(area.Top() + area.Height(), m.wordStudyButtons.VoiceModeCommand[1].Top() - 90 * m.DpiRatio)
        << "the room left, less than the designed 1200 twips";
    const ui::TextBox& box = m.fillInElements.RecordCopyText();
    EXPECT_LE(box.Top() + box.Height(), area.Height());
    EXPECT_GE(box.Height(), m.sentenceMeasures.SenEnglishMeasureLabel.Height()) << "room for a line of the copy";
    const ui::Label& caption = m.Label1[146];
    EXPECT_EQ(caption.Caption(), "抄写单词：");
    EXPECT_TRUE(caption.IsShown());
    EXPECT_EQ(caption.Container(), &area);
    EXPECT_LE(caption.Left() + caption.Width(), box.Left());
    EXPECT_GE(caption.Top(), box.Top());
    EXPECT_LE(caption.Top() + caption.Height(), area.Height());
}

TEST_F(WordStudy, TheCopyIsJudgedOnATerminator) {
    w.w.d.Type(Copy(), "Go");
    EXPECT_TRUE(m.fillInElements.RecordWordRightTip().Visible());
    EXPECT_EQ(m.fillInElements.RecordWordRightText().Caption(), "拼写正确，请按空格继续，或按删除键重写");
    EXPECT_EQ(w.Sounds().back(), "type.wav") << "a correct copy plays no sound of its own";
    // The comma only asks for a judgement: it is taken off again, and the right copy and its
    // banner stay.
    w.w.d.Type(Copy(), ",");
    EXPECT_EQ(Copy().Text(), "Go");
    EXPECT_TRUE(m.fillInElements.RecordWordRightTip().Visible());
    EXPECT_NE(w.Sounds().back(), "wrong.wav");

    Copy().SetText("");
    // "gx " loses its space and is then compared with "go": the first letter agrees, so the
    // selection starts at 1 and covers 2 - 1 = 1 letter, and one right letter is counted.
    w.w.d.Type(Copy(), "gx ");
    EXPECT_EQ(Copy().Text(), "gx");
    EXPECT_EQ(Copy().SelStart(), 1);
    EXPECT_EQ(Copy().SelLength(), 1);
    EXPECT_EQ(m.dictation.HintBoxLetterCount, 1);
    EXPECT_EQ(w.Sounds().back(), "wrong.wav");  // "Wrong.wav", found whatever the case

    Copy().SetText("");
    w.w.d.Type(Copy(), "g ");
    EXPECT_EQ(Copy().Text(), "g ") << "too short to be judged";
}

TEST_F(WordStudy, SpaceOnACorrectCopyGoesToTheNextKeyWord) {
    w.w.d.Type(Copy(), "go");
    // On a right copy Space is a go-on key and not a terminator. The success sound belongs to this
    // step; completing the copy alone leaves the typing sound last.
    w.w.d.Type(Copy(), " ");
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_EQ(m.fillInElements.RecordCurrentWordLabel().Caption(), "tom");
    EXPECT_EQ(Copy().Text(), "");
    EXPECT_EQ(w.Sounds().back(), "WordRight.wav");
}

TEST_F(WordStudy, TheMeaningFadeCoversUntilUncoveredAndAClickThenGoesOn) {
    m.form2.fillin.WordLate.Click();  // manual mode: no advice box
    EXPECT_TRUE(m.form2.fillin.WordLate.Checked());
    EXPECT_TRUE(w.w.fx.env.services.boxes.empty());
    EXPECT_EQ(m.fillInElements.RecordWordChineseLabel().Caption(), "■");
    EXPECT_TRUE(m.fillInElements.RecordChineseCoverLabel().Visible());
    EXPECT_FALSE(m.wordStudyChinese.VoiceChineseTextLabel.Visible());
    // The same click is made twice: covered, it changes nothing; after F1 has uncovered the
    // meaning, it moves to sentence 3.
    w.w.d.MouseDown(m.modePanels.VoiceModePicture);
    EXPECT_EQ(m.CurrentSentence, 1) << "covered: a click does not go on";
    w.w.d.PressKey(m, ui::key::F1);
    EXPECT_EQ(m.fillInElements.RecordWordChineseLabel().Caption(), "去");
    w.w.d.MouseDown(m.modePanels.VoiceModePicture);
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_EQ(m.fillInElements.RecordWordChineseLabel().Caption(), "■■") << "the next word is covered again";
}

TEST_F(WordStudy, TheFadeAdvisesInAutomaticModeButSwitchesOnWhatever) {
    m.form2.fillin.RecordModeSet.Click(0);
    m.form2.fillin.WordReadNumSet.Click(0);
    m.form2.fillin.WordIntTimeSet.Click(0);
    m.form2.fillin.RecordModeReadSet.Click(0);
    // Drops whatever the four menu picks asked, so that the next count holds only the boxes of the
    // fade.
    w.w.fx.env.services.boxes.clear();
    m.form2.fillin.WordLate.Click();
    ASSERT_EQ(w.w.fx.env.services.boxes.size(), 2u);
    EXPECT_EQ(w.w.fx.env.services.boxes[0].prompt, "使用词义缓出功能，建议增加单词的朗读次数或间隔时间");
    EXPECT_EQ(w.w.fx.env.services.boxes[1].prompt, "使用词义缓出功能，句子朗读至少1次");
    // The boxes advise and do not refuse: the tick is set after both. A second click takes it off
    // and brings the hidden texts back.
    EXPECT_TRUE(m.form2.fillin.WordLate.Checked());
    m.form2.fillin.WordLate.Click();
    EXPECT_FALSE(m.form2.fillin.WordLate.Checked());
    EXPECT_EQ(m.fillInElements.RecordWordChineseLabel().Caption(), "去");
    EXPECT_TRUE(m.wordStudyChinese.VoiceChineseTextLabel.Visible());
}

// Changes one condition at a time. Equal counts of 1 do not move on in manual mode; automatic mode
// does not move on with 0 against 1; the two together reach sentence 3.
TEST_F(WordStudy, AfterTheSentencesPlaysOnlyAutomaticModeMovesOn) {
    m.modes.RecordReadCount = 1;
    m.CurrentReadCount = 1;
    m.fillin.WordAutoMode = false;
    m.fillin.WordNextSen();
    EXPECT_EQ(m.CurrentSentence, 1);
    m.fillin.WordAutoMode = true;
    m.CurrentReadCount = 0;  // the count was lowered below the plays made: the cycle ends
    m.fillin.WordNextSen();
    EXPECT_EQ(m.CurrentSentence, 1);
    m.CurrentReadCount = 1;
    m.fillin.WordNextSen();
    EXPECT_EQ(m.CurrentSentence, 3);
}

TEST_F(WordStudy, StandardReadingPlaysTheSentenceAndTheFirstSentenceTwinOnlyGivesTheFocusBack) {
    // Start values that the click has to change: a count of 5 that must fall to 0 and a stopped
    // timer that must start. Otherwise the checks could pass without it.
    m.CurrentReadCount = 5;
    m.audioTimers.ReadTimer.SetEnabled(false);
    m.wordStudyButtons.VoiceModeCommand[3].RaiseClick();  // "标准读音", in sentence study's row
    EXPECT_EQ(m.CurrentReadCount, 0);
    EXPECT_TRUE(m.audioTimers.ReadTimer.Enabled());
    const int f = m.CurrentSentence;
    // Focus goes to another button first, so that its return to the mode's own focus control can
    // be seen.
    m.wordStudyButtons.VoiceModeCommand[4].SetFocus();
    m.wordStudyButtons.VoiceModeCommand[5].RaiseClick();
    EXPECT_EQ(m.ActiveControl(), modes::Row(modes::ModeVoice).focus(m));
    EXPECT_EQ(m.CurrentSentence, f);
}

TEST_F(WordStudy, ManualModeLoadsTheHiddenRecorderWindowFirst) {
    ASSERT_TRUE(m.fillin.WordAutoMode);
    ASSERT_FALSE(m.audio.audioRecorder.IsLoaded());
    m.form2.fillin.RecordModeSet.Click(0);
    EXPECT_FALSE(m.audio.audioRecorder.IsLoaded()) << "automatic mode records nothing";
    m.form2.fillin.RecordModeSet.Click(1);
    EXPECT_TRUE(m.audio.audioRecorder.IsLoaded());
    EXPECT_FALSE(m.audio.audioRecorder.Visible());
    EXPECT_FALSE(m.fillin.WordAutoMode);
    EXPECT_TRUE(m.form2.fillin.RecordModeSet[1].Checked());
    m.form2.fillin.RecordModeSet.Click(1);  // already loaded: nothing more
    EXPECT_TRUE(m.audio.audioRecorder.IsLoaded());
    m.form2.fillin.RecordModeSet.Click(0);
    EXPECT_TRUE(m.fillin.WordAutoMode);
    EXPECT_TRUE(m.audio.audioRecorder.IsLoaded()) << "kept loaded";
}

TEST_F(WordStudy, TheColourDialogPaintsThePracticeWordAndACancelChangesNothing) {
    const std::string before = m.fillin.ToolColor;
    // Answers are queued before the handler runs, since the dialog takes one while it is open;
    // nullopt stands for Cancel.
    w.w.fx.env.services.colorAnswers.push_back(std::nullopt);
    InsideOf(m.fillin).WordToolColor_Click();
    EXPECT_EQ(m.fillin.ToolColor, before);
    w.w.fx.env.services.colorAnswers.push_back(ui::RGB(0, 128, 0));
    InsideOf(m.fillin).WordToolColor_Click();
    // The colour is kept as decimal text, hence the conversion. Label 3 below is the practice word
    // of sentence 1.
    EXPECT_EQ(m.fillin.ToolColor, std::to_string(ui::RGB(0, 128, 0)));
    EXPECT_EQ(m.wordStudyRow.RecordWordLabel[3].ForeColor(), ui::RGB(0, 128, 0));
}

TEST_F(WordStudy, ACtrlRightClickMakesAKeyWordAndTheCountersFollow) {
    w.Show(2);
    ASSERT_EQ(m.fillInElements.RecordWordPosLabel().Caption(), "1 / 3");
    m.modes.SenSetWord = true;                                            // Ctrl held
    w.w.d.MouseUp(m.wordStudyRow.RecordWordLabel[3], ui::button::Right);  // "keys"
    m.modes.SenSetWord = false;
    EXPECT_NE(m.lessonRecords.BasicLabel[2].Caption().find("keys$key$◆"), std::string::npos);
    // The new key word lies between that of sentence 1 and the two of sentence 3, so the total
    // goes from 3 to 4 and its own place is 2.
    EXPECT_EQ(m.fillInElements.RecordWordPosLabel().Caption(), "2 / 4");
    EXPECT_EQ(m.fillInElements.RecordWordSourceLabel().Caption(), "用户指定");
}

TEST_F(WordStudy, ASentenceLengthIntervalIsSetAtOnceAndKeepsTenMillisecondsOnAnUntimedSentence) {
    m.form2.fillin.RecordReadTimeSet.Click(10);  // "1.0句长" on a sentence of 0.8 s
    // 1.0 times 0.8 s is 800 ms, and RecordInterval holds a hundred times that figure. Further
    // down, start and end times of 0 give a length of 0, and 10 ms is set instead.
    EXPECT_EQ(m.loaderTimers.RecordSenTimer().Interval(), 800);
    EXPECT_EQ(m.modes.RecordInterval, 80000);
    w.Open({"^No$no$$$$$^ ^time$time$$$$$^.^#无时间。#0#0#####"});
    w.Show(1);
    m.form2.fillin.RecordReadTimeSet.Click(10);
    EXPECT_EQ(m.loaderTimers.RecordSenTimer().Interval(), 10);
}

// Past the last key word the tip "点击这里或按Home键返回首句" stands just under this panel's
// "下一课" (its first-word twin), in both window states: not under word fill-in's twin, which
// stands further right in its hidden panel (under "读句" here, its end over the border).
TEST(WordStudyTip, TheLastWordsTipStandsUnderThisPanelsNextLessonButton) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        FillInWindow w;
        app::MainForm& m = w.m;
        m.form2.fillin.WordLate.SetChecked(false);
        m.form2.content.AutoNextLesson.SetChecked(false);
        // The tick is cleared just before, so this click is sure to set it and not to take it off.
        m.form2.content.AutoNextLesson.Click();  // ticked: the button reads "下一课"
        if (maximised) m.layout.MaxCommand_Click();
        w.Enter(modes::ModeVoice);
        w.Show(1);
        const ui::Button& next = m.wordStudyButtons.VoiceModeCommand[0];
        // Steps on word by word until the button for the next lesson appears at the last key word.
        // Ten tries bound the loop, and the check after it stops the test if the button never
        // came.
        for (int guard = 0; guard < 10 && !next.IsShown(); ++guard) w.w.d.Click(m.wordStudyButtons.VoiceModeCommand[2]);
        ASSERT_TRUE(next.IsShown());
        ASSERT_EQ(next.Caption(), "下一课");
        const ui::PictureBox& tip = m.contentElements.BackToFirstTip();
        EXPECT_TRUE(tip.IsShown());
        // The tip is placed on the form and the button inside its panel, so the button's position
        // is first converted to the form's coordinates.
        EXPECT_DOUBLE_EQ(tip.Left(), next.FormPosition().X);
        EXPECT_DOUBLE_EQ(tip.Top(), next.FormPosition().Y + next.Height() + 15);
        const ui::PictureBox& panel = m.modePanels.VoiceModePicture;
        EXPECT_LE(tip.Left() + tip.Width(), panel.Left() + panel.ScaleWidth());
    }
}

}  // namespace word_study_test
}  // namespace fillin
