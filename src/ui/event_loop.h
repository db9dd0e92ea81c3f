#pragma once
// The event loop and its clock. Timers and posted work are kept in one queue
// ordered by due time, then by the order they were scheduled, so two timers due
// at the same moment always fire in the same order.
//
// Headless, the clock is a base::ManualClock: a test calls Advance(ms) and every
// item falls due in time order with the clock set to its due time. With a real
// window system the front end calls RunDue() whenever NextDueMs() has passed.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/clock.h"

namespace ui {

class Timer;

class EventLoop {
public:
    explicit EventLoop(base::Clock& clock);
    // A loop whose clock the loop itself may move (headless).
    explicit EventLoop(base::ManualClock& clock);
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    std::int64_t NowMs() const { return clock_.NowMs(); }
    base::Clock& Clock() { return clock_; }
    bool IsVirtual() const { return manual_ != nullptr; }

    // Runs fn on the next turn of the loop (after the current handler returns).
    void Post(std::function<void()> fn);
    // Runs fn once the clock reaches dueMs.
    void PostAt(std::int64_t dueMs, std::function<void()> fn);

    // Runs everything due now, including work that becomes due now while running.
    // Returns the number of items run.
    int RunDue();
    // The classic DoEvents: runs what is pending now and returns. With a window
    // system the front end adds its pending input and painting through the hook.
    void DoEvents() {
        RunDue();
        if (doEventsHook_) doEventsHook_();
    }
    void SetDoEventsHook(std::function<void()> hook) { doEventsHook_ = std::move(hook); }

    // Headless only: moves the virtual clock forward by ms, firing every item that
    // falls due on the way at its own due time. Throws ui::Error on a real clock.
    void Advance(std::int64_t ms);
    // Headless only: moves to the next due item (if any at or before limitMs) and runs it.
    bool Step(std::int64_t limitMs);

    std::optional<std::int64_t> NextDueMs() const;
    std::size_t PendingCount() const;

    // A modal window or box runs a nested loop until it closes. The front end
    // installs the nested loop; headless the window returns at once unless a test
    // holds it open for a while of virtual time (timers keep firing meanwhile).
    using ModalRunner = std::function<void(const std::function<bool()>& stillOpen)>;
    void SetModalRunner(ModalRunner runner) { modalRunner_ = std::move(runner); }
    void SetHeadlessModalHoldMs(std::int64_t ms) { modalHoldMs_ = ms; }
    void RunModal(const std::function<bool()>& stillOpen);

private:
    friend class Timer;
    struct Entry {
        std::int64_t due;
        std::uint64_t seq;
        int timerSlot;             // -1 for posted work
        std::uint64_t generation;  // a timer entry is stale once its slot moved on
        std::function<void()> work;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    };
    struct TimerSlot {
        Timer* timer = nullptr;
        std::uint64_t generation = 0;
    };

    // Timer bookkeeping: a slot per live timer; a restart bumps the generation.
    int RegisterTimer(Timer* t);
    void UnregisterTimer(int slot);
    void StartTimer(int slot, std::int64_t intervalMs);
    void StopTimer(int slot);

    void Push(Entry e);
    bool IsStale(const Entry& e) const;
    void DropStale();
    void RunEntry(Entry e);

    base::Clock& clock_;
    base::ManualClock* manual_ = nullptr;
    std::vector<Entry> queue_;  // a binary heap under Later
    std::vector<TimerSlot> slots_;
    std::vector<int> freeSlots_;
    std::uint64_t nextSeq_ = 0;
    ModalRunner modalRunner_;
    std::function<void()> doEventsHook_;
    std::int64_t modalHoldMs_ = 0;
};

}  // namespace ui
