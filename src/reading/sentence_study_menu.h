#pragma once
// The entries of sentence study's settings menu "句子浏览设置" that the program reaches by
// name (its recording-engine and next-lesson items are the audio's and the content's).
// Its rows: reading/menu_rows.cpp.
#include "menus/named_entries.h"

namespace reading {

struct SentenceStudyMenu : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    ui::Menu& SenModeSet = Entry("SenModeSet");
    menus::MenuArray& SenModeReadSet = Array("SenModeReadSet");
    menus::MenuArray& SenReadTimeSet = Array("SenReadTimeSet");
    menus::MenuArray& SenSpeedSet = Array("SenSpeedSet");
    menus::MenuArray& SenReadSet = Array("SenReadSet");
    ui::Menu& SenModeChinese = Entry("SenModeChinese");
    ui::Menu& CopySen = Entry("CopySen");
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
SentenceStudyMenu& SentenceStudyMenuOf(menus::Form2& window);

}  // namespace reading
