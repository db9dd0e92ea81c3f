#pragma once
// The shared arrays' elements of the window layout. Also reached from practice.
#include "app/shared_arrays.h"

namespace layout {

class LayoutElements : public app::SharedArrays {
public:
    explicit LayoutElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // The option picture, the idle and volume icons, the column heads and the text mode's tip.
    static constexpr int kOptionPicture = 7;  // Picture7
    static constexpr int kAllWordIdleBarIcon = 9, kAllWordIdleDownIcon = 10, kIdleDownIcon = 11, kIdleBarIcon = 12,
                         kVolumeIcon = 18;                                           // IconImage
    static constexpr int kEnglishHead = 3, kChineseHead = 4, kTextModeTipLabel = 8;  // Label1
    ui::PictureBox& OptionPicture() const { return Picture7[kOptionPicture]; }
    ui::Label& TextModeTipLabel() const { return Label1[kTextModeTipLabel]; }
    // The one-line key help at the foot of each exercise panel and its icon, panel by panel:
    // sentence study, recall, free spelling, word dictation, fill-in, ordering, reverse
    // dictation (the icons end with translation practice's).
    static constexpr int kHelpRowLabels[7] = {38, 41, 14, 42, 48, 65, 70};  // Label1
    static constexpr int kHelpRowIcons[8] = {1, 0, 5, 3, 6, 8, 15, 4};      // IconImage
};

}  // namespace layout
