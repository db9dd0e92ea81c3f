#pragma once
// Everything a form needs from its surroundings: the event loop, the desktop
// services and the text metrics. Every Form is constructed with one.
//
// Tests use HeadlessEnvironment, which owns a virtual clock and the stand-ins:
//   ui::HeadlessEnvironment env;
//   MyForm form(env);
//   env.Advance(100);                 // fires due timers in time order
//   env.services.msgBoxAnswers.push_back(ui::mb::No);
#include <vector>

#include "base/clock.h"
#include "ui/event_loop.h"
#include "ui/headless_services.h"
#include "ui/services.h"
#include "ui/text_metrics.h"

namespace ui {

class Form;

class Environment {
public:
    Environment(EventLoop& loop, Services& services, TextMetrics& metrics)
        : loop_(loop), services_(services), metrics_(metrics) {}
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    virtual ~Environment() = default;

    EventLoop& Loop() const { return loop_; }
    Services& Desktop() const { return services_; }
    TextMetrics& Metrics() const { return metrics_; }
    std::int64_t NowMs() const { return loop_.NowMs(); }

    // Every live form, in creation order (the classic Forms collection).
    const std::vector<Form*>& Forms() const { return forms_; }
    // Told when a form is created or destroyed (the front end makes a window).
    class FormsObserver {
    public:
        virtual ~FormsObserver() = default;
        virtual void FormCreated(Form& f) = 0;
        virtual void FormDestroyed(Form& f) = 0;
    };
    void SetFormsObserver(FormsObserver* o) { formsObserver_ = o; }

    // Internal: called by Form.
    void Register(Form& f);
    void Unregister(Form& f);

private:
    EventLoop& loop_;
    Services& services_;
    TextMetrics& metrics_;
    std::vector<Form*> forms_;
    FormsObserver* formsObserver_ = nullptr;
};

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
