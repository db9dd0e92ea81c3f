#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"

namespace app {

class WordListRowControls {
    ui::Form& window_;

public:
    explicit WordListRowControls(ui::Form& window) : window_(window) {}
    WordListRowControls(const WordListRowControls&) = delete;
    WordListRowControls& operator=(const WordListRowControls&) = delete;

    // The mini player's words (element 0 carries its English font); element 0 of Label4
    // measures the sentence font ("w"); the word-list rows under the full text.
    ui::ControlArray<ui::Label> MiniEnglishTextLabel{window_, "MiniEnglishTextLabel"};
    ui::ControlArray<ui::Label> Label4{window_, "Label4"};
    ui::ControlArray<ui::Label> WordEnglishLabel{window_, "WordEnglishLabel"};
    ui::ControlArray<ui::Label> WordPronLabel{window_, "WordPronLabel"};
    ui::ControlArray<ui::Label> WordChineseLabel{window_, "WordChineseLabel"};
    ui::ControlArray<ui::Label> WordLineLabel{window_, "WordLineLabel"};          // line under a row
    ui::ControlArray<ui::Label> EnglishClickLabel{window_, "EnglishClickLabel"};  // hit area: word, phonetic
    ui::ControlArray<ui::Label> ChineseClickLabel{window_, "ChineseClickLabel"};  // hit area: meaning
};

}  // namespace app
