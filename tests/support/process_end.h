#pragma once
// Ending a process the tests started, without waiting on it forever.
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/types.h>
#include <sys/wait.h>

namespace support {

// Sends `signal` to `target` (a process, or minus the leader of a process group) and waits for
// `leader`; what has not ended 5 s later is killed. With `resend` the signal goes again each
// second meanwhile: Xvfb can take a SIGTERM that comes just as it goes to wait for its clients
// only at their next request, which after the last test never comes. Returns whether it ended
// before the kill.
inline bool EndWithin5s(pid_t target, pid_t leader, int signal, bool resend = false) {
    kill(target, signal);
    const auto since = std::chrono::steady_clock::now();
    auto lastSent = since;
    while (waitpid(leader, nullptr, WNOHANG) == 0) {
        const auto now = std::chrono::steady_clock::now();
        if (now - since > std::chrono::seconds(5)) {
            kill(target, SIGKILL);
            waitpid(leader, nullptr, 0);
            return false;
        }
        if (resend && now - lastSent > std::chrono::seconds(1)) {
            kill(target, signal);
            lastSent = now;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace support
