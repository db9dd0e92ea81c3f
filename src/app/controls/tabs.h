#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "app/main_controls.h"
#include "dictation/dictation_elements.h"
#include "fillin/fill_in_elements.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace app {

class TabControls {
    MainControls& window_;

public:
    explicit TabControls(MainControls& window) : window_(window) {}
    TabControls(const TabControls&) = delete;
    TabControls& operator=(const TabControls&) = delete;

    // The mode panels the other groups do not declare; each mode's row (modes/mode_table.h)
    // names its panel.
    ui::PictureBox& AllWordModePicture = window_.Add<ui::PictureBox>("AllWordModePicture");
    ui::PictureBox& TextModePicture = window_.Add<ui::PictureBox>("TextModePicture");
    ui::PictureBox& MiniModePicture = window_.Add<ui::PictureBox>("MiniModePicture");
    // The tab strip: click areas by the mode they select (the dictation modes' three lie
    // on one another), captions by their place from the left, the highlight's two shapes
    // (element 18 outer, 27 inner) and the picture that fills the video tab's place.
    ui::ControlArray<ui::Image> TabImage{window_, "TabImage"};
    ui::ControlArray<ui::Label> TabCaptionLabel{window_, "TabCaptionLabel"};
    ui::Label& VideoTabCaption = window_.Add<ui::Label>("VideoTabCaption");
    ui::ControlArray<ui::Shape> ModeShape{window_, "ModeShape"};

    ui::Shape& WriteSenDoneBorder() const { return ModeShape[dictation::DictationElements::kWriteSenDoneBorder]; }
    ui::Shape& WriteWordRightBorder() const { return ModeShape[dictation::DictationElements::kWriteWordRightBorder]; }
    ui::Shape& CueBoxShape() const {
        return ModeShape[fillin::FillInElements::kCueBoxBorder];
    }  // the hint box's border

    ui::Shape& BackWordRightBorder() const { return ModeShape[dictation::DictationElements::kBackWordRightBorder]; }
    ui::Shape& BackSenDoneBorder() const { return ModeShape[dictation::DictationElements::kBackSenDoneBorder]; }

    ui::Shape& PenSenRightBorder() const { return ModeShape[dictation::DictationElements::kPenSenRightBorder]; }

    ui::Shape& CurrentWordRightBorder() const { return ModeShape[fillin::FillInElements::kCurrentWordRightBorder]; }

    ui::Shape& RecordWordRightBorder() const { return ModeShape[fillin::FillInElements::kRecordWordRightBorder]; }
};

}  // namespace app
