#pragma once
// The custom scroll bars as plain geometry, shared by every routine that moves one of the
// two pages (the scroll buttons, the arrow keys, full-text reading, the window layouts):
// the page moves by its Top (0 at rest, V - H at its end) and the thumb follows in whole
// percents of its track. All values are twips.
#include <optional>

namespace layout {

struct PageScroll {
    double pageHeight;   // H, the page content
    double viewHeight;   // V, the viewport
    double step;         // S, one click of a scroll button
    double thumbMargin;  // M, the thumb's top at the top of the page (255 x DpiRatio)
    double trackLength;  // L, the thumb's travel below M
};

// L: the down button's top less the up button's top, the thumb's height and M, in single
// precision.
float TrackLength(double downButtonTop, double upButtonTop, double thumbHeight, double thumbMargin);

// The scroll of a bar of the main window: steps of 500 and the thumb's margin of 255,
// both x dpiRatio, and the track between its two buttons.
PageScroll BarScroll(double pageHeight, double viewHeight, double downButtonTop, double upButtonTop, double thumbHeight,
                     double dpiRatio);

// One step up: the page top, never past the top of the lesson.
double StepUp(double top, const PageScroll& s);
// One step down: a last part shorter than a step aligns the page's end with the viewport's
// bottom; a page no taller than its view stays.
double StepDown(double top, const PageScroll& s);

// The thumb rule: Int(-top / (H - V) x 100) percent (towards minus infinity, kept within
// 0 to 100) of L below M, the multiplication before the division. A page that does not
// overhang its view, or a track without length, puts the thumb at M.
double ThumbTop(double top, const PageScroll& s);

struct ThumbDrag {
    double thumbTop;
    std::optional<double> pageTop;  // none when the track or the page's overhang has no length
};
// The rule backwards: the thumb dragged from thumbTop by the mouse (dragY where it went
// down in the thumb, mouseY where it is now), pinned between M and the down button's top;
// the page follows in whole percents of its overhang.
ThumbDrag DragThumb(double thumbTop, double dragY, double mouseY, double thumbHeight, double downButtonTop,
                    const PageScroll& s);

}  // namespace layout
