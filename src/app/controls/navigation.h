#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.
#include <array>

#include "ui/button.h"
#include "ui/control_array.h"
#include "ui/form.h"

namespace app {

class NavigationControls {
    ui::Form& window_;

public:
    explicit NavigationControls(ui::Form& window) : window_(window) {}
    NavigationControls(const NavigationControls&) = delete;
    NavigationControls& operator=(const NavigationControls&) = delete;

    // Sentence and lesson buttons of the panels.
    ui::Button& SenNextCommand = window_.Add<ui::Button>("SenNextCommand");
    ui::Button& SenBackCommand = window_.Add<ui::Button>("SenBackCommand");
    ui::Button& WordNextCommand = window_.Add<ui::Button>("WordNextCommand");
    ui::Button& WordBackCommand = window_.Add<ui::Button>("WordBackCommand");
    ui::Button& WriteSenNextCommand = window_.Add<ui::Button>("WriteSenNextCommand");
    ui::Button& WriteSenBackCommand = window_.Add<ui::Button>("WriteSenBackCommand");
    ui::ControlArray<ui::Button> WriteCommand{window_, "WriteCommand"};  // 0 first, 1 back, 2 next
    ui::Button& SenBegainCommand = window_.Add<ui::Button>("SenBegainCommand");
    ui::ControlArray<ui::Button> WriteModeCommand{window_, "WriteModeCommand"};
    ui::ControlArray<ui::Button> BackModeCommand{window_, "BackModeCommand"};
    ui::ControlArray<ui::Button> OrderModeCommand{window_, "OrderModeCommand"};
    ui::ControlArray<ui::Button> VoiceModeCommand{window_, "VoiceModeCommand"};
    ui::Button& WordBegainCommand = window_.Add<ui::Button>("WordBegainCommand");
    ui::Button& NextLessonCommand = window_.Add<ui::Button>("NextLessonCommand");
    ui::Button& BackLessonCommand = window_.Add<ui::Button>("BackLessonCommand");

    // The two groups of sentence buttons whose Enabled states change together: whether
    // a previous and a next sentence exist.
    std::array<ui::Button*, 4> PreviousSentenceButtons() const {
        return {&SenBackCommand, &WriteSenBackCommand, &WordBackCommand, &WriteCommand[1]};
    }
    std::array<ui::Button*, 4> NextSentenceButtons() const {
        return {&SenNextCommand, &WriteSenNextCommand, &WordNextCommand, &WriteCommand[2]};
    }
};

}  // namespace app
