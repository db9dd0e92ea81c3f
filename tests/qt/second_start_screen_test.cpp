// A second start on the folder of a running copy, under each window manager a learner runs:
// with another program's window over the running copy's main window and one of its own windows
// (the grammar tutorial) open, the running copy's main window ends active and on top of the
// other program's, the window it owns above it. The running copy is this test's own session
// holding the folder as the program does; the second start is the real executable.
#include <gtest/gtest.h>

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <sys/wait.h>

#include "app/main_form.h"
#include "demo_window.h"
#include "editing/add_sentence_form.h"
#include "editing/face.h"
#include "keyboard_wait.h"
#include "main/folder_claim.h"
#include "program_process.h"
#include "screen_picture.h"
#include "tutorials/face.h"
#include "tutorials/grammar_form.h"
#include "x11_stacking_probe.h"
#include "x_tools.h"

namespace qt_test {
namespace second_start_screen_test {

// A plain window of another program, on a connection of its own, large enough to cover the
// program's main window.
class OtherProgramWindow {
public:
    OtherProgramWindow() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        id_ = xcb_generate_id(c_);
        const std::uint32_t background = screen->white_pixel;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, id_, screen->root, 0, 0, screen->width_in_pixels,
                          screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL, &background);
        const char* title = "another program";
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, id_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            std::uint32_t(std::strlen(title)), title);
        xcb_map_window(c_, id_);
        xcb_flush(c_);
    }
    ~OtherProgramWindow() { xcb_disconnect(c_); }
    OtherProgramWindow(const OtherProgramWindow&) = delete;
    OtherProgramWindow& operator=(const OtherProgramWindow&) = delete;
    xcb_window_t Id() const { return id_; }
    // Whether the window manager has framed it (or, without one, the server shows it).
    bool Shown() {
        auto* a = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, id_), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return viewable;
    }

private:
    xcb_connection_t* c_;
    xcb_window_t id_ = XCB_WINDOW_NONE;
};

class SecondStart : public DemoWindowUnder {
protected:
    void SetUp() override {
        DemoWindowUnder::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // The folder held, and a later start's ask heard, as the program's start does.
        claim = program::ClaimFolder(env->Desktop(), folder);
        ASSERT_TRUE(claim && claim->raiseListener) << "the folder could not be held";
        raiseAsked.emplace(claim->raiseListener->Fd(), QSocketNotifier::Read);
        QObject::connect(&*raiseAsked, &QSocketNotifier::activated, [this] {
            if (claim->raiseListener->TakeRequests()) w->BringToFront();
        });
    }
    void TearDown() override {
        raiseAsked.reset();
        claim.reset();
        DemoWindow::TearDown();
    }

    // The program started again on the folder, as a learner does: its message closed, it ends.
    void StartAgainAndCloseItsMessage(int& status) {
        ProgramProcess second(folder);
        XClient client;
        std::optional<xcb_window_t> box;
        ASSERT_TRUE(
            WaitFor([&] { return (box = client.WindowOf(second.Pid())).has_value(); }, std::chrono::seconds(60)))
            << "the second start showed no message";
        client.Close(*box);
        ASSERT_TRUE(second.Ended(status)) << "the second start did not end";
    }

    std::optional<program::FolderClaim> claim;
    std::optional<QSocketNotifier> raiseAsked;
    support::XFocus x;
};

