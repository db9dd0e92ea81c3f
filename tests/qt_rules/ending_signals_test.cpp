// The signals that ask the program to end, caught in a child process each time: each is
// noted for the loop however often it comes, a repeated one bounds the wait for the exit and
// a single one never does, and the bound ends the program by the signal that came.
#include "main/ending_signals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include <unistd.h>

#include "support/child_steps.h"

namespace qt_test {
namespace ending_signals_test {

using testing_support::ChildSteps;
using testing_support::RunChildSteps;

// The seconds left of an alarm armed in this process (it is disarmed and armed again).
unsigned AlarmLeft() {
    const unsigned left = ::alarm(0);
    if (left > 0) ::alarm(left);
    return left;
}

TEST(EndingSignals, EachSignalIsNotedForTheLoopHoweverOftenItComes) {
    struct Case {
        const char* name;
        int first, second;
    };
    for (const Case c : {Case{"SIGTERM twice", SIGTERM, SIGTERM}, Case{"SIGHUP then SIGINT", SIGHUP, SIGINT},
                         Case{"SIGINT then SIGTERM", SIGINT, SIGTERM}}) {
        SCOPED_TRACE(c.name);
        const auto run = RunChildSteps([&](ChildSteps& child) {
            program::EndingSignals signals(60);
            if (signals.Take() != 0) child.Problem("a signal was noted before any came");
            ::raise(c.first);
            if (AlarmLeft() != 0) child.Problem("a single signal bounds the wait");
            if (signals.Take() != c.first) child.Problem("the first signal was not noted");
            child.Reached("the first signal");
            ::raise(c.second);
            if (signals.Take() != c.second) child.Problem("the repeated signal was not noted");
            if (AlarmLeft() == 0) child.Problem("a repeated signal leaves the wait unbounded");
            ::alarm(0);
        });
        for (const auto& p : run.problems) ADD_FAILURE() << p;
        EXPECT_TRUE(run.finished) << run.Why();
    }
}

TEST(EndingSignals, ARepeatedSignalEndsTheProgramByItselfOnceItsBoundHasPassed) {
    const auto sent = std::chrono::steady_clock::now();
    const auto run = RunChildSteps(
        [&](ChildSteps& child) {
            program::EndingSignals signals(1);
            ::raise(SIGINT);
            ::raise(SIGHUP);
            child.Reached("signalled twice");
            // An exit that never ends.
            for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        },
        {.stepDeadline = std::chrono::seconds(30)});
    const auto took = std::chrono::steady_clock::now() - sent;
    for (const auto& p : run.problems) ADD_FAILURE() << p;
    ASSERT_EQ(run.reached.size(), 1u) << run.Why();
    EXPECT_FALSE(run.timedOut) << run.Why();
    EXPECT_EQ(run.why, "the child died of signal " + std::to_string(SIGHUP));
    EXPECT_GE(took, std::chrono::milliseconds(900)) << "not before the bound";
}

TEST(EndingSignals, TheFormerHandlersComeBackWhenTheyEnd) {
    const auto run = RunChildSteps([&](ChildSteps& child) {
        { program::EndingSignals signals; }
        for (const int s : {SIGTERM, SIGHUP, SIGINT}) {
            struct sigaction now = {};
            ::sigaction(s, nullptr, &now);
            if (now.sa_handler != SIG_DFL) child.Problem("signal " + std::to_string(s) + " is still caught");
        }
    });
    for (const auto& p : run.problems) ADD_FAILURE() << p;
    EXPECT_TRUE(run.finished) << run.Why();
}

}  // namespace ending_signals_test
}  // namespace qt_test
