#pragma once
// How a subsystem writes the rows of a popup menu it owns, and the roster of the menus in
// menu-bar order. Each menu's rows live with the subsystem that owns the menu
// (<folder>/menu_rows.cpp); the menu table (menus/menu_table.cpp) expands them in the
// order of the roster below, the order the menu bar, the radio styling paths and every
// look-up by position count on.
#include <span>
#include <string_view>

#include "menus/entry_index.h"
#include "menus/shared_lists.h"

namespace menus {

struct RowTicks {
    int first = -1, last = -1;  // array indices ticked at creation
};

// One row is one entry, or a whole item array drawn from a shared list. Depth 0 opens a
// top-level menu; an entry holds the rows of greater depth that follow it.
struct MenuRow {
    int depth;
    std::string_view name;
    int index;
    std::string_view caption;
    unsigned flags;
    bool fromList = false;
    SharedList list = SharedList::ReadCounts;
    int from = 0;    // first list item used
    int count = -1;  // number of list items used; -1 the rest
    RowTicks ticks{};
};

using MenuRows = std::span<const MenuRow>;

// The rows' short vocabulary, for the files that write rows (`using namespace menus::rows`).
namespace rows {

enum Flag : unsigned { T = 1, H = 2, D = 4 };  // ticked, hidden, disabled at creation

inline constexpr RowTicks kNoTicks{};
inline constexpr RowTicks kAllTicked{0, 99};
constexpr RowTicks Ticked(int first, int last) { return {first, last}; }

// A top-level menu.
constexpr MenuRow M(std::string_view name, std::string_view caption) { return {0, name, kNoIndex, caption, 0}; }
// An entry that is no array member.
constexpr MenuRow E(int depth, std::string_view name, std::string_view caption, unsigned flags = 0) {
    return {depth, name, kNoIndex, caption, flags};
}
// One member of an item array.
constexpr MenuRow A(int depth, std::string_view name, int index, std::string_view caption, unsigned flags = 0) {
    return {depth, name, index, caption, flags};
}
// An item array made of a shared list's items `from` on (`count` of them; -1 the rest).
constexpr MenuRow L(int depth, std::string_view name, SharedList list, RowTicks ticks = kNoTicks, int from = 0,
                    int count = -1) {
    return {depth, name, 0, "", 0, true, list, from, count, ticks};
}

using enum SharedList;

}  // namespace rows
}  // namespace menus

// The rows of each top-level menu, each starting with its depth-0 row, declared with
// the subsystem that owns the menu. In menu-bar order: see kMenuBar in menu_table.cpp.
namespace fillin {
menus::MenuRows WordCueMenuRows();         // 0 "填空提示"
menus::MenuRows RecordSetRows();           // 1 "跟读对比"
menus::MenuRows CurrentWordModeSetRows();  // 13 "单词填空设置"
}  // namespace fillin
namespace dictation {
menus::MenuRows StudyModeRows();   // 2 "学习模式"
menus::MenuRows BackSetRows();     // 4 "逆向听写设置"
menus::MenuRows WriteSetRows();    // 8 "听写测试设置"
menus::MenuRows PenModeSetRows();  // 12 "自由拼写设置"
}  // namespace dictation
namespace reading {
menus::MenuRows MiniSetRows();     // 3 "迷你模式设置"
menus::MenuRows SenModeSetRows();  // 10 "句子浏览设置"
menus::MenuRows AllModeSetRows();  // 11 "全文模式设置"
}  // namespace reading
namespace practice {
menus::MenuRows OrderSetRows();  // 5 "句子排序设置"
menus::MenuRows YlRows();        // 7 "英汉互译设置"
menus::MenuRows ClickSetRows();  // 9 "句子回想设置"
}  // namespace practice
namespace audio {
menus::MenuRows RightMenuRows();  // 6 "右键菜单"
}  // namespace audio
namespace dictionary {
menus::MenuRows WordMenuRows();     // 14 "单词菜单"
menus::MenuRows WordListSetRows();  // 16 "单词列表"
}  // namespace dictionary
namespace video {
menus::MenuRows VideoModeSetRows();  // 15 "视频播放设置"
}  // namespace video
