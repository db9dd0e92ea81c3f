#pragma once
// The entries of the popup-menu window that playback owns and the program reaches by name:
// the play buttons' speed menu "右键菜单" (rows: audio/menu_rows.cpp), the recording
// engine of sentence study's menu, and the speed (whose tick the player reads and which
// the backup engine hides) and the full-text reading items of the full-text menu, and the
// word menu's repeat of the word.
#include "menus/named_entries.h"

namespace audio {

struct AudioMenus : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    ui::Menu& RightMenu = Entry("RightMenu");
    menus::MenuArray& PlaySpeedSet = Array("PlaySpeedSet");
    ui::Menu& PlayRate = Entry("PlayRate");
    menus::MenuArray& AllSpeedSet = Array("AllSpeedSet");
    menus::MenuArray& SenRecSet = Array("SenRecSet");
    menus::MenuArray& bjk = Array("bjk");
    menus::MenuArray& hwt = Array("hwt");
    menus::MenuArray& ReadEnd = Array("ReadEnd");
    ui::Menu& AllReadLesson = Entry("AllReadLesson");
    ui::Menu& PauseReadLesson = Entry("PauseReadLesson");
    ui::Menu& ReadThisWord = Entry("ReadThisWord");
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
AudioMenus& AudioMenusOf(menus::Form2& window);

}  // namespace audio
