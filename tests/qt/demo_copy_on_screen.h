#pragma once
// The program in the real window under openbox on a copy of the demo folder (so that the
// demo's own lessons stay as they were built), as at a first start unless told, with every
// message box it shows watched and clicked away when asked; skipped in a build without the
// demo folder or without xdotool. A test changes the copy between CopyTheDemoUnderOpenbox and
// StartTheProgram (a lesson cut short, a file to compare with).
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/main_form.h"
#include "audio/face.h"
#include "boxes_clicked_away.h"
#include "file_bytes.h"
#include "keyboard_wait.h"
#include "main/program_session.h"
#include "presenter/face.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "support/build_paths.h"
#include "support/window_manager.h"
#include "support/x_focus.h"
#include "x_tools.h"

namespace qt_test {

class DemoCopyOnScreen : public ::testing::Test {
protected:
    // Openbox on the display and the demo folder copied to a folder of its own, named after
    // `name`; at a first start with no settings or study data yet: the program opens lesson 1
    // of the first course.
    void CopyTheDemoUnderOpenbox(const std::string& name, bool firstStart = true) {
        namespace fs = std::filesystem;
        const fs::path demo = testing_support::BinaryDir() / "demo";
        if (!fs::exists(demo / "Book")) GTEST_SKIP() << "no demo folder at " << demo << " in this build";
        if (!HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
        App();
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display);
        ASSERT_TRUE(wm.Start(display)) << "openbox did not take the display: " << wm.Why();
        root = fs::temp_directory_path() / ("tavrilo-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::copy(demo, root, fs::copy_options::recursive);
        if (!firstStart) return;
        for (const char* file : {"SetFile.dat", "StudyData.dat", "WordData.dat"}) fs::remove(root / "SETTING" / file);
    }

    // The program started on the copy without media, its window shown; the boxes it shows are
    // clicked away and recorded under `watchName`, unless it is empty.
    void StartTheProgram(const std::string& watchName) {
        setenv("TAVRILO_NULL_MEDIA", "1", 1);
        if (!watchName.empty()) watch = std::make_unique<BoxesClickedAway>(watchName);
        env = std::make_unique<qt::QtEnvironment>();
        std::string error;
        session = program::Session::Start(*env, root, error);
        ASSERT_NE(session, nullptr) << error;
        w = env->Front().WindowOf(session->Form());
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(SettleUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
    }

    void TearDown() override {
        if (watch) watch->Stop();
        session.reset();
        env.reset();
        watch.reset();
        wm.Stop();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    app::MainForm& M() { return session->Form(); }
    // The main window active on the X server, with the keyboard.
    void ActivateMainWindow() {
        support::XFocus x;
        EXPECT_TRUE(TakeTheKeyboard(x, *w)) << "the main window never became active: " << x.Describe();
    }

    // Sentence `sentence` shown and its note box given the keyboard through the X server.
    void GiveTheNoteBoxTheKeyboard(int sentence) {
        app::MainForm& m = M();
        m.CurrentSentence = sentence;
        m.presenter.ShowCurrentSen();
        m.audio.VoicePause();
        m.sentenceNoteRow.NoneNotePicture.SetVisible(false);
        m.sentenceNote.SenNoteText.SetFocus();
        ActivateMainWindow();
        ASSERT_TRUE(SettleUntil([&] {
            QWidget* box = w->WidgetOf(m.sentenceNote.SenNoteText);
            return box && box->isVisible() && QApplication::focusWidget() == box;
        })) << "the note box never took the focus";
    }

    support::WindowManager wm;
    std::filesystem::path root;
    std::unique_ptr<qt::QtEnvironment> env;
    std::unique_ptr<program::Session> session;
    qt::FormWindow* w = nullptr;
    std::unique_ptr<BoxesClickedAway> watch;
};

}  // namespace qt_test
