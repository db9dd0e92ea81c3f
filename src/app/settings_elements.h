#pragma once
// The shared arrays' elements of what the saved settings reach besides the subsystems' own
// (fonts, colours, show states). Also reached from dictation, dictionary, fillin, fonts,
// layout, menus.
#include "app/shared_arrays.h"

namespace app {

class SettingsElements : public app::SharedArrays {
public:
    explicit SettingsElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // Hidden labels that size themselves to their caption in the typing boxes' font: the
    // measure of a box's text and "A", the narrowest box.
    static constexpr int kInputMeasureLabel = 59, kMinInputWidthLabel = 60;  // Label1
    ui::Label& InputMeasureLabel() const { return Label1[kInputMeasureLabel]; }
    ui::Label& MinInputWidthLabel() const { return Label1[kMinInputWidthLabel]; }
    // The bordered backgrounds of the mode panels, which take the page colour.
    static constexpr int kModePanelShapes[8] = {3, 4, 5, 7, 13, 0, 10, 8};  // ModeShape
    // The icon over the current tab.
    static constexpr int kTabMarkerIcon = 16;  // IconImage
    ui::Image& TabMarkerIcon() const { return IconImage[kTabMarkerIcon]; }
};

}  // namespace app
