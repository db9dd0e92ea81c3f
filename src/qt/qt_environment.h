#pragma once
// The environment of the real program: the steady clock, Qt dialogs, real font
// metrics and the front end that gives every form a window. Make it after the
// QApplication; forms made with it appear on screen.
#include <memory>

#include "base/clock.h"
#include "qt/front_end.h"
#include "qt/loop_pump.h"
#include "qt/qt_services.h"
#include "qt/qt_text_metrics.h"
#include "qt/twips.h"
#include "ui/environment.h"

namespace qt {

// The screen's DPI as Qt reports it (96 when there is no screen).
double ScreenDpi();

namespace detail {
struct QtParts {
    QtParts() : scale(ScreenDpi()), services(scale), metrics(scale) {}
    base::SteadyClock clock;
    ui::EventLoop loop{static_cast<base::Clock&>(clock)};
    TwipScale scale;
    QtServices services;
    QtTextMetrics metrics;
};
}  // namespace detail

class QtEnvironment : private detail::QtParts, public ui::Environment {
public:
    QtEnvironment();
    ~QtEnvironment() override;

    using QtParts::clock;
    using QtParts::loop;
    using QtParts::metrics;
    using QtParts::scale;
    using QtParts::services;
    FrontEnd& Front() { return *front_; }

private:
    std::unique_ptr<FrontEnd> front_;
    std::unique_ptr<LoopPump> pump_;
};

}  // namespace qt
