/*
 * Runs timers and posted work from one binary heap ordered by due time and then by scheduling
 * order. Push adds entries; RunDue takes them at the current time, while Step and Advance also
 * move a virtual clock. A cancelled timer entry is not searched for: its slot's generation moves
 * on, and the entry is dropped when it reaches the front.
 */
#include "ui/event_loop.h"

#include <algorithm>

#include "ui/error.h"
#include "ui/timer.h"

namespace ui {

EventLoop::EventLoop(base::Clock& clock) : clock_(clock) {}
EventLoop::EventLoop(base::ManualClock& clock) : clock_(clock), manual_(&clock) {}

void EventLoop::Push(Entry e) {
    // The sequence number breaks ties: of two entries due at 50, number 4 runs before number 5.
    e.seq = nextSeq_++;
    queue_.push_back(std::move(e));
    std::push_heap(queue_.begin(), queue_.end(), Later{});
}

void EventLoop::Post(std::function<void()> fn) { PostAt(NowMs(), std::move(fn)); }

void EventLoop::PostAt(std::int64_t dueMs, std::function<void()> fn) {
    if (!fn) return;
    Push(Entry{dueMs, 0, -1, 0, std::move(fn)});
}

bool EventLoop::IsStale(const Entry& e) const {
    if (e.timerSlot < 0) return false;
    // An entry pushed at generation 3 goes stale when StopTimer makes it 4, and stays so if the
    // slot is reused.
    const TimerSlot& s = slots_[e.timerSlot];
    return s.timer == nullptr || s.generation != e.generation;
}

void EventLoop::DropStale() {
    while (!queue_.empty() && IsStale(queue_.front())) {
        std::pop_heap(queue_.begin(), queue_.end(), Later{});
        queue_.pop_back();
    }
}

std::optional<std::int64_t> EventLoop::NextDueMs() const {
    // Stale timer entries may sit on top; look past them without changing the heap.
    if (queue_.empty()) return std::nullopt;
    if (!IsStale(queue_.front())) return queue_.front().due;
    std::optional<std::int64_t> best;
    // The heap orders only its front, so finding the earliest valid entry behind a stale one takes
    // a full scan.
    for (const Entry& e : queue_)
        if (!IsStale(e) && (!best || e.due < *best)) best = e.due;
    return best;
}

std::size_t EventLoop::PendingCount() const {
    return std::count_if(queue_.begin(), queue_.end(), [&](const Entry& e) { return !IsStale(e); });
}

void EventLoop::RunEntry(Entry e) {
    if (e.timerSlot < 0) {
        e.work();
        return;
    }
    TimerSlot& slot = slots_[e.timerSlot];
    Timer* t = slot.timer;
    // The next tick is counted from this one's due time, so a virtual 10 ms timer
    // ticks exactly every 10 ms; a real loop that fell behind does not catch up.
    std::int64_t interval = t->Interval();
    std::int64_t next = e.due + interval;
    // With interval 10 and due time 100, a tick run at 100 schedules 110; one run at 135 schedules
    // 145.
    if (next <= NowMs()) next = NowMs() + interval;
    // Queued before Fire, so that a handler that stops or restarts the timer makes this entry
    // stale.
    Push(Entry{next, 0, e.timerSlot, e.generation, {}});
    t->Fire();
}

int EventLoop::RunDue() {
    int ran = 0;
    const std::int64_t now = NowMs();
    for (;;) {
        DropStale();
        if (queue_.empty() || queue_.front().due > now) break;
        // The entry leaves the heap before it runs, because its handler may push more and
        // reallocate the queue.
        std::pop_heap(queue_.begin(), queue_.end(), Later{});
        Entry e = std::move(queue_.back());
        queue_.pop_back();
        RunEntry(std::move(e));
        ++ran;
    }
    return ran;
}

bool EventLoop::Step(std::int64_t limitMs) {
    if (!manual_) throw Error("EventLoop::Step needs a virtual clock");
    DropStale();
    if (queue_.empty() || queue_.front().due > limitMs) return false;
    std::pop_heap(queue_.begin(), queue_.end(), Later{});
    Entry e = std::move(queue_.back());
    queue_.pop_back();
    // An overdue entry runs at the current time; the clock is not set back.
    if (e.due > manual_->NowMs()) manual_->Set(e.due);
    RunEntry(std::move(e));
    return true;
}

void EventLoop::Advance(std::int64_t ms) {
    if (!manual_) throw Error("EventLoop::Advance needs a virtual clock");
    if (ms < 0) throw Error("EventLoop::Advance: negative time step");
    const std::int64_t target = manual_->NowMs() + ms;
    // From 100, Advance(25) with a 10 ms timer first due at 110 ticks at 110 and 120, then ends at
    // 125.
    while (Step(target)) {
    }
    if (manual_->NowMs() < target) manual_->Set(target);
}

void EventLoop::RunModal(const std::function<bool()>& stillOpen) {
    if (modalRunner_) {
        modalRunner_(stillOpen);
        return;
    }
    if (!manual_ || modalHoldMs_ <= 0) return;
    // Headless: the window stays open for the hold time (or until it closes),
    // and everything due meanwhile runs.
    const std::int64_t target = manual_->NowMs() + modalHoldMs_;
    // stillOpen is asked before each step, so closing the window ends the wait without using up
    // the hold time.
    while (stillOpen() && Step(target)) {
    }
    if (stillOpen() && manual_->NowMs() < target) manual_->Set(target);
}

int EventLoop::RegisterTimer(Timer* t) {
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = int(slots_.size());
        slots_.emplace_back();
    }
    slots_[slot].timer = t;
    ++slots_[slot].generation;
    return slot;
}

void EventLoop::UnregisterTimer(int slot) {
    slots_[slot].timer = nullptr;
    ++slots_[slot].generation;
    freeSlots_.push_back(slot);
}

void EventLoop::StartTimer(int slot, std::int64_t intervalMs) {
    TimerSlot& s = slots_[slot];
    ++s.generation;
    Push(Entry{NowMs() + intervalMs, 0, slot, s.generation, {}});
}

void EventLoop::StopTimer(int slot) { ++slots_[slot].generation; }

}  // namespace ui
