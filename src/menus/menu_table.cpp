/*
 * Flattens the rows of the top-level menus into one table, in menu-bar order, and answers look-ups
 * on it. Expand turns each row into one entry, or into a run of entries for a shared list, and
 * Append works out each entry's parent from the depths seen so far. An entry's whole subtree
 * follows it directly with greater depths, and the searches for children rely on that. The table
 * is built on the first call and not changed afterwards, so a position can be kept as a plain
 * number.
 */
#include "menus/menu_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "menus/menu_rows.h"
#include "menus/shared_lists.h"

namespace menus {
namespace {

using rows::D;
using rows::H;
using rows::T;

// The top-level menus in menu-bar order, each from the subsystem that owns it.
constexpr MenuRows (*const kMenuBar[])() = {
    fillin::WordCueMenuRows,         // 0
    fillin::RecordSetRows,           // 1
    dictation::StudyModeRows,        // 2
    reading::MiniSetRows,            // 3
    dictation::BackSetRows,          // 4
    practice::OrderSetRows,          // 5
    audio::RightMenuRows,            // 6
    practice::YlRows,                // 7
    dictation::WriteSetRows,         // 8
    practice::ClickSetRows,          // 9
    reading::SenModeSetRows,         // 10
    reading::AllModeSetRows,         // 11
    dictation::PenModeSetRows,       // 12
    fillin::CurrentWordModeSetRows,  // 13
    dictionary::WordMenuRows,        // 14
    video::VideoModeSetRows,         // 15
    dictionary::WordListSetRows,     // 16
};
// A menu added to or taken from the roster without changing the count stops the build here.
static_assert(std::size(kMenuBar) == kTopLevelMenuCount);

// Depths 0, 1, 2, 1 at positions 0 to 3 get the parents -1, 0, 1, 0. A row may go at most one
// level deeper than the row before it: a skipped level would be filled with 0 and make table entry
// 0 the parent.
void Append(std::vector<MenuEntryDef>& out, std::vector<int>& openAt, int menu, int depth, std::string_view name,
            int index, std::string_view caption, unsigned flags) {
    // Shrinking forgets the deeper entries of the branch just left.
    openAt.resize(depth + 1);
    MenuEntryDef e;
    e.menu = menu;
    e.depth = depth;
    e.name = name;
    e.index = index;
    e.caption = caption;
    e.parent = depth == 0 ? -1 : openAt[depth - 1];
    e.ticked = flags & T;
    e.hidden = flags & H;
    e.disabled = flags & D;
    openAt[depth] = static_cast<int>(out.size());
    out.push_back(e);
}

std::vector<MenuEntryDef> Expand() {
    std::vector<MenuEntryDef> out;
    std::vector<int> openAt;  // table position of the last entry seen at each depth
    int menu = -1;
    for (MenuRows (*rowsOf)() : kMenuBar) {
        for (const MenuRow& r : rowsOf()) {
            if (r.depth == 0) ++menu;
            if (!r.fromList) {
                Append(out, openAt, menu, r.depth, r.name, r.index, r.caption, r.flags);
                continue;
            }
            // `from` and `count` have to stay within the list, as the span calls do not check
            // them.
            auto items = Items(r.list).subspan(r.from);
            if (r.count >= 0) items = items.first(r.count);
            // Array indices restart at 0 wherever the list part begins: from 2 with count 3 uses
            // list items 2, 3 and 4 as members 0, 1 and 2. The tick range is compared with these
            // new indices, and its default of -1 to -1 ticks none.
            for (int i = 0; i < static_cast<int>(items.size()); ++i) {
                unsigned flags = (i >= r.ticks.first && i <= r.ticks.last) ? unsigned{T} : 0u;
                Append(out, openAt, menu, r.depth, r.name, i, items[i].caption, flags);
            }
        }
    }
    return out;
}

}  // namespace

// Never destroyed: the exit's save reads the menus' ticks, and at a lost window system it
// runs from exit().
const std::vector<MenuEntryDef>& MenuTable() {
    static const auto& table = *new std::vector<MenuEntryDef>(Expand());
    return table;
}

int FindEntry(std::string_view name, int index) {
    const auto& t = MenuTable();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].name == name && t[i].index == index) return static_cast<int>(i);
    return -1;
}

// Scans the subtree up to the first entry that is no deeper; the parent test leaves out
// grandchildren. Hidden children are included, and `position` must be a valid table position.
std::vector<int> ChildrenOf(int position) {
    std::vector<int> children;
    const auto& t = MenuTable();
    for (std::size_t i = position + 1; i < t.size() && t[i].depth > t[position].depth; ++i)
        if (t[i].parent == position) children.push_back(static_cast<int>(i));
    return children;
}

// A first child can only stand right after its parent, so one comparison is enough; a position
// outside the table gives false.
bool HasChildren(int position) {
    const auto& t = MenuTable();
    return position >= 0 && position + 1 < static_cast<int>(t.size()) && t[position + 1].parent == position;
}

// The first step counts top-level menus, hidden ones included, while later steps count visible
// children only. Path {2, 1} is the third top-level menu's second visible child.
int EntryAtPath(std::span<const int> path) {
    if (path.empty()) return -1;
    const auto& t = MenuTable();
    int current = -1;
    int menusSeen = -1;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].depth == 0 && ++menusSeen == path[0]) {
            current = static_cast<int>(i);
            break;
        }
    }
    for (std::size_t step = 1; step < path.size() && current >= 0; ++step) {
        int position = 0;
        int found = -1;
        for (int child : ChildrenOf(current)) {
            if (t[child].hidden) continue;  // a hidden entry takes no position
            if (position++ == path[step]) {
                found = child;
                break;
            }
        }
        // A step that finds nothing leaves -1 here, which ends the loop and becomes the result.
        current = found;
    }
    return current;
}

std::string_view TopLevelMenuName(int number) {
    int seen = -1;
    for (const auto& e : MenuTable())
        if (e.depth == 0 && ++seen == number) return e.name;
    return {};
}

// Gives the lowest and highest index, whatever the table order: members 1 to 4 give 1 and 4.
// kNoIndex marks an end not set yet, so the first member found sets both.
IndexRange ArrayRange(std::string_view name) {
    IndexRange r;
    for (const auto& e : MenuTable()) {
        if (e.name != name || !e.IsArrayMember()) continue;
        if (r.first == kNoIndex || e.index < r.first) r.first = e.index;
        if (r.last == kNoIndex || e.index > r.last) r.last = e.index;
    }
    return r;
}

}  // namespace menus
