// The tavrilo executable when its X server goes away in the middle of a background save of a
// study data file of many megabytes: the exit's save run from the window system's end waits
// for the writer and works on objects that are all still there (in the sanitized build,
// AddressSanitizer and UBSan would report any that were not), and the three files are whole.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>

#include "app/settings_file.h"
#include "base/document.h"
#include "big_study_data.h"
#include "file_bytes.h"
#include "own_program_run.h"

namespace qt_test {
namespace x_server_lost_test {

namespace fs = std::filesystem;

// What a sanitizer writes when it finds a fault.
bool SanitizerReport(const std::string& standardError) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (standardError.find(mark) != std::string::npos) return true;
    return false;
}

using XServerLost = OwnRunTest;

TEST_F(XServerLost, DuringABackgroundSaveTheExitsSaveWaitsForItAndTheFilesAreWhole) {
    const fs::path standardError = fs::temp_directory_path() / ("tavrilo-x-lost-" + std::to_string(::getpid()));
    OwnRun run([](const fs::path& folder) { ASSERT_TRUE(WriteBigStudyData(folder)); },
               {.standardError = standardError});
    ASSERT_TRUE(run.Ok()) << "no X server";
    const xcb_window_t window = run.WindowAtRest();
    ASSERT_NE(window, XCB_WINDOW_NONE);
    // The first lesson has four sentences: the step after the last opens the next lesson,
    // which the background saves on the loop's next turn.
    for (int step = 0; step < 3; ++step) run.Key(window, "Next");
    ASSERT_TRUE(
        Tool({"env", "DISPLAY=" + run.server.Display(), "xdotool", "key", "--window", std::to_string(window), "Next"}));
    ASSERT_TRUE(WaitFor([&] { return BeingWritten(run.demo.Root(), "StudyData.dat"); }, std::chrono::seconds(60),
                        std::chrono::milliseconds(1)))
        << "no background save of the study data";
    run.server.Stop(SIGKILL);
    int status = 0;
    ASSERT_TRUE(run.program->Ended(status)) << "the program did not end";
    // Qt's X11 plugin ends the program with 1 when its connection breaks.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    const std::string said = Slurp(standardError);
    fs::remove(standardError);
    EXPECT_FALSE(SanitizerReport(said)) << said;
    const auto settings = base::ReadDocumentBytes(Slurp(run.demo.Root() / "SETTING" / "SetFile.dat"));
    EXPECT_TRUE(settings.whole) << "the settings file is not whole";
    EXPECT_EQ(std::count(settings.text.begin(), settings.text.end(), '/'), app::settings::kFieldCount);
    EXPECT_EQ(SavedSentence(run.demo.Root()), "1") << "the next lesson's first sentence";
    const auto studied = KeysBeyondTheBigOnes(run.demo.Root());
    ASSERT_TRUE(studied) << "the study data is not whole";
    EXPECT_GE(studied->size(), 4u) << "the first lesson's sentences";
    EXPECT_TRUE(base::ReadDocumentBytes(Slurp(run.demo.Root() / "SETTING" / "WordData.dat")).whole);
    for (const char* file : {"SetFile.dat", "StudyData.dat", "WordData.dat"})
        EXPECT_FALSE(BeingWritten(run.demo.Root(), file)) << "a write of " << file << " was left cut";
}

}  // namespace x_server_lost_test
}  // namespace qt_test
