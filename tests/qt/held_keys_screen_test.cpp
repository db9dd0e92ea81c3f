// Keys and buttons held down through the X server in the real window under openbox: the X
// server repeats a held key, and the program sees one key-down, its repeated key-downs and
// one key-up when the key is let go. Word dictation stops at the completed sentence and its
// automatic hint waits for the key-up; the sentence keys step once per key-down; free
// spelling's "填写" repeats while it is held and stops at its release.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "demo_window.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_row_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/key_word_button_controls.h"
#include "keyboard_wait.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "platform/media_fixture.h"
#include "presenter/face.h"
#include "x_tools.h"

namespace qt_test {
namespace held_keys_screen_test {

constexpr int kHoldMs = 2000;
// The X server's first repeat comes after about 660 ms, then 25 a second: a two-second
// hold brings many, also on a loaded machine.
constexpr int kFewestRepeats = 3;

// What the main window heard during a hold.
struct Heard {
    int downs = 0;  // key-downs of the held key, the first and its repeats
    int ups = 0;    // key-ups of any key
};

class HeldKeysOnScreen : public DrivenDemoWindow {
protected:
    void SetUp() override {
        DrivenDemoWindow::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_GE(M().AllSenCount, 3);
    }

    app::MainForm& M() { return session->Form(); }

    // The main window active on the X server, so that the keys go to it.
    void Activate() {
        support::XFocus x;
        ASSERT_TRUE(TakeTheKeyboard(x, *w)) << "the main window never became active: " << x.Describe();
    }

