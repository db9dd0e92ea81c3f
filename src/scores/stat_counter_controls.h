#pragma once
// The statistics page's counters live with the scores (scores/), which alone uses them;
// the main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order. Names and indices are the program's own.

#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace scores {

class StatCounterControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // Statistics page: counters as captions of whole numbers.
    ui::Label& StatNewSenTotal = window_.Add<ui::Label>("StatNewSenTotal");      // distinct sentences studied
    ui::Label& StatNewWordsTotal = window_.Add<ui::Label>("StatNewWordsTotal");  // distinct words studied
    ui::Label& StatWordReadsTotal = window_.Add<ui::Label>("StatWordReadsTotal");
    ui::Label& StatSenReadsTotal = window_.Add<ui::Label>("StatSenReadsTotal");  // sentence plays in all
    ui::Label& StatDateLabel = window_.Add<ui::Label>("StatDateLabel");          // the day the today-values belong to
    ui::Label& StatNewSenToday = window_.Add<ui::Label>("StatNewSenToday");
    ui::Label& StatSenReadsToday = window_.Add<ui::Label>("StatSenReadsToday");
    ui::Label& StatNewWordsToday = window_.Add<ui::Label>("StatNewWordsToday");
    ui::Label& StatWordReadsToday = window_.Add<ui::Label>("StatWordReadsToday");
    ui::Label& StatSpokenTimeToday = window_.Add<ui::Label>("StatSpokenTimeToday");  // today's reading time shown
};

}  // namespace scores
