#include "platform/real/xdg_shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform::real {

namespace {

constexpr int kVerdictMs = 1500, kPollMs = 10;

}  // namespace

bool XdgShell::Open(const std::string& address) {
    if (!IsOpenableAddress(address)) return false;
    // The opener's own start-up failure comes back through this pipe; it closes unread
    // when the program has started.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // Start the opener from a grandchild so that it never becomes our zombie.
        ::setsid();
        const pid_t opener = ::fork();
        if (opener == 0) {
            char* argv[] = {const_cast<char*>(program_.c_str()), const_cast<char*>(address.c_str()), nullptr};
            ::execvp(argv[0], argv);
            const int error = errno;
            (void)!::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        // An opener that finds no program for the address (no browser) gives up at once: its
        // verdict is waited for a moment. One still running then has started something.
        for (int waited = 0; opener > 0 && waited < kVerdictMs; waited += kPollMs) {
            int status = 0;
            if (::waitpid(opener, &status, WNOHANG) == opener) {
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                    const int failed = -1;
                    (void)!::write(report[1], &failed, sizeof failed);
                }
                break;
            }
            ::usleep(kPollMs * 1000);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return got == 0;
}

}  // namespace platform::real
