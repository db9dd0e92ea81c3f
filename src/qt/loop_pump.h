#pragma once
// Drives the ui event loop from Qt's: whenever Qt is about to wait, the next
// due timer of the model is armed as a precise Qt timer; DoEvents also runs
// Qt's pending events, and modal forms and boxes run a nested Qt loop.
#include <QObject>
#include <QTimer>

namespace ui {
class EventLoop;
}

namespace qt {

class LoopPump : public QObject {
    Q_OBJECT
public:
    explicit LoopPump(ui::EventLoop& loop);
    ~LoopPump() override;

private:
    void Arm();
    void RunDue();

    ui::EventLoop& loop_;
    QTimer timer_;
};

}  // namespace qt
