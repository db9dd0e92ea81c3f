#pragma once
// The content of the popup-menu window as data: every entry of its 17 top-level menus in
// menu order, with name, array index, caption and its state at creation, expanded from the
// rows each owning subsystem writes (menus/menu_rows.h). Form2 builds its ui menus from
// this table; the rest of the program reaches the entries by name.
#include <span>
#include <string_view>
#include <vector>

#include "menus/entry_index.h"

namespace menus {

inline constexpr int kTopLevelMenuCount = 17;

struct MenuEntryDef {
    int menu = 0;   // number of its top-level menu, 0 WordCueMenu ... 16 WordListSet
    int depth = 0;  // 0 the top-level menu itself, 1 its entries, 2 a submenu's ...
    std::string_view name;
    int index = kNoIndex;      // member index within an item array
    std::string_view caption;  // "-" for a separator
    int parent = -1;           // table position of the entry that opens it; -1 at depth 0
    bool ticked = false;
    bool hidden = false;
    bool disabled = false;

    bool IsSeparator() const { return caption == "-"; }
    bool IsArrayMember() const { return index != kNoIndex; }
};

// All entries, top-level menus included, in menu order (a parent before its children).
const std::vector<MenuEntryDef>& MenuTable();

// Table position of an entry by name (and member index for an array), or -1.
int FindEntry(std::string_view name, int index = kNoIndex);

// Table positions of the entries directly inside an entry, in menu order.
std::vector<int> ChildrenOf(int position);
bool HasChildren(int position);

// The entry reached from the menu bar through a path of zero-based positions that count
// only entries visible at creation: path[0] selects a top-level menu, each further step an
// entry of the menu reached. -1 when a step finds no entry.
int EntryAtPath(std::span<const int> path);

// Name of top-level menu `number`, or "" outside 0..16.
std::string_view TopLevelMenuName(int number);

// The index range of an item array: first and last member index (both kNoIndex if none).
struct IndexRange {
    int first = kNoIndex;
    int last = kNoIndex;
};
IndexRange ArrayRange(std::string_view name);

}  // namespace menus
