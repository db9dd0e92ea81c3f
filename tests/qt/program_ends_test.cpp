// The tavrilo executable on a copy of the demo folder, on an X server of the test's own,
// ended from outside after a sentence step: by SIGTERM (a shutdown, a logout), SIGHUP (its
// terminal closed), SIGINT (Ctrl+C) and by the X server going away. Each time the settings
// file, the study data and the word data hold the session. And killed outright once the
// background save had its minute: nothing of before is lost.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "base/document.h"
#include "own_program_run.h"
#include "qt_test_app.h"

namespace qt_test {
namespace program_ends_test {

namespace fs = std::filesystem;

using ProgramEnds = OwnRunTest;

TEST_F(ProgramEnds, EachWayOfEndingFromOutsideSavesTheSession) {
    struct Way {
        const char* name;
        int signal;  // to the program; 0: the X server is killed
        int exitCode;
    };
    // Qt's X11 plugin ends the program with 1 when its connection breaks.
    for (const Way way : {Way{"SIGTERM", SIGTERM, 0}, Way{"SIGHUP", SIGHUP, 0}, Way{"SIGINT", SIGINT, 0},
                          Way{"the X server gone", 0, 1}}) {
        SCOPED_TRACE(way.name);
        OwnRun run;
        ASSERT_TRUE(run.Ok()) << "no X server";
        run.StepOneSentence();
        if (way.signal != 0) ::kill(run.program->Pid(), way.signal);
        else run.server.Stop(SIGKILL);
        int status = 0;
        ASSERT_TRUE(run.program->Ended(status)) << "the program did not end";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == way.exitCode) << status;
        EXPECT_EQ(SavedSentence(run.demo.Root()), "2") << "the sentence stepped to";
        for (const char* data : {"StudyData.dat", "WordData.dat"}) {
            const auto text = base::ReadDocumentText(run.demo.Root() / "SETTING" / data);
            ASSERT_TRUE(text) << data;
            EXPECT_NE(text->find('*'), std::string::npos) << data;
        }
    }
}

// The step is on disk within a minute of it, and a kill then loses nothing of it.
TEST_F(ProgramEnds, AKillAfterTheBackgroundSaveLosesNothingBeforeIt) {
    OwnRun run;
    ASSERT_TRUE(run.Ok()) << "no X server";
    run.StepOneSentence();
    const auto stepped = std::chrono::steady_clock::now();
    // The writer saves the settings file first, then the study data: the kill waits for both.
    const fs::path studyData = run.demo.Root() / "SETTING" / "StudyData.dat";
    EXPECT_TRUE(WaitFor([&] { return SavedSentence(run.demo.Root()) == "2" && fs::exists(studyData); },
                        std::chrono::seconds(150)))
        << "the step was never saved, or the study clock's count with it";
    // A minute of the program's clock; the rest is what a loaded machine may add.
    EXPECT_LT(std::chrono::steady_clock::now() - stepped, std::chrono::seconds(90));
    run.program->Kill();
    EXPECT_EQ(SavedSentence(run.demo.Root()), "2");
    EXPECT_TRUE(fs::exists(studyData)) << "the study clock counted";
}

// The X server's picture of the whole screen of `display`, saved as a PNG file: the program
// runs in another process, on a server of its own.
void SaveScreen(const std::string& display, const fs::path& file) {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!xcb_connection_has_error(c) && screen) {
        auto* image = xcb_get_image_reply(c,
                                          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                                        screen->width_in_pixels, screen->height_in_pixels, ~0u),
                                          nullptr);
        const int w = screen->width_in_pixels, h = screen->height_in_pixels;
        if (image && xcb_get_image_data_length(image) >= w * h * 4)
            QImage(xcb_get_image_data(image), w, h, w * 4, QImage::Format_RGB32).save(QString::fromStdString(file));
        std::free(image);
    }
    xcb_disconnect(c);
}

// The settings file's name taken by a folder while the program runs: the exit keeps the
// session's settings in a document beside it and tells the learner in a box; the folder stays.
TEST_F(ProgramEnds, ASettingsFileMadeAFolderIsKeptBesideItAtTheExit) {
    OwnRun run;
    ASSERT_TRUE(run.Ok()) << "no X server";
    run.StepOneSentence();
    const fs::path settings = run.demo.Root() / "SETTING";
    fs::remove_all(settings / "SetFile.dat");
    fs::create_directory(settings / "SetFile.dat");
    const std::optional<xcb_window_t> window = run.x->WindowOf(run.program->Pid());
    ASSERT_TRUE(window);
    run.x->Close(*window);
    // Each box the program shows (the exit's, and a background save's should its minute have
    // come) is photographed and closed as the learner would, until the program ends.
    int boxes = 0, status = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            if (const auto box = run.x->WindowTitled(run.program->Pid(), "提示")) {
                const fs::path shot = ArtifactFolder() / ("settings-folder-box-" + std::to_string(++boxes) + ".png");
                SaveScreen(run.server.Display(), shot);
                run.x->Close(*box);
                WaitFor([&] { return !run.x->WindowTitled(run.program->Pid(), "提示"); });
            }
            return !run.program->Running();
        },
        std::chrono::seconds(60)))
        << "the program did not end";
    EXPECT_GE(boxes, 1) << "the learner was not told";
    ASSERT_TRUE(run.program->Ended(status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(settings / "SetFile.dat"))) << "the folder stays";
    EXPECT_EQ(SavedSentence(run.demo.Root(), "SetFile.dat.我的改动.rtf"), "2") << "the session's settings, kept beside";
    for (const char* data : {"StudyData.dat", "WordData.dat"})
        EXPECT_TRUE(base::ReadDocumentText(settings / data)) << data << " is saved as ever";
}

}  // namespace program_ends_test
}  // namespace qt_test
