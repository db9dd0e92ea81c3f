#include "platform/real/xdg_shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform::real {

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
        if (::fork() == 0) {
            char* argv[] = {const_cast<char*>(program_.c_str()), const_cast<char*>(address.c_str()), nullptr};
            ::execvp(argv[0], argv);
            const int error = errno;
            (void)!::write(report[1], &error, sizeof error);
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
