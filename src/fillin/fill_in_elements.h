#pragma once
// The named elements of the main window's shared arrays (app/shared_arrays.h) that belong to
// word fill-in and hints: their numbers and accessors, reached as `m.fillInElements.Name()` or
// `fillin::FillInElements::kName`. Also reached from app, fonts, layout. Names and indices are
// the program's own.
#include "app/shared_arrays.h"
#include "layout/layout_elements.h"

namespace fillin {

class FillInElements : public app::SharedArrays {
public:
    explicit FillInElements(const app::SharedArrays& arrays) : SharedArrays(arrays) {}

    static constexpr int kFillInFirstWordSubstitute = 3, kRecordFirstWordSubstitute = 4;  // Command7
    // Word fill-in's result banner: its text and its border.
    static constexpr int kCurrentWordRightText = 46;    // Label1
    static constexpr int kCurrentWordRightBorder = 11;  // ModeShape
    ui::Label& CurrentWordRightText() const { return Label1[kCurrentWordRightText]; }
    // Word-in-sentence study: the word's source, its speaker and help icons, the copy box's
    // underline and end mark, the word-correct banner's text.
    static constexpr int kRecordCopyLine = 40;                                            // Picture7
    static constexpr int kRecordCopyEndIcon = 32;                                         // IconImage
    static constexpr int kRecordWordRightText = 148;                                      // Label1
    ui::Label& RecordWordRightText() const { return Label1[kRecordWordRightText]; }
    ui::Image& RecordReadIcon() const { return IconImage[layout::LayoutElements::kRecordReadIcon]; }
    ui::Image& WordHelpIcon() const { return IconImage[layout::LayoutElements::kWordHelpIcon]; }
    ui::Image& RecordCopyEndIcon() const { return IconImage[kRecordCopyEndIcon]; }
    ui::PictureBox& RecordCopyLine() const { return Picture7[kRecordCopyLine]; }
    static constexpr int kRecordWordRightBorder = 26;                                     // ModeShape
};

}  // namespace fillin
