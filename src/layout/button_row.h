// An exercise panel's row of buttons along its top edge, in design twips. Two buttons that
// share a place are never shown together; a later one in the row lies over an earlier one.
#pragma once

#include <span>

namespace app {
class MainForm;
}
namespace ui {
class Button;
class Control;
}  // namespace ui

namespace layout {

inline constexpr double kRowTop = 30, kRowButtonWidth = 1260, kRowButtonHeight = 375;

struct RowButton {
    ui::Button& (*button)(app::MainForm&);
    const char* caption;  // nullptr: the lesson-end caption, set by the lesson-end caption routine
    double left;
    bool always = false;  // shown at every sentence (the presenter shows the others by the sentence)
};

// Places the row's buttons in `panel`, each later one in front, `top` from the panel's top.
void BuildButtonRow(app::MainForm& m, std::span<const RowButton> row, ui::Control& panel,
                    double width = kRowButtonWidth, double top = kRowTop, double height = kRowButtonHeight);

}  // namespace layout
