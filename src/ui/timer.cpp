/*
 * Ties a timer control to the event loop through a slot held from construction to destruction.
 * Changes of the interval or the enabled state, and loading, all go through Reschedule, which
 * starts or stops the slot.
 */
#include "ui/timer.h"

#include "ui/environment.h"
#include "ui/form.h"

namespace ui {

// `loop_` must stay declared before `slot_`: members are initialised in declaration order, and
// `slot_` registers through it.
Timer::Timer(const ControlInit& init)
    : Control(init, Kind::Timer), loop_(init.form.Env().Loop()), slot_(loop_.RegisterTimer(this)) {}

Timer::~Timer() { loop_.UnregisterTimer(slot_); }

void Timer::Reschedule() {
    if (Enabled() && interval_ > 0) loop_.StartTimer(slot_, interval_);
    else loop_.StopTimer(slot_);
}

void Timer::SetInterval(int ms) {
    if (ms < 0 || ms > 65535) throw Error("Interval of " + Path() + " must be 0 to 65535 (" + std::to_string(ms) + ")");
    bool changed = ms != interval_;
    interval_ = ms;
    Reschedule();  // any assignment restarts the count, as on the platform
    if (changed) Notify(Prop::Value);
}

void Timer::OnEnabledChanged() { Reschedule(); }

void Timer::RaiseTick() {
    if (Parent().WasUnloaded()) return;  // an unloaded window's timers are gone
    Busy busy(*this);
    if (Tick) Tick();
    if (arrayEvents() && arrayEvents()->Tick) arrayEvents()->Tick(Index());
}

void Timer::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // Stores the interval without starting a count; OnLoadedFrom does that.
    interval_ = static_cast<const Timer&>(other).interval_;
}

void Timer::OnLoadedFrom(const Control*, Control*) { Reschedule(); }

}  // namespace ui
