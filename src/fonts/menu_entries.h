#pragma once
// The font submenus of the popup-menu window, which the font routines own: those of the
// mini player's, the full-text and the video menus (rows with each menu's owner).
#include "menus/form2.h"
#include "menus/named_entries.h"

namespace fonts {

struct FontMenus : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    menus::MenuArray& MiniSize = Array("MiniSize");
    menus::MenuArray& AllFontSize = Array("AllFontSize");
    menus::MenuArray& SenSize = Array("SenSize");
    menus::MenuArray& VideoSize = Array("VideoSize");
};

}  // namespace fonts
