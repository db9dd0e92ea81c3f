#include "fillin/back_to_first_tip.h"

#include <algorithm>

#include "app/main_form.h"
#include "content/content_elements.h"
#include "ui/containers.h"

namespace fillin {

namespace {

constexpr double kGapUnderButton = 15;  // twips at 96 dpi

}  // namespace

void ShowBackToFirstTipUnder(app::MainForm& m, const ui::Control& button) {
    ui::PictureBox& tip = m.contentElements.BackToFirstTip();
    if (tip.Top() >= 0) {
        const ui::Point at = button.FormPosition();
        // Within the button's panel: a button at the panel's right has the tip end there,
        // inside the panel's border.
        double left = at.X;
        if (const ui::Control* panel = button.Container()) {
            const auto* box = dynamic_cast<const ui::PictureBox*>(panel);
            left = std::min(left, panel->FormPosition().X + (box ? box->ScaleWidth() : panel->Width()) - tip.Width());
        }
        tip.Move(std::max(0.0, left), at.Y + button.Height() + kGapUnderButton * m.DpiRatio);
    }
    tip.SetVisible(true);
}

}  // namespace fillin
