/*
 * Checks when timers and posted work run, using a virtual clock that moves only when a test
 * advances it. Advance goes from one due time to the next and sets the clock to each before
 * running its handlers, so a handler that logs the time shows when its tick was due, not where the
 * advance ends. Setting an interval, or switching a timer off and on, starts a new count from the
 * current time. The bare EventLoop tests use their own clock, one of them a clock the loop cannot
 * move.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace event_loop_test {

using uitest::Log;
using uitest::SampleForm;

struct TimerTest : ::testing::Test {
    ui::HeadlessEnvironment env;
    SampleForm f{env};
    Log log;
    // The name is copied into the handler because the parameter is gone by the time of the tick;
    // the clock is read only when the handler runs.
    std::function<void()> Stamp(std::string name) {
        return [this, name] { log.Add(name + "@" + std::to_string(env.NowMs())); };
    }
};

TEST_F(TimerTest, RepeatingTimerTicksEveryIntervalAtItsDueTime) {
    f.Timer1.Tick = Stamp("t");
    f.Timer1.SetInterval(30);
    // The next tick would be at 120, so the clock stops at 100 with three ticks done.
    env.Advance(100);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"t@30", "t@60", "t@90"}));
    EXPECT_EQ(env.NowMs(), 100);
}

TEST_F(TimerTest, IntervalZeroOrDisabledNeverTicks) {
    f.Timer1.Tick = Stamp("t");
    env.Advance(1000);  // Interval 0
    f.Timer1.SetInterval(10);
    f.Timer1.SetEnabled(false);
    env.Advance(1000);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_THROW(f.Timer1.SetInterval(-1), ui::Error);
    // 65535 is the largest interval; a refused value leaves the previous 10 in place.
    EXPECT_THROW(f.Timer1.SetInterval(65536), ui::Error);
    EXPECT_EQ(f.Timer1.Interval(), 10);
}

TEST_F(TimerTest, OneShotTimerSwitchesItselfOff) {
    f.Timer1.SetInterval(500);
    f.Timer1.Tick = [&] {
        // Takes effect from inside the tick: the remaining 2500 ms bring no second one.
        f.Timer1.SetEnabled(false);
        log.Add("once@" + std::to_string(env.NowMs()));
    };
    env.Advance(3000);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"once@500"}));
}

TEST_F(TimerTest, TimerReenabledInItsOwnHandlerCountsFromNow) {
    // Switching off and on in the handler restarts the count, so the interval set
    // in the handler decides the next tick.
    f.Timer1.SetInterval(100);
    f.Timer1.Tick = [&] {
        log.Add("t@" + std::to_string(env.NowMs()));
        f.Timer1.SetEnabled(false);
        f.Timer1.SetInterval(f.Timer1.Interval() + 100);
        f.Timer1.SetEnabled(true);
    };
    env.Advance(1000);
    // The intervals grow by 100 each time: 100, then 200, 300 and 400 from the previous tick. The
    // tick at 1000 shows that the end of an advance is included.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"t@100", "t@300", "t@600", "t@1000"}));
}

TEST_F(TimerTest, TimerEnabledInsideAnotherHandlerStartsFromThatMoment) {
    // Off before it gets its interval, so its count cannot start until the other handler enables
    // it at 70; 70 + 50 = 120.
    f.Timer2.SetEnabled(false);
    f.Timer2.SetInterval(50);
    f.Timer2.Tick = [&] {
        log.Add("t2@" + std::to_string(env.NowMs()));
        f.Timer2.SetEnabled(false);
    };
    f.Timer1.SetInterval(70);
    f.Timer1.Tick = [&] {
        log.Add("t1@" + std::to_string(env.NowMs()));
        f.Timer1.SetEnabled(false);
        f.Timer2.SetEnabled(true);
    };
    env.Advance(500);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"t1@70", "t2@120"}));
}

TEST_F(TimerTest, TimersDueAtTheSameTimeFireInAStableOrder) {
    // Handlers are assigned b first, yet a ticks first: the order of assignment does not decide.
    f.Timer2.Tick = Stamp("b");
    f.Timer1.Tick = Stamp("a");
    f.Timer1.SetInterval(100);  // scheduled first
    f.Timer2.SetInterval(100);
    env.Advance(300);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a@100", "b@100", "a@200", "b@200", "a@300", "b@300"}));
}

TEST_F(TimerTest, AssigningIntervalRestartsTheCount) {
    f.Timer1.Tick = Stamp("t");
    f.Timer1.SetInterval(100);
    env.Advance(90);
    f.Timer1.SetInterval(100);  // same value, still a restart
    env.Advance(90);
    EXPECT_TRUE(log.lines.empty());
    // The second assignment came at 90, so the tick is due at 190 and the clock stood at 180 until
    // now.
    env.Advance(10);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"t@190"}));
}

TEST_F(TimerTest, RestartCountsAFullIntervalFromNowWhetherRunningOrStopped) {
    f.Timer1.Tick = Stamp("t");
    f.Timer1.SetInterval(100);
    env.Advance(90);
    f.Timer1.Restart();  // running: the tick due at 100 moves to 190
    env.Advance(90);
    EXPECT_TRUE(log.lines.empty());
    // Reaches 190 and the first tick. The Restart after Stop then counts from 190, which gives
    // 290.
    env.Advance(10);
    f.Timer1.Stop();
    f.Timer1.Restart();  // stopped: starts it
    EXPECT_TRUE(f.Timer1.IsRunning());
    env.Advance(100);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"t@190", "t@290"}));
}

TEST_F(TimerTest, TimerDestroyedWhilePendingNeverFires) {
    ui::ControlArray<ui::Timer> timers{f, "Timers"};
    timers.Tick = [&](int i) { log.Add("tick " + std::to_string(i)); };
    timers[0].SetInterval(10);
    timers[0].SetEnabled(false);
    auto& t1 = timers.Load(1);  // copies Interval; Enabled false
    EXPECT_FALSE(t1.IsRunning());
    t1.SetEnabled(true);
    env.Advance(10);
    // The next tick was pending for 20. The reference t1 is invalid from here on.
    timers.Unload(1);
    env.Advance(100);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"tick 1"}));
}

TEST_F(TimerTest, LoadedTimerOfARunningTemplateRuns) {
    ui::ControlArray<ui::Timer> timers{f, "Timers"};
    timers.Tick = [&](int i) { log.Add(std::to_string(i) + "@" + std::to_string(env.NowMs())); };
    timers[0].SetInterval(40);
    env.Advance(10);
    timers.Load(1);
    env.Advance(40);
    // Element 1 was loaded at 10 and counts its own full 40 ms, so it ticks at 50 and not together
    // with the template.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"0@40", "1@50"}));
}

TEST_F(TimerTest, UnloadedFormsTimersDoNotTickUntilLoadedAgain) {
    f.Timer1.Tick = Stamp("t");
    f.Timer1.SetInterval(100);
    f.Show();
    env.Advance(100);
    ASSERT_TRUE(f.Unload());
    env.Advance(300);
    // Loaded again at 400, the timer starts a fresh count and ticks at 500; the 300 ms spent
    // unloaded are not made up.
    f.Load();
    env.Advance(100);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"t@100", "t@500"}));
}

TEST(EventLoop, PostedWorkRunsAfterTheCurrentStepInOrder) {
    base::ManualClock clock;
    ui::EventLoop loop(clock);
    std::vector<int> order;
    loop.Post([&] {
        order.push_back(1);
        // Posted while the queue is being worked through, so it goes behind 2, and the same
        // DoEvents call still runs it.
        loop.Post([&] { order.push_back(3); });
    });
    loop.Post([&] { order.push_back(2); });
    // Post only queues; nothing has run yet.
    EXPECT_EQ(order.size(), 0u);
    loop.DoEvents();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(EventLoop, PostAtRunsAtItsTimeAmongTimers) {
    base::ManualClock clock;
    ui::EventLoop loop(clock);
    std::vector<std::string> seen;
    // Posted in reverse order of time: the due time decides which runs first, as NextDueMs shows.
    loop.PostAt(250, [&] { seen.push_back("late@" + std::to_string(clock.NowMs())); });
    loop.PostAt(100, [&] { seen.push_back("early@" + std::to_string(clock.NowMs())); });
    EXPECT_EQ(loop.NextDueMs(), 100);
    loop.Advance(200);
    EXPECT_EQ(seen, (std::vector<std::string>{"early@100"}));
    loop.Advance(50);
    EXPECT_EQ(seen.back(), "late@250");
    EXPECT_EQ(loop.PendingCount(), 0u);
    // With nothing pending there is no due time at all, rather than a zero.
    EXPECT_EQ(loop.NextDueMs(), std::nullopt);
}

TEST(EventLoop, RealClockRunsWhatIsDueAndDoesNotCatchUpMissedTicks) {
    // A base::Clock the loop cannot move: as under the real window system.
    struct StepClock : base::Clock {
        std::int64_t now = 0;
        std::int64_t NowMs() const override { return now; }
    } clock;
    ui::EventLoop loop(clock);
    EXPECT_FALSE(loop.IsVirtual());
    EXPECT_THROW(loop.Advance(10), ui::Error);
    int ran = 0;
    loop.PostAt(5, [&] { ++ran; });
    // RunDue returns how many pieces of work it ran: none at 0, one once the clock reads 5.
    EXPECT_EQ(loop.RunDue(), 0);
    clock.now = 5;
    EXPECT_EQ(loop.RunDue(), 1);
    EXPECT_EQ(ran, 1);
}

TEST_F(TimerTest, DoEventsInsideAHandlerRunsPostedWorkButNotFutureTicks) {
    f.Timer1.SetInterval(10);
    f.Timer1.Tick = [&] {
        f.Timer1.SetEnabled(false);
        env.loop.Post([&] { log.Add("posted@" + std::to_string(env.NowMs())); });
        // Runs the posted work nested in the tick, before the next line is logged. It does not
        // move the clock, hence the stamp of 10.
        env.loop.DoEvents();
        log.Add("after DoEvents");
    };
    env.Advance(10);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"posted@10", "after DoEvents"}));
}

}  // namespace event_loop_test
