#include "qt/native_area.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>

#include "qt/form_window.h"

namespace qt {

NativeArea::NativeArea(FormWindow& window, ui::Control& control, QWidget* parent)
    : QWidget(parent), window_(window), control_(control) {
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    repeat_.setInterval(kRepeatMs);
    connect(&repeat_, &QTimer::timeout, this, [this] { RepeatMove(); });
    repeat_.start();
    show();
}

bool NativeArea::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

// The events are the control's: the front end's filter has raised them already.
void NativeArea::mousePressEvent(QMouseEvent* e) { e->accept(); }
void NativeArea::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void NativeArea::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }
void NativeArea::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

void NativeArea::RepeatMove() {
    if (!isVisible() || !window_.Model()) return;
    const QPoint global = QCursor::pos();
    // The pointer rests only if it stood here a whole interval ago: a fresh move is not
    // reported as resting the moment after it.
    const bool rested = lastSeen_ == global;
    lastSeen_ = global;
    if (!rested) return;
    const QPoint local = mapFromGlobal(global);
    if (!rect().contains(local)) return;
    // Only the topmost window under the pointer hears it (not a window covering this one).
    if (QWidget* under = QApplication::widgetAt(global); under && under != this) return;
    QMouseEvent report(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, QApplication::mouseButtons(),
                       QApplication::keyboardModifiers());
    window_.Mouse(FormWindow::MouseKind::Move, &report, this, &control_);
}

}  // namespace qt
