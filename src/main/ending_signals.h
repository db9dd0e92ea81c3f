#pragma once
// The signals that ask a program to end (SIGTERM: a shutdown, a logout, the session's
// service manager; SIGHUP: the terminal it was started from closed; SIGINT: Ctrl+C), turned
// into something the event loop reads: the handler only writes the signal's number into a
// pipe, and the loop, seeing the pipe readable, takes the program's own way out. The handler
// stays in place, so a signal repeated while the exit saves (Ctrl+C pressed twice, a session
// manager that signals more than once) never cuts the save short: it only bounds the wait,
// and the program ends by that signal if it is still running so long after it.
#include <csignal>

namespace program {

class EndingSignals {
public:
    // How long after a repeated signal the program is ended anyway.
    static constexpr unsigned kRepeatBoundSeconds = 10;

    // Catches the three signals from now on; their former handlers come back when it ends.
    explicit EndingSignals(unsigned repeatBoundSeconds = kRepeatBoundSeconds);
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    // Readable once one of the signals has come.
    int Fd() const { return fds_[0]; }
    // Empties the pipe: the last signal that came, or 0 when none did.
    int Take();

private:
    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
    int fds_[2] = {-1, -1};
    struct sigaction former_[3] = {};
};

}  // namespace program
