#pragma once
// The one rule of the popup menus' choice groups and tick toggles, for the subsystems that
// bind their own menus: a choice moves the tick to the chosen item in every array kept in
// step with it (the same choice offered in several menus); a toggle's tick is its setting.
#include <functional>
#include <utility>
#include <vector>

#include "menus/menu_array.h"
#include "ui/menu.h"

namespace menus {

inline void TickInEvery(const std::vector<MenuArray*>& arrays, int index) {
    for (MenuArray* a : arrays) a->TickOnly(index);
}

inline void FlipTick(ui::Menu& item) { item.SetChecked(!item.Checked()); }

// A click on any array of `group` ticks the item in all of them, then gives it to `chosen`.
inline void BindChoice(std::vector<MenuArray*> group, std::function<void(int index)> chosen) {
    for (MenuArray* a : group) {
        a->Click = [group, chosen](int i) {
            TickInEvery(group, i);
            chosen(i);
        };
    }
}

}  // namespace menus
