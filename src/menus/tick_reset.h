#pragma once
// The ticks that the popup menus carry at creation and that start-up clears before it
// applies the saved settings, so that afterwards only the saved choices are ticked and
// every speed menu shows normal speed.
#include <span>
#include <string_view>

#include "menus/menu_table.h"

namespace menus {

struct TickStep {
    std::string_view name;
    int first;  // member indices first..last, or kNoIndex for a single entry
    int last;
    bool ticked;  // the tick the entries get
};

// The reset in its order.
std::span<const TickStep> TickResetSteps();

}  // namespace menus
