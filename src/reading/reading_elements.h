#pragma once
// The shared arrays' elements of the reading modes. Also reached from app, dictation, fonts,
// layout, modes, presenter.
#include "app/shared_arrays.h"

namespace reading {

class ReadingElements : public app::SharedArrays {
public:
    explicit ReadingElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // The mini player's title, its menu icon and the hidden labels that measure its lines in
    // its fonts.
    static constexpr int kMiniTitleLabel = 77, kMiniEnglishMeasureLabel = 75,
                         kMiniChineseMeasureLabel = 76;  // Label1
    static constexpr int kMiniMenuIcon = 17;             // IconImage
    ui::Label& MiniTitleLabel() const { return Label1[kMiniTitleLabel]; }
    ui::Label& MiniEnglishMeasureLabel() const { return Label1[kMiniEnglishMeasureLabel]; }
    ui::Label& MiniChineseMeasureLabel() const { return Label1[kMiniChineseMeasureLabel]; }
    // Sentence study's Chinese cover; the full text's tip to change the engine and its link.
    static constexpr int kSenChineseCoverLabel = 114, kChangeEngineText = 93, kChangeEngineLink = 94;  // Label1
    ui::Label& SenChineseCoverLabel() const { return Label1[kSenChineseCoverLabel]; }
};

}  // namespace reading
