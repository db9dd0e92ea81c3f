#pragma once
// The entries of the popup-menu window that translation, recall and ordering practice own
// and the program reaches by name: the settings menus "句子排序设置", "英汉互译设置",
// "句子回想设置" (rows: practice/menu_rows.cpp) and the full-text menu's word-study choice.
#include "menus/named_entries.h"

namespace practice {

struct PracticeMenus : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    ui::Menu& OrderSet = Entry("OrderSet");
    ui::Menu& Yl = Entry("Yl");
    ui::Menu& ClickSet = Entry("ClickSet");
    menus::MenuArray& OrderModeReadSet = Array("OrderModeReadSet");
    menus::MenuArray& OrderReadTimeSet = Array("OrderReadTimeSet");
    menus::MenuArray& OrderSpeedSet = Array("OrderSpeedSet");
    menus::MenuArray& YlSpeedSet = Array("YlSpeedSet");
    menus::MenuArray& ClickModeReadSet = Array("ClickModeReadSet");
    menus::MenuArray& ClickReadTimeSet = Array("ClickReadTimeSet");
    menus::MenuArray& ClickSpeedSet = Array("ClickSpeedSet");
    menus::MenuArray& WordOrderTab = Array("WordOrderTab");
    menus::MenuArray& RSW = Array("RSW");
    menus::MenuArray& WordPoint = Array("WordPoint");
    ui::Menu& WordStudyMode = Entry("WordStudyMode");
    ui::Menu& OrderSetChinese = Entry("OrderSetChinese");
    ui::Menu& ClickSetChinese = Entry("ClickSetChinese");
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
PracticeMenus& PracticeMenusOf(menus::Form2& window);

}  // namespace practice
