// Word dictation on the headless window: the typing check with both forms of a word and
// every terminator, clicks in the box, the end of a sentence, and the test-mode verdict
// with the lesson file and the results file it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "base/write_failure.h"
#include "content/face.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation_window.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "fillin/fill_source.h"
#include "reading/face.h"
#include "reading/sentence_note_controls.h"
#include "support/damaged_lesson.h"
#include "support/disk_faults.h"

namespace dictation {
namespace word_dictation_test {

using testing::DictationWindow;
using testing::kFourBlanks;
using testing::kNoBlanks;
using testing::kOneBlank;
namespace key = ui::key;

// Tokens of the first sentence: 1 "I", 3 "went" (headword "go"), 5 "to", 7 "school", 8 ".".
constexpr int kWent = 3, kTo = 5, kSchool = 7;

class WordDictation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(w.Blank(), 1);
        w.Type("I ");
        ASSERT_EQ(w.Blank(), kWent);
    }
    DictationWindow w;
    app::MainForm& m = w.m;
};

TEST_F(WordDictation, EitherFormOfTheWordIsRightAndATerminatorMovesOn) {
    const struct {
        const char* typed;
        int blankAfter;     // where the box stands afterwards
        const char* inBox;  // what it holds
        int wrongSteps;
        bool rightTip;
    } cases[] = {
        {"go", kWent, "go", 0, true},                                   // the dictionary form is right
        {"GO", kWent, "GO", 0, true},                                   // case ignored
        {"went", kWent, "went", 0, true},  {"go ", kTo, "", 0, false},  // a terminator moves on
        {"went,", kTo, "", 0, false},      {"went.", kTo, "", 0, false},  {"Went?", kTo, "", 0, false},
        {"go!", kTo, "", 0, false},        {"g ", kWent, "g ", 0, false},  // too short: the space stays a character
        {"wenx", kWent, "wenx", 1, false},                                 // as long as the surface form and not it
        {"xy ", kWent, "xy", 1, false},                                    // judged at the dictionary form's length
        {"wenx,", kWent, ",", 1, false},                                   // the next key replaces the wrong part
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DictationWindow fresh;
        fresh.Type("I ");
        fresh.Type(c.typed);
        EXPECT_EQ(fresh.Blank(), c.blankAfter);
        EXPECT_EQ(fresh.m.wordDictation.WriteWordText.Text(), c.inBox);
        EXPECT_EQ(fresh.m.sentenceScore.WrongCountLabel.Caption(), std::to_string(c.wrongSteps));
        EXPECT_EQ(fresh.m.dictationElements.WriteWordRightTip().Visible(), c.rightTip);
        EXPECT_EQ(fresh.m.dictationElements.WriteWordTickPicture().Visible(), c.rightTip);
        if (c.blankAfter == kTo) {
            EXPECT_TRUE(fresh.Revealed(kWent));
        }
    }
}

TEST_F(WordDictation, AWrongWordSelectsItsWrongPartAndCostsTheBandsAmount) {
    w.Type("wenx");  // compared with "go": wrong from the first letter
    EXPECT_EQ(m.wordDictation.WriteWordText.SelStart(), 0);
    EXPECT_EQ(m.wordDictation.WriteWordText.SelLength(), 4);
    EXPECT_EQ(m.dictation.HintBoxLetterCount, 0);
    EXPECT_EQ(InsideOf(m.dictation).TypeCheckPos, 1);
    EXPECT_EQ(w.Score(), "90");  // four blanks: 10 a wrong word
    EXPECT_TRUE(m.dictationElements.WriteWrongTip().Visible());
    EXPECT_EQ(w.Sounds().back(), "wrong.wav");
    // The next letter replaces the wrong part and the check starts again.
    w.Type("g");
    EXPECT_EQ(m.wordDictation.WriteWordText.Text(), "g");
    EXPECT_FALSE(m.dictationElements.WriteWrongTip().Visible());
}

