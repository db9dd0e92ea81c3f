/*
 * Lays invisible-template image controls over the chart picture and plays a recording when one is
 * clicked. The constructor makes the cells and connects their events; each load then fits the
 * window to the screen. Pressing moves a single shared marker onto the cell, releasing hides it,
 * and the click looks up the sound by the control's index.
 */
#include "tutorials/phonetic_chart.h"

#include "app/main_form.h"
#include "audio/face.h"
#include "tutorials/phonetic_cells.h"
#include "ui/guarded.h"

namespace tutorials {
namespace {

constexpr long kMarkerBorder = ui::RGB(128, 128, 128);
constexpr int kRoundedRectangle = 4, kTransparentFill = 1;

}  // namespace

Form19::Form19(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form19"),
      m(main),
      frame_(*this, main.programFolder, {"\\Bitmap\\yb.jpg", 8160, 7185, app::ScalingRule::NameBasedAllImages}) {
    app::BuildDialogTitle(IconImage, Label1, "音标教程", {90, 105, 390, 120});
    Label1[111].SetFontName("新宋体");
    // The arrays' templates are not part of the window.
    IconImage[0].SetVisible(false);
    Label1[0].SetVisible(false);
    app::PlaceCloseButton(ExitCommand, 7515);
    Image1[0].SetVisible(false);
    PlaceCells();
    Shape1.SetShapeKind(kRoundedRectangle);
    Shape1.SetBorderColor(kMarkerBorder);
    Shape1.SetBorderWidth(2);
    Shape1.SetFillStyle(kTransparentFill);
    Shape1.Move(0, 0, kMarkerWidth, kMarkerHeight);
    Shape1.SetVisible(false);

    OnLoad = [this] { Form_Load(); };
    ExitCommand.Click = [this] { Unload(); };
    // Button, shift state and pointer position are dropped; the handlers need only the cell's
    // index.
    Image1.MouseDown = [this](int i, int, int, double, double) { Image1_MouseDown(i); };
    Image1.MouseUp = [this](int i, int, int, double, double) { Image1_MouseUp(i); };
    Image1.Click = [this](int i) { Image1_Click(i); };
}

// The cells are made once, at their design places; the frame scales them at a load.
void Form19::PlaceCells() {
    const auto& cells = PhoneticCells();
    for (int i = 1; i <= kPhoneticCellCount; ++i) {
        const PhoneticCell& c = cells[static_cast<size_t>(i - 1)];
        // Control 0 is the hidden template, so cells start at 1 and control 1 takes element 0, at
        // 2835, 1410.
        ui::Image& cell = Image1.LoadIfMissing(i);
        cell.Move(c.left, c.top, c.width, c.height);
        cell.SetStretch(false);
        cell.SetMousePointer(ui::kHandPointer);
        cell.SetVisible(true);
    }
}

void Form19::Form_Load() {
    frame_.LoadPicture();
    frame_.ScaleForScreen();
    frame_.CentreOnScreen();
    // The marker is one shape for the whole chart, so a load starts with it hidden whatever the
    // last press left.
    Shape1.SetVisible(false);
}

void Form19::Image1_MouseDown(int index) {
    if (index < 1 || index > kPhoneticCellCount) return;
    // Takes the place from the control, not from PhoneticCells, because scaling may have moved the
    // cell away from its design values.
    Shape1.Move(Image1[index].Left(), Image1[index].Top());
    Shape1.SetVisible(true);
    Shape1.ZOrder(0);
}

void Form19::Image1_MouseUp(int) { Shape1.SetVisible(false); }

// Neither the file nor the player is checked: a missing recording is silence.
void Form19::Image1_Click(int index) {
    if (index < 1 || index > kPhoneticCellCount) return;
    // The range test above must come first: index 0 would wrap to a huge element number here.
    const auto& cell = PhoneticCells()[static_cast<size_t>(index - 1)];
    const auto file = m.programFolder.Resolve(PhoneticSoundFile(cell.sound));
    // An unresolved path is skipped, and a failure in the player ends here instead of leaving the
    // click handler.
    if (!file.empty()) ui::Guarded([&] { m.audio.PlayWordFile(file.string()); });
}

}  // namespace tutorials
