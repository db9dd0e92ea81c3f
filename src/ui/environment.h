#pragma once
// Everything a form needs from its surroundings: the event loop, the desktop
// services and the text metrics. Every Form is constructed with one: tests use
// ui::HeadlessEnvironment (headless/headless_environment.h), the program the
// front end's.
#include <cstdint>
#include <vector>

#include "ui/event_loop.h"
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

}  // namespace ui
