#pragma once
// The helper-tools submenu of the full-text menu, reached by name for the statistics page
// (rows: reading/menu_rows.cpp, with the menu).
#include "menus/named_entries.h"

namespace scores {

struct ScoresMenus : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    menus::MenuArray& HelpTool = Array("HelpTool");
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
ScoresMenus& ScoresMenusOf(menus::Form2& window);

}  // namespace scores
