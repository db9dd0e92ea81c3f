// Every mode's repeat interval and menu tick for the sentence shown.
#include <gtest/gtest.h>

#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "audio/engine_controls.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "presenter/lesson_on_screen.h"
#include "reading/mini_player_menu.h"
#include "reading/sentence_study_menu.h"

namespace presenter_test {
namespace repeat_intervals_test {

// Mode numbers whose table rows supply an interval code, an interval menu and a repeat timer. The
// helpers and loops below dereference all three, so a mode without them must not be added here.
constexpr int kRepeatModes[] = {12, 6, 11, 10, 4, 8, 2, 1, 7};

// One interval setting: the stored code, the index of the menu item it ticks, and the timer
// interval it gives. Codes up to 60000 are the pause in milliseconds; those from 70000 on stand
// for 0.5, 1, 1.5, 2 and 3 times the sentence length, so 90000 gives 1.5 * 4000 = 6000.
struct CodeCase {
    int code, item, pauseMs;
};
// A sentence of 4 s: the length-based codes give 0.5 to 3 times 4000 ms.
constexpr CodeCase kFourSeconds[] = {
    {10, 0, 10},       {1000, 1, 1000},   {2000, 2, 2000},    {3000, 3, 3000},     {5000, 4, 5000},
    {10000, 5, 10000}, {20000, 6, 20000}, {30000, 7, 30000},  {60000, 8, 60000},   {70000, 9, 2000},
    {80000, 10, 4000}, {90000, 11, 6000}, {100000, 12, 8000}, {110000, 13, 12000},
};

// Writes through the pointer each table row returns for this window, so the modes are set without
// naming their separate fields.
void SetAllCodes(app::MainForm& m, double code) {
    for (int mode : kRepeatModes) *modes::Row(mode).intervalCode(m) = code;
}

// The sentence runs from 1 s to 5 s, so ReadInterval must be 4000 ms whichever engine is selected.
// One window serves all the combinations, which also shows that a new code replaces the interval
// and tick of the one before.
TEST(RepeatIntervals, EveryModeUnderEveryCodeOnBothEngines) {
    LessonOnScreen lesson({Record(Field({Word("Hi")}), "嗨", "1", "5")});
    app::MainForm& m = lesson.m;
    for (bool backup : {false, true}) {
        m.engine.Option3.SetValue(backup);
        for (const auto& c : kFourSeconds) {
            SCOPED_TRACE(::testing::Message() << "code " << c.code << (backup ? " backup" : " default"));
            SetAllCodes(m, c.code);
            // Clears the ticks first, so that a tick found after Show was put there by Show.
            for (int mode : kRepeatModes) modes::Row(mode).intervalMenu(m)->TickOnly(-1);
            lesson.Show(1);
            EXPECT_DOUBLE_EQ(m.ReadInterval, 4000);
            for (int mode : kRepeatModes) {
                EXPECT_EQ(modes::Row(mode).repeatTimer(m)->Interval(), c.pauseMs) << "mode " << mode;
                EXPECT_TRUE((*modes::Row(mode).intervalMenu(m))[c.item].Checked()) << "mode " << mode;
                // Showing a sentence never starts a repeat timer.
                EXPECT_FALSE(modes::Row(mode).repeatTimer(m)->Enabled()) << "mode " << mode;
            }
        }
    }
}

// The length is capped at 20000 ms before it is multiplied: 0 to 25 s with code 110000 gives 3 *
// 20000 = 60000, not 75000. Halves round to the even number: 2345 * 0.5 = 1172.5 becomes 1172, and
// 2345 * 1.5 = 3517.5 becomes 3518. A fixed code such as 3000 holds even for a sentence of length
// 0.
TEST(RepeatIntervals, SentenceLengthRoundingAndCap) {
    struct Case {
        const char *start, *end;
        int code, pauseMs;
        double readInterval;
    } cases[] = {
        {"2.35", "5.1", 70000, 1375, 2750}, {"2.35", "5.1", 90000, 4125, 2750}, {"2.35", "5.1", 110000, 8250, 2750},
        {"0", "25", 110000, 60000, 20000},  {"0", "25", 70000, 10000, 20000},   {"0", "2.345", 70000, 1172, 2345},
        {"0", "2.345", 90000, 3518, 2345},  {"0", "0", 3000, 3000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << "-" << c.end << " code " << c.code);
        LessonOnScreen lesson({Record(Field({Word("Hi")}), "嗨", c.start, c.end)});
        SetAllCodes(lesson.m, c.code);
        app::MainForm& m = lesson.Show(1);
        EXPECT_DOUBLE_EQ(m.ReadInterval, c.readInterval);
        EXPECT_EQ(m.audioTimers.Timer3.Interval(), c.pauseMs);
        EXPECT_EQ(m.loaderTimers.RecordSenTimer().Interval(), c.pauseMs);
    }
}

// Code 0 matches no menu item. The timer must keep its planted 777 and the cleared menu must stay
// without a tick, so neither falls back to a default.
TEST(RepeatIntervals, UnknownCodeLeavesTimerAndMenu) {
    LessonOnScreen lesson({Record(Field({Word("Hi")}), "嗨", "1", "5")});
    app::MainForm& m = lesson.m;
    m.audioTimers.Timer12.SetInterval(777);
    m.modes.Timer12Interval = 0;
    m.form2.miniPlayer.MiniReadTimeSet.TickOnly(-1);
    lesson.Show(1);
    EXPECT_EQ(m.audioTimers.Timer12.Interval(), 777);
    EXPECT_EQ(m.form2.miniPlayer.MiniReadTimeSet.TickCount(), 0);
}

// From 5 s back to 1 s the length is -4000 ms, and code 80000 would pass it on as the pause.
// ReadInterval keeps the negative value and the menu item is still ticked, but the timer gets at
// least 10 ms.
TEST(RepeatIntervals, UntimedSentenceNeverGivesAZeroPause) {
    LessonOnScreen lesson({Record(Field({Word("Hi")}), "嗨", "5", "1")});  // end before start
    SetAllCodes(lesson.m, 80000);
    app::MainForm& m = lesson.Show(1);
    EXPECT_DOUBLE_EQ(m.ReadInterval, -4000);
    EXPECT_TRUE(m.form2.sentenceStudy.SenReadTimeSet[10].Checked());
    EXPECT_GE(m.audioTimers.Timer3.Interval(), 10);
}

}  // namespace repeat_intervals_test
}  // namespace presenter_test
