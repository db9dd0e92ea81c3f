#pragma once
// The native window a control lends to another engine to draw into (a video output). It
// fills the control's widget, so the control's geometry places it and the window clips it;
// it draws nothing itself and passes the mouse on to the control as the control's own. The
// engine's window inside it takes no input, so its pointer reports reach here. While the
// pointer rests on it the move report is repeated, as a player does, so the program can
// tell that the pointer has stopped.
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace ui {
class Control;
}

namespace qt {

class FormWindow;

class NativeArea : public QWidget {
    Q_OBJECT
public:
    // How often a resting pointer is reported again (first after one whole interval at rest).
    static constexpr int kRepeatMs = 500;

    NativeArea(FormWindow& window, ui::Control& control, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent*) override {}

private:
    void RepeatMove();

    FormWindow& window_;
    ui::Control& control_;
    QTimer repeat_;
    std::optional<QPoint> lastSeen_;
};

}  // namespace qt
