#pragma once
// The dictations' per-sentence score lives with dictation (dictation/), whose verdict reads
// it; word dictation and reverse dictation count into it and the hints charge it. The main
// window's roster (app/main_controls.cpp) makes the group in its place in the window's
// order. Names and indices are the program's own.

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace dictation {

class SentenceScoreControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Hidden captions: the wrong words, letter hints and word hints taken, and the score left.
    ui::Label& WrongCountLabel = window_.Add<ui::Label>("WrongCountLabel");
    ui::Label& NextCueCountLabel = window_.Add<ui::Label>("NextCueCountLabel");
    ui::Label& WordCueCountLabel = window_.Add<ui::Label>("WordCueCountLabel");
    ui::Label& SenFractionLabel = window_.Add<ui::Label>("SenFractionLabel");
};

}  // namespace dictation
