#pragma once
// The entries of the popup-menu window that the dictation modes own and the program reaches
// by name: the settings menus "听写测试设置", "自由拼写设置", "逆向听写设置" and the
// never-shown sub-mode menu "学习模式". Their rows: dictation/menu_rows.cpp.
#include <array>

#include "menus/named_entries.h"

namespace dictation {

struct DictationMenus : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    ui::Menu& StudyMode = Entry("StudyMode");
    ui::Menu& BackSet = Entry("BackSet");
    ui::Menu& WriteSet = Entry("WriteSet");
    ui::Menu& PenModeSet = Entry("PenModeSet");
    menus::MenuArray& BackModeReadSet = Array("BackModeReadSet");
    menus::MenuArray& BackReadTimeSet = Array("BackReadTimeSet");
    menus::MenuArray& BackSpeedSet = Array("BackSpeedSet");
    menus::MenuArray& WriteModeReadSet = Array("WriteModeReadSet");
    menus::MenuArray& WriteReadTimeSet = Array("WriteReadTimeSet");
    menus::MenuArray& WriteSpeedSet = Array("WriteSpeedSet");
    menus::MenuArray& PenModeReadSet = Array("PenModeReadSet");
    menus::MenuArray& PenReadTimeSet = Array("PenReadTimeSet");
    menus::MenuArray& PenSpeedSet = Array("PenSpeedSet");
    menus::MenuArray& WriteModeSet = Array("WriteModeSet");
    menus::MenuArray& BackWriteModeSet = Array("BackWriteModeSet");
    menus::MenuArray& BackTestSet = Array("BackTestSet");
    menus::MenuArray& SetPass = Array("SetPass");
    menus::MenuArray& LookWriteModeSet = Array("LookWriteModeSet");
    menus::MenuArray& PenStudySet = Array("PenStudySet");
    menus::MenuArray& WriteFraSet = Array("WriteFraSet");
    menus::MenuArray& PenWriteModeSet = Array("PenWriteModeSet");
    ui::Menu& BackReadWord = Entry("BackReadWord");
    ui::Menu& BackSetChinese = Entry("BackSetChinese");
    ui::Menu& SetBackPass = Entry("SetBackPass");
    ui::Menu& LookTip = Entry("LookTip");
    ui::Menu& LookBackResults = Entry("LookBackResults");
    ui::Menu& ghd = Entry("ghd");
    ui::Menu& ModeSelect = Entry("ModeSelect");
    ui::Menu& WordMode1 = Entry("WordMode1");
    ui::Menu& WordMode2 = Entry("WordMode2");
    ui::Menu& rvt = Entry("rvt");
    ui::Menu& ms7 = Entry("ms7");
    ui::Menu& WriteSet0 = Entry("WriteSet0");
    ui::Menu& WriteSet6 = Entry("WriteSet6");
    ui::Menu& LookResults = Entry("LookResults");
    ui::Menu& WriteReadWord = Entry("WriteReadWord");
    ui::Menu& SenSetChinese = Entry("SenSetChinese");
    ui::Menu& ModeSelect2 = Entry("ModeSelect2");
    ui::Menu& PenMode1 = Entry("PenMode1");
    ui::Menu& PenMode2 = Entry("PenMode2");
    ui::Menu& SetEnglishText = Entry("SetEnglishText");
    ui::Menu& SetChineseText = Entry("SetChineseText");

    // The entries that only test mode shows: the pass mark, the marking rules, the results
    // and their separators, in both settings menus.
    std::array<ui::Menu*, 8> TestModeEntries() {
        return {&WriteSet0, &WriteSet6, &LookResults, &ms7, &SetBackPass, &LookTip, &LookBackResults, &ghd};
    }
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
DictationMenus& DictationMenusOf(menus::Form2& window);

}  // namespace dictation
