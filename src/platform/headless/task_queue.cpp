/*
 * Keeps tasks sorted by due time, then by posting order, and runs them from the front against the
 * clock.
 */
#include "platform/headless/task_queue.h"

namespace platform::headless {

Scheduler TaskQueue::AsScheduler() {
    // The returned function points to this queue, which must outlive its use.
    return [this](std::int64_t dueMs, Task task) { tasks_.emplace(std::make_pair(dueMs, order_++), std::move(task)); };
}

void TaskQueue::RunDue() {
    while (!tasks_.empty() && tasks_.begin()->first.first <= clock_.NowMs()) {
        // Taken out before it runs, because a task may post another that sorts ahead of it.
        Task task = std::move(tasks_.begin()->second);
        tasks_.erase(tasks_.begin());
        task();
    }
}

void TaskQueue::Advance(std::int64_t ms) {
    const std::int64_t end = clock_.NowMs() + ms;
    RunDue();
    while (!tasks_.empty() && tasks_.begin()->first.first <= end) {
        if (tasks_.begin()->first.first > clock_.NowMs()) clock_.Set(tasks_.begin()->first.first);
        RunDue();
    }
    clock_.Set(end);
    RunDue();
}

}  // namespace platform::headless
