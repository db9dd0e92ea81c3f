// Every window a learner opens from a settings menu, in the real window under each window
// manager a learner runs: chosen with the mouse, it comes to the front with the keyboard in its
// first box, so that text typed at once lands there; Alt+F4 then closes it, not the program,
// and the main window has the keyboard again. One window manager and one program per row.
#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "audio/face.h"
#include "audio/voice_windows.h"
#include "content/face.h"
#include "demo_window.h"
#include "editing/add_sentence_form.h"
#include "editing/course_edit_form.h"
#include "editing/face.h"
#include "editing/sentence_edit_form.h"
#include "editing/split_form.h"
#include "editing/voice_timing_form.h"
#include "keyboard_wait.h"
#include "modes/mode_index.h"
#include "settings_menu_clicks.h"
#include "tutorials/face.h"
#include "tutorials/grammar_form.h"
#include "tutorials/phonetic_chart.h"
#include "ui/text_box.h"
#include "ui/timer.h"
#include "x_tools.h"

namespace qt_test {
namespace windows_in_front_screen_test {

// A window of the program's a settings menu item opens, and whether it has a box to type in.
struct OpenedWindow {
    std::vector<std::string> path;
    std::function<ui::Form&(app::MainForm&)> form;
    bool hasBox;
};

const OpenedWindow kOpenedWindows[] = {
    {{"添加句子"}, [](app::MainForm& m) -> ui::Form& { return m.editing.Form8(); }, true},
    {{"辅助功能", "自建课本"}, [](app::MainForm& m) -> ui::Form& { return m.editing.Form8(); }, true},
    {{"课程编辑"}, [](app::MainForm& m) -> ui::Form& { return m.editing.Form14(); }, true},
    {{"辅助功能", "句子编辑", "修改句子"}, [](app::MainForm& m) -> ui::Form& { return m.editing.Form6(); }, true},
    {{"辅助功能", "句子编辑", "拆分句子"}, [](app::MainForm& m) -> ui::Form& { return m.editing.Form12(); }, true},
    {{"添加真人语音"}, [](app::MainForm& m) -> ui::Form& { return m.editing.Form9(); }, true},
    {{"设置电子语音"}, [](app::MainForm& m) -> ui::Form& { return m.audio.Form7; }, false},
    {{"辅助功能", "语法教程"}, [](app::MainForm& m) -> ui::Form& { return m.tutorials.Form5; }, false},
    {{"辅助功能", "音标教程"}, [](app::MainForm& m) -> ui::Form& { return m.tutorials.Form19; }, false},
};

std::string PathText(const std::vector<std::string>& path) {
    std::string text = "设置";
    for (const std::string& caption : path) text += " › " + caption;
    return text;
}

bool EditsText(const ui::Control* c) {
    return c && (c->kind() == ui::Kind::TextBox || c->kind() == ui::Kind::RichTextBox);
}

class WindowsInFront : public DemoWindowUnder {
protected:
    // The window `item` opens, chosen with the mouse, and what the learner then does in it.
    void OpenTypeAndClose(const OpenedWindow& item) {
        app::MainForm& m = session->Form();
        ui::Form& form = item.form(m);
        if (!ChooseFromTheSettingsMenu(*env, m, item.path)) return;
        if (!SettleUntil([&] { return form.Visible(); })) {
            ADD_FAILURE() << "the item opened no window";
            return;
        }
        qt::FormWindow* window = env->Front().WindowOf(form);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(AwaitTheKeyboard(x, *window)) << "the window never had the keyboard: " << x.Describe() << "; it is "
                                                  << window->winId() << ", the main window " << w->winId();
        if (item.hasBox) {
            // The window gives its first box the keyboard as it comes up; a dialog with a focus
            // timer of its own gives it to the box it names a moment later.
            const auto* focusTimer = dynamic_cast<const ui::Timer*>(form.Find("Timer1"));
            ui::Control* box = nullptr;
            EXPECT_TRUE(SettleUntil([&] {
                if (focusTimer && focusTimer->Enabled()) return false;
                box = form.ActiveControl();
                return EditsText(box) && QApplication::focusWidget() == window->WidgetOf(*box) &&
                       HasTheKeyboard(x, *window);
            })) << "the keyboard is not in a box of the window: "
                << (box ? box->Name() : std::string("no control")) << " has it, " << x.Describe();
            // Typed at once, as the learner types into the window that just came up.
            EXPECT_TRUE(Tool({"xdotool", "type", "--delay", "30", "hello"}));
            if (EditsText(box)) {
                auto& text = static_cast<ui::TextBox&>(*box);
                EXPECT_TRUE(SettleUntil([&] { return text.Text().find("hello") != std::string::npos; }))
                    << "the box '" << text.Name() << "' holds '" << text.Text() << "'";
            }
        }
        ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "alt+F4"}));
        EXPECT_TRUE(SettleUntil([&] { return !form.Visible(); })) << "Alt+F4 did not close the window";
        ASSERT_TRUE(m.Visible()) << "Alt+F4 closed the main window";
        EXPECT_TRUE(AwaitTheKeyboard(x, *w)) << "the main window did not have the keyboard again: " << x.Describe();
        // Whatever failed above, the next item starts with only the main window shown.
        if (form.Visible()) form.Hide();
    }

    support::XFocus x;
};

TEST_P(WindowsInFront, EachWindowOpenedFromAMenuHasTheKeyboardAndClosesByAltF4) {
    ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
    ASSERT_TRUE(x.Ok());
    // The items are the full text's settings menu's; those that edit a lesson are offered in
    // a lesson of the learner's own.
    app::MainForm& m = session->Form();
    m.CurrentBook = "[自建]课本1";
    m.LessonIndex = 1;
    m.ModeIndex = modes::ModeAll;
    m.content.LoadData();
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeAll));
    AwaitModeFocus();
    ASSERT_TRUE(TakeTheKeyboard(x, *w)) << "the main window never had the keyboard: " << x.Describe();
    for (const OpenedWindow& item : kOpenedWindows) {
        SCOPED_TRACE(PathText(item.path));
        OpenTypeAndClose(item);
        ASSERT_TRUE(session->Form().Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, WindowsInFront, ::testing::ValuesIn(kLearnersWindowManagers),
                         DemoWindowUnder::CaseName);

}  // namespace windows_in_front_screen_test
}  // namespace qt_test