// The wrong-word tip is as tall as its text's line needs, inset below as above, inside its
// border: a screen font's line taller than the design's is not cut at the foot.
TEST_F(WordDictation, TheWrongWordTipHoldsTheWholeLineOfItsText) {
    for (double size : {9.0, 20.0}) {
        SCOPED_TRACE(size);
        ui::Label& text = m.dictationElements.WriteWrongTipText();
        text.SetFontSize(size);
        w.Type("wenx");
        const ui::PictureBox& tip = m.dictationElements.WriteWrongTip();
        ASSERT_TRUE(tip.Visible());
        EXPECT_GE(tip.ScaleHeight(), 2 * text.Top() + text.Height());
        EXPECT_GE(tip.ScaleWidth(), text.Left() + text.Width());
        w.Type("g");
        m.wordDictation.WriteWordText.SetText("");
    }
}

TEST_F(WordDictation, ALongerWrongWordKeepsItsRightLettersAndCountsThemForTheLetterHint) {
    w.Type("go ");
    w.Type("to ");
    ASSERT_EQ(w.Blank(), kSchool);
    w.Type("schoolx");
    EXPECT_EQ(m.wordDictation.WriteWordText.SelStart(), 6);
    EXPECT_EQ(m.wordDictation.WriteWordText.SelLength(), 1);
    EXPECT_EQ(m.dictation.HintBoxLetterCount, 6);
}

TEST_F(WordDictation, TheRightWordIsReadAloudOnceWhenReadAfterSpellingIsTicked) {
    m.form2.dictation.WriteReadWord.SetChecked(true);
    w.Type("go");
    EXPECT_TRUE(m.wordPanel.WordPicture.Visible());
    EXPECT_EQ(m.presenter.ChosenWordIndex, kWent);
    EXPECT_TRUE(m.loaderTimers.WordSoundTimer().Enabled());
    m.loaderTimers.WordSoundTimer().SetEnabled(false);
    w.Type("x");  // wrong for a moment, then right again
    w.Press(key::Back);
    EXPECT_EQ(m.dictation.WordRightCount, 2);
    EXPECT_FALSE(m.loaderTimers.WordSoundTimer().Enabled());
}

TEST_F(WordDictation, BackspaceOnTheRightTipEmptiesTheWholeBox) {
    w.Type("went");
    ASSERT_TRUE(m.dictationElements.WriteWordRightTip().Visible());
    w.Press(key::Back);
    EXPECT_EQ(m.wordDictation.WriteWordText.Text(), "");
    EXPECT_EQ(m.dictation.WordRightCount, 0);
}

TEST_F(WordDictation, ALeftClickInTheBoxShowsTheWordAndASecondOneMovesOn) {
    w.w.d.Click(m.wordDictation.WriteWordText);
    EXPECT_EQ(m.wordDictation.WriteWordText.Text(), "went");
    EXPECT_EQ(m.wordDictation.WriteWordText.SelStart(), 4);
    EXPECT_EQ(w.Blank(), kWent);
    w.w.d.Click(m.wordDictation.WriteWordText);
    EXPECT_EQ(w.Blank(), kTo);
    EXPECT_TRUE(w.Revealed(kWent));
    EXPECT_EQ(m.fillin.FillSource, fillin::FillByWordClick);
    EXPECT_EQ(w.Score(), "100");
}

TEST_F(WordDictation, ALeftClickInTheBoxIsRefusedInTestMode) {
    w.TestMode(80);
    w.w.fx.env.services.boxes.clear();
    w.w.d.Click(m.wordDictation.WriteWordText);
    ASSERT_EQ(w.w.fx.env.services.boxes.size(), 1u);
    EXPECT_EQ(w.w.fx.env.services.boxes[0].prompt, "测试模式下请使用键盘进行输入");
    EXPECT_EQ(m.wordDictation.WriteWordText.Text(), "");
}

