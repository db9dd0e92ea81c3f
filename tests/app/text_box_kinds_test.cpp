// Every text box of every window, as the program has made them after start-up and a lesson
// load: whether it is a box of several lines (wrapped, Return breaking the line) or of one.
// A box missing from the table fails too, so a new box is given its kind on purpose.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "app/main_form.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/course_edit_form.h"
#include "editing/face.h"
#include "editing/phrase_form.h"
#include "editing/sentence_edit_form.h"
#include "editing/split_form.h"
#include "editing/voice_timing_form.h"
#include "support/program_fixture.h"
#include "ui/text_box.h"

namespace app_test {
namespace text_box_kinds_test {

constexpr bool kSeveral = true, kOne = false;
constexpr int kAnyIndex = -2;  // every element of the array

struct Key {
    std::string form, box;
    int index;
    bool operator<(const Key& o) const { return std::tie(form, box, index) < std::tie(o.form, o.box, o.index); }
};

const std::map<Key, bool>& Kinds() {
    static const std::map<Key, bool> kinds = {
        // The main window.
        {{"MainForm", "SenNoteText", -1}, kSeveral},  // the sentence panel's note
        {{"MainForm", "AllNoteText", -1}, kSeveral},  // the note pop-up's box
        {{"MainForm", "Text4", -1}, kSeveral},        // the authoring box
        {{"MainForm", "Text3", -1}, kOne},            // its scratch box
        {{"MainForm", "WriteText", -1}, kSeveral},    // free spelling's answer
        {{"MainForm", "WriteWordText", -1}, kOne},    // the answer over a blank
        {{"MainForm", "CurrentWordWriteText", -1}, kOne},
        {{"MainForm", "BackText", -1}, kOne},
        {{"MainForm", "StartTimeText", -1}, kOne},
        {{"MainForm", "EndTimeText", -1}, kOne},
        {{"MainForm", "Text2", kAnyIndex}, kSeveral},  // translation practice's rows
        {{"MainForm", "Text1", 0}, kOne},              // the array's template
        {{"MainForm", "Text1", 2}, kOne},              // the whole-word box
        {{"MainForm", "Text1", 3}, kOne},              // the copy box
        {{"MainForm", "Text1", 4}, kOne},              // the phonetic editor
        {{"MainForm", "Text1", 5}, kOne},              // the headword editor
        {{"MainForm", "Text1", 6}, kSeveral},          // the meaning editor
        {{"MainForm", "Text1", 7}, kOne},              // the voice-timing shift
        // The editing dialogs.
        {{"Form6", "Text2", -1}, kSeveral},   // sentence edit: English
        {{"Form6", "Text3", -1}, kSeveral},   // and Chinese
        {{"Form8", "Text2", -1}, kSeveral},   // add sentence: English
        {{"Form8", "Text3", -1}, kSeveral},   // and Chinese
        {{"Form9", "Text1", -1}, kSeveral},   // voice timing: English
        {{"Form9", "Text2", -1}, kSeveral},   // Chinese
        {{"Form9", "Text3", -1}, kOne},       // start
        {{"Form9", "Text4", -1}, kOne},       // end
        {{"Form10", "Text1", -1}, kSeveral},  // bulk add: the pasted lines
        {{"Form12", "Text7", -1}, kSeveral},  // split: English
        {{"Form12", "Text9", -1}, kOne},      // Chinese, one line
        {{"Form12", "Text10", -1}, kOne},     // the cut time
        {{"Form13", "Text4", -1}, kSeveral},  // phrase: the English to mark
        {{"Form14", "Text1", -1}, kOne},      // course edit: lesson title
        {{"Form14", "Text2", -1}, kOne},      // book name
        // The voice dialogs' test texts, the download log, the video window's state.
        {{"Form7", "Text1", -1}, kSeveral},
        {{"Form16", "Text1", -1}, kSeveral},
        {{"DownLoadForm", "txtStatusText", -1}, kSeveral},
        {{"VideoForm", "Text1", -1}, kOne},
        {{"VideoForm", "Text2", -1}, kOne},
        {{"VideoForm", "Text3", -1}, kOne},
    };
    return kinds;
}

// Every text box of every window, as the program stands after start-up and a lesson load with
// its editing dialogs opened, given to `each` with its key.
void ForEveryBox(const std::function<void(const Key&, const ui::TextBox&)>& each) {
    testing_support::ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.Load();
    m.Show();
    fx.env.Advance(600);
    // The dialogs as they stand once opened: some design their boxes on loading.
    for (ui::Form* dialog : {static_cast<ui::Form*>(&m.editing.Form6()), static_cast<ui::Form*>(&m.editing.Form8()),
                             static_cast<ui::Form*>(&m.editing.Form9()), static_cast<ui::Form*>(&m.editing.Form10()),
                             static_cast<ui::Form*>(&m.editing.Form12()), static_cast<ui::Form*>(&m.editing.Form13()),
                             static_cast<ui::Form*>(&m.editing.Form14())})
        if (!dialog->IsLoaded()) dialog->Load();
    ASSERT_GE(m.AllSenCount, 1) << "no lesson: the rows' boxes were not made";
    for (ui::Form* form : fx.env.Forms()) {
        for (const auto& control : form->Controls()) {
            if (control->kind() != ui::Kind::TextBox) continue;
            const auto& box = static_cast<const ui::TextBox&>(*control);
            each({form->Name(), box.Name(), box.Index()}, box);
        }
    }
}

TEST(TextBoxKinds, EveryBoxOfEveryWindowIsOfItsDesignedKind) {
    std::map<Key, int> seen;
    ForEveryBox([&](const Key& key, const ui::TextBox& box) {
        auto row = Kinds().find(key);
        if (row == Kinds().end()) row = Kinds().find({key.form, key.box, kAnyIndex});
        if (row == Kinds().end()) {
            ADD_FAILURE() << key.form << "." << key.box << "(" << key.index << ") has no row in the table";
            return;
        }
        ++seen[row->first];
        EXPECT_EQ(box.MultiLine(), row->second) << key.form << "." << key.box << "(" << key.index << ") should be "
                                                << (row->second ? "several lines" : "one line");
    });
    for (const auto& [key, multi] : Kinds())
        EXPECT_GT(seen[key], 0) << key.form << "." << key.box << "(" << key.index << ") was not found";
    const Key rows{"MainForm", "Text2", kAnyIndex};
    EXPECT_GT(seen[rows], 1) << "the rows of the lesson's sentences";
}

// The boxes an input method may not compose in or only in Latin letters; every other box
// takes one as it comes.
const std::map<Key, ui::InputMethodUse>& InputMethodUses() {
    using U = ui::InputMethodUse;
    static const std::map<Key, ui::InputMethodUse> uses = {
        // The answer boxes of English letters: word dictation's and its whole word's, free
        // spelling's, reverse dictation's, word fill-in's and word-in-sentence study's copy.
        {{"MainForm", "WriteWordText", -1}, U::Off},
        {{"MainForm", "Text1", 2}, U::Off},
        {{"MainForm", "WriteText", -1}, U::Off},
        {{"MainForm", "BackText", -1}, U::Off},
        {{"MainForm", "CurrentWordWriteText", -1}, U::Off},
        {{"MainForm", "Text1", 3}, U::Off},
        // The English fields of the dialogs that edit a sentence's two texts.
        {{"Form6", "Text2", -1}, U::PreferLatin},
        {{"Form8", "Text2", -1}, U::PreferLatin},
        {{"Form12", "Text7", -1}, U::PreferLatin},
    };
    return uses;
}

const char* NameOf(ui::InputMethodUse use) {
    switch (use) {
        case ui::InputMethodUse::Off: return "no input method";
        case ui::InputMethodUse::PreferLatin: return "Latin letters first";
        default: return "any input method";
    }
}

TEST(TextBoxKinds, OnlyTheEnglishBoxesTurnTheInputMethodOffOrToLatin) {
    std::map<Key, int> seen;
    ForEveryBox([&](const Key& key, const ui::TextBox& box) {
        const auto row = InputMethodUses().find(key);
        const ui::InputMethodUse expected = row == InputMethodUses().end() ? ui::InputMethodUse::Any : row->second;
        if (row != InputMethodUses().end()) ++seen[key];
        EXPECT_EQ(box.InputMethodUse(), expected)
            << key.form << "." << key.box << "(" << key.index << ") should take " << NameOf(expected);
    });
    for (const auto& [key, use] : InputMethodUses())
        EXPECT_GT(seen[key], 0) << key.form << "." << key.box << "(" << key.index << ") was not found";
}

}  // namespace text_box_kinds_test
}  // namespace app_test
