#pragma once
// The entries of the mini player's menu "迷你模式设置" that the program reaches by name
// (its font items are the fonts', fonts/menu_entries.h). Its rows: reading/menu_rows.cpp.
#include "menus/named_entries.h"

namespace reading {

struct MiniPlayerMenu : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    ui::Menu& MiniSet = Entry("MiniSet");
    menus::MenuArray& MiniModeReadSet = Array("MiniModeReadSet");
    menus::MenuArray& MiniReadTimeSet = Array("MiniReadTimeSet");
    menus::MenuArray& MiniSpeedSet = Array("MiniSpeedSet");
    menus::MenuArray& LessonReturnSet = Array("LessonReturnSet");
    menus::MenuArray& MiniExit = Array("MiniExit");
    ui::Menu& MiniBack = Entry("MiniBack");
    ui::Menu& MiniNext = Entry("MiniNext");
    ui::Menu& MiniPlay = Entry("MiniPlay");
    ui::Menu& MiniPause = Entry("MiniPause");
    ui::Menu& MiniChinese = Entry("MiniChinese");
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
MiniPlayerMenu& MiniPlayerMenuOf(menus::Form2& window);

}  // namespace reading
