#pragma once
// The window system's answers that bringing a window to the front waits for, as the X server
// sends them to Qt's connection: the input focus coming into one of the program's windows, the
// window manager's active window changing (_NET_ACTIVE_WINDOW on the root), and the window
// manager taking or giving up a window (its WM_STATE). Each is handed on by the window's X id;
// off X11 nothing comes.
#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>

namespace qt {

class X11Answers : public QAbstractNativeEventFilter {
public:
    X11Answers(std::function<void(std::uint32_t)> focusIn, std::function<void()> managerActiveChanged,
               std::function<void(std::uint32_t)> managerStateChanged);
    ~X11Answers() override;
    X11Answers(const X11Answers&) = delete;
    X11Answers& operator=(const X11Answers&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void(std::uint32_t)> focusIn_;
    std::function<void()> managerActiveChanged_;
    std::function<void(std::uint32_t)> managerStateChanged_;
    std::uint32_t activeAtom_ = 0, stateAtom_ = 0, root_ = 0;
};

}  // namespace qt
