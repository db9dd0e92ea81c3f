// Every window a learner opens from a menu (the settings menu, a word's, the title bar's) or from
// a button of a window opened so, in the real window under each window manager a learner runs:
// chosen with the mouse, it comes to the front with the keyboard in its first box, so that text
// typed at once lands there; Alt+F4 then closes it, not the program, and the window that opened
// it has the keyboard again. One window manager and one program per case.
#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "audio/face.h"
#include "audio/voice_windows.h"
#include "audio/volume_dialog.h"
#include "content/face.h"
#include "demo_window.h"
#include "dictionary/word_panel_controls.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/course_edit_form.h"
#include "editing/face.h"
#include "editing/phrase_form.h"
#include "editing/sentence_edit_form.h"
#include "editing/split_form.h"
#include "editing/voice_timing_form.h"
#include "keyboard_wait.h"
#include "modes/mode_index.h"
#include "reading/full_text_word_controls.h"
#include "settings_menu_clicks.h"
#include "tutorials/document_viewer.h"
#include "tutorials/face.h"
#include "tutorials/grammar_form.h"
#include "tutorials/phonetic_chart.h"
#include "ui/text_box.h"
#include "ui/timer.h"
#include "x_tools.h"

namespace qt_test {
namespace windows_in_front_screen_test {

using FormOf = std::function<ui::Form&(app::MainForm&)>;
using ControlOf = std::function<ui::Control&(app::MainForm&)>;

// A window of the program's a menu item opens, and whether it has a box to type in. The menu
// is the settings menu of the mode shown, or the one `menuOpener` of the main window pops up,
// after a word of the page was right-clicked when `onAWord`. A window opened from a button of
// another has that window, `owner`, opened by the item and `button` of it clicked; closed, it
// gives the keyboard back to the owner.
struct OpenedWindow {
    std::vector<std::string> path;
    FormOf form;
    bool hasBox;
    ControlOf menuOpener = nullptr;
    bool onAWord = false;
    FormOf owner = nullptr;
    ControlOf button = nullptr;
};

ui::Form& Form8(app::MainForm& m) { return m.editing.Form8(); }

const OpenedWindow kOpenedWindows[] = {
    {{"添加句子"}, Form8, true},
    {{"辅助功能", "自建课本"}, Form8, true},
    {{"添加句子"},
     [](app::MainForm& m) -> ui::Form& { return m.editing.Form10(); },
     true,
     nullptr,
     false,
     Form8,
     [](app::MainForm& m) -> ui::Control& { return m.editing.Form8().Command2; }},
    {{"课程编辑"}, [](app::MainForm& m) -> ui::Form& { return m.editing.Form14(); }, true},
    {{"辅助功能", "句子编辑", "修改句子"}, [](app::MainForm& m) -> ui::Form& { return m.editing.Form6(); }, true},
    {{"辅助功能", "句子编辑", "拆分句子"}, [](app::MainForm& m) -> ui::Form& { return m.editing.Form12(); }, true},
    {{"编辑当前单词", "添加词组"},
     [](app::MainForm& m) -> ui::Form& { return m.editing.Form13(); },
     true,
     [](app::MainForm& m) -> ui::Control& { return m.wordPanel.WordMoreImage; },
     true},
    {{"添加真人语音"}, [](app::MainForm& m) -> ui::Form& { return m.editing.Form9(); }, true},
    {{"音量调节"}, [](app::MainForm& m) -> ui::Form& { return m.audio.Form17; }, false},
    {{"设置电子语音"}, [](app::MainForm& m) -> ui::Form& { return m.audio.Form7; }, false},
    {{"中文朗读设置"}, [](app::MainForm& m) -> ui::Form& { return m.audio.Form16; }, false},
    {{"辅助功能", "语法教程"}, [](app::MainForm& m) -> ui::Form& { return m.tutorials.Form5; }, false},
    {{"辅助功能", "音标教程"}, [](app::MainForm& m) -> ui::Form& { return m.tutorials.Form19; }, false},
    {{"下载离线语音包"},
     [](app::MainForm& m) -> ui::Form& { return m.tutorials.Form11; },
     false,
     [](app::MainForm& m) -> ui::Control& { return m.windowLayout.RegLabel; }},
};

std::string PathText(const OpenedWindow& item, app::MainForm& m) {
    std::string text = item.onAWord ? "单词" : item.menuOpener ? "更多" : "设置";
    for (const std::string& caption : item.path) text += " › " + caption;
    if (item.button) text += " › " + item.button(m).Caption();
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
        ui::Form* owner = item.owner ? &item.owner(m) : nullptr;
        if (item.onAWord) {
            // The word's panel, with the icon of its menu, comes up on a right click on a word.
            if (!ClickThroughServer(*env, m, m.fullTextWords.AllWordTextLabel[1], 3)) return;
            if (!SettleUntil([&] { return m.wordPanel.WordPicture.Visible(); })) {
                ADD_FAILURE() << "a right click on a word showed no word panel";
                return;
            }
        }
        const bool chosen = item.menuOpener ? ChooseFromAMenu(*env, m, item.menuOpener(m), item.path)
                                            : ChooseFromTheSettingsMenu(*env, m, item.path);
        if (!chosen) return;
        qt::FormWindow* back = w;
        if (owner) {
            ASSERT_TRUE(SettleUntil([&] { return owner->Visible(); })) << "the item opened no window";
            back = env->Front().WindowOf(*owner);
            ASSERT_NE(back, nullptr);
            // The learner clicks the button in the window that came up and has the keyboard.
            EXPECT_TRUE(AwaitTheKeyboard(x, *back)) << "the owner never had the keyboard: " << x.Describe();
            if (!ClickThroughServer(*env, *owner, item.button(m))) return owner->Hide();
        }
        if (!SettleUntil([&] { return form.Visible(); })) {
            ADD_FAILURE() << "the item opened no window";
            return;
        }
        qt::FormWindow* window = env->Front().WindowOf(form);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(AwaitTheKeyboard(x, *window)) << "the window never had the keyboard: " << x.Describe() << "; it is "
                                                  << window->winId() << ", the main window " << w->winId();
        if (item.hasBox) TypeIntoTheFirstBox(form, *window);
        CloseByAltF4(form, *back);
        if (owner) CloseByAltF4(*owner, *w);
        // Whatever failed above, the next item starts with only the main window shown.
        if (form.Visible()) form.Hide();
        if (owner && owner->Visible()) owner->Hide();
    }

