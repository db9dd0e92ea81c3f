#pragma once
// The choice groups whose ticks the popup-menu window draws as radio bullets, in the order
// its load handler styles them, each with the path of positions that reaches its menu.
#include <span>
#include <string_view>
#include <vector>

namespace menus {

struct RadioGroup {
    std::string_view name;
    std::vector<int> path;  // first: top-level menu number; then submenu positions
    int items;              // items 0 .. items-1 are styled
    bool swapsCaptions;     // the dictation sub-mode groups: items 1 and 2 style the
                            // position of each other, so their texts trade places
};

// The 53 groups in styling order.
std::span<const RadioGroup> RadioGroups();

// One styling call: set the radio look and the caption of `item` on the entry at
// `position` of the menu reached through `path`.
struct RadioCall {
    const RadioGroup* group;
    int item;
    int position;
};

// Every call of the load handler, in order (303 calls).
std::vector<RadioCall> RadioCalls();

}  // namespace menus
