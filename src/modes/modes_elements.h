#pragma once
// The shared arrays' elements of the study modes (the panels' banners, notices and tips, the
// clickable labels, the delay timers). Also reached from app, audio, dictation, fillin,
// layout, menus, presenter.
#include <array>

#include "app/shared_arrays.h"
#include "dictation/dictation_elements.h"
#include "fillin/fill_in_elements.h"
#include "practice/practice_elements.h"
#include "reading/reading_elements.h"

namespace modes {

class ModesElements : public app::SharedArrays {
public:
    explicit ModesElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    static constexpr int kOuterTabMark = 18, kInnerTabMark = 27;  // ModeShape
    static constexpr int kTitleIcon = 20;                         // IconImage
    ui::Image& TitleIcon() const { return IconImage[kTitleIcon]; }
    // The notice of the first sentence (Picture7).
    static constexpr int kFirstSenNotice = 29;
    ui::PictureBox& FirstSenNotice() const { return Picture7[kFirstSenNotice]; }
    // Clickable labels (elements of Label1) that the study modes answer: the panels' help links
    // (word dictation, fill-in, reverse, free spelling), the back-to-first tip's text and link,
    // the label that holds the Chinese cover colour.
    static constexpr int kMoreHelpLabels[4] = {74, 85, 109, 155};         // Label1
    static constexpr int kBackToFirstText = 127, kBackToFirstLink = 128;  // Label1
    static constexpr int kChineseCoverColorLabel = 221;
    ui::Label& ChineseCoverColorLabel() const { return Label1[kChineseCoverColorLabel]; }
    // The seven covers, whose "■" blocks are drawn in the Chinese cover colour.
    std::array<ui::Label*, 7> ChineseCoverLabels() const {
        return {&Label1[reading::ReadingElements::kSenChineseCoverLabel],
                &Label1[fillin::FillInElements::kRecordChineseCoverLabel],
                &Label1[dictation::DictationElements::kWriteChineseCoverLabel],
                &Label1[dictation::DictationElements::kBackChineseCoverLabel],
                &Label1[fillin::FillInElements::kCurrentWordChineseCoverLabel],
                &Label1[practice::PracticeElements::kOrderChineseCoverLabel],
                &Label1[practice::PracticeElements::kClickChineseCoverLabel]};
    }
};

}  // namespace modes