TEST_P(SecondStart, TheMainWindowComesOverAnotherProgramsWindowWithTheKeyboardItsOwnWindowAboveIt) {
    ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
    ASSERT_TRUE(x.Ok());
    app::MainForm& m = session->Form();
    m.tutorials.ShowGrammarTutorial();
    qt::FormWindow* tutorial = env->Front().WindowOf(m.tutorials.Form5);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(SettleUntil([&] { return tutorial->windowHandle() && tutorial->windowHandle()->isExposed(); }));

    OtherProgramWindow other;
    ASSERT_TRUE(SettleUntil([&] { return other.Shown(); })) << "the other program's window never showed";
    // Over the main window where the window manager stacks windows (i3 tiles it under the
    // floating main window), with the keyboard.
    ASSERT_TRUE(TakeTheKeyboardFor(
        x, other.Id(),
        [&] {
            const bool over = GetParam() == support::WindowManagerKind::kI3 ||
                              StackingPlacesOf(other.Id(), static_cast<xcb_window_t>(w->winId())).UpperOver();
            return over && x.HasKeyboard(other.Id());
        }))
        << "the other program's window never came over the main window: " << x.Describe();

    int status = 0;
    ASSERT_NO_FATAL_FAILURE(StartAgainAndCloseItsMessage(status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == program::kFolderInUseExitCode) << status;

    EXPECT_TRUE(AwaitTheKeyboard(x, *w)) << "the main window did not take the keyboard: " << x.Describe()
                                         << "; the main window is " << w->winId() << ", the other program's "
                                         << other.Id() << ", the tutorial " << tutorial->winId();
    EXPECT_TRUE(SettleUntil([&] {
        return StackingPlacesOf(static_cast<xcb_window_t>(w->winId()), other.Id()).UpperOver();
    })) << "the main window stays under the other program's window";
    // i3 stacks the focused floating window over the others and takes no raise from a program:
    // there the main window with the keyboard stands over its tutorial.
    if (GetParam() == support::WindowManagerKind::kI3) return;
    EXPECT_TRUE(SettleUntil([&] { return StackingPlacesOf(*tutorial, *w).UpperOver(); }))
        << StackingOf(*tutorial, "tutorial", *w, "main window");
}

// With a dialog open (添加句子, where the learner was typing), the dialog stays in front of the main
// window with the keyboard after the second start, as the learner left it: i3, which stacks by
// focus, brought the main window up over it.
TEST_P(SecondStart, TheOpenDialogStaysInFrontOfTheMainWindowWithTheKeyboard) {
    ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
    ASSERT_TRUE(x.Ok());
    app::MainForm& m = session->Form();
    m.editing.Form8().Show(false, &m);
    qt::FormWindow* dialog = env->Front().WindowOf(m.editing.Form8());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(AwaitTheKeyboard(x, *dialog)) << "the dialog never took the keyboard: " << x.Describe();

    OtherProgramWindow other;
    ASSERT_TRUE(SettleUntil([&] { return other.Shown(); })) << "the other program's window never showed";
    ASSERT_TRUE(TakeTheKeyboardFor(x, other.Id(), [&] { return x.HasKeyboard(other.Id()); }))
        << "the other program's window never took the keyboard: " << x.Describe();

    int status = 0;
    ASSERT_NO_FATAL_FAILURE(StartAgainAndCloseItsMessage(status));

    EXPECT_TRUE(AwaitTheKeyboard(x, *dialog))
        << "the dialog did not have the keyboard: " << x.Describe() << "; the main window is " << w->winId()
        << ", the dialog " << dialog->winId() << ", the other program's " << other.Id();
    EXPECT_TRUE(SettleUntil([&] { return StackingPlacesOf(*dialog, *w).UpperOver(); }))
        << StackingOf(*dialog, "dialog", *w, "main window");
    EXPECT_TRUE(SettleUntil([&] {
        return StackingPlacesOf(static_cast<xcb_window_t>(dialog->winId()), other.Id()).UpperOver();
    })) << "the dialog stays under the other program's window";
    const QImage shot = ScreenPicture();
    shot.save(QString::fromStdString(
        (ArtifactFolder() / ("second-start-dialog-" + std::string(windowManager.Name()) + ".png")).string()));
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, SecondStart, ::testing::ValuesIn(kLearnersWindowManagers),
                         DemoWindowUnder::CaseName);

}  // namespace second_start_screen_test
}  // namespace qt_test