TEST_F(WordDictation, TheLastBlankDoneTheBannerShowsAndTheLastTokenIsRevealed) {
    w.Open({kOneBlank, kFourBlanks});
    w.ForgetSounds();
    w.Type("hi ");
    EXPECT_TRUE(m.dictationElements.WriteSenDoneTip().Visible());
    EXPECT_FALSE(m.wordDictation.WriteWordText.Visible());
    EXPECT_FALSE(m.wordDictationButtons.WriteCommand[5].Enabled());
    EXPECT_TRUE(m.wordDictationButtons.WriteCommand[4].Visible());  // practice: the go-on button over "填写"
    EXPECT_TRUE(w.Revealed(1));
    EXPECT_EQ(m.dictationElements.WriteSenDoneText().Caption(), "句子拼写完成，请按空格键进入下一句，或按F12键重做");
    EXPECT_EQ(w.Sounds(),
              (std::vector<std::string>{"type.wav", "type.wav", "type.wav", "WordRight.wav", "SenDone.wav"}));
    w.Press(key::Space);
    EXPECT_EQ(m.CurrentSentence, 2);
}

TEST(WordDictationDictionaryForm, LongerThanTheSentencesWordItPassesAtFullMarks) {
    const struct {
        const char *record, *typed;
        int words;
    } cases[] = {
        {"^mice$mouse$$$$$^.^#老鼠。#0.2#1###", "mouse.", 1},
        {"^He$he$$$$$^ ^has$have$$$$$^.^#他有。#0.2#1###", "he have ", 2},
        {"^Mice$mouse$$$$$^!^#老鼠！#0.2#1###", "MOUSE!", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DictationWindow w({c.record, kOneBlank});
        w.TestMode(100);
        w.ForgetSounds();
        w.Type(c.typed);
        EXPECT_EQ(w.m.sentenceScore.WrongCountLabel.Caption(), "0");
        EXPECT_EQ(w.Score(), "100");
        const std::vector<std::string> sounds = w.Sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "wrong.wav"), 0);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "WordRight.wav"), c.words);
        EXPECT_TRUE(w.m.dictationElements.WriteSenDoneTip().Visible());
        EXPECT_EQ(w.m.presenter.DictationPassMark, "1") << "the sentence passed";
    }
}

TEST(WordDictationWithoutBlanks, IsCompleteAtOnceAndSilentInAnotherMode) {
    DictationWindow w({kNoBlanks, kOneBlank});
    EXPECT_TRUE(w.m.dictationElements.WriteSenDoneTip().Visible());
    // Shown while sentence study is current: only made ready.
    w.m.ModeIndex = modes::ModeSen;
    w.m.modes.ModeSelect();
    w.ForgetSounds();
    w.m.presenter.ShowCurrentSen();
    EXPECT_FALSE(w.m.wordDictation.WriteWordText.Visible());
    EXPECT_TRUE(w.m.dictationElements.WriteSenDoneTip().Visible());
    EXPECT_TRUE(w.Sounds().empty());
}

// --- Test mode ---

class TestMode : public ::testing::Test {
protected:
    // Four blanks, one wrong word and one letter hint: 100 - 10 - 3.
    void DictateWithOneWrongWordAndOneLetterHint(int passMark) {
        w.TestMode(passMark);
        w.Type("I ");
        w.Type("wenx");
        w.Press(key::F2);
        w.Type("went ");
        w.Type("to school.");
    }
    // Both sentences of the lesson passed, the first with 87 of a pass mark of 80.
    void PassTheLesson() {
        DictateWithOneWrongWordAndOneLetterHint(80);
        w.Press(key::Space);
        ASSERT_EQ(m.CurrentSentence, 2);
        w.Type("hi!");
    }
    DictationWindow w;
    app::MainForm& m = w.m;
};

