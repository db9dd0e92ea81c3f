#pragma once
// A real-time task loop for tests of the real engines: the scheduler posts here, and the
// test runs the loop until a condition holds or time is up.
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "base/clock.h"
#include "platform/scheduler.h"

namespace platform::testing {

class RealLoop {
public:
    const base::SteadyClock& Clock() const { return clock_; }
    Scheduler AsScheduler() {
        return [this](std::int64_t due, Task task) { tasks_.emplace(std::make_pair(due, order_++), std::move(task)); };
    }
    // Runs due tasks, checking `done` every millisecond; true when it held in time.
    bool RunUntil(const std::function<bool()>& done, std::int64_t timeoutMs) {
        const std::int64_t end = clock_.NowMs() + timeoutMs;
        while (clock_.NowMs() < end) {
            RunDue();
            if (done && done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done && done();
    }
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
};

}  // namespace platform::testing
