// The channel by which a refused start asks the running copy for its window.
#include "platform/raise_channel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/child_steps.h"

namespace raise_channel_test {

namespace fs = std::filesystem;

class TempFolder {
public:
    explicit TempFolder(const std::string& name)
        : root_(fs::temp_directory_path() / ("tavrilo-raise-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~TempFolder() { fs::remove_all(root_); }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

// A peer on the channel named `channel`: says `message` and closes, or with `stayOpen` keeps the
// connection and gives its socket. -1 when it could not connect or say it all.
int Say(const std::string& channel, const std::string& message, bool stayOpen = false) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, channel.data(), channel.size());
    const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + channel.size());
    const bool said =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
        (message.empty() || ::send(fd, message.data(), message.size(), MSG_NOSIGNAL) == ssize_t(message.size()));
    if (said && stayOpen) return fd;
    ::close(fd);
    return said ? 0 : -1;
}

TEST(RaiseChannel, AnAskOfThisUserIsTakenOnce) {
    TempFolder folder("ask");
    const auto listener = platform::RaiseListener::Listen(folder.Root());
    ASSERT_NE(listener, nullptr);
    EXPECT_FALSE(listener->TakeRequests()) << "nothing has asked yet";
    EXPECT_TRUE(platform::AskToRaise(folder.Root()));
    EXPECT_TRUE(listener->TakeRequests());
    EXPECT_FALSE(listener->TakeRequests()) << "an ask is taken once";
}

TEST(RaiseChannel, OnlyTheWordRaiseIsUnderstood) {
    TempFolder folder("words");
    const auto listener = platform::RaiseListener::Listen(folder.Root());
    ASSERT_NE(listener, nullptr);
    struct Case {
        std::string said;
        bool raises;
    };
    for (const Case& c : {Case{"raise", true}, Case{"", false}, Case{"rais", false}, Case{"raise\n", false},
                          Case{"raisex", false}, Case{"RAISE", false}, Case{"quit", false},
                          Case{std::string("raise\0", 6), false}, Case{std::string(4096, 'r'), false}}) {
        SCOPED_TRACE("said \"" + c.said.substr(0, 16) + "\" (" + std::to_string(c.said.size()) + " bytes)");
        ASSERT_EQ(Say(platform::RaiseChannelName(folder.Root()), c.said), 0);
        EXPECT_EQ(listener->TakeRequests(), c.raises);
    }
}

// A peer that connects and says nothing holds the program's loop a moment at most.
TEST(RaiseChannel, ASilentPeerHoldsTheListenerBriefly) {
    TempFolder folder("silent");
    const auto listener = platform::RaiseListener::Listen(folder.Root());
    ASSERT_NE(listener, nullptr);
    const int silent = Say(platform::RaiseChannelName(folder.Root()), "", true);
    ASSERT_GE(silent, 0);
    const auto since = std::chrono::steady_clock::now();
    EXPECT_FALSE(listener->TakeRequests());
    EXPECT_LT(std::chrono::steady_clock::now() - since, std::chrono::seconds(3));
    ::close(silent);
}

TEST(RaiseChannel, APeerOfAnotherUserIsNotHeard) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a peer as another user";
    TempFolder folder("other-user");
    const auto listener = platform::RaiseListener::Listen(folder.Root());
    ASSERT_NE(listener, nullptr);
    // Named here: the child's own user would name it otherwise.
    const std::string rootsChannel = platform::RaiseChannelName(folder.Root());
    const auto run = testing_support::RunChildSteps(
        [&](testing_support::ChildSteps& child) {
            // Its own ask goes nowhere: the channel's name is its user's.
            if (platform::AskToRaise(folder.Root())) child.Problem("another user's ask reached a listener");
            if (Say(rootsChannel, platform::kRaiseMessage) != 0) child.Problem("could not say raise on root's channel");
            child.Reached("said raise on root's channel");
        },
        {.stepDeadline = std::chrono::seconds(20), .unprivileged = true});
    ASSERT_TRUE(run.started) << run.Why();
    EXPECT_TRUE(run.finished) << run.Why();
    for (const auto& p : run.problems) ADD_FAILURE() << p;
    EXPECT_FALSE(listener->TakeRequests()) << "the word of another user's process raises nothing";
}

TEST(RaiseChannel, EachFolderHasAChannelOfItsOwn) {
    TempFolder one("one"), two("two");
    const auto listener = platform::RaiseListener::Listen(one.Root());
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(platform::RaiseListener::Listen(one.Root()), nullptr) << "one listener per folder";
    EXPECT_FALSE(platform::AskToRaise(two.Root())) << "no copy runs on the other folder";
    EXPECT_FALSE(listener->TakeRequests());
    // The same folder by another name asks the same copy.
    EXPECT_TRUE(platform::AskToRaise(one.Root() / "."));
    EXPECT_TRUE(listener->TakeRequests());
}

// A folder deep down with blanks and Chinese in its names still gives a name the socket takes.
TEST(RaiseChannel, ALongFolderPathGivesAShortName) {
    TempFolder base("long");
    fs::path deep = base.Root();
    for (int i = 0; i < 8; ++i) deep /= "英语 口语 课程 第" + std::to_string(i) + "册 (练习用)";
    fs::create_directories(deep);
    ASSERT_GT(deep.native().size(), 300u);
    EXPECT_LT(platform::RaiseChannelName(deep).size(), sizeof(sockaddr_un{}.sun_path) - 1);
    const auto listener = platform::RaiseListener::Listen(deep);
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(platform::AskToRaise(deep));
    EXPECT_TRUE(listener->TakeRequests());
}

}  // namespace raise_channel_test
