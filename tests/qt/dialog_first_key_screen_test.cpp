// The editing dialogs in the real window under openbox, opened as their menus and buttons open
// them: the first key the learner types through the X server goes into the dialog's first box
// (the course edit dialog's: the lesson title, which it is opened to change), after the text the
// box holds, and the caret stands after it; the dialog's other boxes stay as they were.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "base/text.h"
#include "demo_window.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/course_edit_form.h"
#include "editing/face.h"
#include "editing/menu_entries.h"
#include "editing/phrase_form.h"
#include "editing/sentence_edit_form.h"
#include "editing/split_form.h"
#include "menus/form2.h"
#include "server_clicks.h"
#include "ui/button.h"
#include "ui/text_box.h"
#include "x_tools.h"

namespace qt_test {
namespace dialog_first_key_screen_test {

using M = app::MainForm;

// The items of the full text's tools menu and of its sentence-edit submenu.
constexpr int kAddSentences = 6, kCourseEdit = 10, kEditSentence = 0, kSplitSentence = 1;

struct EditingDialog {
    const char* name;
    std::function<void(M&)> open;  // as its menu or button opens it
    std::function<ui::Form&(M&)> dialog;
    std::function<ui::TextBox&(M&)> box;                 // the one the first key goes into
    std::function<std::vector<ui::TextBox*>(M&)> boxes;  // all the dialog's boxes
    // A dialog opened from another: the button the learner clicks there once it has the keyboard.
    std::function<ui::Button&(M&)> button = nullptr;
};

void PrintTo(const EditingDialog& d, std::ostream* os) { *os << d.name; }

const EditingDialog kDialogs[] = {
    {"SentenceEdit", [](M& m) { editing::EditingMenusOf(m.form2).SenEdit.Click(kEditSentence); },
     [](M& m) -> ui::Form& { return m.editing.Form6(); }, [](M& m) -> ui::TextBox& { return m.editing.Form6().Text2; },
     [](M& m) -> std::vector<ui::TextBox*> {
         return {&m.editing.Form6().Text2, &m.editing.Form6().Text3};
     }},
    {"Split", [](M& m) { editing::EditingMenusOf(m.form2).SenEdit.Click(kSplitSentence); },
     [](M& m) -> ui::Form& { return m.editing.Form12(); },
     [](M& m) -> ui::TextBox& { return m.editing.Form12().Text7; },
     [](M& m) -> std::vector<ui::TextBox*> {
         return {&m.editing.Form12().Text7, &m.editing.Form12().Text9, &m.editing.Form12().Text10};
     }},
    {"AddPhrase", [](M& m) { m.editing.ShowAddPhrase(); }, [](M& m) -> ui::Form& { return m.editing.Form13(); },
     [](M& m) -> ui::TextBox& { return m.editing.Form13().Text4; },
     [](M& m) -> std::vector<ui::TextBox*> { return {&m.editing.Form13().Text4}; }},
    {"AddSentence", [](M& m) { editing::EditingMenusOf(m.form2).ytg.Click(kAddSentences); },
     [](M& m) -> ui::Form& { return m.editing.Form8(); }, [](M& m) -> ui::TextBox& { return m.editing.Form8().Text2; },
     [](M& m) -> std::vector<ui::TextBox*> {
         return {&m.editing.Form8().Text2, &m.editing.Form8().Text3};
     }},
    {"BulkAdd", [](M& m) { editing::EditingMenusOf(m.form2).ytg.Click(kAddSentences); },
     [](M& m) -> ui::Form& { return m.editing.Form10(); },
     [](M& m) -> ui::TextBox& { return m.editing.Form10().Text1; },
     [](M& m) -> std::vector<ui::TextBox*> { return {&m.editing.Form10().Text1}; },
     [](M& m) -> ui::Button& { return m.editing.Form8().Command2; }},
    {"CourseEdit", [](M& m) { editing::EditingMenusOf(m.form2).ytg.Click(kCourseEdit); },
     [](M& m) -> ui::Form& { return m.editing.Form14(); },
     [](M& m) -> ui::TextBox& { return m.editing.Form14().Text1; },
     [](M& m) -> std::vector<ui::TextBox*> {
         return {&m.editing.Form14().Text2, &m.editing.Form14().Text1};
     }},
};

class DialogFirstKey : public DrivenDemoWindow, public ::testing::WithParamInterface<EditingDialog> {};

TEST_P(DialogFirstKey, GoesIntoTheFirstBoxAfterItsText) {
    ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
    const EditingDialog& d = GetParam();
    app::MainForm& m = session->Form();
    AwaitModeFocus();
    m.audio.VoicePause();
    d.open(m);
    // The dialog has the keyboard, and its own focus timer (where it has one) has run.
    const auto hasTheKeyboard = [&](const ui::Form& dialog) {
        const qt::FormWindow* window = env->Front().WindowOf(dialog);
        bool timing = false;
        for (const auto& c : dialog.Controls())
            if (const auto* t = dynamic_cast<const ui::Timer*>(c.get()); t && t->Enabled() && t->Interval() <= 100)
                timing = true;
        return window && window->isVisible() && window->isActiveWindow() && window->focusWidget() && !timing;
    };
    if (d.button) {
        ui::Button& button = d.button(m);
        ASSERT_TRUE(SettleUntil([&] { return hasTheKeyboard(button.Parent()); }))
            << "the dialog it opens from never took the keyboard";
        ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(*env->Front().WindowOf(button.Parent()), button)));
    }
    ui::Form& dialog = d.dialog(m);
    ASSERT_TRUE(SettleUntil([&] { return hasTheKeyboard(dialog); })) << "the dialog never took the keyboard";

    const ui::TextBox& box = d.box(m);
    std::map<const ui::TextBox*, std::string> before;
    for (const ui::TextBox* b : d.boxes(m)) before[b] = b->Text();
    ASSERT_TRUE(Tool({"xdotool", "key", "z"}));
    const auto typed = [&] {
        for (const ui::TextBox* b : d.boxes(m))
            if (b->Text() != before[b]) return true;
        return false;
    };
    ASSERT_TRUE(SettleUntil(typed)) << "the key reached none of the dialog's boxes";
    for (const ui::TextBox* b : d.boxes(m)) {
        if (b == &box) continue;
        EXPECT_EQ(b->Text(), before[b]) << "the key went into " << b->Path();
    }
    EXPECT_EQ(box.Text(), before[&box] + "z") << box.Path() << " held \"" << before[&box] << "\"";
    EXPECT_EQ(box.SelStart(), base::Len(before[&box]) + 1) << "the caret is not after the typed key";
}

INSTANTIATE_TEST_SUITE_P(EditingDialogs, DialogFirstKey, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<EditingDialog>& info) { return info.param.name; });

}  // namespace dialog_first_key_screen_test
}  // namespace qt_test
