#include "platform/raise_channel.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;

namespace {

// A peer that connected is given this long to say its word. Nothing waits for it: what it
// says is taken whenever it comes, and a peer silent that long is dropped.
constexpr auto kSaying = std::chrono::milliseconds(250);
// Connections taken at one call at most; more are taken at the next.
constexpr int kTakenAtOnce = 16;
// Peers waited on at once at most: a newer one drops the oldest, so that peers holding
// connections open cannot take every descriptor of the program.
constexpr std::size_t kWaitedOnAtMost = 32;

// FNV-1a: stable across builds and versions, so that any two copies agree on the name.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

socklen_t AddressOf(const std::string& name, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // sun_path[0] stays 0: the abstract namespace.
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

bool Watch(int events, int fd) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    return ::epoll_ctl(events, EPOLL_CTL_ADD, fd, &event) == 0;
}

enum class Heard { Waiting, Done };

// Adds to `said` what the peer on `fd` has sent so far, without waiting. Done once it has
// closed its end or has sent more than the message could be.
Heard Hear(int fd, std::string& said) {
    char chunk[sizeof kRaiseMessage];
    while (said.size() < sizeof kRaiseMessage) {
        const ssize_t n = ::recv(fd, chunk, sizeof kRaiseMessage - said.size(), MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Heard::Waiting;
        if (n <= 0) return Heard::Done;
        said.append(chunk, std::size_t(n));
    }
    return Heard::Done;
}

}  // namespace

std::string RaiseChannelName(const fs::path& programFolder) {
    std::error_code ec;
    fs::path canonical = fs::canonical(programFolder, ec);
    if (ec) canonical = fs::absolute(programFolder, ec).lexically_normal();
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(canonical.native())));
    return "tavrilo-raise-" + std::to_string(::geteuid()) + "-" + hash;
}

std::unique_ptr<RaiseListener> RaiseListener::Listen(const fs::path& programFolder) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) return nullptr;
    sockaddr_un address;
    const socklen_t size = AddressOf(RaiseChannelName(programFolder), address);
    const int events = ::epoll_create1(EPOLL_CLOEXEC);
    const int timer = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), size) != 0 || ::listen(socket, kTakenAtOnce) != 0 ||
        events < 0 || timer < 0 || !Watch(events, socket) || !Watch(events, timer)) {
        for (const int fd : {socket, events, timer})
            if (fd >= 0) ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<RaiseListener>(new RaiseListener(socket, events, timer));
}

RaiseListener::~RaiseListener() {
    for (const Peer& peer : peers_) ::close(peer.fd);
    for (const int fd : {socket_, events_, timer_}) ::close(fd);
}

void RaiseListener::TakeNewPeers() {
    for (int taken = 0; taken < kTakenAtOnce; ++taken) {
        const int fd = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // nothing more has come
        }
        if (!PeerIsThisUser(fd) || !Watch(events_, fd)) {
            ::close(fd);
            continue;
        }
        if (peers_.size() == kWaitedOnAtMost) Drop(0);
        peers_.push_back({fd, {}, std::chrono::steady_clock::now() + kSaying});
    }
}

void RaiseListener::Drop(std::size_t peer) {
    ::close(peers_[peer].fd);  // which also takes it out of the epoll set
    peers_.erase(peers_.begin() + std::ptrdiff_t(peer));
}

void RaiseListener::WakeAtNextDeadline() {
    itimerspec wake{};  // all zero: no peer is waited on, the timer stops
    if (!peers_.empty()) {
        const auto left = std::max(peers_.front().deadline - std::chrono::steady_clock::now(),
                                   std::chrono::steady_clock::duration(std::chrono::microseconds(1)));
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        wake.it_value.tv_sec = time_t(ns / 1000000000);
        wake.it_value.tv_nsec = long(ns % 1000000000);
    }
    ::timerfd_settime(timer_, 0, &wake, nullptr);
}

bool RaiseListener::HearPeers() {
    bool raise = false;
    const auto now = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < peers_.size();) {
        Peer& peer = peers_[i];
        // A peer that has had its time is judged by what it said in it.
        if (Hear(peer.fd, peer.said) == Heard::Done || now >= peer.deadline) {
            if (peer.said == kRaiseMessage) raise = true;
            Drop(i);
        } else {
            ++i;
        }
    }
    return raise;
}

bool RaiseListener::TakeRequests() {
    std::uint64_t expiries = 0;
    while (::read(timer_, &expiries, sizeof expiries) > 0) {
    }
    // Those waited on are heard first: a flood of new ones drops only peers still silent.
    bool raise = HearPeers();
    TakeNewPeers();
    raise = HearPeers() || raise;
    // Peers come in order and each has the same time: the first one left is the next due.
    WakeAtNextDeadline();
    return raise;
}

bool AskToRaise(const fs::path& programFolder) {
    // Never waiting on a listener that does not take the connection.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    sockaddr_un address;
    const socklen_t size = AddressOf(RaiseChannelName(programFolder), address);
    bool sent = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0 && PeerIsThisUser(fd)) {
        const std::size_t length = sizeof kRaiseMessage - 1;
        sent = ::send(fd, kRaiseMessage, length, MSG_NOSIGNAL) == ssize_t(length);
    }
    ::close(fd);
    return sent;
}

}  // namespace platform