    // `press` and `release` run through the X server with `ms` between them, the event loop
    // running meanwhile; what the window heard, once the release has reached it.
    Heard Hold(int keyCode, const std::function<void()>& press, const std::function<void()>& release,
               int ms = kHoldMs) {
        app::MainForm& m = M();
        Heard heard;
        auto down = m.KeyDown, up = m.KeyUp;
        m.KeyDown = [&heard, keyCode, down](int& key, int shift) {
            if (key == keyCode) ++heard.downs;
            if (down) down(key, shift);
        };
        m.KeyUp = [&heard, up](int& key, int shift) {
            ++heard.ups;
            if (up) up(key, shift);
        };
        press();
        Settle(ms);
        release();
        EXPECT_TRUE(SettleUntil([&] { return heard.ups > 0 || keyCode == 0; })) << "the key-up never came";
        // A stray key-up would come with the last repeats: the queue is given time to empty.
        Settle(300);
        m.KeyDown = down;
        m.KeyUp = up;
        return heard;
    }
    Heard HoldKey(int keyCode, const std::string& key) {
        Activate();
        return Hold(
            keyCode,
            [&] {
                ASSERT_TRUE(Tool({"xdotool", "keydown", key}));
            },
            [&] {
                ASSERT_TRUE(Tool({"xdotool", "keyup", key}));
            });
    }
};

// Word dictation practice with automatic hints on and the hint box closed: a held F8 or Right
// fills the sentence's blanks and then does nothing at the completed sentence; the automatic
// hint waits for the key-up, which starts it once.
TEST_F(HeldKeysOnScreen, WordDictationStopsAtTheCompletedSentence) {
    const struct {
        const char* key;
        int code;
    } cases[] = {{"F8", ui::key::F8}, {"Right", ui::key::Right}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        app::MainForm& m = M();
        m.WriteTestMode = 0;
        Enter(modes::ModeWriteWord);
        if (m.form2.Entry("OpenAutoCue").Caption() != "关闭自动提示") m.form2.Entry("OpenAutoCue").RaiseClick();
        ASSERT_EQ(m.form2.Entry("OpenAutoCue").Caption(), "关闭自动提示");
        m.CurrentSentence = 1;
        m.presenter.ShowCurrentSen();
        m.audio.VoicePause();
        m.hintBoxFrame.WordCuePicture.SetVisible(false);  // as its close button leaves it
        Settle(100);
        const int lesson = m.LessonIndex;
        int hints = 0;
        ui::Timer& hintTimer = m.keyWordButtons.Timer20;
        auto tick = hintTimer.Tick;
        hintTimer.Tick = [&hints, tick] {
            ++hints;
            if (tick) tick();
        };
        int hintsWhileHeld = -1;
        Activate();
        const Heard heard = Hold(
            c.code,
            [&] {
                ASSERT_TRUE(Tool({"xdotool", "keydown", c.key}));
            },
            [&] {
                hintsWhileHeld = hints;
                ASSERT_TRUE(Tool({"xdotool", "keyup", c.key}));
            });
        EXPECT_TRUE(SettleUntil([&] { return hints >= 1; })) << "the key-up started no automatic hint";
        Settle(200);
        hintTimer.Tick = tick;
        EXPECT_GE(heard.downs, kFewestRepeats) << "the X server repeated the key too seldom to tell";
        EXPECT_EQ(heard.ups, 1) << "a held key is one key-up, when it is let go";
        EXPECT_EQ(m.LessonIndex, lesson);
        EXPECT_EQ(m.CurrentSentence, 1) << "the held key went on past the completed sentence";
        EXPECT_TRUE(m.dictationElements.WriteSenDoneTip().Visible()) << "the sentence was not completed";
        EXPECT_EQ(hintsWhileHeld, 0) << "the automatic hint ran while the key was held";
        EXPECT_EQ(hints, 1) << "the key-up starts the automatic hint once";
    }
}

// The sentence keys of full-text reading and sentence study step once for each key-down,
// from sentence 1 round the lesson (Page Down at the last sentence goes back to the first, or
// on to the next lesson where the mode changes lessons by itself), and F9 replays the sentence
// without moving on; one key-up ends each.
TEST_F(HeldKeysOnScreen, SentenceKeysStepOncePerKeyDown) {
    const struct {
        int mode;
        const char* key;
        int code;
        bool steps;
    } cases[] = {
        {modes::ModeAll, "Next", ui::key::PageDown, true},
        {modes::ModeSen, "Next", ui::key::PageDown, true},
        {modes::ModeSen, "F9", ui::key::F9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("mode ") + std::to_string(c.mode) + ", " + c.key);
        app::MainForm& m = M();
        Enter(c.mode);
        m.CurrentSentence = 1;
        m.presenter.ShowCurrentSen();
        m.audio.VoicePause();
        const int lesson = m.LessonIndex, sentences = m.AllSenCount;
        const Heard heard = HoldKey(c.code, c.key);
        EXPECT_GE(heard.downs, kFewestRepeats) << "the X server repeated the key too seldom to tell";
        EXPECT_EQ(heard.ups, 1) << "a held key is one key-up, when it is let go";
        if (!c.steps) {
            EXPECT_EQ(m.LessonIndex, lesson);
            EXPECT_EQ(m.CurrentSentence, 1);
        } else if (m.LessonIndex == lesson) {
            EXPECT_EQ(m.CurrentSentence, heard.downs % sentences + 1) << heard.downs << " key-downs";
        }  // else the mode's automatic lesson change took it on to the next lessons, as at any last sentence
    }
}

// Free spelling: F8 held adds one right letter for each key-down; "填写" held with the mouse
// adds letters every 30 ms after its first 300 ms and stops at the release.
TEST_F(HeldKeysOnScreen, FreeSpellingRepeatsUntilTheRelease) {
    app::MainForm& m = M();
    m.dictation.WriteMode = modes::Row(modes::ModeWrite).dictation.writeMode;  // the tab's pick
    Enter(modes::ModeWrite);
    m.CurrentSentence = 1;
    m.presenter.ShowCurrentSen();
    m.audio.VoicePause();
    m.spelling.WriteText.SetText("");
    const Heard byKey = HoldKey(ui::key::F8, "F8");
    EXPECT_GE(byKey.downs, kFewestRepeats);
    EXPECT_EQ(byKey.ups, 1);
    const std::string typed = m.spelling.WriteText.Text();
    EXPECT_GE(typed.size(), static_cast<size_t>(kFewestRepeats)) << "'" << typed << "'";

    m.CurrentSentence = 2;
    m.presenter.ShowCurrentSen();
    m.audio.VoicePause();
    m.spelling.WriteText.SetText("");
    Settle(100);
    ui::Button& fill = m.spellingRow.WriteModeCommand[5];
    QWidget* button = w->WidgetOf(fill);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(SettleUntil([&] { return button->isVisible(); }));
    const QPoint at = button->mapToGlobal(button->rect().center());
    int releases = 0;
    auto mouseUp = fill.MouseUp;
    fill.MouseUp = [&releases, mouseUp](int b, int s, double x, double y) {
        ++releases;
        if (mouseUp) mouseUp(b, s, x, y);
    };
    Activate();
    Hold(
        0,
        [&] {
            ASSERT_TRUE(Tool(
                {"xdotool", "mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()), "mousedown", "1"}));
        },
        [&] {
            ASSERT_TRUE(Tool({"xdotool", "mouseup", "1"}));
        });
    EXPECT_TRUE(SettleUntil([&] { return releases == 1; })) << releases << " releases";
    fill.MouseUp = mouseUp;
    EXPECT_FALSE(m.loaderTimers.PenNextRepeatTimer().Enabled()) << "the repeat goes on after the release";
    EXPECT_FALSE(m.loaderTimers.PenNextHoldTimer().Enabled());
    const std::string filled = m.spelling.WriteText.Text();
    EXPECT_GE(filled.size(), static_cast<size_t>(kFewestRepeats)) << "'" << filled << "'";
    Settle(300);
    EXPECT_EQ(m.spelling.WriteText.Text(), filled) << "letters were added after the release";
}

}  // namespace held_keys_screen_test
}  // namespace qt_test
