/*
 * Ties the model's timers to one single-shot Qt timer. Arm sets it for the next due time whenever
 * Qt's dispatcher is about to block or has woken, and RunDue runs the model's loop when it fires.
 * The loop also holds two hooks from here, which the destructor takes out.
 */
#include "qt/loop_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <algorithm>

#include "qt/form_window.h"
#include "ui/event_loop.h"

namespace qt {

LoopPump::LoopPump(ui::EventLoop& loop) : loop_(loop) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &LoopPump::RunDue);
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &LoopPump::Arm);
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &LoopPump::Arm);
    }
    loop_.SetDoEventsHook([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    loop_.SetModalRunner([](const std::function<bool()>& stillOpen) {
        while (stillOpen()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    QTimer::singleShot(0, this, &LoopPump::RunDue);
}

LoopPump::~LoopPump() {
    loop_.SetDoEventsHook(nullptr);
    loop_.SetModalRunner(nullptr);
}

void LoopPump::Arm() {
    const auto next = loop_.NextDueMs();
    if (!next) {
        timer_.stop();
        return;
    }
    const auto wait = std::max<std::int64_t>(0, *next - loop_.NowMs());
    // QTimer counts in int milliseconds, so a wait is capped at a day: 30 hours off fires after
    // 24, then the rest is armed.
    const int ms = int(std::min<std::int64_t>(wait, 24LL * 3600 * 1000));
    if (!timer_.isActive() || timer_.remainingTime() != ms) timer_.start(ms);
}

void LoopPump::RunDue() {
    // Qt does not support exceptions leaving a slot.
    try {
        loop_.RunDue();
    } catch (const std::exception& e) {
        ReportHandlerFailure(e.what());
    }
}

}  // namespace qt
