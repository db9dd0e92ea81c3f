#pragma once
// The entries of the popup-menu window that the editing tools own and the program reaches by
// name: the tools of the full-text menu and its sentence-editing submenu (rows:
// reading/menu_rows.cpp, with the menu).
#include "menus/named_entries.h"

namespace editing {

struct EditingMenus : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    menus::MenuArray& ytg = Array("ytg");
    menus::MenuArray& SenEdit = Array("SenEdit");
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
EditingMenus& EditingMenusOf(menus::Form2& window);

}  // namespace editing
