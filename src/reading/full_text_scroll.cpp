// Scrolling the full-text page with its own scroll bar and the arrow keys, and the mouse
// on the page's background: clicks close the pop-ups, the right button opens the page
// menu, and the first moves after the course tree give the keyboard to the page.
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "content/catalogue.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_shown.h"
#include "layout/page_bar.h"
#include "menus/face.h"
#include "reading/change_engine_tip_controls.h"
#include "reading/full_text_key_sink_controls.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/reading.h"
#include "ui/guarded.h"

namespace reading {

namespace {

constexpr int kLeftButton = 1, kRightButton = 2;

layout::PageBar PageBarOf(app::MainForm& m) {
    return {m.fullTextView.AllWordMainPicture, m.fullTextView.AllWordTextPicture, m.fullTextPage.AllWordUpCommand,
            m.fullTextPage.AllWordDownCommand, m.fullTextView.AllWordMoveImage,   m.DpiRatio};
}

}  // namespace

// Focus fails on a hidden panel; the step is skipped then.
void Inside::FocusPage() {
    ui::Guarded([&] { m.fullTextKeySink.Combo2.SetFocus(); });
}

void Inside::ScrollPage(double newTop) { PageBarOf(m).ScrollTo(newTop); }

void Inside::AllWordUpCommand_Click() {
    PageBarOf(m).StepUp();
    FocusPage();
}

void Inside::AllWordDownCommand_Click() {
    PageBarOf(m).StepDown();
    FocusPage();
}

void Inside::Combo2_KeyDown(int keyCode) { PageBarOf(m).ArrowKey(keyCode); }

void Inside::AllWordMoveImage_MouseDown(double x, double y) {
    DragX = x;
    DragY = y;
}

void Inside::AllWordMoveImage_MouseMove(int button, double y) {
    if (button == kLeftButton) PageBarOf(m).DragThumb(DragY, y);
}

void Inside::AllWordMainPicture_Click() {
    m.fullTextPage.AllDblClickTip.SetVisible(false);
    AllWordTextPicture_Click();
}

void Inside::AllWordTextPicture_Click() {
    dictionary::HideWordPanel(m);
    m.contentElements.AllRightClickTip().SetVisible(false);
    HideChinesePopUp();
    m.changeEngineTip.ChangeEngineTip.SetVisible(false);
    m.dictionaryElements.SenTipPicture().SetVisible(false);
    m.NoteReadSen = true;
    FocusPage();
}

void Inside::AllWordModePicture_Click() {
    dictionary::HideWordPanel(m);
    m.dictionaryElements.SenTipPicture().SetVisible(false);
    FocusPage();
}

void Inside::AllWordMainPicture_MouseDown(int button) {
    if (button == kRightButton) OpenPageMenu();
    FocusPage();
}

void Inside::MouseMoveFocusRule() {
    m.content.TreeMoveCount = 0;
    if (++m.content.AllMoveCount < 5) FocusPage();
    if (m.menus.WordStudyIndex == 3) m.loaderTimers.WordHoverReadTimer().Stop();
}

void Inside::AllWordMainPicture_MouseMove() {
    m.fullTextPage.AllDblClickTip.SetVisible(false);
    MouseMoveFocusRule();
    ClearHeldKeysInNotebook();
}

void Inside::AllWordModePicture_MouseMove() { MouseMoveFocusRule(); }

}  // namespace reading
