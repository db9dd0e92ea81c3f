#include "platform/raise_channel.h"

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;

namespace {

// A peer that connected is given this long to say its word: the listener runs on the
// program's own loop, which must not wait on a peer that says nothing.
constexpr int kSayingMs = 250;
// Connections taken at one call at most; more wait for the next.
constexpr int kTakenAtOnce = 8;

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

// What the peer on `fd` says before it closes its end, up to one byte more than the message,
// within kSayingMs.
std::string Saying(int fd) {
    std::string said;
    char chunk[sizeof kRaiseMessage];
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSayingMs);
    while (said.size() < sizeof kRaiseMessage) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        const ssize_t n = ::recv(fd, chunk, sizeof kRaiseMessage - said.size(), MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) break;
        said.append(chunk, std::size_t(n));
    }
    return said;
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
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return nullptr;
    sockaddr_un address;
    const socklen_t size = AddressOf(RaiseChannelName(programFolder), address);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0 || ::listen(fd, kTakenAtOnce) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<RaiseListener>(new RaiseListener(fd));
}

RaiseListener::~RaiseListener() { ::close(fd_); }

bool RaiseListener::TakeRequests() {
    bool raise = false;
    for (int taken = 0; taken < kTakenAtOnce; ++taken) {
        const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            break;  // nothing more has come
        }
        if (PeerIsThisUser(peer) && Saying(peer) == kRaiseMessage) raise = true;
        ::close(peer);
    }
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
