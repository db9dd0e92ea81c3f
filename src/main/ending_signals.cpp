#include "main/ending_signals.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace program {

namespace {

int writeEnd = -1;

// Only what a signal handler may do: one write.
void Note(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(writeEnd, &number, 1);
    errno = saved;
}

}  // namespace

EndingSignals::EndingSignals() {
    if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    writeEnd = fds_[1];
    struct sigaction action = {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &action, &former_[i]);
}

EndingSignals::~EndingSignals() {
    if (fds_[0] < 0) return;
    for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &former_[i], nullptr);
    writeEnd = -1;
    ::close(fds_[0]);
    ::close(fds_[1]);
}

int EndingSignals::Take() {
    int last = 0;
    unsigned char number = 0;
    while (fds_[0] >= 0 && ::read(fds_[0], &number, 1) == 1) last = number;
    return last;
}

}  // namespace program
