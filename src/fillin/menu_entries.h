#pragma once
// The entries of the popup-menu window that word fill-in and word-in-sentence study own and
// the program reaches by name: the hint menu "填空提示", the settings menus "跟读对比" and
// "单词填空设置", and the hint entries of the dictation menus (automatic hints, hint order),
// the word and word-list menus' switches to word fill-in and the word list's switch to
// word-in-sentence study. Their rows: fillin/menu_rows.cpp.
#include "menus/named_entries.h"

namespace fillin {

struct FillInMenus : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    ui::Menu& WordCueMenu = Entry("WordCueMenu");
    ui::Menu& RecordSet = Entry("RecordSet");
    ui::Menu& CurrentWordModeSet = Entry("CurrentWordModeSet");
    menus::MenuArray& RecordModeReadSet = Array("RecordModeReadSet");
    menus::MenuArray& RecordReadTimeSet = Array("RecordReadTimeSet");
    menus::MenuArray& RecordSpeedSet = Array("RecordSpeedSet");
    menus::MenuArray& CurrentWordSpeedSet = Array("CurrentWordSpeedSet");
    menus::MenuArray& WordCueMenuSet = Array("WordCueMenuSet");
    menus::MenuArray& RecordModeSet = Array("RecordModeSet");
    menus::MenuArray& WordReadNumSet = Array("WordReadNumSet");
    menus::MenuArray& WordIntTimeSet = Array("WordIntTimeSet");
    menus::MenuArray& BackOrderNum = Array("BackOrderNum");
    menus::MenuArray& CueOrderNum = Array("CueOrderNum");
    menus::MenuArray& SetTheWord = Array("SetTheWord");
    ui::Menu& OpenAutoCue = Entry("OpenAutoCue");
    ui::Menu& CueOption = Entry("CueOption");
    ui::Menu& CueChinese = Entry("CueChinese");
    ui::Menu& CueFrist = Entry("CueFrist");
    ui::Menu& CueRead = Entry("CueRead");
    ui::Menu& CuePron = Entry("CuePron");
    ui::Menu& CueWord = Entry("CueWord");
    ui::Menu& CurrentWordChinese = Entry("CurrentWordChinese");
    ui::Menu& CurrentWordFrist = Entry("CurrentWordFrist");
    ui::Menu& CurrentWordRead = Entry("CurrentWordRead");
    ui::Menu& CurrentWordPron = Entry("CurrentWordPron");
    ui::Menu& CurrentWordEnglish = Entry("CurrentWordEnglish");
    ui::Menu& ReadWordSen = Entry("ReadWordSen");
    ui::Menu& GetChinese = Entry("GetChinese");
    ui::Menu& WordLate = Entry("WordLate");
    ui::Menu& ToRecordMode = Entry("ToRecordMode");
    ui::Menu& WordToolColor = Entry("WordToolColor");
    ui::Menu& WriteThisWord = Entry("WriteThisWord");
    ui::Menu& ListToWrite = Entry("ListToWrite");
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
FillInMenus& FillInMenusOf(menus::Form2& window);

}  // namespace fillin
