#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/containers.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/rich_text_box.h"

namespace app {

class TypingRowControls {
    ui::Form& window_;

public:
    explicit TypingRowControls(ui::Form& window) : window_(window) {}
    TypingRowControls(const TypingRowControls&) = delete;
    TypingRowControls& operator=(const TypingRowControls&) = delete;

    // Word-in-sentence study's copy-typing area.
    ui::PictureBox& RecordCopyPicture = window_.Add<ui::PictureBox>("RecordCopyPicture");
    // Free spelling's sentence, Chinese line and typing row.
    ui::Label& WriteSenEnglishLabel = window_.Add<ui::Label>("WriteSenEnglishLabel");
    ui::RichTextBox& RichTextBox2 = window_.Add<ui::RichTextBox>("RichTextBox2");
    ui::Label& WriteSenChineseLabel = window_.Add<ui::Label>("WriteSenChineseLabel");
    ui::Image& ChineseCheckImage = window_.Add<ui::Image>("ChineseCheckImage");
    ui::Label& PenInputHead = window_.Add<ui::Label>("PenInputHead");
    ui::Label& PenInputMark = window_.Add<ui::Label>("PenInputMark");  // "A:"
};

}  // namespace app
