#pragma once
// The named elements of the main window's shared arrays (app/shared_arrays.h) that belong to
// the word panel of the dictionary: their numbers and accessors, reached as
// `m.dictionaryElements.Name()` or `dictionary::DictionaryElements::kName`. Also reached from
// fonts, modes. Names and indices are the program's own.
#include "app/shared_arrays.h"

namespace dictionary {

class DictionaryElements : public app::SharedArrays {
public:
    explicit DictionaryElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // Elements of the shared arrays that belong to the word panel.
    static constexpr int kPronOpenLabel = 89, kPronCloseLabel = 90;  // Label1: "[" and "]"
    static constexpr int kPhraseWordLabels[3] = {153, 158, 161};     // Label1
    static constexpr int kPhrasePronLabels[3] = {156, 159, 162};     // Label1
    static constexpr int kPhraseChineseLabels[3] = {157, 160, 163};  // Label1
    static constexpr int kWordMoreIcon = 25;                         // IconImage
    static constexpr int kWordSoundIcons[3] = {34, 35, 36};          // IconImage
    static constexpr int kWordPronEditText = 4, kWordEditText = 5, kWordChineseEditText = 6;  // Text1
    static constexpr int kPronKeypadPicture = 48;                    // Picture7
    static constexpr int kWordFormLinkPicture = 47;                  // Picture7: the inflection line
    static constexpr int kWordFormClose = 170;                       // Label1: its "）"
    static constexpr int kWordPictureShape = 2;                      // ModeShape: the panel's frame
    ui::Label& PronOpenLabel() const { return Label1[kPronOpenLabel]; }
    ui::Label& PronCloseLabel() const { return Label1[kPronCloseLabel]; }
    ui::Image& WordMoreIcon() const { return IconImage[kWordMoreIcon]; }
    ui::TextBox& WordPronEditText() const { return Text1[kWordPronEditText]; }
    ui::TextBox& WordEditText() const { return Text1[kWordEditText]; }
    ui::TextBox& WordChineseEditText() const { return Text1[kWordChineseEditText]; }
    ui::PictureBox& PronKeypadPicture() const { return Picture7[kPronKeypadPicture]; }
};

}  // namespace dictionary
