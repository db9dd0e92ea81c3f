// Playback speed on both engines and the A-B repeat of sentence study, on the virtual clock.
#include <gtest/gtest.h>

#include "app/controls/audio_timers.h"
#include "audio/ab_repeat_controls.h"
#include "audio/ab_tip_controls.h"
#include "audio/audio.h"
#include "audio/engine_controls.h"
#include "audio/menu_entries.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/sentence_study_menu.h"
#include "support/study_window.h"
#include "video/menu_entries.h"
#include "video/video_timer_controls.h"

namespace audio {
namespace speed_and_ab_test {

using testing_support::StudyWindow;

// Checks that a change of speed restarts the sentence and keeps the speed menus in step, and that
// the A-B button narrows the sentence to a chosen stretch. SetUp shows sentence 2 in sentence
// study with playback stopped, so a test starts its own play and moves the clock to a known
// position. Presses on the A-B button then write that position into StretchStart and StretchEnd,
// which the ordinary repeat loop obeys. UseBackupEngine moves the same set-up to the other engine,
// where times are in milliseconds and a change of speed is refused.
class SpeedAndAB : public ::testing::Test {
protected:
    void SetUp() override {
        m.ModeIndex = modes::ModeSen;
        m.modes.ModeSelect();
        // Item 0 leaves so short a wait that the second play of this 0.8 s sentence is already
        // running one second after the first began.
        m.audio.IntervalMenu_Click(modes::ModeSen, 0);
        m.CurrentSentence = 2;  // plays 1.2 to 2.0 s
        m.presenter.ShowCurrentSen();
        w.StopPlayback();
    }
    void UseBackupEngine() {
        m.engine.Option3.SetValue(true);
        m.engine.Option4.SetValue(false);
        // The engine is chosen before the recording is opened, and the sentence is shown again
        // last so that its times are in the new engine's unit: 1.2 s becomes 1200.
        m.audio.PlayEngine = 1;
        m.audio.VoiceOpen();
        m.presenter.ShowCurrentSen();
    }
    std::vector<int> SpeedTicks() const {
        std::vector<int> ticks;
        // The general speed menu comes first, then the menu of each mode that has one; speedMenu
        // gives null for the others. The tests expect 13 entries in all.
        ticks.push_back(m.form2.audio.PlaySpeedSet.TickedIndex());
        for (const modes::ModeRow& row : modes::Rows())
            if (menus::MenuArray* a = row.speedMenu(m)) ticks.push_back(a->TickedIndex());
        return ticks;
    }
    void Press() { m.abRepeat.ABReadCommand.MouseDown(1, 0, 0, 0); }
    double Position() const { return m.audio.LessonMediaPlayer()->CurrentPosition(); }
    size_t Boxes() const { return w.fx.env.services.boxes.size(); }

