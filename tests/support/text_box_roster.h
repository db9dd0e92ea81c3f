#pragma once
// Every text box of every window, as the program has made them after start-up and a lesson
// load, with what it is designed to be: a box of several lines (wrapped, Return breaking the
// line) or of one, and whether an input method composes in it or it takes English letters only.
// The tests of the boxes look each box up here, and a box without a row fails them: a new box
// is given its kind on purpose.
#include <map>
#include <string>
#include <tuple>

#include "ui/form.h"
#include "ui/text_box.h"

namespace testing_support {

struct TextBoxKey {
    std::string form, box;
    int index;
    bool operator<(const TextBoxKey& o) const { return std::tie(form, box, index) < std::tie(o.form, o.box, o.index); }
};

struct TextBoxKind {
    bool multiLine;
    ui::InputMethodUse inputMethod;
};

inline constexpr int kAnyIndex = -2;  // every element of the array

inline const std::map<TextBoxKey, TextBoxKind>& TextBoxRoster() {
    constexpr bool kSeveral = true, kOne = false;
    constexpr ui::InputMethodUse kAnyInputMethod = ui::InputMethodUse::Any, kEnglishOnly = ui::InputMethodUse::Off;
    static const std::map<TextBoxKey, TextBoxKind> roster = {
        // The main window.
        {{"MainForm", "SenNoteText", -1}, {kSeveral, kAnyInputMethod}},  // the sentence panel's note
        {{"MainForm", "AllNoteText", -1}, {kSeveral, kAnyInputMethod}},  // the note pop-up's box
        {{"MainForm", "Text4", -1}, {kSeveral, kAnyInputMethod}},        // the authoring box
        {{"MainForm", "Text3", -1}, {kOne, kAnyInputMethod}},            // its scratch box
        {{"MainForm", "WriteText", -1}, {kSeveral, kEnglishOnly}},       // free spelling's answer
        {{"MainForm", "WriteWordText", -1}, {kOne, kEnglishOnly}},       // the answer over a blank
        {{"MainForm", "CurrentWordWriteText", -1}, {kOne, kEnglishOnly}},
        {{"MainForm", "BackText", -1}, {kOne, kEnglishOnly}},
        {{"MainForm", "StartTimeText", -1}, {kOne, kAnyInputMethod}},
        {{"MainForm", "EndTimeText", -1}, {kOne, kAnyInputMethod}},
        {{"MainForm", "Text2", kAnyIndex}, {kSeveral, kAnyInputMethod}},  // translation practice's rows
        {{"MainForm", "Text1", 0}, {kOne, kAnyInputMethod}},              // the array's template
        {{"MainForm", "Text1", 2}, {kOne, kEnglishOnly}},                 // the whole-word box
        {{"MainForm", "Text1", 3}, {kOne, kEnglishOnly}},                 // the copy box
        {{"MainForm", "Text1", 4}, {kOne, kAnyInputMethod}},              // the phonetic editor
        {{"MainForm", "Text1", 5}, {kOne, kAnyInputMethod}},              // the headword editor
        {{"MainForm", "Text1", 6}, {kSeveral, kAnyInputMethod}},          // the meaning editor
        {{"MainForm", "Text1", 7}, {kOne, kAnyInputMethod}},              // the voice-timing shift
        // The editing dialogs.
        {{"Form6", "Text2", -1}, {kSeveral, kEnglishOnly}},      // sentence edit: English
        {{"Form6", "Text3", -1}, {kSeveral, kAnyInputMethod}},   // and Chinese
        {{"Form8", "Text2", -1}, {kSeveral, kEnglishOnly}},      // add sentence: English
        {{"Form8", "Text3", -1}, {kSeveral, kAnyInputMethod}},   // and Chinese
        {{"Form9", "Text1", -1}, {kSeveral, kAnyInputMethod}},   // voice timing: English
        {{"Form9", "Text2", -1}, {kSeveral, kAnyInputMethod}},   // Chinese
        {{"Form9", "Text3", -1}, {kOne, kAnyInputMethod}},       // start
        {{"Form9", "Text4", -1}, {kOne, kAnyInputMethod}},       // end
        {{"Form10", "Text1", -1}, {kSeveral, kAnyInputMethod}},  // bulk add: the pasted lines
        {{"Form12", "Text7", -1}, {kSeveral, kEnglishOnly}},     // split: English
        {{"Form12", "Text9", -1}, {kOne, kAnyInputMethod}},      // Chinese, one line
        {{"Form12", "Text10", -1}, {kOne, kAnyInputMethod}},     // the cut time
        {{"Form13", "Text4", -1}, {kSeveral, kAnyInputMethod}},  // phrase: the English to mark
        {{"Form14", "Text1", -1}, {kOne, kAnyInputMethod}},      // course edit: lesson title
        {{"Form14", "Text2", -1}, {kOne, kAnyInputMethod}},      // book name
        // The voice dialogs' test texts, the download log, the video window's state.
        {{"Form7", "Text1", -1}, {kSeveral, kAnyInputMethod}},
        {{"Form16", "Text1", -1}, {kSeveral, kAnyInputMethod}},
        {{"DownLoadForm", "txtStatusText", -1}, {kSeveral, kAnyInputMethod}},
        {{"VideoForm", "Text1", -1}, {kOne, kAnyInputMethod}},
        {{"VideoForm", "Text2", -1}, {kOne, kAnyInputMethod}},
        {{"VideoForm", "Text3", -1}, {kOne, kAnyInputMethod}},
    };
    return roster;
}

inline TextBoxKey KeyOf(const ui::TextBox& box) { return {box.Parent().Name(), box.Name(), box.Index()}; }

// The roster's row of `box` (its array's row for every element), or the end of the roster.
inline std::map<TextBoxKey, TextBoxKind>::const_iterator RosterRowOf(const TextBoxKey& key) {
    auto row = TextBoxRoster().find(key);
    if (row == TextBoxRoster().end()) row = TextBoxRoster().find({key.form, key.box, kAnyIndex});
    return row;
}

inline std::string NameOf(const TextBoxKey& key) {
    return key.form + "." + key.box + "(" + std::to_string(key.index) + ")";
}

}  // namespace testing_support
