#include "audio/engine_chooser.h"

#include <algorithm>

#include "app/main_form.h"
#include "audio/engine_controls.h"
#include "base/number.h"

namespace audio {
namespace {

constexpr double kRightOfMiddle = 760;

// Half a size as the window measures it: whole twips, a remainder of one dropped.
double Half(double twips) { return double(base::IntDiv(base::RoundHalfEven(twips), 2)); }

bool WholeInWindow(const app::MainForm& m, const ui::Control& c) {
    return c.Left() >= 0 && c.Top() >= 0 && c.Left() + c.Width() <= m.ScaleWidth() &&
           c.Top() + c.Height() <= m.ScaleHeight();
}

}  // namespace

void PlaceEngineChooser(app::MainForm& m) {
    ui::PictureBox& chooser = m.engine.EnginePicture;
    chooser.Move(Half(m.Width()) - Half(chooser.Width()) + kRightOfMiddle * m.DpiRatio,
                 Half(m.Height()) - Half(chooser.Height()));
}

void ShowEngineChooser(app::MainForm& m) {
    ui::PictureBox& chooser = m.engine.EnginePicture;
    if (!WholeInWindow(m, chooser)) {
        PlaceEngineChooser(m);
        // A window narrower than the middle's offset allows: as far right and down as it holds.
        chooser.Move(std::max(0.0, std::min(chooser.Left(), m.ScaleWidth() - chooser.Width())),
                     std::max(0.0, std::min(chooser.Top(), m.ScaleHeight() - chooser.Height())));
    }
    chooser.SetVisible(true);
    chooser.ZOrder(0);  // made before the mode panels, it would lie under them
}

}  // namespace audio