    // The window gives its first box the keyboard as it comes up; a dialog with a focus timer of
    // its own gives it to the box it names a moment later. Text typed at once lands there.
    void TypeIntoTheFirstBox(ui::Form& form, qt::FormWindow& window) {
        const auto* focusTimer = dynamic_cast<const ui::Timer*>(form.Find("Timer1"));
        ui::Control* box = nullptr;
        EXPECT_TRUE(SettleUntil([&] {
            if (focusTimer && focusTimer->Enabled()) return false;
            box = form.ActiveControl();
            return EditsText(box) && QApplication::focusWidget() == window.WidgetOf(*box) && HasTheKeyboard(x, window);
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

    // Alt+F4 closes `form`, not the program, and `back`, the window that opened it, has the
    // keyboard again.
    void CloseByAltF4(ui::Form& form, qt::FormWindow& back) {
        ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "alt+F4"}));
        EXPECT_TRUE(SettleUntil([&] { return !form.Visible(); })) << "Alt+F4 did not close " << form.Name();
        ASSERT_TRUE(session->Form().Visible()) << "Alt+F4 closed the main window";
        EXPECT_TRUE(AwaitTheKeyboard(x, back))
            << "the window that opened " << form.Name() << " did not have the keyboard again: " << x.Describe();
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
        SCOPED_TRACE(PathText(item, m));
        OpenTypeAndClose(item);
        ASSERT_TRUE(session->Form().Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, WindowsInFront, ::testing::ValuesIn(kLearnersWindowManagers),
                         DemoWindowUnder::CaseName);

}  // namespace windows_in_front_screen_test
}  // namespace qt_test
