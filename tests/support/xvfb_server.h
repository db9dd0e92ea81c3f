#pragma once
// A private Xvfb server for what needs a real X display. Xvfb picks a free display itself
// and writes its number to a pipe (-displayfd), so parallel processes never collide.
//
//   support::XvfbServer x;
//   if (x.Start()) setenv("DISPLAY", x.Display().c_str(), 1);
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/process_end.h"

namespace support {

class XvfbServer {
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer() { Stop(); }

    // Whether the server runs; false when Xvfb is missing or would not start.
    // `dpi` is the resolution the server reports for its screen. A server that has not
    // said its display within a minute (a loaded machine can keep one from answering) is
    // stopped and another started, so that a test never waits out CTest's timeout for it.
    bool Start(const char* screen = "1280x1024x24", int dpi = 96) {
        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            switch (StartOnce(screen, dpi)) {
                case Outcome::kRunning: return true;
                case Outcome::kFailed: return false;
                case Outcome::kSilent:
                    std::fprintf(stderr, "Xvfb did not say its display within %d s (attempt %d of %d)\n",
                                 kAnswerMs / 1000, attempt, kAttempts);
                    break;
            }
        }
        return false;
    }

    void Stop(int signal = SIGTERM) {
        if (pid_ > 0) {
            EndWithin5s(pid_, pid_, signal, /*resend=*/true);
            pid_ = -1;
        }
    }

    const std::string& Display() const { return display_; }

private:
    static constexpr int kAttempts = 3;
    static constexpr int kAnswerMs = 60000;
    enum class Outcome { kRunning, kFailed, kSilent };

    Outcome StartOnce(const char* screen, int dpi) {
        int fds[2];
        if (pipe(fds) != 0) return Outcome::kFailed;
        pid_ = fork();
        if (pid_ < 0) {
            close(fds[0]);
            close(fds[1]);
            return Outcome::kFailed;
        }
        if (pid_ == 0) {
            close(fds[0]);
            int devnull = open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                dup2(devnull, 1);
                dup2(devnull, 2);
            }
            const std::string fd = std::to_string(fds[1]);
            const std::string resolution = std::to_string(dpi);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp", "-dpi",
                   resolution.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        bool silent = false;
        // One deadline for the whole line, however it arrives.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMs);
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{fds[0], POLLIN, 0};
            const int n = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
            if (n == 0) {
                silent = true;
                break;
            }
            if (n < 0) continue;  // interrupted by a signal
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (silent) {
            // A server that does not answer may not heed SIGTERM either.
            Stop(SIGKILL);
            return Outcome::kSilent;
        }
        if (number.empty()) {
            Stop();
            return Outcome::kFailed;
        }
        display_ = ":" + number;
        return Outcome::kRunning;
    }

    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace support
