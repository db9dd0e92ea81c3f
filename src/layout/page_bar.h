#pragma once
// One of the main window's two scrolled pages (the full text, translation practice's rows)
// with its own bar: the page moves by its Top inside its view and the thumb follows, by the
// rules of thumb_rule.h. The scroll buttons and the arrow keys step the page; dragging the
// thumb moves it.
#include "layout/thumb_rule.h"

namespace ui {
class Control;
class Image;
}  // namespace ui

namespace layout {

struct PageBar {
    ui::Control& page;
    const ui::Control& view;
    const ui::Control& up;
    const ui::Control& down;
    ui::Image& thumb;
    double dpiRatio;

    PageScroll Scroll() const;
    // The page at top, the thumb at its place for it.
    void ScrollTo(double top) const;
    // The thumb at its place for where the page stands.
    void PlaceThumb() const;
    void StepUp() const;
    void StepDown() const;
    // The up and down arrows step the page and any other key puts the thumb back in step;
    // with the bar hidden (the page fits its view) no key does anything.
    void ArrowKey(int keyCode) const;
    // The thumb follows the mouse (dragY is where the button went down in the thumb); the
    // page follows in whole percents.
    void DragThumb(double dragY, double mouseY) const;
};

}  // namespace layout
