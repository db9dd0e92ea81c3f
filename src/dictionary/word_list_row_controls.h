#pragma once
// The rows of the full text's word list live with the dictionary (dictionary/), which
// builds and places them; practice's point modes, the layout and the fonts reach them too.
// The main window's roster (app/main_controls.cpp) makes the group in its place in the
// window's order, apart from the list's frame (dictionary/word_list_controls.h). Names
// and indices are the program's own.

#include "ui/control_array.h"
#include "ui/control_group.h"
#include "ui/form.h"
#include "ui/label.h"

namespace dictionary {

class WordListRowControls : public ui::ControlGroup {
public:
    using ControlGroup::ControlGroup;

    // A row per word: headword, phonetic, meaning, the line under the row, and the hit
    // areas over them.
    ui::ControlArray<ui::Label> WordEnglishLabel{window_, "WordEnglishLabel"};
    ui::ControlArray<ui::Label> WordPronLabel{window_, "WordPronLabel"};
    ui::ControlArray<ui::Label> WordChineseLabel{window_, "WordChineseLabel"};
    ui::ControlArray<ui::Label> WordLineLabel{window_, "WordLineLabel"};          // line under a row
    ui::ControlArray<ui::Label> EnglishClickLabel{window_, "EnglishClickLabel"};  // hit area: word, phonetic
    ui::ControlArray<ui::Label> ChineseClickLabel{window_, "ChineseClickLabel"};  // hit area: meaning
};

}  // namespace dictionary
