#pragma once
// The tavrilo executable on a fresh demo copy and an X server of its own, for the tests that
// end it from outside: what the settings file keeps, and whether the program has come to rest.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/settings_file.h"
#include "base/document.h"
#include "program_process.h"
#include "support/xvfb_server.h"
#include "x_tools.h"

namespace qt_test {

// The sentence the settings file keeps (its field 1); none without a settings file.
inline std::optional<std::string> SavedSentence(const std::filesystem::path& folder, const char* name = "SetFile.dat") {
    const auto settings = base::ReadDocumentText(folder / "SETTING" / name);
    if (!settings || std::count(settings->begin(), settings->end(), '/') != app::settings::kFieldCount)
        return std::nullopt;
    return app::settings::FieldsOrFallback(*settings, "")[1];
}

// The processor time the process has used so far, in clock ticks; -1 once it is gone.
inline long long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat)) return -1;
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long long ticks = 0;
    for (int k = 3; k <= 15 && fields >> field; ++k)
        if (k >= 14) ticks += std::stoll(field);  // utime and stime
    return ticks;
}

// How many times the process's threads have been switched out so far (each wake-up ends in
// one); -1 once it is gone. Counted exactly, unlike processor time, which is sampled per tick.
inline long long ContextSwitches(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    long long switches = 0;
    bool any = false;
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        std::ifstream in(task.path() / "status");
        for (std::string line; std::getline(in, line);)
            if (line.find("ctxt_switches:") != std::string::npos) {
                switches += std::stoll(line.substr(line.find(':') + 1));
                any = true;
            }
    }
    return any ? switches : -1;
}

// Whether the process has handled what it was sent and come to rest: over half a second it
// used no processor time and its threads hardly woke. A sentence playing wakes them hundreds
// of times a second (the player, and the watcher of the sentence's end every 10 ms) while
// using less processor time than a tick; at rest only a few clocks wake them.
inline bool Idle(pid_t pid, std::chrono::milliseconds deadline = std::chrono::seconds(30)) {
    constexpr int kQuietSamples = 25;       // of 20 ms each
    constexpr long long kRestWakeUps = 25;  // over those; a play makes ten times as many
    long long lastTicks = CpuTicks(pid), windowStart = ContextSwitches(pid);
    int quiet = 0;
    return WaitFor(
        [&] {
            const long long ticks = CpuTicks(pid), switches = ContextSwitches(pid);
            if (ticks != lastTicks || switches < 0 || switches - windowStart >= kRestWakeUps)
                quiet = 0, windowStart = switches;
            else ++quiet;
            lastTicks = ticks;
            return quiet >= kQuietSamples;
        },
        deadline);
}

// The program on a fresh demo copy and an X server of its own; `prepare` changes the copy
// before the program starts on it.
struct OwnRun {
    explicit OwnRun(const std::function<void(const std::filesystem::path&)>& prepare = {},
                    const ProgramProcess::Options& options = {}) {
        if (!server.Start()) return;
        x.emplace(server.Display().c_str());
        if (prepare) prepare(demo.Root());
        program.emplace(demo.Root(), server.Display(), options);
    }
    bool Ok() { return x && x->Ok(); }

    // Waits for the main window and for the program to come to rest; the window.
    xcb_window_t WindowAtRest() {
        std::optional<xcb_window_t> window;
        EXPECT_TRUE(WaitFor([&] { return (window = x->WindowOf(program->Pid())) && x->PlaceOf(*window).width > 600; },
                            std::chrono::seconds(60)))
            << "the program never showed its window";
        EXPECT_TRUE(Idle(program->Pid(), std::chrono::seconds(60))) << "the program never came to rest";
        return window.value_or(XCB_WINDOW_NONE);
    }

    // Sends the window a key (xdotool's name for it) that changes what the window shows,
    // handled before this returns: the window has drawn something new and come to rest. (Rest
    // alone says nothing on a loaded machine: a program not yet given the key is at rest too.)
    void Key(xcb_window_t window, const std::string& key) {
        const std::string before = x->Picture(window);
        ASSERT_FALSE(before.empty()) << "no picture of the window";
        ASSERT_TRUE(
            Tool({"env", "DISPLAY=" + server.Display(), "xdotool", "key", "--window", std::to_string(window), key}));
        ASSERT_TRUE(WaitFor([&] { return x->Picture(window) != before; }, std::chrono::seconds(60)))
            << "the window never showed the key " << key;
        ASSERT_TRUE(Idle(program->Pid())) << "the program never came to rest after the key " << key;
    }

    // Waits for the main window and takes one sentence step (PageDown), handled before this
    // returns.
    void StepOneSentence() {
        const xcb_window_t window = WindowAtRest();
        ASSERT_NE(window, XCB_WINDOW_NONE);
        ASSERT_EQ(SavedSentence(demo.Root()), std::nullopt) << "a fresh copy has no settings yet";
        Key(window, "Next");
    }

    support::XvfbServer server;
    DemoCopy demo{"tavrilo-ends"};
    std::optional<XClient> x;
    std::optional<ProgramProcess> program;
};

// A test of the executable on the demo folder; skipped in a build without it.
class OwnRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(DemoFolder() / "Book")) GTEST_SKIP() << "no demo folder in this build";
    }
};

}  // namespace qt_test
