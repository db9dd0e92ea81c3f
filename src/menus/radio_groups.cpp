/*
 * Holds the table of choice groups and unrolls it into a flat list of styling calls, group after
 * group and position after position. The calls point back into the table instead of copying its
 * rows, so the table has to stay where it is for as long as a call is in use. The order of the
 * rows is the order of the calls.
 */
#include "menus/radio_groups.h"

namespace menus {

std::span<const RadioGroup> RadioGroups() {
    // Built on the first call and then kept until the program ends, which keeps the returned span
    // and the pointers in RadioCall valid. A path reads from the outside in: {11, 9, 0} is
    // top-level menu 11, its position 9, then position 0 in that submenu. The counts 8 and 14
    // equal the sizes of the ReadCounts and Intervals lists, so check these rows when either list
    // changes.
    static const std::vector<RadioGroup> groups = {
        {"PenModeReadSet", {12, 4}, 8, false},    {"PenReadTimeSet", {12, 5}, 14, false},
        {"MiniModeReadSet", {3, 7}, 8, false},    {"MiniReadTimeSet", {3, 8}, 14, false},
        {"BackModeReadSet", {4, 11}, 8, false},   {"BackReadTimeSet", {4, 12}, 14, false},
        {"OrderModeReadSet", {5, 0}, 8, false},   {"OrderReadTimeSet", {5, 1}, 14, false},
        {"ClickModeReadSet", {9, 0}, 8, false},   {"ClickReadTimeSet", {9, 1}, 14, false},
        {"WriteModeReadSet", {8, 14}, 8, false},  {"WriteReadTimeSet", {8, 15}, 14, false},
        {"SenModeReadSet", {10, 0}, 8, false},    {"SenReadTimeSet", {10, 1}, 14, false},
        {"AllModeReadSet", {11, 15}, 8, false},   {"AllReadTimeSet", {11, 16}, 14, false},
        {"PlaySpeedSet", {6}, 2, false},          {"RSW", {7}, 3, false},
        {"WriteModeSet", {2}, 3, false},          {"RecordModeSet", {1}, 2, false},
        {"LessonReturnSet", {3, 5}, 2, false},    {"WriteFraSet", {8, 10}, 5, false},
        {"AllSpeedSet", {11, 17}, 2, false},      {"PenStudySet", {8, 4}, 2, false},
        {"SenReadSet", {10, 7}, 2, false},        {"LookWriteModeSet", {8}, 3, true},
        {"PenWriteModeSet", {12}, 3, true},       {"BackWriteModeSet", {4}, 3, true},
        {"RecordSpeedSet", {1, 9}, 2, false},     {"MiniSpeedSet", {3, 9}, 2, false},
        {"BackSpeedSet", {4, 13}, 2, false},      {"OrderSpeedSet", {5, 2}, 2, false},
        {"YlSpeedSet", {7, 4}, 2, false},         {"WriteSpeedSet", {8, 16}, 2, false},
        {"PenSpeedSet", {12, 6}, 2, false},       {"SenSpeedSet", {10, 2}, 2, false},
        {"ClickSpeedSet", {9, 2}, 2, false},      {"CurrentWordSpeedSet", {13, 3}, 2, false},
        {"CurrentNoteIndex", {11, 4}, 10, false}, {"CueOrderNum", {8, 6}, 2, false},
        {"VideoSpeedSet", {15, 8}, 2, false},     {"WordPoint", {11, 26}, 4, false},
        {"SenRecSet", {10, 8}, 2, false},         {"WordReadNumSet", {1, 3}, 7, false},
        {"WordIntTimeSet", {1, 4}, 9, false},     {"RecordModeReadSet", {1, 6}, 8, false},
        {"RecordReadTimeSet", {1, 7}, 14, false}, {"BackTestSet", {4, 4}, 2, false},
        {"BackOrderNum", {4, 5}, 2, false},       {"SetPass", {4, 7}, 5, false},
        {"WordOrderTab", {5, 4}, 2, false},       {"BackColorSet", {11, 9, 0}, 3, false},
        {"ReadEnd", {11, 24}, 3, false},
    };
    return groups;
}

std::vector<RadioCall> RadioCalls() {
    std::vector<RadioCall> calls;
    for (const RadioGroup& g : RadioGroups()) {
        for (int item = 0; item < g.items; ++item) {
            if (g.swapsCaptions) {
                // (item 0, position 0), (item 2, position 1), (item 1, position 2)
                static constexpr int kItemAtPosition[] = {0, 2, 1};
                // The loop variable serves as the position and the small table gives the item for
                // it. That table has three slots, so a group with swapsCaptions may not have more
                // than 3 items; a fourth would read past the end.
                calls.push_back({&g, kItemAtPosition[item], item});
            } else {
                // Without a swap item and position agree: PlaySpeedSet with 2 items gives (0, 0)
                // and (1, 1).
                calls.push_back({&g, item, item});
            }
        }
    }
    return calls;
}

}  // namespace menus
