#pragma once
// The shared arrays' elements of the sentence presenter. Also reached from app, content,
// dictation, dictionary, menus, modes, practice.
#include "app/shared_arrays.h"

namespace presenter {

class PresenterElements : public app::SharedArrays {
public:
    explicit PresenterElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // Hidden labels in the sentence fonts: their Height is one line of English or Chinese.
    static constexpr int kSenEnglishMeasureLabel = 57, kSenChineseMeasureLabel = 53;  // Label1
    // The key-sentence icon after the last token, and the label that holds the English
    // cover colour.
    static constexpr int kKeySenIcon = 28;               // IconImage
    static constexpr int kEnglishCoverColorLabel = 220;  // Label1
    ui::Image& KeySenIcon() const { return IconImage[kKeySenIcon]; }
    ui::Label& EnglishCoverColorLabel() const { return Label1[kEnglishCoverColorLabel]; }
};

}  // namespace presenter
