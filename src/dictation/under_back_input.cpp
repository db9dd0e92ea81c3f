/*
 * Computes a position from the live geometry of the panel, the input area and the text box, so it
 * has to be asked for again once any of them moves or grows.
 */
#include "dictation/under_back_input.h"

#include <algorithm>

#include "app/controls/mode_panels.h"
#include "app/main_form.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"

namespace dictation {

namespace {

constexpr double kDesignedGap = 2160, kGapUnderArea = 30, kBorderOverlap = 15;

}  // namespace

UnderBackInputPlace UnderBackInput(const app::MainForm& m) {
    const double d = m.DpiRatio;
    const ui::PictureBox& panel = m.modePanels.BackModePicture;
    const ui::PictureBox& input = m.dictationElements.BackInputPicture();
    UnderBackInputPlace place;
    // 15 plain twips, so that the box's border lines up with the input box's.
    place.left = panel.Left() + input.Left() + m.resultsAndReverseInput.BackText.Left() - kBorderOverlap;
    // The larger value wins: at ratio 1 with panel top 0, input top 300 and height 2400, 2460
    // loses to 2730.
    place.top =
        std::max(input.Top() + kDesignedGap * d, panel.Top() + input.Top() + input.Height() + kGapUnderArea * d);
    return place;
}

}  // namespace dictation
