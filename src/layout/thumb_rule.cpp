#include "layout/thumb_rule.h"

#include <algorithm>

#include "base/number.h"

namespace layout {

namespace {

double Percent(double part, double whole) { return std::clamp(base::Int(part / whole * 100), 0.0, 100.0); }

}  // namespace

float TrackLength(double downButtonTop, double upButtonTop, double thumbHeight, double thumbMargin) {
    return float(downButtonTop - upButtonTop - thumbHeight - thumbMargin);
}

PageScroll BarScroll(double pageHeight, double viewHeight, double downButtonTop, double upButtonTop, double thumbHeight,
                     double dpiRatio) {
    // In single precision, as DpiRatio and the track are: a margin kept in double would
    // leave the pinned thumb's travel a hair short of the track, a percent short of the end.
    const double margin = float(255 * dpiRatio);
    return PageScroll{pageHeight, viewHeight, 500 * dpiRatio, margin,
                      TrackLength(downButtonTop, upButtonTop, thumbHeight, margin)};
}

double StepUp(double top, const PageScroll& s) { return top <= -s.step ? top + s.step : 0; }

double StepDown(double top, const PageScroll& s) {
    if (s.pageHeight <= s.viewHeight) return top;
    const double below = s.pageHeight + top - s.viewHeight;
    return below < s.step ? s.viewHeight - s.pageHeight : top - s.step;
}

double ThumbTop(double top, const PageScroll& s) {
    const double overhang = s.pageHeight - s.viewHeight;
    if (overhang <= 0 || s.trackLength <= 0) return s.thumbMargin;
    return Percent(-top, overhang) * s.trackLength / 100 + s.thumbMargin;
}

ThumbDrag DragThumb(double thumbTop, double dragY, double mouseY, double thumbHeight, double downButtonTop,
                    const PageScroll& s) {
    ThumbDrag d{thumbTop - dragY + mouseY, std::nullopt};
    if (d.thumbTop < s.thumbMargin) d.thumbTop = s.thumbMargin;
    if (d.thumbTop + thumbHeight > downButtonTop) d.thumbTop = downButtonTop - thumbHeight;
    if (s.pageHeight - s.viewHeight <= 0) return d;
    if (d.thumbTop == s.thumbMargin) {
        d.pageTop = 0;
    } else if (s.trackLength > 0) {
        // The travel rounded as the track is, so that a thumb at the track's end is at 100 %.
        const double travel = float(d.thumbTop - s.thumbMargin);
        d.pageTop = Percent(travel, s.trackLength) * (s.viewHeight - s.pageHeight) / 100;
    }
    return d;
}

}  // namespace layout
