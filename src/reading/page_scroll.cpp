/*
 * Turns page and thumb positions into each other from numbers alone: nothing is stored or moved
 * here, the new tops are only returned.
 */
#include "reading/page_scroll.h"

#include "base/number.h"

namespace reading {

double StepUp(double top, const PageScroll& s) { return top <= -s.step ? top + s.step : 0; }

double StepDown(double top, const PageScroll& s) {
    const double below = s.pageHeight + top - s.viewHeight;
    return below < s.step ? s.viewHeight - s.pageHeight : top - s.step;
}

std::optional<double> ThumbTop(double top, const PageScroll& s) {
    const double overhang = s.pageHeight - s.viewHeight;
    if (overhang <= 0) return std::nullopt;
    // With H 5000, V 2000, top -1000, L 3000 and M 300, 33.3 is cut to 33 percent and the thumb
    // stands at 1290.
    const double percent = base::Int(-top / overhang * 100);
    return percent * s.trackLength / 100 + s.thumbMargin;
}

ThumbDrag DragThumb(double thumbTop, double dragY, double mouseY, double thumbHeight,
                    double downButtonTop, const PageScroll& s) {
    ThumbDrag d{thumbTop - dragY + mouseY, std::nullopt};
    if (d.thumbTop < s.thumbMargin) d.thumbTop = s.thumbMargin;
    if (d.thumbTop + thumbHeight > downButtonTop) d.thumbTop = downButtonTop - thumbHeight;
    // At the margin the page goes to 0 even on a track without length, so the division below is
    // not needed there.
    if (d.thumbTop == s.thumbMargin) {
        d.pageTop = 0;
    } else if (s.trackLength > 0) {
        const double percent = base::Int((d.thumbTop - s.thumbMargin) / s.trackLength * 100);
        d.pageTop = percent * (s.viewHeight - s.pageHeight) / 100;
    }
    return d;
}

}  // namespace reading
