#pragma once
// The member index of a popup-menu entry that is no member of an item array: what the
// menu table and the menu window's look-ups by name take when no index is given.
namespace menus {

inline constexpr int kNoIndex = -1;

}  // namespace menus
