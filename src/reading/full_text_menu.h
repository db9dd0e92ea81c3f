#pragma once
// The entries of full-text browse's settings menu "全文模式设置" that the program reaches by
// name. The menu also carries other subsystems' tools, declared with them (content, audio,
// dictionary, practice, fonts, editing, scores). Its rows: reading/menu_rows.cpp.
#include "menus/named_entries.h"

namespace reading {

struct FullTextMenu : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    ui::Menu& AllModeSet = Entry("AllModeSet");
    menus::MenuArray& AllModeReadSet = Array("AllModeReadSet");
    menus::MenuArray& AllReadTimeSet = Array("AllReadTimeSet");
    menus::MenuArray& bms = Array("bms");
    ui::Menu& PointSen = Entry("PointSen");
    ui::Menu& SetSenColor = Entry("SetSenColor");
    ui::Menu& ShowIndex = Entry("ShowIndex");
    ui::Menu& KeyWordColor = Entry("KeyWordColor");
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
FullTextMenu& FullTextMenuOf(menus::Form2& window);

}  // namespace reading
