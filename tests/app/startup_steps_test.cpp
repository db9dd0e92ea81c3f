// The start-up as a whole: its steps in order, the DPI factor, and the two one-shot timers
// it leaves behind.
#include <gtest/gtest.h>

#include <vector>

#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/face.h"
#include "menus/form2.h"
#include "support/program_fixture.h"

namespace app_test {
namespace startup_steps_test {

using testing_support::ProgramFixture;

// Counts the ticks of a timer while keeping what the tick does.
int* CountTicks(ui::Timer& timer) {
    auto count = std::make_shared<int>(0);
    timer.Tick = [count, tick = std::move(timer.Tick)] {
        ++*count;
        if (tick) tick();
    };
    static std::vector<std::shared_ptr<int>> keep;
    keep.push_back(count);
    return count.get();
}

// What each step finds done by the steps before it.
TEST(StartUpSteps, RunInOrderEachOnTheWorkOfThoseBefore) {
    ProgramFixture fx;
    fx.WriteDocument("\\SETTING\\lib.dll", "$hello[hə'ləʊ]你好");
    fx.env.services.dpi = 120;
    app::MainForm& m = fx.Form();
    std::vector<int> steps;
    m.OnStartUpStep = [&](int step) {
        steps.push_back(step);
        switch (step) {
            case 4: EXPECT_EQ(m.DPI, 0) << "the screen is read in step 4"; break;
            case 5: EXPECT_FLOAT_EQ(m.DpiRatio, 0.8f); break;
            case 10: EXPECT_TRUE(m.dictionary.WordData.Contains("hello")); break;
            case 12: EXPECT_FALSE(m.form2.IsLoaded()); break;
            case 13: EXPECT_TRUE(m.form2.IsLoaded()) << "the menu window comes up in step 12"; break;
            case 16: EXPECT_TRUE(m.SettingsFieldsRead[0].empty()); break;
            case 17: EXPECT_EQ(m.SettingsFieldsRead[0], "2") << "the settings are located in step 16"; break;
            case 26: EXPECT_FALSE(m.loaderTimers.SetFocusTimer.Enabled()); break;
            case 27: EXPECT_TRUE(m.loaderTimers.SetFocusTimer.Enabled()); break;
            case 28: EXPECT_EQ(m.course.TreeView1.NodeCount(), 0); break;
            case 29:
                EXPECT_GT(m.AllSenCount, 0) << "the first lesson is open after step 28";
                EXPECT_FALSE(m.windowFrame.WinTimer.Enabled());
                break;
            case 30: EXPECT_TRUE(m.windowFrame.WinTimer.Enabled()); break;
            default: break;
        }
    };
    m.Load();
    std::vector<int> expected;
    for (int i = 1; i <= 38; ++i) expected.push_back(i);
    EXPECT_EQ(steps, expected);
}

TEST(StartUpSteps, DpiFactorIsNinetySixOverTheScreenDpiInSinglePrecision) {
    const struct {
        int dpi;
        double ratio;
    } cases[] = {{96, 1},
                 {120, 0.800000011920929},
                 {144, 0.666666686534882},
                 {192, 0.5},
                 {0, 1}};  // no DPI to read keeps the designed sizes
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        ProgramFixture fx;
        fx.env.services.dpi = c.dpi;
        app::MainForm& m = fx.Form();
        m.Load();
        EXPECT_EQ(m.DPI, c.dpi);
        EXPECT_NEAR(double(m.DpiRatio), c.ratio, 1e-15);
    }
}

TEST(StartUpSteps, DeferredStepAndFocusTimerTickOnceAfterStartUp) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    const int* deferred = CountTicks(m.windowFrame.WinTimer);
    const int* focus = CountTicks(m.loaderTimers.SetFocusTimer);
    m.Load();
    EXPECT_EQ(*deferred, 0) << "nothing ticks before start-up has returned";
    EXPECT_EQ(*focus, 0);
    fx.env.Advance(10);
    EXPECT_EQ(*deferred, 1);
    EXPECT_EQ(*focus, 0);
    fx.env.Advance(490);
    EXPECT_EQ(*focus, 1);
    fx.env.Advance(5000);
    EXPECT_EQ(*deferred, 1);
    EXPECT_EQ(*focus, 1);
}

// A box shown during start-up (here: a folder without courses) waits while timers tick:
// the focus timer, on since step 26, ticks into the unfinished start and does no harm (step
// 34 switches it on once more), and the deferred step still ticks once, after start-up.
TEST(StartUpSteps, TimersTickingWhileAStartUpBoxWaitsCopeWithTheUnfinishedStart) {
    ProgramFixture fx("");
    fx.env.services.boxOpenMs = 2000;
    app::MainForm& m = fx.Form();
    const int* deferred = CountTicks(m.windowFrame.WinTimer);
    const int* focus = CountTicks(m.loaderTimers.SetFocusTimer);
    m.Load();
    EXPECT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_EQ(*focus, 1) << "ticked while the box waited";
    EXPECT_EQ(*deferred, 0);
    fx.env.Advance(1000);
    EXPECT_EQ(*deferred, 1);
    EXPECT_EQ(*focus, 2) << "step 34 switched it on again after the box";
}

}  // namespace startup_steps_test
}  // namespace app_test
