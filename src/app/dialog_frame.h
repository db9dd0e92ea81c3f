#pragma once
// The frame every dialog of the program shares: a borderless window without a taskbar
// button, its background picture from the program folder, the title row, fitting itself
// to a screen that is not at 96 dpi when it loads (so it keeps its pixel size), centring,
// and dragging by the background with the left button. A dialog holds one DialogFrame and
// calls its steps from its own load, in the places its design puts them.
#include <string>

#include "base/paths.h"
#include "layout/window_scaling.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

// How the screen step tells the controls whose font is refreshed, the lines and the images.
using ScalingRule = layout::ScalingRule;

// layout::ScaleWindowBy as the dialogs scale: the font group refreshes its font and an
// image's picture size is read from its file. The dialogs' screen step uses it, and so does
// any window of theirs that scales itself once by a factor it is given.
void ScaleWindowBy(ui::Form& window, float k, ScalingRule rule);

struct FrameDesign {
    const char* picture;   // the background picture under the program folder ("" for none)
    double width, height;  // twips at 96 dpi
    ScalingRule rule;
};

class DialogFrame {
public:
    // Makes the dialog borderless, out of the taskbar, of the design size, and draggable.
    DialogFrame(ui::Form& dialog, const base::ProgramFolder& folder, const FrameDesign& design);
    DialogFrame(const DialogFrame&) = delete;
    DialogFrame& operator=(const DialogFrame&) = delete;

    // Load step: the background picture; a missing one leaves the dialog without it.
    void LoadPicture();
    // Load step: at a screen other than 96 dpi, every place, size, font and line end of the
    // dialog and its controls grows by the factor and the dialog shows itself. Returns
    // whether it scaled. A step a control refuses is skipped. A dialog object that is loaded
    // again (it kept its controls) is not scaled a second time.
    bool ScaleForScreen();
    // Centres the dialog on the screen at its present size.
    void CentreOnScreen();
    // The factor the last ScaleForScreen found (1 before).
    float Factor() const { return factor_; }

private:
    ui::Form& dialog_;
    const base::ProgramFolder& folder_;
    FrameDesign design_;
    float factor_ = 1;
    double dragX_ = 0, dragY_ = 0;
};

// Where the title row stands (twips at 96 dpi).
struct TitlePlace {
    double iconLeft = 90, iconTop = 150, labelLeft = 405, labelTop = 165;
};
// The title row: the 240-twip icon and the white bold caption right of it.
void BuildDialogTitle(ui::Image& icon, ui::Label& title, const char* caption, TitlePlace place = {});
// The same on the usual elements: IconImage(24) and Label1(111).
void BuildDialogTitle(ui::ControlArray<ui::Image>& icons, ui::ControlArray<ui::Label>& labels, const char* caption,
                      TitlePlace place = {});

// Moves the dialog to (left, top) in one step, or to the place nearest it that lies inside the
// work area (the screen less the taskbar): a window manager takes a window asked to stand off
// the screen where it likes, and a dialog placed from its owner's size could reach past an edge.
void MoveInsideWorkArea(ui::Form& dialog, double left, double top);

// The close button in the top right corner, 645 twips wide and as tall as the title band of
// the background picture, its face "×".
void PlaceCloseButton(ui::Control& button, double left);

}  // namespace app
