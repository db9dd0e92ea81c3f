/*
 * A constant table of design rows: each starts with an array name and element number, then a
 * second name and number, or nullptr with -1 where there is none. The numbers are written bare or
 * through AlphaElements constants, so kTitleLabel stands for 9 and kHelpIcons[1] for 4.
 */
#pragma once
#include "alpha/alpha_elements.h"
#include "layout/designed.h"

namespace alpha {

// One row runs over two lines and another is commented out, so the rows can't be read one line at
// a time.
struct PanelControls {
    // clang-format off
    static constexpr layout::Designed kDesigned[] = {
        {"Label1", 5, "Picture7", 5, 0, 0, 100, 100, layout::Show},
        {"Label1", alpha::AlphaElements::kTitleLabel, nullptr, -1, 0, 0, 100, 100, layout::Show},
        {"Label1", 6, nullptr, -1, 0, 0, 100, 100, layout::Show},
        {"IconImage", AlphaElements::kHelpIcons[1], nullptr, -1, 0, 0, 100, 100, layout::Show},
        // {"Label1", 9, nullptr, -1, 0, 0, 100, 100, layout::Show},
        {"IconImage", 3,
         "Picture7", alpha::AlphaElements::kTipPicture, 0, 0, 100, 100, layout::Show},
        {"Text1", alpha::AlphaElements::kTipLabel, nullptr, -1, 0, 0, 100, 100, layout::Show},
        {"Label1", alpha::AlphaElements::kGone, nullptr, -1, 0, 0, 100, 100, layout::Show},
        {"Text1", 2, nullptr, -1, 0, 0, 100, 100, layout::Show},
    };
    // clang-format on
};

}  // namespace alpha
