// The two voice windows on the virtual clock, with and without a speech engine: the
// stored choices loaded (and bad ones skipped), the watchers handing back, the counted
// Chinese reading and its hand-back, and the settings dialog's own controls.
#include <gtest/gtest.h>

#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "app/settings_slots.h"
#include "audio/audio.h"
#include "audio/voice_windows.h"
#include "dictionary/word_panel_controls.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "reading/face.h"
#include "support/study_window.h"

namespace audio {
namespace voice_windows_test {

using testing_support::StudyWindow;

class VoiceWindows : public ::testing::Test {
protected:
    platform::headless::VoiceScript& voices() { return *w.fx.platform.handles.voices; }
    void SetUp() override { w.StopPlayback(); }
    std::string& Slot(int n) { return app::settings::Slot(m, n); }
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_F(VoiceWindows, StoredVoiceAndRateLoadedWhereInRange) {
    const struct {
        const char* index;
        const char* rate;
        int listIndex;  // -1: none chosen, the default voice speaks
        int sliderRate;
    } cases[] = {
        {"1", "-10", 1, -10},
        {"7", "3", -1, 3},
        {"abc", "99", 0, 0},
        {"0.4", "2.5", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Slot(2) = c.index;
        Slot(3) = c.rate;
        if (m.audio.Form7.IsLoaded()) m.audio.Form7.Unload();
        m.audio.Form7.Load();
        EnglishVoiceForm& f = m.audio.Form7;
        EXPECT_EQ(f.VoiceCB.ListCount(), 2);
        EXPECT_EQ(f.VoiceCB.ListIndex(), c.listIndex);
        EXPECT_EQ(f.RateSldr.Value(), c.sliderRate);
        EXPECT_FALSE(f.Visible());  // a load keeps the window out of sight
    }
    // The learner's choices are stored at once.
    EnglishVoiceForm& f = m.audio.Form7;
    f.VoiceCB.SetListIndex(1);
    EXPECT_EQ(Slot(2), "1");
    f.RateSldr.SetValue(-10);
    f.RateSldr_Scroll();
    EXPECT_EQ(Slot(3), "-10");
}

TEST_F(VoiceWindows, SentenceReadingCountsAndStartsTheModeRepeat) {
    m.ModeIndex = modes::ModeSen;
    m.audio.IntervalMenu_Click(modes::ModeSen, 8);  // a minute: the repeat is seen pending
    m.audio.Form7.Load();
    m.CurrentReadCount = 0;
    m.audio.Form7.Command2_Click();
    EXPECT_EQ(voices().spoken.size(), 1u);
    w.d.Advance(900);
    EXPECT_EQ(m.CurrentReadCount, 0);  // still speaking
    EXPECT_EQ(m.audio.TsRead, 1);
    w.d.Advance(200);
    EXPECT_EQ(m.CurrentReadCount, 1);
    EXPECT_TRUE(m.audioTimers.Timer3.Enabled());  // sentence study's repeat is due
    EXPECT_EQ(m.audio.TsRead, 0);
}

TEST_F(VoiceWindows, WithoutASpeechEngineEveryReadingCountsAtTheNextTick) {
    voices().unavailable = true;
    m.ModeIndex = modes::ModeWriteWord;
    m.audio.Form7.Load();
    EXPECT_EQ(m.audio.Form7.VoiceCB.ListCount(), 0);
    m.audio.Form7.Command2_Click();
    w.d.Advance(100);
    EXPECT_EQ(m.CurrentReadCount, 1);
    EXPECT_EQ(m.audio.TsRead, 1);  // the players reload the window before each reading
    // The Chinese counting goes on with its pauses and hands back all the same.
    m.audio.TM13 = "2";
    m.ModeIndex = modes::ModeAll;
    m.audio.Form16.Load();
    m.audio.Form16.Command1_Click();
    w.d.Advance(2300);
    EXPECT_EQ(m.audio.Form16.ChineseReadNum, 2);
    EXPECT_FALSE(m.audio.Form16.Timer1.Enabled());
}

TEST_F(VoiceWindows, WordReadingHandsTheWordOn) {
    m.ModeIndex = modes::ModeVoice;
    m.audio.Form7.Load();
    m.wordPanel.WordEnglishTextLabel.SetCaption("go");
    m.audio.Form7.Command1_Click();
    w.d.Advance(1100);
    EXPECT_EQ(voices().spoken.back().text, "go");
    EXPECT_TRUE(m.loaderTimers.RecordWordTimer().Enabled());
}

TEST_F(VoiceWindows, ChineseReadTm13TimesASecondApartThenHandsBack) {
    const struct {
        const char* tm13;
        size_t readings;
    } cases[] = {{"3", 3}, {"1", 1}, {"0", 1}, {"x", 1}, {"2.5", 3}};
    m.ModeIndex = modes::ModeWriteWord;  // nothing to hand back to: the mode waits
    m.audio.Form16.Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tm13);
        m.audio.TM13 = c.tm13;
        voices().spoken.clear();
        m.audio.Form16.Command1_Click();
        w.d.Advance(10000);
        EXPECT_EQ(voices().spoken.size(), c.readings);
        EXPECT_FALSE(m.audio.Form16.Timer1.Enabled());
    }
}

TEST_F(VoiceWindows, ChineseHandBackAdvancesSentenceStudy) {
    m.ModeIndex = modes::ModeSen;
    m.modes.ModeSelect();
    m.reading.PlayMode = 1;
    m.modes.SenReadCount = 1;
    m.CurrentReadCount = 1;
    m.audio.TM13 = "2";
    m.audio.Form16.Load();
    m.audio.Form16.Command1_Click();
    w.d.Advance(3300);
    EXPECT_EQ(m.CurrentSentence, 1);  // the second reading's pause is still running
    w.d.Advance(1200);
    EXPECT_EQ(m.CurrentSentence, 2);
}

TEST_F(VoiceWindows, ChineseDialogCountListAndButtons) {
    m.audio.TM13 = "7";  // out of the list: nothing chosen
    ChineseVoiceForm& f = m.audio.Form16;
    f.Load();
    EXPECT_EQ(f.Combo1.ListCount(), 5);
    EXPECT_EQ(f.Combo1.ListIndex(), -1);
    f.Combo1.SetListIndex(4);
    EXPECT_EQ(m.audio.TM13, "5");
    f.Show();
    f.Command4.Click();
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(f.IsLoaded());
    f.Label3.Click();
    EXPECT_EQ(w.fx.platform.handles.shell->opened.back(), kVoiceDownloadPage);
    voices().spoken.clear();
    f.Command3.Click();
    ASSERT_EQ(voices().spoken.size(), 1u);
    EXPECT_EQ(voices().spoken[0].text, f.Text1.Text());
}

}  // namespace voice_windows_test
}  // namespace audio
