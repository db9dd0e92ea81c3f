#pragma once
// How a copy started on a folder that another copy holds asks that copy to bring its window
// to the front: a Unix socket in the abstract namespace (so no file in any folder), named from
// the user and a hash of the folder's canonical path (a path of any length gives a short
// name). The running copy listens; the only message it understands is "raise", and only from
// a process of its own user.
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class RaiseListener {
public:
    // Listens for asks about `programFolder`; nullptr when no socket can be had (the name is
    // taken by a process of another user, say): the program runs without.
    static std::unique_ptr<RaiseListener> Listen(const std::filesystem::path& programFolder);
    ~RaiseListener();
    RaiseListener(const RaiseListener&) = delete;
    RaiseListener& operator=(const RaiseListener&) = delete;

    // Readable when a copy has connected: the front end watches it.
    int Fd() const { return fd_; }
    // Takes every connection that has come without waiting for more; true when one of them,
    // from this user, said "raise". A peer gets a moment to say it, never long.
    bool TakeRequests();

private:
    explicit RaiseListener(int fd) : fd_(fd) {}
    int fd_;
};

// Asks the copy listening for `programFolder` to raise its window; false when none listens,
// or the one listening is not of this user (nothing is sent to it then).
bool AskToRaise(const std::filesystem::path& programFolder);

// The socket's name for a folder, without the abstract namespace's leading zero byte.
std::string RaiseChannelName(const std::filesystem::path& programFolder);

// The only message the listener understands.
inline constexpr char kRaiseMessage[] = "raise";

}  // namespace platform
