// What plays when free spelling, reverse dictation and word fill-in are entered by their
// tab, and on the next sentence; on the virtual clock, on both engines.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "audio/engine_controls.h"
#include "dictation/dictation.h"
#include "fillin/menu_entries.h"
#include "menus/form2.h"
#include "modes/mode_table.h"
#include "reading/face.h"
#include "support/study_window.h"

namespace mode_entry_plays_test {

using testing_support::StudyWindow;

class ModeEntryPlays : public ::testing::TestWithParam<bool> {
protected:
    bool Backup() const { return GetParam(); }
    void SetUp() override {
        if (Backup()) {
            w.m.engine.Option3.SetValue(true);
            w.m.engine.Option4.SetValue(false);
            w.m.audio.ChangePlayMode();
        }
        ASSERT_EQ(w.m.audio.BackupEngine(), Backup());
        w.d.Advance(2000);
        w.StopPlayback();
        w.m.ModeIndex = modes::ModeSen;
    }
    bool LessonPlaying() const {
        if (Backup()) return w.m.audio.MMControl2 && w.m.audio.MMControl2->Mode() == platform::MultimediaMode::Playing;
        return w.Playing();
    }
    // The times, from the action, at which the lesson player starts playing within `ms`;
    // a play the action itself starts counts at 0.
    std::vector<std::int64_t> PlaysAfter(const std::function<void()>& action, std::int64_t ms) {
        std::vector<std::int64_t> starts;
        bool was = LessonPlaying();
        const std::int64_t t0 = w.fx.env.NowMs();
        action();
        for (std::int64_t i = 0; i <= ms; ++i) {
            const bool now = LessonPlaying();
            if (now && !was) starts.push_back(w.fx.env.NowMs() - t0);
            was = now;
            w.d.Advance(1);
        }
        return starts;
    }
    void EnterDictation(int mode) {
        w.m.dictation.WriteMode = modes::Row(mode).dictation.writeMode;
        w.m.modes.TabImage_Click(modes::ModeWriteWord);
        ASSERT_EQ(w.m.ModeIndex, mode);
    }

    StudyWindow w{5};
};

// A read count set before the mode is entered: the tab plays nothing (it pauses), and each
// new sentence then plays as often as the count says.
TEST_P(ModeEntryPlays, DictationModesPlayANewSentenceByTheirReadCountAndNothingOnEntry) {
    for (const int mode : {modes::ModeWrite, modes::ModeBack}) {
        SCOPED_TRACE(mode);
        w.m.ModeIndex = modes::ModeSen;
        modes::Row(mode).readCountMenu(w.m)->Click(2);  // "2次", chosen from the menu
        ASSERT_EQ(*modes::Row(mode).readCount(w.m), 2);
        EXPECT_TRUE(PlaysAfter([&] { EnterDictation(mode); }, 6000).empty());
        const auto plays = PlaysAfter([&] { w.m.reading.SenNextCommand_Click(); }, 8000);
        ASSERT_EQ(plays.size(), 2u);
        EXPECT_EQ(plays[0], 0) << "the new sentence plays at once";
        EXPECT_EQ(w.m.CurrentReadCount, 2);
    }
}

// Word fill-in reads its word on entry when "提示读音" is ticked; the sentence follows the
// word only with "读词后朗读句子" ticked, so that is the play about a second in.
TEST_P(ModeEntryPlays, FillInPlaysTheSentenceOnlyAfterItsWordAndOnlyWhenAskedTo) {
    w.m.form2.fillin.CurrentWordRead.SetChecked(true);
    for (const bool sentenceAfterWord : {true, false}) {
        SCOPED_TRACE(sentenceAfterWord ? "读词后朗读句子 ticked" : "unticked");
        w.m.form2.fillin.ReadWordSen.SetChecked(sentenceAfterWord);
        w.m.ModeIndex = modes::ModeSen;
        const auto plays = PlaysAfter([&] { w.m.modes.TabImage_Click(modes::ModeCurrentWord); }, 4000);
        ASSERT_EQ(plays.size(), sentenceAfterWord ? 1u : 0u);
        if (sentenceAfterWord) EXPECT_GE(plays[0], 500) << "after the word, not on entry";
        w.StopPlayback();
    }
    w.m.form2.fillin.CurrentWordRead.SetChecked(false);
    w.m.form2.fillin.ReadWordSen.SetChecked(true);
    w.m.ModeIndex = modes::ModeSen;
    EXPECT_TRUE(PlaysAfter([&] { w.m.modes.TabImage_Click(modes::ModeCurrentWord); }, 4000).empty())
        << "no word read, no sentence after it";
}

INSTANTIATE_TEST_SUITE_P(BothEngines, ModeEntryPlays, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Backup" : "Default"; });

}  // namespace mode_entry_plays_test
