/*
 * Gives names to element numbers of the shared control arrays, so that design rows and
 * ResultText() can pick an element by constant.
 */
#pragma once
#include "app/shared_arrays.h"

namespace alpha {

class AlphaElements : public app::SharedArrays {
public:
    static constexpr int kTipLabel = 5, kTitleLabel = 9;  // Label1
    static constexpr int kTipPicture = 5;                 // Picture7: the tip's frame
    static constexpr int kHelpIcons[2] = {3, 4};          // IconImage
    static constexpr int kResultText = 2;
    ui::TextBox& ResultText() const { return Text1[kResultText]; }
    static constexpr int kUnsaid = 8;
};

}  // namespace alpha
