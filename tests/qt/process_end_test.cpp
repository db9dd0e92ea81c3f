// How the tests end the servers and desktop programs they started: a process that ends at its
// signal is waited for, one that took the signal and went on waiting (as Xvfb can, when the
// signal comes just as it goes to wait for its clients) ends at the signal sent again, and one
// that never ends is killed, so that no test waits out CTest's timeout at its end.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ostream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "support/process_end.h"

namespace qt_test {
namespace process_end_test {

enum class Child {
    EndsAtTheSignal,
    MissesTheFirstSignal,  // ends at the second only
    IgnoresTheSignal,
};

volatile sig_atomic_t g_signalsTaken = 0;

void TakeSignal(int) {
    g_signalsTaken = g_signalsTaken + 1;
    if (g_signalsTaken >= 2) _exit(0);
}

// A child that behaves as `kind` at SIGTERM, once it is ready for it.
pid_t StartChild(Child kind) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        if (kind == Child::MissesTheFirstSignal) signal(SIGTERM, TakeSignal);
        if (kind == Child::IgnoresTheSignal) signal(SIGTERM, SIG_IGN);
        const char byte = 1;
        (void)!write(ready[1], &byte, 1);
        for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    (void)!read(ready[0], &byte, 1);
    close(ready[0]);
    return pid;
}

struct Case {
    const char* name;
    Child child;
    bool resend;
    bool endsBeforeTheKill;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EndWithin5s : public ::testing::TestWithParam<Case> {};

TEST_P(EndWithin5s, WaitsForAProcessThatEndsAndKillsOneThatDoesNot) {
    const Case& c = GetParam();
    const pid_t pid = StartChild(c.child);
    ASSERT_GT(pid, 0);
    const auto since = std::chrono::steady_clock::now();
    EXPECT_EQ(support::EndWithin5s(pid, pid, SIGTERM, c.resend), c.endsBeforeTheKill);
    const auto took = std::chrono::steady_clock::now() - since;
    // Gone and reaped either way, and never much past the kill.
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1);
    EXPECT_LT(took, std::chrono::seconds(30));
}

const Case kCases[] = {
    {"ends_at_the_signal", Child::EndsAtTheSignal, false, true},
    {"misses_the_first_signal_sent_again", Child::MissesTheFirstSignal, true, true},
    {"misses_the_first_signal_sent_once", Child::MissesTheFirstSignal, false, false},
    {"ignores_the_signal_sent_again", Child::IgnoresTheSignal, true, false},
};

INSTANTIATE_TEST_SUITE_P(Processes, EndWithin5s, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace process_end_test
}  // namespace qt_test
