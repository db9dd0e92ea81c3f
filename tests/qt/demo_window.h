#pragma once
// The program's main window on the demo folder, started as the executable starts it, with
// the real services in silent mode; skipped in a build without the demo folder. It runs on a
// copy of the demo folder: a session writes into its folder (a word looked up is added to
// the dictionary, the old one kept as its backup), and other tests copy the demo folder while they run. One
// that needs a desktop's window manager sets withWindowManager (and windowManagerKind for
// another than openbox) and one that plays the
// demo's video sets withVideo, in its constructor.
#include <gtest/gtest.h>

#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "main/program_session.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "screen_picture.h"
#include "support/build_paths.h"
#include "support/study_window.h"
#include "support/window_manager.h"
#include "x_tools.h"

namespace qt_test {

class DemoWindow : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path demo = testing_support::BinaryDir() / "demo";
        if (!std::filesystem::exists(demo / "Book")) GTEST_SKIP() << "no demo folder at " << demo << " in this build";
        folder = demo;
        if (onCopy) {
            folder = std::filesystem::temp_directory_path() / ("tavrilo-demo-copy-" + std::to_string(getpid()));
            std::filesystem::remove_all(folder);
            std::filesystem::copy(demo, folder, std::filesystem::copy_options::recursive);
        }
        // Real video with silent sound, or no media at all.
        if (withVideo) {
            realVideo.emplace("TAVRILO_NULL_MEDIA", nullptr);
            silentSound.emplace("TAVRILO_NULL_AUDIO", "1");
        } else {
            setenv("TAVRILO_NULL_MEDIA", "1", 1);
        }
        App();
        // A display of the test's own has no window manager yet; one already managed keeps its own.
        if (withWindowManager) {
            windowManager.Use(windowManagerKind);
            windowManagerStarted = windowManager.Start(std::getenv("DISPLAY"));
        }
        env = std::make_unique<qt::QtEnvironment>();
        std::string error;
        session = program::Session::Start(*env, folder, error);
        ASSERT_NE(session, nullptr) << error;
        w = env->Front().WindowOf(session->Form());
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(SettleUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }))
            << "the X server never showed the window";
    }

    void TearDown() override {
        session.reset();
        env.reset();
        if (onCopy && !folder.empty()) std::filesystem::remove_all(folder);
        silentSound.reset();
        realVideo.reset();
    }

    // Study mode `mode` entered as its tab enters it, the sentence's sound paused, its panel
    // on the screen.
    void Enter(int mode) {
        app::MainForm& m = session->Form();
        m.ModeIndex = mode;
        m.modes.ModeSelect();
        m.audio.VoicePause();
        const ui::PictureBox* panel = modes::Row(mode).panel(m);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(SettleUntil([&] {
            const QWidget* shown = w->WidgetOf(*panel);
            return panel->IsShown() && shown && shown->isVisible();
        })) << "the panel of mode "
            << mode << " never showed";
    }

    // The lesson of the course tree titled `title`, opened as a click on its node opens it;
    // false when the tree has none.
    bool OpenLessonTitled(const std::string& title) {
        app::MainForm& m = session->Form();
        for (const auto& node : m.course.TreeView1.Nodes())
            if (node->Text() == title) {
                m.course.TreeView1.NodeClick(*node);
                return true;
            }
        return false;
    }

    // Lesson 1 of the study course written anew with `sentences` sentences and made the lesson
    // to load; false when it could not be written.
    bool PutTheStudyLesson(int sentences) {
        app::MainForm& m = session->Form();
        const std::string course = testing_support::StudyWindow::kCourse;
        if (!base::AtomicWriteFile(folder / "Book" / course / "1.dat",
                                   base::MakeRtf(testing_support::LessonText(sentences))))
            return false;
        m.CurrentBook = course;
        m.LessonIndex = 1;
        return true;
    }

    // Half a second after a lesson opens or a mode is entered, the program gives the keyboard
    // to the mode's own input (its focus timer): a test that works in a box of the main window
    // waits for that first, or the keyboard leaves the box under its keys (on a loaded machine
    // the set-up takes long enough that the timer comes due in the middle of the test).
    void AwaitModeFocus() {
        const ui::Timer& focus = session->Form().loaderTimers.SetFocusTimer;
        ASSERT_TRUE(SettleUntil([&] { return !focus.Enabled(); })) << "the mode's focus never came";
    }

    // The program runs on a copy of the demo folder, removed afterwards. Written on the demo
    // itself, a file renamed into place there made another test's copy of it fail ("cannot
    // copy: No such file or directory") and left the built demo changed.
    bool onCopy = true;
    std::filesystem::path folder;
    bool withWindowManager = false;
    support::WindowManagerKind windowManagerKind = support::WindowManagerKind::kOpenbox;
    bool windowManagerStarted = false;
    // Set by a test of the video lessons (before SetUp): mpv draws the demo's video.
    bool withVideo = false;
    std::optional<ScopedVariable> realVideo, silentSound;
    support::WindowManager windowManager;
    std::unique_ptr<qt::QtEnvironment> env;
    std::unique_ptr<program::Session> session;
    qt::FormWindow* w = nullptr;
};

// The demo window under openbox, driven through the X server with xdotool; skipped without it.
class DrivenDemoWindow : public DemoWindow {
protected:
    DrivenDemoWindow() { withWindowManager = true; }
    void SetUp() override {
        DemoWindow::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        if (!HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    }
};

// The window managers of the desktops learners run, stacking and tiling, one with focus-stealing
// prevention among them.
inline constexpr support::WindowManagerKind kLearnersWindowManagers[] = {
    support::WindowManagerKind::kOpenbox, support::WindowManagerKind::kXfwm4, support::WindowManagerKind::kI3,
    support::WindowManagerKind::kFluxbox, support::WindowManagerKind::kMutter};
// The same, with kwin_x11 (a Plasma desktop's), for what its task bar and its focus rules show.
inline constexpr support::WindowManagerKind kEveryWindowManager[] = {
    support::WindowManagerKind::kOpenbox, support::WindowManagerKind::kXfwm4,  support::WindowManagerKind::kI3,
    support::WindowManagerKind::kFluxbox, support::WindowManagerKind::kMutter, support::WindowManagerKind::kKwin};

// The demo window under the window manager a case names, driven through the X server with
// xdotool; skipped without either. Its cases are named after the window manager.
class DemoWindowUnder : public DemoWindow, public ::testing::WithParamInterface<support::WindowManagerKind> {
public:
    static std::string CaseName(const ::testing::TestParamInfo<support::WindowManagerKind>& info) {
        return support::NameOf(info.param);
    }

protected:
    DemoWindowUnder() {
        withWindowManager = true;
        windowManagerKind = GetParam();
    }
    void SetUp() override {
        const std::string name = support::NameOf(GetParam());
        if (!Installed(name)) GTEST_SKIP() << name << " is not installed";
        if (!HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
        DemoWindow::SetUp();
    }
};

}  // namespace qt_test