TEST_F(TestMode, EightySevenPassesAtEightyAndTheLessonFileKeepsTheDoneMark) {
    DictateWithOneWrongWordAndOneLetterHint(80);
    EXPECT_EQ(w.Score(), "87");
    EXPECT_EQ(m.presenter.DictationPassMark, "1");
    EXPECT_TRUE(m.dictationElements.WriteSenDonePicture().Visible());
    EXPECT_EQ(w.Record(1), "^I$i$$$$$^ ^went$go$$$$$^ ^to$to$$$$$^ ^school$school$$$$$^.^#我去上学了。#0.2#1#note#1#");
    EXPECT_EQ(w.LessonFile(), "*" + w.Record(1) + "*" + kOneBlank + "*");
    EXPECT_EQ(m.course.WriteCountLabel.Caption(), "1");
    EXPECT_EQ(m.dictationElements.WriteProgressLabel().Caption(), "1 / 2");
    EXPECT_EQ(m.dictationElements.WriteSenDoneText().Caption(),
              "您的本句得分为87分，恭喜您已完成本句听写，请按空格键进入下一句");
    EXPECT_EQ(w.ResultsFile(), "^☆问候^☆点餐^☆问路^");  // one sentence still to go
    w.Press(key::Space);
    EXPECT_EQ(m.CurrentSentence, 2);
}

TEST_F(TestMode, EightySevenFailsAtNinetyAndNothingIsStored) {
    const std::string before = w.LessonFile();
    DictateWithOneWrongWordAndOneLetterHint(90);
    EXPECT_EQ(w.Score(), "87");
    EXPECT_EQ(m.presenter.DictationPassMark, "");
    EXPECT_EQ(m.dictationElements.WriteSenDoneText().Caption(),
              "您的本句得分为87分，低于设定的过关分数90分，您未能过关，请按空格键重做当前句子");
    EXPECT_EQ(w.Sounds().back(), "SenWrong.wav");
    EXPECT_EQ(w.LessonFile(), before);
    // Space restarts the sentence with a full score.
    w.Press(key::Space);
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(w.Score(), "100");
    EXPECT_EQ(w.Blank(), 1);
    EXPECT_FALSE(m.dictationElements.WriteSenDoneTip().Visible());
}

TEST_F(TestMode, TheLessonsLastPassMarksItFinishedInTheResultsFile) {
    w.w.fx.WriteDocument(testing::kResultsPath, "^☆问候1^☆问候^★点餐^");
    PassTheLesson();
    EXPECT_EQ(m.dictationElements.WriteSenDoneText().Caption(), "您的本句得分为100分，恭喜您已完成本课听写");
    EXPECT_EQ(m.course.WriteCountLabel.Caption(), "2");
    // Only the entry that is exactly the star and the title changes.
    EXPECT_EQ(w.ResultsFile(), "^☆问候1^★问候^★点餐^");
    EXPECT_EQ(m.content.LessonResultsData, "^☆问候1^★问候^★点餐^");
    EXPECT_NE(w.LessonFile().find("#嗨！#2.2#3##1#*"), std::string::npos);
}

TEST_F(TestMode, TheFirstLessonOfAResultsFileWithoutItsOpeningMarkIsMarkedFinished) {
    w.w.fx.WriteDocument(testing::kResultsPath, "☆问候^☆问候1^★点餐^");
    PassTheLesson();
    EXPECT_EQ(w.ResultsFile(), "★问候^☆问候1^★点餐^");
}

// A pass the lesson file cannot take is no pass: the learner is told once (the not-saved
// notice), the sentence stays to do with its note, and neither the banner, the done mark,
// the lesson's finished star nor the results page claims otherwise.
TEST_F(TestMode, APassTheLessonFileCannotTakeIsNoPass) {
    for (const auto& kind : testing_support::DiskFaultKinds()) {
        SCOPED_TRACE(kind.name);
        w.Open({kOneBlank});
        w.TestMode(60);
        const std::string lesson = w.LessonFile();
        m.sentenceNote.SenNoteText.SetText("my note");
        w.w.fx.env.services.boxes.clear();
        {
            const auto fault = kind.start(w.w.fx.Path(testing::kLessonPath).parent_path());
            w.Type("hi!");
        }
        ASSERT_EQ(w.w.fx.env.services.boxes.size(), 1u);
        EXPECT_NE(w.w.fx.env.services.boxes[0].prompt.find("没有保存"), std::string::npos);
        EXPECT_EQ(m.presenter.DictationPassMark, "");
        EXPECT_FALSE(m.dictationElements.WriteSenDonePicture().Visible());
        EXPECT_EQ(m.dictationElements.WriteSenDoneText().Caption().find("恭喜"), std::string::npos)
            << m.dictationElements.WriteSenDoneText().Caption();
        EXPECT_EQ(m.course.WriteCountLabel.Caption(), "0");
        EXPECT_FALSE(m.resultsAndReverseInput.ResultsPicture.Visible());
        EXPECT_EQ(w.Record(1), "^Hi$hi$$$$$^!^#嗨！#2.2#3#my note##");
        EXPECT_EQ(w.LessonFile(), lesson);
        EXPECT_EQ(w.ResultsFile(), "^☆问候^☆点餐^☆问路^");
    }
}

