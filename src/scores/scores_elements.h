#pragma once
// The shared arrays' elements of scores and statistics. Also reached from audio, layout.
#include "app/shared_arrays.h"

namespace scores {

class ScoresElements : public app::SharedArrays {
public:
    explicit ScoresElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // The star tip of a passed lesson, its label and the stars' icons.
    static constexpr int kStarTip = 21;                            // Picture7
    static constexpr int kStarTipLabel = 225;                      // Label1
    static constexpr int kFirstStarIcon = 39, kLastStarIcon = 53;  // IconImage
    ui::PictureBox& StarTip() const { return Picture7[kStarTip]; }
    ui::Label& StarTipLabel() const { return Label1[kStarTipLabel]; }
    // The statistics page, whose buttons are among them (Picture7).
    static constexpr int kStatPicture = 46;
    ui::PictureBox& StatPicture() const { return Picture7[kStatPicture]; }
};

}  // namespace scores
