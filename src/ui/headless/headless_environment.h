#pragma once
// The environment of headless tests: a virtual clock, the scripted desktop
// stand-ins and the fixed text metric.
//   ui::HeadlessEnvironment env;
//   MyForm form(env);
//   env.Advance(100);                 // fires due timers in time order
//   env.services.msgBoxAnswers.push_back(ui::mb::No);
#include <cstdint>

#include "base/clock.h"
#include "ui/environment.h"
#include "ui/event_loop.h"
#include "ui/headless/fixed_text_metrics.h"
#include "ui/headless/headless_services.h"

namespace ui {

namespace detail {
struct HeadlessParts {
    base::ManualClock clock;
    EventLoop loop{clock};
    HeadlessServices services{loop};
    FixedTextMetrics metrics;
};
}  // namespace detail

class HeadlessEnvironment : private detail::HeadlessParts, public Environment {
public:
    HeadlessEnvironment() : Environment(HeadlessParts::loop, HeadlessParts::services, HeadlessParts::metrics) {}
    using HeadlessParts::clock;
    using HeadlessParts::loop;
    using HeadlessParts::metrics;
    using HeadlessParts::services;
    void Advance(std::int64_t ms) { loop.Advance(ms); }
};

}  // namespace ui
