#pragma once
// The entries of the popup-menu window that the editing tools own and the program reaches by
// name: the tools of the full-text menu and its sentence-editing submenu (rows:
// reading/menu_rows.cpp, with the menu).
#include "menus/form2.h"
#include "menus/named_entries.h"

namespace editing {

struct EditingMenus : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    menus::MenuArray& ytg = Array("ytg");
    menus::MenuArray& SenEdit = Array("SenEdit");
};

}  // namespace editing
