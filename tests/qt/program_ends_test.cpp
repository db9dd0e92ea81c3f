// The tavrilo executable on a copy of the demo folder, on an X server of the test's own,
// ended from outside after a sentence step: by SIGTERM (a shutdown, a logout), SIGHUP (its
// terminal closed), SIGINT (Ctrl+C) and by the X server going away. Each time the settings
// file, the study data and the word data hold the session. And killed outright once the
// background save had its minute: nothing of before is lost.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "base/document.h"
#include "own_program_run.h"

namespace qt_test {
namespace program_ends_test {

namespace fs = std::filesystem;

class ProgramEnds : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(DemoFolder() / "Book")) GTEST_SKIP() << "no demo folder in this build";
    }
};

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

}  // namespace program_ends_test
}  // namespace qt_test
