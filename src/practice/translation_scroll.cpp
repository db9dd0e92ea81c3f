// Translation practice's rows scrolled by their own bar, the arrow keys on the key sink
// and the thumb; pointer moves over the panel pull the keyboard back to the key sink.
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "content/face.h"
#include "layout/face.h"
#include "layout/page_bar.h"
#include "practice/practice.h"
#include "practice/translation_page_controls.h"
#include "reading/full_text_page_controls.h"
#include "ui/guarded.h"

namespace practice {

namespace {

layout::PageBar RowsBar(app::MainForm& m) {
    return {m.translationPage.MainPicture, m.translationPage.TextPicture, m.windowLayout.UpCommand,
            m.windowLayout.DownCommand,    m.translationPage.MoveImage,   m.DpiRatio};
}

}  // namespace

void Inside::ScrollRowsTo(double top) { RowsBar(m).ScrollTo(top); }

void Inside::UpCommand_Click() {
    RowsBar(m).StepUp();
    FocusKeySink();
}

void Inside::DownCommand_Click() {
    RowsBar(m).StepDown();
    FocusKeySink();
}

// With the rows fitting the view the bar is hidden and no key does anything; otherwise
// every key places the thumb anew from the rows.
void Inside::Combo1_KeyDown(int keyCode) { RowsBar(m).ArrowKey(keyCode); }

void Inside::MoveImage_MouseDown(double x, double y) {
    m.layout.DragX = x;
    m.layout.DragY = y;
}

// The thumb follows the pointer within its track; the rows follow in whole percents.
void Inside::MoveImage_MouseMove(int button, double y) {
    if (button == ui::button::Left) RowsBar(m).DragThumb(m.layout.DragY, y);
}

// The first four moves after the pointer leaves the course tree give the keyboard to the
// key sink; later ones leave it where it is.
void Inside::MainPicture_MouseMove() {
    m.content.TreeMoveCount = 0;
    if (++m.content.TextMoveCount < 5) FocusKeySink();
}

void Inside::TextModePicture_MouseMove() {
    MainPicture_MouseMove();
    if (m.fullTextPage.AllDblClickTip.Visible()) m.fullTextPage.AllDblClickTip.SetVisible(false);
}

}  // namespace practice
