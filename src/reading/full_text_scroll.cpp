// Scrolling the full-text page with its own scroll bar and the arrow keys, and the mouse
// on the page's background: clicks close the pop-ups, the right button opens the page
// menu, and the first moves after the course tree give the keyboard to the page.
#include "app/main_form.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "menus/form2.h"
#include "menus/menus.h"
#include "layout/thumb_rule.h"
#include "reading/reading.h"
#include "presenter/presenter.h"
#include "ui/guarded.h"

namespace reading {

namespace {

constexpr int kUpKey = 38, kDownKey = 40;
constexpr int kLeftButton = 1, kRightButton = 2;

using layout::PageScroll;

PageScroll ScrollOf(const app::MainForm& m) {
    return layout::BarScroll(m.AllWordMainPicture.Height(), m.AllWordTextPicture.Height(), m.AllWordDownCommand.Top(),
                             m.AllWordUpCommand.Top(), m.AllWordMoveImage.Height(), m.DpiRatio);
}

}  // namespace

// Focus fails on a hidden panel; the step is skipped then.
void Reading::FocusPage() {
    ui::Guarded([&] { m.Combo2.SetFocus(); });
}

void Reading::ScrollPage(double newTop) {
    m.AllWordMainPicture.SetTop(newTop);
    m.AllWordMoveImage.SetTop(layout::ThumbTop(newTop, ScrollOf(m)));
}

void Reading::AllWordUpCommand_Click() {
    ScrollPage(layout::StepUp(m.AllWordMainPicture.Top(), ScrollOf(m)));
    FocusPage();
}

void Reading::AllWordDownCommand_Click() {
    ScrollPage(layout::StepDown(m.AllWordMainPicture.Top(), ScrollOf(m)));
    FocusPage();
}

void Reading::Combo2_KeyDown(int keyCode) {
    if (!m.AllWordMoveImage.Visible()) return;
    const PageScroll s = ScrollOf(m);
    double top = m.AllWordMainPicture.Top();
    if (keyCode == kUpKey) top = layout::StepUp(top, s);
    if (keyCode == kDownKey) top = layout::StepDown(top, s);
    ScrollPage(top);
}

void Reading::AllWordMoveImage_MouseDown(double x, double y) {
    DragX = x;
    DragY = y;
}

void Reading::AllWordMoveImage_MouseMove(int button, double y) {
    if (button != kLeftButton) return;
    ui::Image& thumb = m.AllWordMoveImage;
    const layout::ThumbDrag d =
        layout::DragThumb(thumb.Top(), DragY, y, thumb.Height(), m.AllWordDownCommand.Top(), ScrollOf(m));
    thumb.SetTop(d.thumbTop);
    if (d.pageTop) m.AllWordMainPicture.SetTop(*d.pageTop);
}

void Reading::AllWordMainPicture_Click() {
    m.AllDblClickTip.SetVisible(false);
    AllWordTextPicture_Click();
}

void Reading::AllWordTextPicture_Click() {
    m.WordPicture.SetVisible(false);
    m.AllRightClickTip().SetVisible(false);
    m.AllChineseTip.SetVisible(false);
    m.ChangeEngineTip.SetVisible(false);
    m.SenTipPicture().SetVisible(false);
    m.NoteReadSen = true;
    FocusPage();
}

void Reading::AllWordModePicture_Click() {
    m.WordPicture.SetVisible(false);
    m.SenTipPicture().SetVisible(false);
    FocusPage();
}

void Reading::AllWordMainPicture_MouseDown(int button) {
    if (button == kRightButton) OpenPageMenu();
    FocusPage();
}

void Reading::MouseMoveFocusRule() {
    m.content.TreeMoveCount = 0;
    if (++m.content.AllMoveCount < 5) FocusPage();
    if (m.menus.WordStudyIndex == 3) m.WordHoverReadTimer().Stop();
}

void Reading::AllWordMainPicture_MouseMove() {
    m.AllDblClickTip.SetVisible(false);
    MouseMoveFocusRule();
    ClearHeldKeysInNotebook();
}

void Reading::AllWordModePicture_MouseMove() { MouseMoveFocusRule(); }

}  // namespace reading
