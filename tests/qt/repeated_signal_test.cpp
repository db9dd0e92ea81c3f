// The tavrilo executable asked to end twice: a second signal while the exit saves a study
// data file of many megabytes (Ctrl+C pressed twice, a kill repeated, a session manager that
// signals more than once) waits for the save, and every step taken before is on disk.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include <sys/wait.h>

#include "big_study_data.h"
#include "own_program_run.h"

namespace qt_test {
namespace repeated_signal_test {

namespace fs = std::filesystem;

using RepeatedSignal = OwnRunTest;

TEST_F(RepeatedSignal, ASecondSignalDuringTheExitsSaveWaitsForItAndNothingIsLost) {
    struct Pair {
        const char* name;
        int first, second;
    };
    for (const Pair pair : {Pair{"SIGTERM twice", SIGTERM, SIGTERM}, Pair{"Ctrl+C twice", SIGINT, SIGINT}}) {
        SCOPED_TRACE(pair.name);
        OwnRun run([](const fs::path& folder) { ASSERT_TRUE(WriteBigStudyData(folder)); });
        ASSERT_TRUE(run.Ok()) << "no X server";
        const xcb_window_t window = run.WindowAtRest();
        ASSERT_NE(window, XCB_WINDOW_NONE);
        for (int step = 0; step < 3; ++step) run.Key(window, "Next");
        ASSERT_EQ(KeysBeyondTheBigOnes(run.demo.Root()), std::set<std::string>{}) << "nothing saved before the end";
        ::kill(run.program->Pid(), pair.first);
        // The exit has reached the study data: the second signal comes while it is written.
        ASSERT_TRUE(WaitFor([&] { return BeingWritten(run.demo.Root(), "StudyData.dat") || !run.program->Running(); },
                            std::chrono::seconds(60), std::chrono::milliseconds(1)));
        ASSERT_TRUE(run.program->Running()) << "the save was over before the second signal";
        ::kill(run.program->Pid(), pair.second);
        int status = 0;
        ASSERT_TRUE(run.program->Ended(status)) << "the program did not end";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(SavedSentence(run.demo.Root()), "4") << "the sentence stepped to";
        const auto studied = KeysBeyondTheBigOnes(run.demo.Root());
        ASSERT_TRUE(studied) << "the study data is not whole";
        EXPECT_EQ(studied->size(), 4u) << "the first sentence and the three stepped to";
    }
}

}  // namespace repeated_signal_test
}  // namespace qt_test
