#pragma once
// A scheduler for tests that drive a ManualClock: tasks run in the order of their due time
// as the test moves the clock on.
#include <cstdint>
#include <map>
#include <utility>

#include "base/clock.h"
#include "platform/scheduler.h"

namespace platform::headless {

class TaskQueue {
public:
    explicit TaskQueue(base::ManualClock& clock) : clock_(clock) {}

    Scheduler AsScheduler();
    // Runs every task that is due now (and those they post for now).
    void RunDue();
    // Moves the clock on by `ms`, stopping at each due task to run it at its own time.
    void Advance(std::int64_t ms);
    std::size_t Pending() const { return tasks_.size(); }

private:
    base::ManualClock& clock_;
    std::multimap<std::pair<std::int64_t, std::uint64_t>, Task> tasks_;  // (due, order)
    std::uint64_t order_ = 0;
};

}  // namespace platform::headless
