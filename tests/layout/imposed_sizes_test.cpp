// A window size the program did not ask for (a window manager's late answer to an earlier
// request, the mini player's strip still standing as the window comes back) is laid out
// without a handler failing and without a negative size: every layout keeps what it
// computes to the window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "layout/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "reading/face.h"
#include "support/study_window.h"
#include "ui/error.h"

namespace layout_test {
namespace imposed_sizes_test {

using testing_support::StudyWindow;

// The sizes the title band and the caption buttons can leave the window at, in twips.
struct WindowSize {
    const char* what;
    double width, height;
};
constexpr WindowSize kSizes[] = {
    {"the normal window", 12255, 9115},
    {"the mini player's strip", 4308, 1256},
    {"the title band only", 12255, 400},
    {"no size at all", 0, 0},
};

// Every control of the window has a size of zero or more.
std::vector<std::string> NegativeSizes(const app::MainForm& m) {
    std::vector<std::string> found;
    for (const auto& c : m.Controls())
        if (c->Width() < 0 || c->Height() < 0) found.push_back(c->Path());
    return found;
}

// What the learner does next: the clicks and key of a random run that failed near the
// window's top left corner (the title band, the caption buttons), in pixels, and the
// window's own layouts.
struct Action {
    std::string what;
    std::function<void(StudyWindow&)> act;
};
std::vector<Action> Actions() {
    auto clickAt = [](int x, int y) { return [x, y](StudyWindow& w) { w.d.ClickAt(w.m, x * 15.0, y * 15.0); }; };
    std::vector<Action> actions = {
        {"a click at 113,28", clickAt(113, 28)},
        {"a click at 77,51", clickAt(77, 51)},
        {"a click at 24,10", clickAt(24, 10)},
        {"two clicks at 305,22",
         [](StudyWindow& w) {
             w.d.ClickAt(w.m, 305 * 15.0, 22 * 15.0);
             w.d.ClickAt(w.m, 305 * 15.0, 22 * 15.0);
         }},
        {"a click at 930,407 then Return",
         [](StudyWindow& w) {
             w.d.ClickAt(w.m, 930 * 15.0, 407 * 15.0);
             w.d.PressKey(w.m, ui::key::Return);
         }},
        {"maximise", [](StudyWindow& w) { w.m.layout.MaxCommand_Click(); }},
        {"restore", [](StudyWindow& w) { w.m.layout.NormalCommand_Click(); }},
        {"the mini player and back",
         [](StudyWindow& w) {
             w.m.modes.TabImage_Click(modes::ModeMini);
             w.m.reading.MiniExit_Click(1);
         }},
        {"the next lesson from the tree", [](StudyWindow& w) { w.d.ClickNode(w.m.course.TreeView1.NodeAt(3)); }},
    };
    for (int mode :
         {modes::ModeAll, modes::ModeSen, modes::ModeText, modes::ModeWriteWord, modes::ModeVideo, modes::ModeVoice,
          modes::ModeWrite, modes::ModeClick, modes::ModeCurrentWord, modes::ModeOrder, modes::ModeBack})
        actions.push_back(
            {"the tab of mode " + std::to_string(mode), [mode](StudyWindow& w) { w.m.modes.TabImage_Click(mode); }});
    return actions;
}

TEST(ImposedSizes, EveryActionAtEverySizeTheWindowCanBeLeftAtLaysOutWithoutAFailure) {
    for (const WindowSize& size : kSizes) {
        int step = 0;
        for (const Action& a : Actions()) {
            SCOPED_TRACE(std::string(size.what) + ", then " + a.what + " (action " + std::to_string(++step) + ")");
            StudyWindow w(3);
            w.m.Move(w.m.Left(), w.m.Top(), size.width, size.height);
            try {
                a.act(w);
                w.d.Advance(2000);
            } catch (const ui::Error& e) {
                ADD_FAILURE() << "a handler failed: " << e.what();
            }
            EXPECT_EQ(NegativeSizes(w.m), std::vector<std::string>());
        }
    }
}

}  // namespace imposed_sizes_test
}  // namespace layout_test

namespace layout_test {
namespace imposed_sizes_test {

// Maximised on a screen too small for them, the panels and what fills them are left with
// no room, not with the size they had in the window before.
TEST(ImposedSizes, OnAScreenTooSmallTheMaximisedPanelsHaveNoRoom) {
    StudyWindow w(3, [](ui::HeadlessServices& s) {
        s.screenWidthPx = 200;
        s.screenHeightPx = 100;
        s.taskbarHeightPx = 40;
    });
    app::MainForm& m = w.m;
    m.layout.MaxCommand_Click();
    ASSERT_DOUBLE_EQ(m.Height(), (100 - 40) * 15);
    for (const ui::Control* c : {static_cast<const ui::Control*>(&m.modePanels.SenModePicture),
                                 static_cast<const ui::Control*>(&m.tabs.TextModePicture),
                                 static_cast<const ui::Control*>(&m.course.TreeView1)})
        EXPECT_DOUBLE_EQ(c->Height(), 0) << c->Path();
    EXPECT_EQ(NegativeSizes(m), std::vector<std::string>());
}

}  // namespace imposed_sizes_test
}  // namespace layout_test
