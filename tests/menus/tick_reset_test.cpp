// The start-up tick reset: design ticks cleared, speeds on normal, the rest untouched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/loader_timers.h"
#include "audio/menu_entries.h"
#include "content/menu_entries.h"
#include "dictation/menu_entries.h"
#include "fillin/menu_entries.h"
#include "menu_window_fixture.h"
#include "menus/face.h"
#include "menus/shared_lists.h"
#include "practice/menu_entries.h"
#include "reading/mini_player_menu.h"
#include "reading/sentence_study_menu.h"

namespace menus {
namespace tick_reset_test {

using TickReset = MenuWindowTest;

// Runs ResetMenuTicks on a new main window and checks which menu ticks it clears, which it puts on
// normal speed and which it leaves alone. The reset loads the menu window itself, so the tests
// call it without loading anything first. Arrays that share a naming pattern are looked up by name
// through Array, the others through their members. The last test breaks one step to show the order
// in which the steps run.
const std::vector<std::string> kSpeedArrays = {"PlaySpeedSet",  "AllSpeedSet",   "OrderSpeedSet", "SenSpeedSet",
                                               "WriteSpeedSet", "ClickSpeedSet", "MiniSpeedSet",  "CurrentWordSpeedSet",
                                               "PenSpeedSet",   "BackSpeedSet",  "YlSpeedSet",    "RecordSpeedSet",
                                               "VideoSpeedSet"};

TEST_F(TickReset, LoadsTheWindowFirstSoTheGroupsAreStyled) {
    // Confirms that the fixture has not loaded the menus, so the loaded state below is the work of
    // the reset.
    EXPECT_FALSE(menus().IsLoaded());
    m().menus.ResetMenuTicks();
    EXPECT_TRUE(menus().IsLoaded());
    EXPECT_TRUE(menus().sentenceStudy.SenModeReadSet[0].RadioLook());
}

TEST_F(TickReset, ClearsTheDesignTicksOfEveryReadCountAndIntervalMenu) {
    m().menus.ResetMenuTicks();
    // The names are put together from a prefix: "Sen" gives SenModeReadSet and SenReadTimeSet. The
    // nine prefixes cover eighteen arrays; SenReadSet does not fit the pattern and is checked on
    // its own.
    for (std::string mode : {"Sen", "Write", "All", "Click", "Pen", "Order", "Back", "Mini", "Record"}) {
        EXPECT_EQ(menus().Array(mode + "ModeReadSet").TickCount(), 0) << mode;
        EXPECT_EQ(menus().Array(mode + "ReadTimeSet").TickCount(), 0) << mode;
    }
    EXPECT_EQ(menus().sentenceStudy.SenReadSet.TickCount(), 0);
    for (ui::Menu* hint :
         {&menus().fillin.CurrentWordChinese, &menus().fillin.CurrentWordFrist, &menus().fillin.CurrentWordEnglish,
          &menus().fillin.CurrentWordRead, &menus().fillin.CurrentWordPron})
        EXPECT_FALSE(hint->Checked()) << hint->Name();
}

TEST_F(TickReset, LeavesEverySpeedMenuOnNormalSpeed) {
    m().menus.ResetMenuTicks();
    for (const auto& name : kSpeedArrays) {
        EXPECT_TRUE(menus().Array(name)[0].Checked()) << name;
        // Item 1 is checked as well because a design tick may sit there, as it does in
        // AllSpeedSet, and ticking item 0 alone would leave two.
        EXPECT_FALSE(menus().Array(name)[1].Checked()) << name;
    }
    EXPECT_EQ(menus().PlaySpeed, kSpeedNormal);
}

TEST_F(TickReset, KeepsWhatStartUpSetsItemByItem) {
    m().menus.ResetMenuTicks();
    // The test ticks nothing itself, so a reset that swept over all menus would show up here as a
    // zero count or a missing index.
    EXPECT_EQ(menus().practice.RSW.TickCount(), 3);
    EXPECT_EQ(menus().dictation.WriteFraSet.TickCount(), 5);
    EXPECT_EQ(menus().dictation.BackTestSet.TickedIndex(), 1);
    EXPECT_EQ(menus().practice.WordPoint.TickedIndex(), 0);
    for (ui::Menu* toggle :
         {&menus().content.AutoNextLesson, &menus().fillin.ReadWordSen, &menus().dictation.WriteReadWord,
          &menus().dictation.BackReadWord, &menus().dictation.WordMode1, &menus().dictation.PenMode2})
        EXPECT_TRUE(toggle->Checked()) << toggle->Name();
}

TEST_F(TickReset, ThenASavedReadCountLeavesExactlyItsTick) {
    m().menus.ResetMenuTicks();
    // Start-up only adds ticks: a saved 3 ticks "3次"; a saved 4 matches no item.
    menus().sentenceStudy.SenModeReadSet[3].SetChecked(true);
    // The count is 1 only because the reset came first; a design tick left on another item would
    // make it 2.
    EXPECT_EQ(menus().sentenceStudy.SenModeReadSet.TickCount(), 1);
    EXPECT_EQ(menus().sentenceStudy.SenModeReadSet[3].Caption(), "3次");
    // Nothing was ticked in this group after the reset, which is how a saved count without a
    // matching item looks.
    EXPECT_EQ(menus().dictation.WriteModeReadSet.TickCount(), 0);
}

TEST_F(TickReset, RunsNoCommandAndTouchesNoVariable) {
    int before = m().loaderTimers.RecordWordTimer().Interval();
    auto mode = m().ModeIndex;
    menus().PlaySpeed = kSpeedNormal;
    int clicks = 0;
    // Counting handlers on one group whose tick is set to normal speed and one whose ticks are
    // cleared: changing a tick must not run the item's command.
    menus().audio.AllSpeedSet.Click = [&](int) { ++clicks; };
    menus().sentenceStudy.SenModeReadSet.Click = [&](int) { ++clicks; };
    m().menus.ResetMenuTicks();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(m().ModeIndex, mode);
    EXPECT_EQ(m().loaderTimers.RecordWordTimer().Interval(), before);
}

TEST_F(TickReset, AFailingStepEndsTheReset) {
    // With one of the fill-in hint items gone, the steps before it run and none after.
    menus().Destroy(menus().fillin.CurrentWordFrist);
    m().menus.ResetMenuTicks();
    EXPECT_EQ(menus().miniPlayer.MiniReadTimeSet.TickCount(), 0);
    EXPECT_FALSE(menus().fillin.CurrentWordChinese.Checked());  // the step before the missing one
    EXPECT_TRUE(menus().fillin.CurrentWordRead.Checked());      // after it: untouched
    // The speeds come later, so the design tick is still on item 1 here and normal speed is not
    // yet ticked below.
    EXPECT_TRUE(menus().audio.AllSpeedSet[1].Checked());
    EXPECT_FALSE(menus().fillin.RecordSpeedSet[0].Checked());
}

}  // namespace tick_reset_test
}  // namespace menus
