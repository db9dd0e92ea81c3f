#pragma once
// A timer control: fires Tick every Interval ms while Enabled and Interval > 0.
// Enabling it or assigning Interval (re)starts the count from now. A one-shot
// timer is one whose handler switches it off, as the program does.
// (The event is called Tick: a C++ member cannot share its class's name.)
#include <cstdint>

#include "ui/control.h"

namespace ui {

class EventLoop;

class Timer : public Control {
public:
    explicit Timer(const ControlInit& init);
    ~Timer() override;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool TimerEnabled() const { return Enabled(); }
    // Enabled is the common property; a change starts or stops the timer.
    void Start() { SetEnabled(true); }
    void Stop() { SetEnabled(false); }
    // Stops and starts the timer again, so its next tick is a full Interval from now.
    void Restart() {
        Stop();
        Start();
    }
    bool IsRunning() const { return Enabled() && interval_ > 0; }

    std::function<void()> Tick;
    void RaiseTick();

    void CopyPropertiesFrom(const Control& other) override;
    void OnLoadedFrom(const Control* tpl, Control* previous) override;
    // Internal: the loop calls this when the timer is due.
    void Fire() { RaiseTick(); }

protected:
    void OnEnabledChanged() override;

private:
    // Starts the count from now when the timer is on, else stops it in the loop.
    void Reschedule();

    EventLoop& loop_;
    int slot_;
    int interval_ = 0;
};

}  // namespace ui
