#include "main/ending_signals.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace program {

namespace {

int writeEnd = -1;
unsigned repeatBound = EndingSignals::kRepeatBoundSeconds;
std::atomic<int> signalsCome{0};
volatile std::sig_atomic_t lastSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free, "the handler counts without a lock");

// The bound of a repeated signal has passed: the program ends as that signal ends a program
// that does not catch it.
void EndNow(int) {
    const int signal = lastSignal;
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

// Only what a signal handler may do: one write, a count, and for a repeated signal the
// alarm that bounds the wait (armed once, so that more signals never put it off).
void Note(int signal) {
    const int saved = errno;
    lastSignal = signal;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(writeEnd, &number, 1);
    if (signalsCome.fetch_add(1) == 1) ::alarm(repeatBound);
    errno = saved;
}

}  // namespace

EndingSignals::EndingSignals(unsigned repeatBoundSeconds) {
    if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    writeEnd = fds_[1];
    repeatBound = repeatBoundSeconds;
    signalsCome = 0;
    struct sigaction bound = {};
    bound.sa_handler = EndNow;
    sigemptyset(&bound.sa_mask);
    ::sigaction(SIGALRM, &bound, nullptr);
    struct sigaction action = {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // One ending signal at a time: the count and the last signal stay in step.
    for (const int s : kSignals) sigaddset(&action.sa_mask, s);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) ::sigaction(kSignals[i], &action, &former_[i]);
}

// The bound of a repeated signal stays armed: it covers what is left of the program's end.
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
