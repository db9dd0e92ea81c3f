#pragma once
// A real-time task loop for tests of the real engines: the scheduler posts here, and the
// test runs the loop until a condition holds or time is up.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <thread>

#include "base/clock.h"
#include "platform/scheduler.h"

namespace platform::testing {

// The deadline of a wait on a real engine. Generous: it costs nothing when the condition
// comes true in time, and a loaded machine may take many times longer than an idle one.
constexpr std::int64_t kRealDeadlineMs = 10'000;
// How far libmpv's reported position may be from where playback is at the moment it is read
// (its audio output advances in blocks).
constexpr double kPositionStepSeconds = 0.05;
// How far the position may still move after a pause: the engine's playback thread takes the
// pause a moment after it is asked, and the position read at once may not yet count the sound
// the output took in meanwhile (up to 10 ms seen on a loaded machine under the sanitizers).
constexpr double kPauseSettleSeconds = kPositionStepSeconds;

// Turns a loop in real time: runs `turn` (what is due), then checks `done`, about every
// millisecond, until `done` holds or `timeoutMs` passed; whether it held. Notes the longest
// time between two turns: how late a check or a task could have come. A loaded machine
// stretches it, and a real engine plays on meanwhile, so a bound on where the engine was
// stopped allows for it.
inline bool TurnUntil(const base::Clock& clock, const std::function<void()>& turn, const std::function<bool()>& done,
                      std::int64_t timeoutMs, std::int64_t& longestTurnMs) {
    const std::int64_t end = clock.NowMs() + timeoutMs;
    longestTurnMs = 0;
    for (std::int64_t last = clock.NowMs();;) {
        const std::int64_t now = clock.NowMs();
        longestTurnMs = std::max(longestTurnMs, now - last);
        last = now;
        if (now >= end) return done && done();
        turn();
        if (done && done()) {
            longestTurnMs = std::max(longestTurnMs, clock.NowMs() - last);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// When the sound of a play began, from the engine's own positions looked at after it was asked
// for: once the engine stands at the start, the first position seen past it was heard by then,
// so the sound began no later than that time less the stretch played. (The silent output's
// position moves in blocks of some milliseconds; this does not count the first block.)
class StartWatch {
public:
    void Asked(double start) {
        start_ = start;
        asked_ = std::chrono::steady_clock::now();
        atStart_ = false;
        ms_ = seenMs_ = -1;
    }
    void Look(double enginePosition, double rate) {
        if (ms_ >= 0) return;
        if (!atStart_) {
            atStart_ = std::fabs(enginePosition - start_) < 0.002;
            return;
        }
        if (!(enginePosition > start_ + 0.0005)) return;
        const double seenMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked_).count();
        seenMs_ = seenMs;
        ms_ = std::max(0.0, seenMs - (enginePosition - start_) * 1000.0 / rate);
    }
    double Ms() const { return ms_; }          // -1 until the position was seen moving
    double SeenMs() const { return seenMs_; }  // when it was first seen moving

private:
    double start_ = 0;
    std::chrono::steady_clock::time_point asked_;
    bool atStart_ = false;
    double ms_ = -1, seenMs_ = -1;
};

class RealLoop {
public:
    const base::SteadyClock& Clock() const { return clock_; }
    Scheduler AsScheduler() {
        return [this](std::int64_t due, Task task) { tasks_.emplace(std::make_pair(due, order_++), std::move(task)); };
    }
    // Runs due tasks, checking `done` every millisecond; true when it held in time.
    bool RunUntil(const std::function<bool()>& done, std::int64_t timeoutMs) {
        return TurnUntil(
            clock_, [this] { RunDue(); }, done, timeoutMs, longestTurnMs_);
    }
    // The longest time between two turns of the last RunUntil (see TurnUntil).
    std::int64_t LongestTurnMs() const { return longestTurnMs_; }
    void RunFor(std::int64_t ms) { RunUntil(nullptr, ms); }
    void RunDue() {
        while (!tasks_.empty() && tasks_.begin()->first.first <= clock_.NowMs()) {
            Task t = std::move(tasks_.begin()->second);
            tasks_.erase(tasks_.begin());
            t();
        }
    }

private:
    base::SteadyClock clock_;
    std::multimap<std::pair<std::int64_t, std::uint64_t>, Task> tasks_;
    std::uint64_t order_ = 0;
    std::int64_t longestTurnMs_ = 0;
};

}  // namespace platform::testing
