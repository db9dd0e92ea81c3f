// The channel by which a refused start asks the running copy for its window.
#include "platform/raise_channel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <poll.h>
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

// Far below the moment a silent peer once held the loop for, and far above what a call that
// waits on nothing takes, even on a loaded machine.
constexpr auto kCallAtMost = std::chrono::milliseconds(60);

// One call of the listener, as the program's loop makes it: what it gave and how long it took.
struct Call {
    bool raised;
    std::chrono::steady_clock::duration took;
};
Call TakeOnce(platform::RaiseListener& listener) {
    const auto since = std::chrono::steady_clock::now();
    const bool raised = listener.TakeRequests();
    return {raised, std::chrono::steady_clock::now() - since};
}

// Waits, at most `deadline`, for `fd` to be readable (the loop would then call the listener).
bool ReadableWithin(int fd, std::chrono::milliseconds deadline) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, int(deadline.count())) == 1;
}

// Whether the listener has closed its end of the connection `fd` (nothing was sent on it).
bool ClosedByListener(int fd) {
    char byte;
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

// Connections held open without a word, closed at the end.
struct SilentPeers {
    std::vector<int> fds;
    ~SilentPeers() {
        for (const int fd : fds) ::close(fd);
    }
};

// Opens `count` silent connections on the channel of `folder`. With `loop`, the program's loop
// calls the listener after each: every call gives nothing and waits on none of them.
void HoldSilent(SilentPeers& peers, const fs::path& folder, int count, platform::RaiseListener* loop = nullptr) {
    for (int i = 0; i < count; ++i) {
        peers.fds.push_back(Say(platform::RaiseChannelName(folder), "", true));
        ASSERT_GE(peers.fds.back(), 0) << "connection " << i;
        if (!loop) continue;
        const Call c = TakeOnce(*loop);
        EXPECT_FALSE(c.raised);
        EXPECT_LT(c.took, kCallAtMost) << "call after connection " << i;
    }
}

// Peers that connect and say nothing, held open, cost the program's loop no wait, and a real
// ask after them still raises the window.
TEST(RaiseChannel, SilentPeersCostTheLoopNoWaitAndAnAskAfterThemRaises) {
    TempFolder folder("silent-several");
    const auto listener = platform::RaiseListener::Listen(folder.Root());
    ASSERT_NE(listener, nullptr);
    SilentPeers silent;
    HoldSilent(silent, folder.Root(), 8);
    for (int call = 0; call < 3; ++call) {
        const Call c = TakeOnce(*listener);
        EXPECT_FALSE(c.raised);
        EXPECT_LT(c.took, kCallAtMost) << "call " << call << " waited on the silent peers";
    }
    ASSERT_TRUE(platform::AskToRaise(folder.Root()));
    const Call asked = TakeOnce(*listener);
    EXPECT_TRUE(asked.raised) << "the ask came after peers that still hold their connections";
    EXPECT_LT(asked.took, kCallAtMost);
}

// A loop that keeps opening connections and holding them: every call stays short, the
// listener holds no more than a bounded number of them, and an ask still raises.
TEST(RaiseChannel, ALoopHoldingConnectionsOpenNeverStopsAnAsk) {
    TempFolder folder("silent-loop");
    const auto listener = platform::RaiseListener::Listen(folder.Root());
    ASSERT_NE(listener, nullptr);
    SilentPeers held;
    HoldSilent(held, folder.Root(), 100, listener.get());
    int droppedByListener = 0;
    for (const int fd : held.fds) droppedByListener += ClosedByListener(fd);
    EXPECT_GE(droppedByListener, 50) << "the oldest held connections are let go";
    ASSERT_TRUE(platform::AskToRaise(folder.Root()));
    EXPECT_TRUE(listener->TakeRequests());
}

// A peer silent for its whole moment is let go without a call waiting for it: the listener
// becomes readable when the moment is over, and that call drops it.
TEST(RaiseChannel, ASilentPeerIsLetGoOnceItsMomentIsOver) {
    TempFolder folder("silent-dropped");
    const auto listener = platform::RaiseListener::Listen(folder.Root());
    ASSERT_NE(listener, nullptr);
    SilentPeers silent;
    HoldSilent(silent, folder.Root(), 1, listener.get());
    ASSERT_TRUE(ReadableWithin(listener->Fd(), std::chrono::milliseconds(10000)));
    EXPECT_FALSE(listener->TakeRequests());
    ASSERT_TRUE(ReadableWithin(silent.fds[0], std::chrono::milliseconds(10000)));
    EXPECT_TRUE(ClosedByListener(silent.fds[0]));
}

// What a peer says is heard as it comes: a word sent in two parts, the second after a call of
// the loop, is one ask; and a peer holding its connection open after the whole word still asks.
TEST(RaiseChannel, AWordSentInPartsIsHeardAsItComes) {
    TempFolder folder("parts");
    const auto listener = platform::RaiseListener::Listen(folder.Root());
    ASSERT_NE(listener, nullptr);
    const int peer = Say(platform::RaiseChannelName(folder.Root()), "ra", true);
    ASSERT_GE(peer, 0);
    const Call first = TakeOnce(*listener);
    EXPECT_FALSE(first.raised);
    EXPECT_LT(first.took, kCallAtMost);
    ASSERT_EQ(::send(peer, "ise", 3, MSG_NOSIGNAL), 3);
    ::close(peer);
    ASSERT_TRUE(ReadableWithin(listener->Fd(), std::chrono::milliseconds(10000)));
    EXPECT_TRUE(listener->TakeRequests());

    const int open = Say(platform::RaiseChannelName(folder.Root()), platform::kRaiseMessage, true);
    ASSERT_GE(open, 0);
    bool raised = TakeOnce(*listener).raised;
    for (int i = 0; !raised && i < 100 && ReadableWithin(listener->Fd(), std::chrono::milliseconds(10000)); ++i)
        raised = listener->TakeRequests();
    EXPECT_TRUE(raised) << "judged by what it said in its moment";
    ::close(open);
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
