// The voice-timing panel: its number rules as tables, the saves touching only the two
// times of the record and of the lesson file, the player's position taken on both engines,
// and the batch shift from the current sentence to the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/controls/lesson_records.h"
#include "app/controls/popup_buttons.h"
#include "audio/audio.h"
#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "audio/voice_timing_box_controls.h"
#include "audio/voice_timing_rules.h"
#include "base/number.h"
#include "base/write_failure.h"
#include "content/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"
#include "scores/scores_elements.h"
#include "support/damaged_lesson.h"
#include "support/study_window.h"

namespace audio {
namespace voice_timing_test {

using M = app::MainControls;
using testing_support::StudyWindow;

// ShiftedTime adds a step to the number at the start of the box text and returns the sum in its
// shortest form. Trailing letters are dropped, so "12.345x" plus 0.1 gives "12.445", and text with
// no number counts as 0. A step of 0 only tidies the text: "+0.5" becomes "0.5" and "2.0" becomes
// "2". Results may go below zero.
TEST(VoiceTimingRules, BoxesSteppedAndWrittenInTheNumberForm) {
    const struct {
        const char* box;
        double by;
        const char* out;
    } cases[] = {
        {"1.5", -0.1, "1.4"}, {"0", -0.1, "-0.1"}, {"abc", -0.1, "-0.1"},      {"+0.5", 0, "0.5"},
        {"2.0", 0, "2"},      {"1.5", 0.5, "2"},   {"12.345x", 0.1, "12.445"}, {"", 0.1, "0.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShiftedTime(c.box, c.by), c.out) << c.box << " " << c.by;
    EXPECT_EQ(NormalTime("+0.5"), "0.5");
    EXPECT_EQ(NormalTime("abc"), "0");
}

// The times are the third and fourth "#" fields; WithSentenceTimes replaces those and copies the
// rest, filling them even when they were empty. The end time must be closed by its own "#", so
// "a#b#1#2" with three marks gives no result, while "a#b#1#2#" is accepted.
TEST(VoiceTimingRules, OnlyTheTwoTimesOfARecordChange) {
    const struct {
        const char* record;
        const char* expected;  // nullptr: left unchanged
    } cases[] = {
        {"^Hi^#你好#1#2#note#1#x#@#", "^Hi^#你好#0.9#2.5#note#1#x#@#"},
        {"a#b#1#2#", "a#b#0.9#2.5#"},
        {"a#b###", "a#b#0.9#2.5#"},
        {"a#b#1#2", nullptr},  // too few "#"
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto out = WithSentenceTimes(c.record, "0.9", "2.5");
        if (!c.expected) {
            EXPECT_FALSE(out) << c.record;
        } else {
            // The optional is compared directly with a string, so a record refused by mistake
            // fails the check instead of being dereferenced while empty.
            EXPECT_EQ(out, std::string(c.expected)) << c.record;
        }
    }
}

class VoiceTiming : public ::testing::Test {
protected:
    void SetUp() override {
        m.ModeIndex = modes::ModeSen;
        m.modes.ModeSelect();
        m.audioElements.VoiceAdjustPicture().SetVisible(true);
        // Playback is stopped during setup so that Playing() in a test reflects the test's own
        // click.
        w.StopPlayback();
        Show(2);
    }
    // The boxes are filled by the presenter from the current sentence's record, so the number has
    // to be set before the call. Changing CurrentSentence alone would leave the boxes with the
    // former times.
    void Show(int f) {
        m.CurrentSentence = f;
        m.presenter.ShowCurrentSen();
    }
    void Click(int element) { m.popupButtons.Command12.Click(element); }
    // Reads the file anew on each call, so results taken before and after a click show what that
    // click wrote.
    std::string LessonFile() const { return *w.fx.ReadDocument("\\Book\\英语口语8000句\\1.dat"); }
    // The option buttons and PlayEngine are set to the same choice before VoiceOpen opens the
    // recording. Tests call Show after this to present the sentence again on the new engine.
    void UseBackupEngine() {
        m.engine.Option3.SetValue(true);
        m.engine.Option4.SetValue(false);
        m.audio.PlayEngine = 1;
        m.audio.VoiceOpen();
    }

    // Must stay declared before m, which is a reference into it: members are initialised in the
    // order of their declaration.
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_F(VoiceTiming, BoxesFilledByThePresenter) {
    EXPECT_EQ(m.voiceTimingBoxes.StartTimeText.Text(), "1.2");
    EXPECT_EQ(m.voiceTimingBoxes.EndTimeText.Text(), "2");
    EXPECT_EQ(m.audioElements.BatchShiftText().Text(), "+0.5");
    EXPECT_EQ(m.popupButtons.Command12[audio::AudioElements::kVoiceAdjustApplyCommand].Caption(), "朗读");
}

// The steps build on the text in the boxes: 1.2 less 0.1 gives 1.1, and 2 plus 0.1 twice gives
// 2.2. The whole file is compared after the save, so a change to any other byte fails the test.
TEST_F(VoiceTiming, StepsChangeTheBoxesOnlyAndSaveWritesBothTimes) {
    const std::string before = LessonFile();
    Click(audio::AudioElements::kStartMinusCommand);
    Click(audio::AudioElements::kEndPlusCommand);
    Click(audio::AudioElements::kEndPlusCommand);
    EXPECT_EQ(m.voiceTimingBoxes.StartTimeText.Text(), "1.1");
    EXPECT_EQ(m.voiceTimingBoxes.EndTimeText.Text(), "2.2");
    EXPECT_EQ(LessonFile(), before);  // nothing saved yet
    Click(audio::AudioElements::kVoiceAdjustSaveCommand);
    std::string expected = before;
    // The sentence's own text is part of the searched string, which ties the replaced times to
    // sentence 2.
    const std::string old = "#第2句。#1.2#2#", now = "#第2句。#1.1#2.2#";
    expected.replace(expected.find(old), old.size(), now);
    EXPECT_EQ(LessonFile(), expected);
    // The record held in memory has to follow the file, or showing the sentence again would bring
    // back the old times.
    EXPECT_NE(m.lessonRecords.BasicLabel[2].Caption().find(now), std::string::npos);
}

// The save puts both boxes into the number form before writing, so "abc" is stored as 0. A
// negative time is kept as it was typed.
TEST_F(VoiceTiming, TypedTextWithoutANumberIsStoredAsZero) {
    m.voiceTimingBoxes.StartTimeText.SetText("abc");
    m.voiceTimingBoxes.EndTimeText.SetText("-0.1");
    Click(audio::AudioElements::kVoiceAdjustSaveCommand);
    EXPECT_NE(LessonFile().find("#第2句。#0#-0.1#"), std::string::npos);
}

TEST_F(VoiceTiming, ApplyPlaysWithTheNewTimesThenSaves) {
    m.voiceTimingBoxes.StartTimeText.SetText("1.5");
    Click(audio::AudioElements::kVoiceAdjustApplyCommand);
    EXPECT_TRUE(w.Playing());
    // The virtual clock moves only through Advance, so right after the click the player still
    // stands at the new start.
    EXPECT_NEAR(m.audio.LessonMediaPlayer()->CurrentPosition(), 1.5, 1e-9);
    // From 1.5 to 2 seconds is 500 ms of sound; 700 ms takes the clock past the end.
    w.d.Advance(700);
    EXPECT_FALSE(w.Playing());  // stopped at the end, 2 s
    EXPECT_NE(LessonFile().find("#第2句。#1.5#2#"), std::string::npos);
}

// The start label only has to fill its box here; the end button fills the other box and writes
// both times to the file. The second pass begins with the times saved by the first, since both
// work on the same lesson.
TEST_F(VoiceTiming, PlayerPositionTakenOnBothEngines) {
    for (bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        if (backup) UseBackupEngine();
        Show(2);
        m.reading.SenPlayCommand_Click();
        w.d.Advance(300);
        // The backup player reports milliseconds and the other one seconds; dividing here lets the
        // same checks serve both.
        auto standsAt = [&] {
            return backup ? m.audio.MMControl2->Position() / 1000.0 : m.audio.LessonMediaPlayer()->CurrentPosition();
        };
        double at = standsAt();
        EXPECT_GT(at, 1.2);
        m.Label1.MouseDown(audio::AudioElements::kStartPointLabel, 2, 0, 0, 0);  // any button
        const double start = base::Val(m.voiceTimingBoxes.StartTimeText.Text());
        // Exact equality requires the box text to keep enough digits to give the same double when
        // it is read back. A position shortened for display would fail.
        EXPECT_DOUBLE_EQ(start, at);
        w.d.Advance(100);
        at = standsAt();
        Click(audio::AudioElements::kEndHereCommand);
        const double end = base::Val(m.voiceTimingBoxes.EndTimeText.Text());
        EXPECT_DOUBLE_EQ(end, at);
        EXPECT_NE(LessonFile().find("#第2句。#" + m.voiceTimingBoxes.StartTimeText.Text() + "#" +
                                    m.voiceTimingBoxes.EndTimeText.Text() + "#"),
                  std::string::npos);
        if (backup) {
            // Compared as number text, because a time in seconds multiplied by 1000 need not be
            // exactly whole in binary.
            EXPECT_EQ(base::NumText(end * 1000), base::NumText(std::round(end * 1000)));  // whole ms
        }
    }
}

// The backup player counts in milliseconds, but the boxes and the lesson file keep seconds on this
// engine too: 12.3 is written as 12.3, not 12300.
TEST_F(VoiceTiming, BackupEngineSavesSeconds) {
    UseBackupEngine();
    Show(2);
    EXPECT_EQ(m.voiceTimingBoxes.StartTimeText.Text(), "1.2");
    m.voiceTimingBoxes.StartTimeText.SetText("12.3");
    Click(audio::AudioElements::kVoiceAdjustSaveCommand);
    EXPECT_NE(LessonFile().find("#12.3#2#"), std::string::npos);
}

// The shift is read from its own box, "+0.5" at first, and added to both times of each sentence
// from the current one on: 1.2 and 2 become 1.7 and 2.5. One message reports the end, and the
// sentence where the batch began is shown again.
TEST_F(VoiceTiming, BatchShiftFromTheCurrentSentenceToTheLast) {
    const size_t boxes = w.fx.env.services.boxes.size();
    Click(audio::AudioElements::kVoiceAdjustBatchCommand);
    const std::string file = LessonFile();
    EXPECT_NE(file.find("#第1句。#0.2#1#"), std::string::npos);  // before the current one: untouched
    EXPECT_NE(file.find("#第2句。#1.7#2.5#"), std::string::npos);
    EXPECT_NE(file.find("#第3句。#2.7#3.5#"), std::string::npos);
    ASSERT_EQ(w.fx.env.services.boxes.size(), boxes + 1);
    EXPECT_EQ(w.fx.env.services.boxes.back().prompt, "修改完成");
    EXPECT_EQ(m.CurrentSentence, 2);  // where it began, shown with its new times
    EXPECT_EQ(m.voiceTimingBoxes.StartTimeText.Text(), "1.7");
    // A negative shift, read again for every sentence.
    m.audioElements.BatchShiftText().SetText("-0.5");
    // Starting at the last sentence, the batch touches that one alone: 2.7 and 3.5, left by the
    // first run, go back to 2.2 and 3.
    Show(3);
    Click(audio::AudioElements::kVoiceAdjustBatchCommand);
    EXPECT_NE(LessonFile().find("#第3句。#2.2#3#"), std::string::npos);
    EXPECT_EQ(m.CurrentSentence, 3);
}

// On a lesson read only in part, neither the save nor the batch shift writes the file,
// the learner is told why by the file's name, and the batch is not said to be done.
TEST_F(VoiceTiming, ALessonReadInPartIsNeitherSavedNorShifted) {
    constexpr const char* kLesson = "\\Book\\英语口语8000句\\1.dat";
    const std::string bytes = testing_support::LessonWithMoreAfterItsEnd(testing_support::LessonText(3));
    w.fx.WriteBytes(kLesson, bytes);
    // The lesson is opened again so that the program holds the damaged file. It still offers three
    // sentences, so the refusal cannot come from an empty lesson.
    w.fx.OpenNode(2);
    ASSERT_EQ(m.AllSenCount, 3);
    Show(2);
    for (const int command :
         {audio::AudioElements::kVoiceAdjustSaveCommand, audio::AudioElements::kVoiceAdjustBatchCommand}) {
        SCOPED_TRACE(command);
        w.fx.env.services.boxes.clear();
        Click(command);
        // Exactly one box is allowed: after a refused batch, a second box saying it was done would
        // fail here.
        ASSERT_EQ(w.fx.env.services.boxes.size(), 1u);
        EXPECT_EQ(w.fx.env.services.boxes[0].prompt, base::UnsavedFileNotice(kLesson, base::kErrorNotReadWhole));
        EXPECT_EQ(w.fx.ReadBytes(kLesson), bytes);
    }
}

// With only the key sentences shown, the saves and the batch shift change the whole
// lesson's own records: the file keeps every sentence, and a sentence that shares a key
// sentence's times is not taken for it.
class VoiceTimingFiltered : public VoiceTiming {
protected:
    // Records 2 and 4 carry the "@" key mark, so with the filter on, shown sentence 1 is record 2
    // of the lesson and shown sentence 2 is record 4.
    void SetUp() override {
        VoiceTiming::SetUp();
        using testing_support::SentenceRecord;
        // Has the times of sentence 2 but another text and no key mark. A save that looked up its
        // record by times alone could hit this one.
        const std::string twin = "^Say$say$$$$$^ ^word$word$$$$$^ ^3^.^#第3句。#1.2#2#####";
        w.OpenLessonText("*" + SentenceRecord(1) + "*" + SentenceRecord(2) + "@#*" + twin + "*" + SentenceRecord(4) +
                         "@#*");
        m.form2.fullText.PointSen.Click();
        ASSERT_EQ(m.content.KeySenOnly, 1);
        ASSERT_EQ(m.AllSenCount, 2);
        Show(1);
    }
    // A "*" opens each record and one more closes the list, so five stars mean four records.
    static int Records(const std::string& file) {
        return static_cast<int>(std::count(file.begin(), file.end(), '*')) - 1;
    }
};

// Shown sentence 1 must be written to record 2 of the file, with its key mark kept. Writing back
// just the filtered list would lose records 1 and 3, which the count of four catches.
TEST_F(VoiceTimingFiltered, ASaveChangesTheWholeLessonsRecordOfTheShownSentence) {
    m.voiceTimingBoxes.StartTimeText.SetText("1.1");
    m.voiceTimingBoxes.EndTimeText.SetText("2.2");
    Click(audio::AudioElements::kVoiceAdjustSaveCommand);
    const std::string file = LessonFile();
    EXPECT_EQ(Records(file), 4);
    EXPECT_NE(file.find("#第2句。#1.1#2.2#####@#"), std::string::npos) << file;
    EXPECT_NE(file.find("#第3句。#1.2#2#"), std::string::npos) << "the twin of the key sentence changed";
    EXPECT_NE(file.find("#第4句。#3.2#4#"), std::string::npos);
}

// The batch steps from record 2 to record 4 and skips the hidden one between them: 3.2 and 4
// become 3.7 and 4.5, while record 3 keeps 1.2 and 2.
TEST_F(VoiceTimingFiltered, TheBatchShiftMovesTheShownSentencesOfTheWholeLessonOnly) {
    Click(audio::AudioElements::kVoiceAdjustBatchCommand);
    const std::string file = LessonFile();
    EXPECT_EQ(Records(file), 4);
    EXPECT_NE(file.find("#第1句。#0.2#1#"), std::string::npos) << file;
    EXPECT_NE(file.find("#第2句。#1.7#2.5#####@#"), std::string::npos) << file;
    EXPECT_NE(file.find("#第3句。#1.2#2#"), std::string::npos) << "a sentence the filter hides was shifted";
    EXPECT_NE(file.find("#第4句。#3.7#4.5#####@#"), std::string::npos) << file;
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(m.voiceTimingBoxes.StartTimeText.Text(), "1.7");
}

TEST_F(VoiceTiming, CloseHidesThePanel) {
    Click(audio::AudioElements::kVoiceAdjustCloseCommand);
    EXPECT_FALSE(m.audioElements.VoiceAdjustPicture().Visible());
}

}  // namespace voice_timing_test
}  // namespace audio
