#pragma once
// The shared arrays' elements of the word panel of the dictionary. Also reached from app,
// dictation, fonts, layout, menus, modes, practice, reading.
#include "app/shared_arrays.h"

namespace dictionary {

class DictionaryElements : public app::SharedArrays {
public:
    explicit DictionaryElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    // --- The word panel ---
    static constexpr int kPronOpenLabel = 89, kPronCloseLabel = 90;                           // Label1: "[" and "]"
    static constexpr int kPhraseWordLabels[3] = {153, 158, 161};                              // Label1
    static constexpr int kPhrasePronLabels[3] = {156, 159, 162};                              // Label1
    static constexpr int kPhraseChineseLabels[3] = {157, 160, 163};                           // Label1
    static constexpr int kWordMoreIcon = 25;                                                  // IconImage
    static constexpr int kWordSoundIcons[3] = {34, 35, 36};                                   // IconImage
    static constexpr int kWordPronEditText = 4, kWordEditText = 5, kWordChineseEditText = 6;  // Text1
    static constexpr int kPronKeypadPicture = 48;                                             // Picture7
    static constexpr int kPronKeyFirst = 209, kPronKeyLast = 218;   // Label1: "1" to "9", then "0"
    static constexpr int kWordFormLinkPicture = 47;                 // Picture7: the inflection line
    static constexpr int kWordFormName = 168, kWordFormWord = 169;  // Label1: its name and word
    static constexpr int kWordFormClose = 170;                      // Label1: its "）"
    static constexpr int kWordPictureShape = 2;                     // ModeShape: the panel's frame
    ui::Label& PronOpenLabel() const { return Label1[kPronOpenLabel]; }
    ui::Label& PronCloseLabel() const { return Label1[kPronCloseLabel]; }
    ui::Image& WordMoreIcon() const { return IconImage[kWordMoreIcon]; }
    ui::TextBox& WordPronEditText() const { return Text1[kWordPronEditText]; }
    ui::TextBox& WordEditText() const { return Text1[kWordEditText]; }
    ui::TextBox& WordChineseEditText() const { return Text1[kWordChineseEditText]; }
    ui::PictureBox& PronKeypadPicture() const { return Picture7[kPronKeypadPicture]; }

    // --- The word list ---
    // Its header bar and column heads, the line under it, the column lines (140 the right
    // edge), its reset button and link, the hidden label that measures its words.
    static constexpr int kWordListHeadLabel = 134, kWordListWordHead = 130, kWordListPronHead = 132,
                         kWordListChineseHead = 133, kWordListSetHead = 141, kWordListHeadLine = 135,
                         kWordListFirstColumnLine = 136, kWordListRightLine = 140, kWordListEdgeLabel = 140,
                         kWordListResetLink = 166,
                         kWordListMeasureLabel = 152;  // Label1
    static constexpr int kWordListResetPicture = 45;   // Picture7
    ui::Label& WordListHeadLabel() const { return Label1[kWordListHeadLabel]; }
    ui::Label& WordListMeasureLabel() const { return Label1[kWordListMeasureLabel]; }
    ui::PictureBox& WordListResetPicture() const { return Picture7[kWordListResetPicture]; }

    // --- The sentence tip ---
    static constexpr int kSenTipPicture = 49;   // Picture7
    static constexpr int kSenTipChinese = 227;  // Label1
    ui::PictureBox& SenTipPicture() const { return Picture7[kSenTipPicture]; }
    ui::Label& SenTipChineseLabel() const { return Label1[kSenTipChinese]; }
};

}  // namespace dictionary
