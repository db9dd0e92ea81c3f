#pragma once
// The word panel lives with the dictionary (dictionary/), which looks a word up, shows and
// places the panel; the study modes hide it, the hints, the sounds and the fonts reach its
// labels too. The main window's roster (app/main_controls.cpp) makes the group in its
// place in the window's order. Names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace dictionary {

class WordPanelControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The word panel: headword, phonetic between "[" and "]", meaning one character
    // per Label5 element (element 0 is the hidden template whose width is the unit
    // of the panel's width).
    ui::PictureBox& WordPicture = window_.Add<ui::PictureBox>("WordPicture");
    ui::Label& WordEnglishTextLabel = window_.Add<ui::Label>("WordEnglishTextLabel");
    ui::Image& WordMoreImage = window_.Add<ui::Image>("WordMoreImage");
    ui::Label& WordPronTextLabel = window_.Add<ui::Label>("WordPronTextLabel");
    ui::Label& WordChineseTextLabel = window_.Add<ui::Label>("WordChineseTextLabel");
    ui::ControlArray<ui::Label> Label5{window_, "Label5"};
};

}  // namespace dictionary
