#pragma once
// Twips <-> device-independent pixels. The ui model keeps every length in twips;
// 1440 twips make an inch, so at 96 dpi one pixel is 15 twips.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace qt {

class TwipScale {
public:
    explicit TwipScale(double dpi = 96.0);

    double Dpi() const { return dpi_; }
    double TwipsPerPixel() const { return twipsPerPixel_; }

    int ToPixels(double twips) const;
    double ToTwips(double pixels) const { return pixels * twipsPerPixel_; }

    // Edges are rounded, not sizes, so that controls laid edge to edge in twips
    // stay edge to edge on screen without gaps or overlaps.
    QRect ToPixelRect(double left, double top, double width, double height) const;
    QPointF ToTwipPoint(const QPointF& pixels) const;

private:
    double dpi_;
    double twipsPerPixel_;
};

}  // namespace qt
