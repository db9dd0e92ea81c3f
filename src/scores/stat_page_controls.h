#pragma once
// The statistics page lives with the scores (scores/statistics_page.cpp), which alone
// uses it; the main window's roster (app/main_controls.cpp) makes the group in its
// place in the window's order. Names and indices are the program's own.

#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace scores {

class StatPageControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // The statistics page's cells besides the counters above: the clock texts, the per-day
    // column (by row, 1 new sentences to 6 study time) under its head, and the points.
    ui::Label& StatStudyTimeTotal = window_.Add<ui::Label>("StatStudyTimeTotal");
    ui::Label& StatStudyTimeToday = window_.Add<ui::Label>("StatStudyTimeToday");
    ui::Label& StatSpokenTimeTotal = window_.Add<ui::Label>("StatSpokenTimeTotal");
    ui::Label& StatDailyHead = window_.Add<ui::Label>("StatDailyHead");  // "平均每天", or "<n>天平均"
    ui::ControlArray<ui::Label> StatDailyLabels{window_, "StatDailyLabels"};
    ui::Label& StatPointsToday = window_.Add<ui::Label>("StatPointsToday");
    ui::Label& StatPointsDaily = window_.Add<ui::Label>("StatPointsDaily");
    ui::Label& StatPointsTotal = window_.Add<ui::Label>("StatPointsTotal");
    // Its two frames ("学习概况" 1, "积分评级" 2), its fixed texts, and the star tip.
    ui::ControlArray<ui::Frame> Frame1{window_, "Frame1"};
    ui::ControlArray<ui::Label> StatTextLabel{window_, "StatTextLabel"};
};

}  // namespace scores
