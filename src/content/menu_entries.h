#pragma once
// The entries of the popup-menu window that the course content owns and the program reaches
// by name: key sentences, notes, notebooks, merges and the next-lesson switch, in the sentence,
// full-text, word and word-list menus (rows with each menu's owner).
#include "menus/named_entries.h"

namespace content {

struct ContentMenus : menus::NamedEntries {
    using NamedEntries::NamedEntries;

    menus::MenuArray& CurrentNoteIndex = Array("CurrentNoteIndex");
    menus::MenuArray& TwoSen = Array("TwoSen");
    ui::Menu& SetKeySen = Entry("SetKeySen");
    ui::Menu& ToNote = Entry("ToNote");
    ui::Menu& SelectNote = Entry("SelectNote");
    ui::Menu& AutoNextLesson = Entry("AutoNextLesson");
    ui::Menu& WordSetSen = Entry("WordSetSen");
    ui::Menu& WordSetNote = Entry("WordSetNote");
    ui::Menu& WordListSen = Entry("WordListSen");
    ui::Menu& SetAllAnno = Entry("SetAllAnno");
    ui::Menu& WordSetAll = Entry("WordSetAll");
    ui::Menu& WordListNote = Entry("WordListNote");
};

// These entries of the program's popup-menu window, for a file that needs no more of it.
ContentMenus& ContentMenusOf(menus::Form2& window);

}  // namespace content
