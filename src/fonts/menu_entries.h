#pragma once
// The font submenus of the popup-menu window, which the font routines own: those of the
// mini player's, the full-text and the video menus (rows with each menu's owner).
#include "menus/named_entries.h"

namespace fonts {

struct FontMenus : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    menus::MenuArray& MiniSize = Array("MiniSize");
    menus::MenuArray& AllFontSize = Array("AllFontSize");
    menus::MenuArray& SenSize = Array("SenSize");
    menus::MenuArray& VideoSize = Array("VideoSize");
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
FontMenus& FontMenusOf(menus::Form2& window);

}  // namespace fonts