// Nor is a pass of a lesson read only in part: its file holds sentences the program could
// not read, and the learner is told so, by the file's name.
TEST_F(TestMode, APassOfALessonReadInPartIsNoPass) {
    const std::string bytes = testing_support::LessonWithMoreAfterItsEnd(std::string("*") + kOneBlank + "*");
    w.w.fx.WriteBytes(testing::kLessonPath, bytes);
    w.w.fx.OpenNode(2);
    w.EnterWordDictation();
    w.TestMode(60);
    w.w.fx.env.services.boxes.clear();
    w.Type("hi!");
    ASSERT_EQ(w.w.fx.env.services.boxes.size(), 1u);
    EXPECT_EQ(w.w.fx.env.services.boxes[0].prompt,
              base::UnsavedFileNotice(testing::kLessonPath, base::kErrorNotReadWhole));
    EXPECT_EQ(m.presenter.DictationPassMark, "");
    EXPECT_FALSE(m.dictationElements.WriteSenDonePicture().Visible());
    EXPECT_EQ(m.course.WriteCountLabel.Caption(), "0");
    EXPECT_EQ(w.Record(1), kOneBlank);
    EXPECT_EQ(w.w.fx.ReadBytes(testing::kLessonPath), bytes);
    EXPECT_EQ(w.ResultsFile(), "^☆问候^☆点餐^☆问路^");
}

TEST_F(TestMode, AMissingResultsFileIsNotCreated) {
    w.w.fx.Remove(testing::kResultsPath);
    w.Open({kOneBlank});
    w.TestMode(60);
    w.Type("hi!");
    EXPECT_EQ(m.presenter.DictationPassMark, "1");
    EXPECT_EQ(w.ResultsFile(), "<none>");
}

TEST_F(TestMode, ANoteWithRecordMarksNeverSplitsTheRecord) {
    w.Open({kOneBlank, kFourBlanks});
    w.TestMode(60);
    m.sentenceNote.SenNoteText.SetText("a#b*c");
    w.Type("hi!");
    EXPECT_EQ(w.Record(1), "^Hi$hi$$$$$^!^#嗨！#2.2#3#a＃b＊c#1#");
    EXPECT_EQ(m.course.SenCountLabel.Caption(), "2");
}

TEST_F(TestMode, APassedLastSentenceWithoutBlanksStaysOnItsBanner) {
    w.Open({kOneBlank, "^123^.^#一二三。#1.2#2##1#"});
    w.TestMode(60);
    m.reading.SenNextCommand_Click();  // must come back
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_TRUE(m.dictationElements.WriteSenDoneTip().Visible());
}

TEST_F(TestMode, ASentenceWithoutBlanksPassesWithAFullScoreOnPresentation) {
    w.Open({kNoBlanks, kOneBlank});
    w.TestMode(100);
    EXPECT_EQ(m.presenter.DictationPassMark, "1");
    EXPECT_NE(w.LessonFile().find("#一二三。#1.2#2##1#"), std::string::npos);
}

TEST_F(TestMode, APassedSentenceMovesOnAtOnce) {
    w.Open({"^Hi$hi$$$$$^!^#嗨！#2.2#3##1#", kFourBlanks});
    w.TestMode(60);
    w.Type("hi!");
    EXPECT_EQ(m.CurrentSentence, 2);
}

}  // namespace word_dictation_test
}  // namespace dictation
