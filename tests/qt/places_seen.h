#pragma once
// Every place a window is given while it is shown, as the window system reports it: a test
// polling the window's place can miss one that lasted a moment.
#include <QEvent>
#include <QRect>
#include <QWidget>

#include <vector>

namespace qt_test {

class PlacesSeen : public QObject {
public:
    explicit PlacesSeen(QWidget& window) : window_(window) { window_.installEventFilter(this); }
    ~PlacesSeen() override { window_.removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == &window_ && window_.isVisible() &&
            (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show))
            places.push_back(window_.frameGeometry());
        return false;
    }
    bool Saw(const QPoint& at) const {
        for (const QRect& p : places)
            if (p.topLeft() == at) return true;
        return false;
    }
    std::vector<QRect> places;

private:
    QWidget& window_;
};

}  // namespace qt_test
