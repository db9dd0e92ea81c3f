#pragma once
// What the tests' desktop programs (window managers, panels) share: each runs in a process group
// of its own, with its error output in a file of its own to tell why it failed to start.
#include <csignal>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/child_environment.h"
#include "support/process_end.h"

namespace support {

// Ends the process group `pid` leads and waits for its leader; what has not ended 5 s after its
// SIGTERM is killed (fluxbox can hang in its own handler, waiting on the X server from inside it).
// A stopped group is let go on first: it would never take its SIGTERM. `pid` is -1 afterwards.
inline void EndProcessGroup(pid_t& pid) {
    if (pid <= 0) return;
    kill(-pid, SIGCONT);
    EndWithin5s(-pid, pid, SIGTERM);
    pid = -1;
}

// In a child just forked: a process group of its own (the parent signals the whole group),
// its input and output on /dev/null, its error output into `errorFd` (or nowhere when it is -1).
// Its display and the rest of its environment come with its ChildEnvironment.
inline void BecomeADesktopProcess(int errorFd) {
    setpgid(0, 0);
    const int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(errorFd >= 0 ? errorFd : devnull, 2);
    }
}

// All a file descriptor holds, from its start.
inline std::string ReadAllFromStart(int fd) {
    std::string text;
    char buffer[512];
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    return text;
}

}  // namespace support
