#pragma once
// Painting of the controls that have no window of their own (labels, images,
// shapes, lines) and of container backgrounds. They are drawn on their
// container's surface, under the container's windowed children, as the classic
// platform drew its lightweight controls.
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <string>

namespace ui {
class Control;
}

namespace qt {

class TwipScale;

// Pictures by file path, loaded once. An empty or unreadable path gives a null pixmap.
const QPixmap& PictureFor(const std::string& path);
void ForgetPictures();

// Draws control `c` into `r` (its rectangle on the surface, in pixels).
void DrawControl(QPainter& p, const ui::Control& c, const QRect& r, const TwipScale& scale);
// Background of a container or form: back colour, then the picture at the top left.
void DrawBackground(QPainter& p, const QRect& r, long backColor, const std::string& picture);
// The classic sunken border of a bordered picture box, two pixels wide inside `r`'s edges:
// dark above and left, light below and right, in two rings, so that each of its four sides
// shows on a white box as on a grey one.
void DrawSunkenBorder(QPainter& p, const QRect& r);

}  // namespace qt
