// One copy of the program per program folder, on the real executable under openbox: a second
// start on a folder a running copy holds shows one message, ends with its own exit code and
// changes nothing in the folder, and the running copy's window stays where it stood, or comes
// back from the taskbar; a start on another folder runs as before, and so does one after the
// running copy was killed.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "main/folder_claim.h"
#include "platform/raise_channel.h"
#include "program_process.h"
#include "qt_test_app.h"
#include "support/folder_snapshot.h"
#include "support/window_manager.h"

namespace qt_test {
namespace one_copy_screen_test {

namespace fs = std::filesystem;

// The main window is wide; the message box that a refused start shows is not.
constexpr int kMainWindowWidth = 600;

class OneCopyPerFolder : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(DemoFolder() / "Book")) GTEST_SKIP() << "no demo folder in this build";
        App();  // the X server of the test run
        // A display of the test's own has no window manager yet; one already managed keeps its own.
        windowManager.Start(std::getenv("DISPLAY"));
        x.emplace();
        ASSERT_TRUE(x->Ok()) << "no X server";
    }

    // The process's largest window once it is shown, or none by the deadline.
    xcb_window_t WindowOf(ProgramProcess& program, int minimumWidth = 0) {
        std::optional<xcb_window_t> window;
        WaitFor([&] {
            window = x->WindowOf(program.Pid());
            return window && x->PlaceOf(*window).width >= minimumWidth;
        });
        return window.value_or(XCB_WINDOW_NONE);
    }
    xcb_window_t MainWindowOf(ProgramProcess& program) { return WindowOf(program, kMainWindowWidth); }

    // A start on `folder` that must be refused: its box is shown, titled as the program's
    // notices are, and closed as the learner closes it; then it ends with the refusal's code.
    void ExpectRefusedStart(const fs::path& folder) {
        ProgramProcess second(folder);
        const xcb_window_t box = WindowOf(second);
        ASSERT_NE(box, XCB_WINDOW_NONE) << "the second start showed no message";
        EXPECT_LT(x->PlaceOf(box).width, kMainWindowWidth) << "it shows a box, not a main window";
        EXPECT_EQ(x->Title(box), "提示");
        EXPECT_TRUE(second.Running()) << "the box waits for the learner";
        x->Close(box);
        int status = 0;
        ASSERT_TRUE(second.Ended(status)) << "the second start did not end";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == program::kFolderInUseExitCode) << status;
    }

    // Minimises `window` as the learner does. A window still settling into its first place
    // may be shown again once: the minimise is asked again until it holds.
    bool Minimised(xcb_window_t window) {
        auto asked = std::chrono::steady_clock::time_point{};
        return WaitFor([&] {
            if (x->Iconic(window)) return true;
            if (std::chrono::steady_clock::now() - asked > std::chrono::milliseconds(500)) {
                x->Minimise(window);
                asked = std::chrono::steady_clock::now();
            }
            return false;
        });
    }

    // Where the window manager lets it, the window is back from the taskbar and active.
    void ExpectBroughtBack(xcb_window_t window) {
        EXPECT_TRUE(WaitFor([&] { return !x->Iconic(window) && x->PlaceOf(window).viewable; }))
            << "the first window stayed on the taskbar";
        EXPECT_TRUE(WaitFor([&] { return x->ActiveWindow() == window; })) << "the first window is not the active one";
    }

    support::WindowManager windowManager;
    std::optional<XClient> x;
};

// A connection to the abstract socket `channel` that sends nothing; -1 when none could be had.
int ConnectSilently(const std::string& channel) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, channel.data(), channel.size());
    const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + channel.size());
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0) return fd;
    ::close(fd);
    return -1;
}

TEST_F(OneCopyPerFolder, ASecondStartIsToldAndEndsWithoutTouchingTheFolderOrTheFirstWindow) {
    DemoCopy demo("tavrilo-one-copy");
    ProgramProcess first(demo.Root());
    const xcb_window_t window = MainWindowOf(first);
    ASSERT_NE(window, XCB_WINDOW_NONE) << "the first copy never showed its window";
    // The first copy writes what it writes at start before its window is placed for good.
    ASSERT_TRUE(WaitFor([&] { return x->PlaceOf(window).viewable; }));
    const XClient::Place place = x->PlaceOf(window);
    const auto files = testing_support::FolderSnapshot(demo.Root());
    ExpectRefusedStart(demo.Root());
    EXPECT_TRUE(first.Running()) << "the first copy runs on";
    EXPECT_EQ(x->PlaceOf(window), place) << "the first window stays where it stood, shown";
    EXPECT_FALSE(x->Iconic(window));
    EXPECT_EQ(testing_support::FolderSnapshot(demo.Root()), files)
        << "the refused start wrote, added or removed a file of the folder";
}

// Where the window manager lets it, the running copy's window comes back to the front.
TEST_F(OneCopyPerFolder, ASecondStartBringsTheMinimisedFirstWindowBack) {
    DemoCopy demo("tavrilo-one-copy-raise");
    ProgramProcess first(demo.Root());
    const xcb_window_t window = MainWindowOf(first);
    ASSERT_NE(window, XCB_WINDOW_NONE) << "the first copy never showed its window";
    ASSERT_TRUE(Minimised(window)) << "openbox did not minimise the window";
    ExpectRefusedStart(demo.Root());
    ExpectBroughtBack(window);
}

// Processes that connect to the running copy's channel and say nothing, holding their
// connections, neither stop the second start's ask nor the window coming back.
TEST_F(OneCopyPerFolder, PeersHeldSilentOnTheChannelDoNotStopTheWindowComingBack) {
    DemoCopy demo("tavrilo-one-copy-silent");
    ProgramProcess first(demo.Root());
    const xcb_window_t window = MainWindowOf(first);
    ASSERT_NE(window, XCB_WINDOW_NONE) << "the first copy never showed its window";
    ASSERT_TRUE(Minimised(window)) << "openbox did not minimise the window";
    std::vector<int> silent;
    for (int i = 0; i < 12; ++i) {
        silent.push_back(ConnectSilently(platform::RaiseChannelName(demo.Root())));
        ASSERT_GE(silent.back(), 0) << "connection " << i;
    }
    ExpectRefusedStart(demo.Root());
    ExpectBroughtBack(window);
    for (const int fd : silent) ::close(fd);
}

TEST_F(OneCopyPerFolder, AStartOnAnotherFolderOrAfterAKillRuns) {
    DemoCopy demo("tavrilo-one-copy-first"), other("tavrilo-one-copy-other");
    ProgramProcess first(demo.Root());
    ASSERT_NE(MainWindowOf(first), XCB_WINDOW_NONE) << "the first copy never showed its window";
    ProgramProcess beside(other.Root());
    EXPECT_NE(MainWindowOf(beside), XCB_WINDOW_NONE) << "a copy on another folder did not start";
    EXPECT_TRUE(first.Running() && beside.Running());
    first.Kill();
    ProgramProcess again(demo.Root());
    EXPECT_NE(MainWindowOf(again), XCB_WINDOW_NONE) << "the killed copy kept the folder";
    EXPECT_TRUE(again.Running());
}

}  // namespace one_copy_screen_test
}  // namespace qt_test
