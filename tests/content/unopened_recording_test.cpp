// A lesson whose recording the lesson player cannot open: one notice naming the file, no
// watcher and no reading clock, and the other lessons as usable as ever; on both engines.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/controls/audio_timers.h"
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "audio/ab_repeat_controls.h"
#include "audio/face.h"
#include "audio/playback_rules.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "reading/face.h"
#include "support/program_fixture.h"
#include "support/recordings.h"

namespace content {
namespace unopened_recording_test {

using testing_support::ProgramFixture;

constexpr const char* kCourse = "英语900句";  // no download identifier: nothing is fetched
constexpr const char* kLesson = "*^Hi$hi$$$$$^#嗨#0.5#1.5#####*^Go$go$$$$$^#走#2#3#####*";

struct UnopenedRecording : ::testing::TestWithParam<bool> {
    ProgramFixture fx;
    app::MainForm* m = nullptr;
    int course = 0;

    bool Backup() const { return GetParam(); }
    void SetUp() override {
        fx.WriteDocument("\\SETTING\\BookList\\" + std::string(kCourse) + ".dat", "^一^二^");
        for (int i : {1, 2}) fx.WriteDocument(Lesson(i), kLesson);
        fx.WriteDocument("\\Book\\[自建]课本2\\1.dat", "*^B$b$$$$$^#乙#0#0#######*");
        m = &fx.FormWithTree();
        m->audio.PlayEngine = Backup() ? 1 : 2;
        m->ChooseSavedEngine();
        ASSERT_EQ(m->audio.BackupEngine(), Backup());
        for (int i = 1; i <= m->course.TreeView1.NodeCount(); ++i) {
            if (m->course.TreeView1.NodeAt(i).Text() == kCourse) course = i;
        }
        ASSERT_GT(course, 0);
        // Sentence recall: each new sentence read twice, then nothing moves on by itself.
        m->ModeIndex = modes::ModeClick;
        m->modes.ClickReadCount = 2;
        m->audio.TM14 = "0";
    }
    static std::string Lesson(int i) { return "\\Book\\" + std::string(kCourse) + "\\" + std::to_string(i) + ".dat"; }
    std::string Recording(int i) const {
        return fx.Path("\\Sound\\" + std::string(kCourse) + "\\" + std::to_string(i) + ".mp3").string();
    }
    void Install(int i) {
        testing_support::InstallRecording(fx, "\\Sound\\" + std::string(kCourse) + "\\" + std::to_string(i) + ".mp3");
    }
    int Notices(const std::string& file) const {
        return static_cast<int>(std::count_if(fx.env.services.boxes.begin(), fx.env.services.boxes.end(),
                                              [&](const auto& b) { return b.prompt.find(file) != std::string::npos; }));
    }
    void ExpectSilentAndIdle() {
        fx.env.Advance(20);
        EXPECT_FALSE(m->audioTimers.ReadTimer.Enabled()) << "no watcher for a recording that is not open";
        EXPECT_FALSE(m->loaderTimers.SpokenClockTimer().Enabled()) << "no reading time for silence";
        EXPECT_NE(m->abRepeat.ABReadCommand.ForeColor(), audio::kPlayingColour);
        fx.env.Advance(5000);
        EXPECT_EQ(m->CurrentReadCount, 0);
    }
};

TEST_P(UnopenedRecording, AMissingOrDamagedRecordingIsNamedOnceAndNothingRuns) {
    // Missing: lesson 1. Damaged (there, but no player opens it): lesson 2.
    fx.WriteBytes("\\Sound\\" + std::string(kCourse) + "\\2.mp3", "<html>not a recording</html>");
    for (int lesson : {1, 2}) {
        SCOPED_TRACE(lesson);
        fx.env.services.boxes.clear();
        fx.OpenNode(course + lesson);
        EXPECT_EQ(fx.env.services.boxes.size(), 1u);
        EXPECT_EQ(Notices(Recording(lesson)), 1);
        ExpectSilentAndIdle();
        m->reading.SenPlayCommand_Click();  // the learner asks for the sentence: nothing more is said
        ExpectSilentAndIdle();
        EXPECT_EQ(fx.env.services.boxes.size(), 1u);
    }
}

TEST_P(UnopenedRecording, TheAutomaticNextLessonIntoAMissingRecordingSaysSoAndTheNextGoodOnePlays) {
    Install(1);
    m->form2.content.AutoNextLesson.SetChecked(true);
    fx.OpenNode(course + 1);
    EXPECT_TRUE(fx.env.services.boxes.empty());
    fx.env.Advance(10'000);
    EXPECT_EQ(m->CurrentReadCount, 2) << "a recording that opens plays by the read count";

    m->reading.SenBegainCommand_Click();  // the lesson's end: on to lesson 2, whose recording is missing
    ASSERT_EQ(m->LessonIndex, 2);
    EXPECT_EQ(Notices(Recording(2)), 1);
    EXPECT_EQ(fx.env.services.boxes.size(), 1u);
    ExpectSilentAndIdle();

    m->reading.SenBegainCommand_Click();  // and on round to lesson 1, which plays
    ASSERT_EQ(m->LessonIndex, 1);
    fx.env.Advance(10'000);
    EXPECT_EQ(m->CurrentReadCount, 2);
    EXPECT_EQ(fx.env.services.boxes.size(), 1u);
}

TEST_P(UnopenedRecording, ACustomBookNeedsNoRecordingAndIsNotNoticed) {
    fx.OpenNode(122 + 1);  // custom book 2, lesson 1
    ASSERT_EQ(m->CurrentBook, "[自建]课本2");
    EXPECT_TRUE(fx.env.services.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(BothEngines, UnopenedRecording, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Backup" : "Default"; });

}  // namespace unopened_recording_test
}  // namespace content
