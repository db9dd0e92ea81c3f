/*
 * Converts between twips and pixels by one factor, 1440 / dpi; a dpi of zero or less becomes 96.
 */
#include "qt/twips.h"

#include <cmath>

namespace qt {

TwipScale::TwipScale(double dpi) : dpi_(dpi > 0 ? dpi : 96.0), twipsPerPixel_(1440.0 / dpi_) {}

int TwipScale::ToPixels(double twips) const { return static_cast<int>(std::lround(twips / twipsPerPixel_)); }

// At 96 dpi, neighbours 22 twips wide at 0 and 22 get edges 0, 1 and 3: widths 1 and 2, without a
// gap.
QRect TwipScale::ToPixelRect(double left, double top, double width, double height) const {
    const int x0 = ToPixels(left);
    const int y0 = ToPixels(top);
    const int x1 = ToPixels(left + (width > 0 ? width : 0));
    const int y1 = ToPixels(top + (height > 0 ? height : 0));
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QPointF TwipScale::ToTwipPoint(const QPointF& pixels) const {
    return QPointF(pixels.x() * twipsPerPixel_, pixels.y() * twipsPerPixel_);
}

}  // namespace qt