    // w must stay declared before m, because members are initialised in order of declaration and m
    // refers into w.
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_F(SpeedAndAB, SlowDuringTheSecondOfThreePlaysStartsAgainSlowly) {
    m.modes.SenReadCount = 3;
    m.reading.SenPlayCommand_Click();
    w.d.Advance(1000);  // the first play is over, the second under way
    ASSERT_EQ(m.CurrentReadCount, 1);
    m.form2.sentenceStudy.SenSpeedSet.Click(1);
    EXPECT_EQ(SpeedTicks(), std::vector<int>(13, 1));
    EXPECT_EQ(m.audio.LessonMediaPlayer()->Rate(), 0.5);
    // The restart begins the whole set of three plays again, so the one already finished no longer
    // counts.
    EXPECT_EQ(m.CurrentReadCount, 0);
    EXPECT_NEAR(Position(), 1.2, 1e-9);
    EXPECT_TRUE(w.Playing());
    // Normal speed while normal still replays from the start.
    w.d.Advance(300);
    // This click is on the general menu while the one before was on the sentence study menu;
    // either one moves the ticks of all 13.
    m.form2.audio.PlaySpeedSet.Click(0);
    EXPECT_EQ(SpeedTicks(), std::vector<int>(13, 0));
    EXPECT_EQ(m.audio.LessonMediaPlayer()->Rate(), 1.0);
    EXPECT_NEAR(Position(), 1.2, 1e-9);
}

TEST_F(SpeedAndAB, VideoStopsFollowingWhenTheSpeedChanges) {
    // Switched on by hand so that the speed click has something to switch off.
    m.videoTimer.VideoTimer.SetEnabled(true);
    m.form2.video.VideoSpeedSet.Click(1);
    EXPECT_FALSE(m.videoTimer.VideoTimer.Enabled());
    EXPECT_TRUE(m.audioTimers.ReadTimer.Enabled());  // the sentence plays once under the watcher
}

TEST_F(SpeedAndAB, BackupEngineRefusesTheSpeed) {
    UseBackupEngine();
    const size_t before = Boxes();
    m.form2.sentenceStudy.SenSpeedSet.Click(1);
    ASSERT_EQ(Boxes(), before + 1);
    EXPECT_EQ(w.fx.env.services.boxes.back().title, "提示");
    EXPECT_EQ(m.form2.sentenceStudy.SenSpeedSet.TickedIndex(), 1);  // only the clicked menu
    // A speed that took effect would have ticked this menu too, as it does on the default engine.
    EXPECT_EQ(m.form2.audio.AllSpeedSet.TickedIndex(), 0);
    EXPECT_EQ(m.audio.LessonMediaPlayer()->Rate(), 1.0);
    EXPECT_FALSE(m.audioTimers.ReadTimer.Enabled());  // nothing replays
}

TEST_F(SpeedAndAB, PressesRefusedWhileNothingPlays) {
    const size_t before = Boxes();
    Press();
    EXPECT_EQ(Boxes(), before + 1);
    EXPECT_EQ(m.presenter.ABStep, 0);
    EXPECT_FALSE(m.abTip.ABTip.Visible());
}

TEST_F(SpeedAndAB, LoopFromAToBByTheReadCountOnBothEngines) {
    // The default engine has to come first, because UseBackupEngine is not undone within the test.
    for (bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        if (backup) UseBackupEngine();
        const double unit = backup ? 1000 : 1;
        m.modes.SenReadCount = 3;
        m.reading.SenPlayCommand_Click();
        w.d.Advance(200);  // A at 1.4 s
        Press();
        EXPECT_EQ(m.abRepeat.ABReadCommand.Caption(), "结束点");
        EXPECT_EQ(m.abRepeat.ABTipLabel.Caption(), "点击选取朗读结束点");
        // The sentence starts at 1.2 s and has played for 200 ms, so A is 1.4 s, or 1400 on the
        // backup engine. The tolerance is 20 ms in either unit.
        EXPECT_NEAR(m.StretchStart.value, 1.4 * unit, 0.02 * unit);
        w.d.Advance(300);  // B at 1.7 s
        Press();
        EXPECT_EQ(m.abRepeat.ABReadCommand.Caption(), "重置");
        EXPECT_TRUE(m.abTip.ABTip.Visible());
        EXPECT_NEAR(m.StretchEnd.value, 1.7 * unit, 0.02 * unit);
        // The running play ends at B; two more run from A to B, then the sentence is done.
        w.d.Advance(2000);
        // The play in which A and B were chosen counts as the first of the three, though it began
        // at 1.2 s and not at A.
        EXPECT_EQ(m.CurrentReadCount, 3);
        EXPECT_FALSE(m.audioTimers.ReadTimer.Enabled());
        EXPECT_EQ(m.abRepeat.ABReadCommand.Caption(), "重置");
        // The third press puts the sentence's own times back.
        m.reading.SenPlayCommand_Click();
        w.d.Advance(50);
        Press();
        EXPECT_EQ(m.abRepeat.ABReadCommand.Caption(), "开始点");
        EXPECT_EQ(m.presenter.ABStep, 0);
        // Compared exactly, unlike the chosen points above: the sentence's own times come back, in
        // the unit of the engine in use.
        EXPECT_EQ(m.StretchStart, MediaTime::FromSeconds(1.2, backup ? PlayEngine::Backup : PlayEngine::Default));
        EXPECT_EQ(m.StretchEnd, MediaTime::FromSeconds(2, backup ? PlayEngine::Backup : PlayEngine::Default));
        const size_t before = Boxes();
        Press();  // refused until the next play starts
        EXPECT_EQ(Boxes(), before + 1);
        // Showing the sentence clears the loop's caption and tip, which also gives the second
        // engine a fresh button.
        m.presenter.ShowCurrentSen();
        EXPECT_EQ(m.abRepeat.ABReadCommand.Caption(), "A-B");
        EXPECT_FALSE(m.abTip.ABTip.Visible());
    }
}

TEST_F(SpeedAndAB, HoverShowsTheNextStepOnlyWhilePlaying) {
    m.abRepeat.ABReadCommand.MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(m.abTip.ABTip.Visible());
    m.reading.SenPlayCommand_Click();
    m.abRepeat.ABReadCommand.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(m.abRepeat.ABReadCommand.Caption(), "开始点");
    EXPECT_EQ(m.abRepeat.ABTipLabel.Caption(), "点击选取朗读开始点");
    EXPECT_TRUE(m.abTip.ABTip.Visible());
    // The tip is sized to its text plus a margin of 150 that grows with the screen's DPI ratio.
    EXPECT_DOUBLE_EQ(m.abTip.ABTip.Width(), m.abRepeat.ABTipLabel.Width() + 150 * m.DpiRatio);
}

}  // namespace speed_and_ab_test
}  // namespace audio
