// Scrolling the full-text page with its own scroll bar and the arrow keys, and the mouse
// on the page's background: clicks close the pop-ups, the right button opens the page
// menu, and the first moves after the course tree give the keyboard to the page.
#include "app/main_form.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "menus/form2.h"
#include "menus/menus.h"
#include "layout/page_bar.h"
#include "reading/reading.h"
#include "presenter/presenter.h"
#include "ui/guarded.h"

namespace reading {

namespace {

constexpr int kLeftButton = 1, kRightButton = 2;

layout::PageBar PageBarOf(app::MainForm& m) {
    return {m.AllWordMainPicture, m.AllWordTextPicture, m.AllWordUpCommand, m.AllWordDownCommand,
            m.AllWordMoveImage, m.DpiRatio};
}

}  // namespace

// Focus fails on a hidden panel; the step is skipped then.
void Reading::FocusPage() {
    ui::Guarded([&] { m.Combo2.SetFocus(); });
}

void Reading::ScrollPage(double newTop) { PageBarOf(m).ScrollTo(newTop); }

void Reading::AllWordUpCommand_Click() {
    PageBarOf(m).StepUp();
    FocusPage();
}

void Reading::AllWordDownCommand_Click() {
    PageBarOf(m).StepDown();
    FocusPage();
}

void Reading::Combo2_KeyDown(int keyCode) { PageBarOf(m).ArrowKey(keyCode); }

void Reading::AllWordMoveImage_MouseDown(double x, double y) {
    DragX = x;
    DragY = y;
}

void Reading::AllWordMoveImage_MouseMove(int button, double y) {
    if (button == kLeftButton) PageBarOf(m).DragThumb(DragY, y);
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
