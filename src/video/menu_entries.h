#pragma once
// The entries of video lessons' settings menu "视频播放设置" that the program reaches by
// name (its font items are the fonts', fonts/menu_entries.h). Its rows: video/menu_rows.cpp.
#include "menus/named_entries.h"

namespace video {

struct VideoMenus : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    ui::Menu& VideoModeSet = Entry("VideoModeSet");
    menus::MenuArray& VideoSpeedSet = Array("VideoSpeedSet");
    menus::MenuArray& htm = Array("htm");
    ui::Menu& VideoSetEnglish = Entry("VideoSetEnglish");
    ui::Menu& VideoSetChinese = Entry("VideoSetChinese");
    ui::Menu& AllScreen = Entry("AllScreen");
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
VideoMenus& VideoMenusOf(menus::Form2& window);

}  // namespace video
