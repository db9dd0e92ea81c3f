#pragma once
// The client area of a form or of a container control (picture box, frame).
// It paints its background and the lightweight controls that live on it, in
// z-order, and hands mouse input to the form window, which routes it to the
// model. Windowed controls are child widgets on top of it.
#include <QWidget>
#include <vector>

namespace ui {
class Control;
}

namespace qt {

class FormWindow;

class Surface : public QWidget {
    Q_OBJECT
public:
    // owner nullptr: the form's own client area.
    Surface(FormWindow& window, ui::Control* owner, QWidget* parent);

    ui::Control* Owner() const { return owner_; }
    // Children are placed inside the border.
    int BorderPixels() const;

    void AddDrawn(ui::Control& c);
    void RemoveDrawn(ui::Control& c);
    void OrderChanged();
    std::size_t DrawnCount() const { return drawn_.size(); }
    // The topmost shown and enabled lightweight control under the point, or nullptr.
    ui::Control* DrawnAt(const QPoint& p) const;
    // The pointer of the control under the mouse (nullptr: the form's arrow).
    void ShowPointer(ui::Control* c);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void SortIfNeeded() const;
    ui::Control* Target(const QPoint& p) const;

    FormWindow& window_;
    ui::Control* owner_;
    mutable std::vector<ui::Control*> drawn_;
    mutable bool orderDirty_ = false;
    const ui::Control* pointerOf_ = nullptr;
    int pointer_ = -1;
};

}  // namespace qt
