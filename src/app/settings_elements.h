#pragma once
// The named elements of the main window's shared arrays (app/shared_arrays.h) that belong to
// what the saved settings reach besides the subsystems' own (fonts, colours, show states):
// their numbers and accessors, reached as `m.settingsElements.Name()` or
// `app::SettingsElements::kName`. Also reached from audio, dictation, dictionary, fillin,
// fonts, layout, menus, practice, reading, video. Names and indices are the program's own.
#include "app/shared_arrays.h"

namespace app {

class SettingsElements : public app::SharedArrays {
public:
    explicit SettingsElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // The word list's header: column heads, the line under it, the column lines (140 the
    // right edge).
    static constexpr int kWordListWordHead = 130, kWordListPronHead = 132, kWordListChineseHead = 133,
                         kWordListSetHead = 141, kWordListHeadLine = 135, kWordListFirstColumnLine = 136,
                         kWordListRightLine = 140;  // Label1
    // Hidden labels that size themselves to their caption in the font of what they measure,
    // word-in-sentence study's current word and phonetic, and the fixed-face video tip.
    static constexpr int kSubtitleMeasureLabel = 55, kVideoSenTipLabel = 56, kInputMeasureLabel = 59,
                         kMinInputWidthLabel = 60, kBackInputMeasureLabel = 67, kMiniEnglishMeasureLabel = 75,
                         kMiniChineseMeasureLabel = 76, kRecordCurrentWordLabel = 142,
                         kWordListMeasureLabel = 152;  // Label1
    ui::Label& SubtitleMeasureLabel() const { return Label1[kSubtitleMeasureLabel]; }
    ui::Label& VideoSenTipLabel() const { return Label1[kVideoSenTipLabel]; }
    ui::Label& InputMeasureLabel() const { return Label1[kInputMeasureLabel]; }
    ui::Label& MinInputWidthLabel() const { return Label1[kMinInputWidthLabel]; }  // "A": the narrowest box
    ui::Label& BackInputMeasureLabel() const { return Label1[kBackInputMeasureLabel]; }
    ui::Label& MiniEnglishMeasureLabel() const { return Label1[kMiniEnglishMeasureLabel]; }
    ui::Label& MiniChineseMeasureLabel() const { return Label1[kMiniChineseMeasureLabel]; }
    ui::Label& RecordCurrentWordLabel() const { return Label1[kRecordCurrentWordLabel]; }
    ui::Label& WordListMeasureLabel() const { return Label1[kWordListMeasureLabel]; }
    // The word list's header bar's reset button, word dictation's tick beside its box.
    static constexpr int kWriteWordTickPicture = 37, kWordListResetPicture = 45;  // Picture7
    ui::PictureBox& WriteWordTickPicture() const { return Picture7[kWriteWordTickPicture]; }
    ui::PictureBox& WordListResetPicture() const { return Picture7[kWordListResetPicture]; }
    // The bordered backgrounds of the mode panels, which take the page colour.
    static constexpr int kModePanelShapes[8] = {3, 4, 5, 7, 13, 0, 10, 8};  // ModeShape
    // The icon over the current tab.
    static constexpr int kTabMarkerIcon = 16;  // IconImage
    ui::Image& TabMarkerIcon() const { return IconImage[kTabMarkerIcon]; }
};

}  // namespace app
