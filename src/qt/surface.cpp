/*
 * Paints a client area and the lightweight controls on it, and finds which control a mouse event
 * belongs to. Painting and hit testing share one list, sorted by z-order only when one of them
 * needs it after a change: painting walks it from the bottom up, hit testing from the top down, so
 * the control seen uppermost is the one hit. Mouse events then go to the form window with their
 * target.
 */
#include "qt/surface.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "qt/colors.h"
#include "qt/cursors.h"
#include "qt/drawing.h"
#include "qt/form_window.h"
#include "qt/front_end.h"
#include "ui/containers.h"

namespace qt {

Surface::Surface(FormWindow& window, ui::Control* owner, QWidget* parent)
    : QWidget(parent), window_(window), owner_(owner) {
    setMouseTracking(true);
    // Qt no longer clears the widget before a paint, so paintEvent has to cover the whole area
    // itself, beginning with the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window gives the focus itself, to the control under the click that takes it: a
    // click on a label drawn here leaves the focus where it was, as the platform does.
    setFocusPolicy(Qt::NoFocus);
}

int Surface::BorderPixels() const {
    if (owner_ && owner_->kind() == ui::Kind::PictureBox &&
        static_cast<const ui::PictureBox*>(owner_)->BorderStyle() == 1) {
        // A single sunken line on each side, as much as the model keeps off the inside.
        return 1;
    }
    return 0;
}

void Surface::AddDrawn(ui::Control& c) {
    drawn_.push_back(&c);
    orderDirty_ = true;
    update();
}

// Erasing keeps the others in their order, so no new sort is due. A control that is not in the
// list is ignored.
void Surface::RemoveDrawn(ui::Control& c) {
    auto it = std::find(drawn_.begin(), drawn_.end(), &c);
    if (it != drawn_.end()) drawn_.erase(it);
    update();
}

void Surface::OrderChanged() {
    orderDirty_ = true;
    update();
}

// Const, with the list and its flag mutable, because hit testing is const and may be the first to
// need the order.
void Surface::SortIfNeeded() const {
    if (!orderDirty_) return;
    // Stable: controls with the same key keep their creation order.
    std::stable_sort(drawn_.begin(), drawn_.end(),
                     [](const ui::Control* a, const ui::Control* b) { return a->ZKey() < b->ZKey(); });
    orderDirty_ = false;
}

ui::Control* Surface::DrawnAt(const QPoint& p) const {
    SortIfNeeded();
    for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it) {
        ui::Control* c = *it;
        // Shapes and lines let the mouse through; a disabled control still
        // takes the click (and swallows it), as the platform does.
        if (!c->Visible() || !c->TakesMouse()) continue;
        if (window_.PixelRect(*c).contains(p)) return c;
    }
    return nullptr;
}

// Called again for the same control and pointer number, it leaves the cursor alone. pointer_
// starts at -1, so the first call with an ordinary number sets it. pointerOf_ is only compared,
// never followed.
void Surface::ShowPointer(ui::Control* c) {
    const int pointer = c ? c->MousePointer() : 0;
    if (c == pointerOf_ && pointer == pointer_) return;
    pointerOf_ = c;
    pointer_ = pointer;
    setCursor(CursorFor(pointer, c ? c->MouseIcon() : std::string()));
}

// Where no lightweight control is hit, the container itself is the target; nullptr stands for the
// form.
ui::Control* Surface::Target(const QPoint& p) const {
    if (ui::Control* c = DrawnAt(p)) return c;
    return owner_;
}

void Surface::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect all = rect();
    if (owner_) {
        DrawBackground(p, all, owner_->BackColor(), owner_->Picture());
        if (BorderPixels() > 0) DrawSunkenBorder(p, all);
        if (owner_->kind() == ui::Kind::Frame) {
            const auto& frame = static_cast<const ui::Frame&>(*owner_);
            if (frame.BorderStyle() != 0) {
                p.setPen(QColor(160, 160, 160));
                // The outline starts 6 pixels down so that its top edge runs behind the caption.
                // Right and bottom come in by one because drawRect's outline reaches one pixel
                // past the rectangle's size.
                p.drawRect(all.adjusted(0, 6, -1, -1));
            }
            if (!frame.Caption().empty()) {
                p.setFont(font());
                p.setPen(ToQColor(frame.ForeColor()));
                const QString caption = QString::fromStdString(frame.Caption());
                // The band is filled with the frame's back colour to break the outline behind the
                // text. Its 4 extra pixels leave 2 on each side of the centred caption.
                QRect band(8, 0, fontMetrics().horizontalAdvance(caption) + 4, fontMetrics().height());
                p.fillRect(band, ToQColor(frame.BackColor()));
                p.drawText(band, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
            }
        }
    } else if (ui::Form* f = window_.Model()) {
        DrawBackground(p, all, f->BackColor(), f->Picture());
    }
    SortIfNeeded();
    const QRect exposed = e->rect();
    // Controls reaching over the edge are cut off here, so they cannot paint over the border drawn
    // above.
    p.setClipRect(rect().adjusted(BorderPixels(), BorderPixels(), -BorderPixels(), -BorderPixels()));
    for (const ui::Control* c : drawn_) {
        if (!c->Visible()) continue;
        const QRect r = window_.PixelRect(*c);
        // Only controls touching the exposed part are redrawn. QRect finds no intersection for a
        // rectangle without width and height, so an empty one is also tested by its top left
        // corner.
        if (!r.intersects(exposed) && !(r.isEmpty() && exposed.contains(r.topLeft()))) continue;
        DrawControl(p, *c, r, window_.Scale());
    }
}

void Surface::mousePressEvent(QMouseEvent* e) {
    if (!window_.Front().FirstTime(e)) return;
    window_.Mouse(FormWindow::MouseKind::Press, e, this, Target(e->position().toPoint()));
}

void Surface::mouseReleaseEvent(QMouseEvent* e) {
    if (!window_.Front().FirstTime(e)) return;
    window_.Mouse(FormWindow::MouseKind::Release, e, this, Target(e->position().toPoint()));
}

void Surface::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!window_.Front().FirstTime(e)) return;
    window_.Mouse(FormWindow::MouseKind::DoubleClick, e, this, Target(e->position().toPoint()));
}

void Surface::mouseMoveEvent(QMouseEvent* e) {
    if (!window_.Front().FirstTime(e)) return;
    // The pointer is brought up to date before the move is handed on.
    window_.UpdateCursor(*this, e->position().toPoint());
    window_.Mouse(FormWindow::MouseKind::Move, e, this, Target(e->position().toPoint()));
}

bool Surface::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        // With no tip shown by the window, the event falls through to QWidget's own handling.
        if (window_.ToolTip(*this, help->pos(), help->globalPos())) return true;
    }
    return QWidget::event(e);
}

}  // namespace qt
