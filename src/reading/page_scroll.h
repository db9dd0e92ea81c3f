#pragma once
// The full-text page's own scroll bar as plain geometry: the page moves by its Top
// (0 at the top of the lesson, V - H at its end) and the thumb follows in whole percents
// of its track. All values are twips.
#include <optional>

namespace reading {

struct PageScroll {
    double pageHeight;    // H, the page content
    double viewHeight;    // V, the viewport
    double step;          // S, one click of a scroll button
    double thumbMargin;   // M, the thumb's top at the top of the page
    double trackLength;   // L, the thumb's travel below M
};

// One step up: the page top, never past the top of the lesson.
double StepUp(double top, const PageScroll& s);
// One step down: a last part shorter than a step aligns the page's end with the viewport's bottom.
double StepDown(double top, const PageScroll& s);
// The thumb's top for a page top; none when the page does not overhang the viewport.
std::optional<double> ThumbTop(double top, const PageScroll& s);

struct ThumbDrag {
    double thumbTop;
    std::optional<double> pageTop;  // none when the track has no length
};
// The thumb dragged from thumbTop by the mouse (dragY where it went down in the thumb,
// mouseY where it is now), pinned between M and the down button's top; the page follows.
ThumbDrag DragThumb(double thumbTop, double dragY, double mouseY, double thumbHeight,
                    double downButtonTop, const PageScroll& s);

}  // namespace reading
