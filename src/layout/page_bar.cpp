/*
 * Reads the scroll range afresh from the controls on each call, so a resized view needs no update
 * here, and applies what the free rule functions return.
 */
#include "layout/page_bar.h"

#include "ui/containers.h"
#include "ui/types.h"

namespace layout {

PageScroll PageBar::Scroll() const {
    return BarScroll(page.Height(), view.Height(), down.Top(), up.Top(), thumb.Height(), dpiRatio);
}

void PageBar::ScrollTo(double top) const {
    page.SetTop(top);
    thumb.SetTop(ThumbTop(top, Scroll()));
}

void PageBar::PlaceThumb() const { thumb.SetTop(ThumbTop(page.Top(), Scroll())); }

// The layout:: prefix is needed: inside the class, plain StepUp would find this member.
void PageBar::StepUp() const { ScrollTo(layout::StepUp(page.Top(), Scroll())); }

void PageBar::StepDown() const { ScrollTo(layout::StepDown(page.Top(), Scroll())); }

void PageBar::ArrowKey(int keyCode) const {
    if (!thumb.Visible()) return;
    const PageScroll s = Scroll();
    double top = page.Top();
    if (keyCode == ui::key::Up) top = layout::StepUp(top, s);
    if (keyCode == ui::key::Down) top = layout::StepDown(top, s);
    ScrollTo(top);
}

void PageBar::DragThumb(double dragY, double mouseY) const {
    const ThumbDrag d = layout::DragThumb(thumb.Top(), dragY, mouseY, thumb.Height(), down.Top(), Scroll());
    // Set directly, since ScrollTo would replace the dragged position with the one computed from
    // the page.
    thumb.SetTop(d.thumbTop);
    // Without a pageTop the page stays put.
    if (d.pageTop) page.SetTop(*d.pageTop);
}

}  // namespace layout
