#pragma once
// Every control of the main window, declared in this one place so that no two
// subsystems ever create the same control twice. Controls are grouped by the
// subsystem whose behaviour first needs them; names and indices are the
// program's own. Element 0 of each array is its template (see ui/control_array.h).
//
// Add a control with a one-line member, e.g.
//   ui::ControlArray<ui::Label> BasicLabel{*this, "BasicLabel"};
//   ui::Label& SenCountLabel = Add<ui::Label>("SenCountLabel");
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/text_box.h"
#include "ui/timer.h"

namespace app {

class MainControls : public ui::Form {
public:
    explicit MainControls(ui::Environment& env) : ui::Form(env, "MainForm") {}

    // --- Arrays shared by several subsystems; each loads the elements it owns ---
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
    ui::ControlArray<ui::PictureBox> Picture7{*this, "Picture7"};

    // --- Course content ---
    // Full-text word labels; element 0 carries the full-text font.
    ui::ControlArray<ui::Label> AllWordTextLabel{*this, "AllWordTextLabel"};

    // --- Word dictionary ---
    // The word panel: headword, phonetic between "[" and "]", meaning one character
    // per Label5 element (element 0 is the hidden template whose width is the unit
    // of the panel's width).
    ui::PictureBox& WordPicture = Add<ui::PictureBox>("WordPicture");
    ui::Label& WordEnglishTextLabel = Add<ui::Label>("WordEnglishTextLabel");
    ui::Image& WordMoreImage = Add<ui::Image>("WordMoreImage");
    ui::Label& WordPronTextLabel = Add<ui::Label>("WordPronTextLabel");
    ui::Label& WordChineseTextLabel = Add<ui::Label>("WordChineseTextLabel");
    ui::ControlArray<ui::Label> Label5{*this, "Label5"};
    // Elements of the shared arrays that belong to the word panel.
    static constexpr int kPronOpenLabel = 89, kPronCloseLabel = 90;  // Label1: "[" and "]"
    static constexpr int kPhraseWordLabels[3] = {153, 158, 161};     // Label1
    static constexpr int kPhrasePronLabels[3] = {156, 159, 162};     // Label1
    static constexpr int kPhraseChineseLabels[3] = {157, 160, 163};  // Label1
    static constexpr int kWordMoreIcon = 25;                         // IconImage
    static constexpr int kWordSoundIcons[3] = {34, 35, 36};          // IconImage
    static constexpr int kWordPronEditText = 4, kWordEditText = 5, kWordChineseEditText = 6;  // Text1
    static constexpr int kPronKeypadPicture = 48;                    // Picture7
    ui::Label& PronOpenLabel() const { return Label1[kPronOpenLabel]; }
    ui::Label& PronCloseLabel() const { return Label1[kPronCloseLabel]; }
    ui::Image& WordMoreIcon() const { return IconImage[kWordMoreIcon]; }
    ui::TextBox& WordPronEditText() const { return Text1[kWordPronEditText]; }
    ui::TextBox& WordEditText() const { return Text1[kWordEditText]; }
    ui::TextBox& WordChineseEditText() const { return Text1[kWordChineseEditText]; }
    ui::PictureBox& PronKeypadPicture() const { return Picture7[kPronKeypadPicture]; }

    // --- Audio engines ---

    // --- Sentence presenter ---

    // --- Study modes, reading, exercises, video, scores (later) ---
};

}  // namespace app
