#pragma once
// How a copy started on a folder that another copy holds asks that copy to bring its window
// to the front: a Unix socket in the abstract namespace (so no file in any folder), named from
// the user and a hash of the folder's canonical path (a path of any length gives a short
// name). The running copy listens; the only message it understands is "raise", and only from
// a process of its own user.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class RaiseListener {
public:
    // Listens for asks about `programFolder`; nullptr when no socket can be had (the name is
    // taken by a process of another user, say): the program runs without.
    static std::unique_ptr<RaiseListener> Listen(const std::filesystem::path& programFolder);
    ~RaiseListener();
    RaiseListener(const RaiseListener&) = delete;
    RaiseListener& operator=(const RaiseListener&) = delete;

    // Readable when there is something to take: a copy has connected, one connected before
    // has said something or closed, or one has had its time. The front end watches it.
    int Fd() const { return events_; }
    // Takes what has come, never waiting: new connections, and what the connections taken
    // before have said since. True when one of them, from this user, said "raise". A peer that
    // says nothing is dropped once it has had a moment.
    bool TakeRequests();

private:
    struct Peer {
        int fd;
        std::string said;
        std::chrono::steady_clock::time_point deadline;
    };
    RaiseListener(int socket, int events, int timer) : socket_(socket), events_(events), timer_(timer) {}
    void TakeNewPeers();
    // Hears every peer waited on; drops those that are done or have had their time. True
    // when one of them said "raise".
    bool HearPeers();
    void Drop(std::size_t peer);
    // Wakes the watcher when the first peer still waited on has had its time.
    void WakeAtNextDeadline();

    int socket_;  // listening
    int events_;  // the socket, each peer's connection and the timer, in one epoll set
    int timer_;
    std::vector<Peer> peers_;  // oldest first
};

// Asks the copy listening for `programFolder` to raise its window; false when none listens,
// or the one listening is not of this user (nothing is sent to it then).
bool AskToRaise(const std::filesystem::path& programFolder);

// The socket's name for a folder, without the abstract namespace's leading zero byte.
std::string RaiseChannelName(const std::filesystem::path& programFolder);

// The only message the listener understands.
inline constexpr char kRaiseMessage[] = "raise";

}  // namespace platform
