#pragma once
// The entries of the popup-menu window that the word dictionary owns and the program
// reaches by name: the word menu "单词菜单", the word-list menu "单词列表" (rows:
// dictionary/menu_rows.cpp) and the full-text menu's word-list toggle and key-word help.
#include "menus/named_entries.h"

namespace dictionary {

struct DictionaryMenus : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    ui::Menu& WordMenu = Entry("WordMenu");
    ui::Menu& WordListSet = Entry("WordListSet");
    menus::MenuArray& EditSet = Array("EditSet");
    menus::MenuArray& WebFindWord = Array("WebFindWord");
    menus::MenuArray& WordDic = Array("WordDic");
    menus::MenuArray& WebListWord = Array("WebListWord");
    ui::Menu& CloseWordList = Entry("CloseWordList");
    ui::Menu& AddKeyWord = Entry("AddKeyWord");
    ui::Menu& CutThisWord = Entry("CutThisWord");
    ui::Menu& ListAddWord = Entry("ListAddWord");
    ui::Menu& ListDelWord = Entry("ListDelWord");
    ui::Menu& LookWordFind = Entry("LookWordFind");
    ui::Menu& CutListWord = Entry("CutListWord");
    ui::Menu& SetKeyWord = Entry("SetKeyWord");
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
DictionaryMenus& DictionaryMenusOf(menus::Form2& window);

}  // namespace dictionary
