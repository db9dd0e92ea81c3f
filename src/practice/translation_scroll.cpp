// Translation practice's rows scrolled by their own bar, the arrow keys on the key sink
// and the thumb; pointer moves over the panel pull the keyboard back to the key sink.
#include "app/main_form.h"
#include "content/content.h"
#include "layout/layout.h"
#include "layout/thumb_rule.h"
#include "practice/practice.h"
#include "ui/guarded.h"

namespace practice {

namespace {

constexpr int kUpKey = 38, kDownKey = 40;

layout::PageScroll RowsScroll(const app::MainForm& m) {
    return layout::BarScroll(m.MainPicture.Height(), m.TextPicture.Height(), m.DownCommand.Top(), m.UpCommand.Top(),
                             m.MoveImage.Height(), m.DpiRatio);
}

}  // namespace

void Practice::ScrollRowsTo(double top) {
    m.MainPicture.SetTop(top);
    m.MoveImage.SetTop(layout::ThumbTop(top, RowsScroll(m)));
}

void Practice::UpCommand_Click() {
    ScrollRowsTo(layout::StepUp(m.MainPicture.Top(), RowsScroll(m)));
    FocusKeySink();
}

void Practice::DownCommand_Click() {
    ScrollRowsTo(layout::StepDown(m.MainPicture.Top(), RowsScroll(m)));
    FocusKeySink();
}

// With the rows fitting the view the bar is hidden and no key does anything; otherwise
// every key places the thumb anew from the rows.
void Practice::Combo1_KeyDown(int keyCode) {
    if (!m.MoveImage.Visible()) return;
    const layout::PageScroll s = RowsScroll(m);
    double top = m.MainPicture.Top();
    if (keyCode == kUpKey) top = layout::StepUp(top, s);
    if (keyCode == kDownKey) top = layout::StepDown(top, s);
    ScrollRowsTo(top);
}

void Practice::MoveImage_MouseDown(double x, double y) {
    m.layout.DragX = x;
    m.layout.DragY = y;
}

// The thumb follows the pointer within its track; the rows follow in whole percents.
void Practice::MoveImage_MouseMove(int button, double y) {
    if (button != ui::button::Left) return;
    ui::Image& thumb = m.MoveImage;
    const layout::ThumbDrag d =
        layout::DragThumb(thumb.Top(), m.layout.DragY, y, thumb.Height(), m.DownCommand.Top(), RowsScroll(m));
    thumb.SetTop(d.thumbTop);
    if (d.pageTop) m.MainPicture.SetTop(*d.pageTop);
}

// The first four moves after the pointer leaves the course tree give the keyboard to the
// key sink; later ones leave it where it is.
void Practice::MainPicture_MouseMove() {
    m.content.TreeMoveCount = 0;
    if (++m.content.TextMoveCount < 5) FocusKeySink();
}

void Practice::TextModePicture_MouseMove() {
    MainPicture_MouseMove();
    if (m.AllDblClickTip.Visible()) m.AllDblClickTip.SetVisible(false);
}

}  // namespace practice
