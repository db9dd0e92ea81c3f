// Every text box of every window, as the program has made them after start-up and a lesson
// load, against the roster of boxes (support/text_box_roster.h): whether it is a box of several
// lines or of one, and whether an input method composes in it. A box missing from the roster
// fails too, so a new box is given its kind on purpose.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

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
#include "support/text_box_roster.h"
#include "ui/text_box.h"

namespace app_test {
namespace text_box_kinds_test {

using testing_support::kAnyIndex;
using testing_support::KeyOf;
using testing_support::NameOf;
using testing_support::RosterRowOf;
using testing_support::TextBoxKey;
using testing_support::TextBoxKind;
using testing_support::TextBoxRoster;

// Every text box of every window, as the program stands after start-up and a lesson load with
// its editing dialogs opened, given to `each` with its key.
void ForEveryBox(const std::function<void(const TextBoxKey&, const ui::TextBox&)>& each) {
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
            each(KeyOf(box), box);
        }
    }
}

// Each box of the windows is checked against its roster row by `check`; a box without a row,
// and a row no box answers, fail.
void CheckEveryBoxAgainstTheRoster(
    const std::function<void(const TextBoxKey&, const ui::TextBox&, const TextBoxKind&)>& check) {
    std::map<TextBoxKey, int> seen;
    ForEveryBox([&](const TextBoxKey& key, const ui::TextBox& box) {
        const auto row = RosterRowOf(key);
        if (row == TextBoxRoster().end()) {
            ADD_FAILURE() << NameOf(key) << " has no row in the roster of boxes";
            return;
        }
        ++seen[row->first];
        check(key, box, row->second);
    });
    for (const auto& [key, kind] : TextBoxRoster()) EXPECT_GT(seen[key], 0) << NameOf(key) << " was not found";
    const TextBoxKey rows{"MainForm", "Text2", kAnyIndex};
    EXPECT_GT(seen[rows], 1) << "the rows of the lesson's sentences";
}

TEST(TextBoxKinds, EveryBoxOfEveryWindowIsOfItsDesignedKind) {
    CheckEveryBoxAgainstTheRoster([](const TextBoxKey& key, const ui::TextBox& box, const TextBoxKind& kind) {
        EXPECT_EQ(box.MultiLine(), kind.multiLine)
            << NameOf(key) << " should be " << (kind.multiLine ? "several lines" : "one line");
    });
}

const char* NameOf(ui::InputMethodUse use) {
    return use == ui::InputMethodUse::Off ? "English letters only" : "any input method";
}

// The answer boxes of English letters (word dictation's and its whole word's, free spelling's,
// reverse dictation's, word fill-in's and word-in-sentence study's copy) and the English fields
// of the dialogs that edit a sentence's two texts take no input method; every other box takes
// one as it comes.
TEST(TextBoxKinds, OnlyTheEnglishBoxesTurnTheInputMethodOff) {
    CheckEveryBoxAgainstTheRoster([](const TextBoxKey& key, const ui::TextBox& box, const TextBoxKind& kind) {
        EXPECT_EQ(box.InputMethodUse(), kind.inputMethod) << NameOf(key) << " should take " << NameOf(kind.inputMethod);
    });
}

}  // namespace text_box_kinds_test
}  // namespace app_test
