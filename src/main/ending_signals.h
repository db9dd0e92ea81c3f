#pragma once
// The signals that ask a program to end (SIGTERM: a shutdown, a logout, the session's
// service manager; SIGHUP: the terminal it was started from closed; SIGINT: Ctrl+C), turned
// into something the event loop reads: the handler only writes the signal's number into a
// pipe, and the loop, seeing the pipe readable, takes the program's own way out. Each handler
// is set back to the system's as it runs, so that the same signal again ends the program at
// once, as it would have without this.
#include <csignal>

namespace program {

class EndingSignals {
public:
    // Catches the three signals from now on; their former handlers come back when it ends.
    EndingSignals();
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
