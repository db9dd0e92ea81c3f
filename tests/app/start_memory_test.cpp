// A file of 200 MB in each place the program reads from: the program still starts (and
// opens the course, lesson or notebook the file belongs to) with its peak resident memory
// under 250 MB, and refuses the file with a message. Each start runs in a child process
// (this test binary again), which measures its own peak since it started, so that only the
// program's memory counts. The goal holds under the sanitizers too (a start there takes
// about 50 MB, a plain one about 10).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "base/document.h"
#include "base/stored_file.h"
#include "content/face.h"
#include "dictation/face.h"
#include "support/child_tests.h"
#include "support/program_fixture.h"

namespace app_test {
namespace start_memory_test {

namespace fs = std::filesystem;
using testing_support::ProgramFixture;

constexpr const char* kFolderVariable = "TAVRILO_START_MEMORY_FOLDER";
constexpr const char* kPlaceVariable = "TAVRILO_START_MEMORY_PLACE";
constexpr const char* kPeakFileVariable = "TAVRILO_START_MEMORY_PEAK_FILE";  // where the child writes its peak
constexpr std::uintmax_t kLargeFile = 200 * base::kMiB;
constexpr long kPeakGoalKb = 250 * 1024;

// The course the fixture's first start opens, and its first lesson.
constexpr const char* kCourse = "英语口语8000句";

struct Place {
    const char* what;
    const char* path;  // the program path of the 200 MB file; none for the start as it is
    // What the message that refuses it says: the file (or the lesson) and its bound.
    const char* names;
    const char* bound;
    bool courseFile;  // one the course loading reads (its list, its results)
    // What the learner does after the start to reach the file, if anything.
    std::function<void(ProgramFixture&)> reach;
};

// The results page tells of a results file it cannot read whole.
void ShowResults(ProgramFixture& fx) { fx.Form().dictation.ShowResults(); }

void OpenFirstNoteBook(ProgramFixture& fx) {
    fx.Form().content.LoadNoteNode();
    fx.OpenNode(fx.Form().content.NoteNode + 1);
}

const std::vector<Place>& Places() {
    static const std::vector<Place> places = {
        {"no large file", nullptr, nullptr, nullptr, false, nullptr},
        {"the study data", "\\SETTING\\StudyData.dat", "“SETTING\\StudyData.dat”没有完整读出", "16 MB", false, nullptr},
        {"the word data", "\\SETTING\\WordData.dat", "“SETTING\\WordData.dat”没有完整读出", "16 MB", false, nullptr},
        {"the settings", "\\SETTING\\SetFile.dat", "“SETTING\\SetFile.dat”没有完整读出", "1 MB", false, nullptr},
        {"the dictionary", "\\SETTING\\lib.dll", "“SETTING\\lib.dll”没有完整读出", "32 MB", false, nullptr},
        {"the lesson", "\\Book\\英语口语8000句\\1.dat", "的课文文件", "4 MB", false, nullptr},
        {"a notebook", "\\Book\\我的笔记本\\1.dat", "的课文文件", "4 MB", false, OpenFirstNoteBook},
        {"the course's results", "\\SETTING\\Results\\英语口语8000句.dat", "Results\\英语口语8000句.dat", "4 MB", true,
         ShowResults},
        {"the course list", "\\SETTING\\BookList\\英语口语8000句.dat", "BookList\\英语口语8000句.dat", "1 MB", true,
         nullptr},
    };
    return places;
}

// The child: the program started on the folder its parent prepared, as the learner would.
TEST(StartMemoryChild, StartsOnThePreparedFolder) {
    const char* folder = std::getenv(kFolderVariable);
    const char* place = std::getenv(kPlaceVariable);
    const char* peakFile = std::getenv(kPeakFileVariable);
    if (!folder || !place || !peakFile) GTEST_SKIP() << "run by StartMemory";
    const Place& p = Places().at(std::size_t(std::atoi(place)));
    ProgramFixture fx(ProgramFixture::InPlace{}, folder);
    app::MainForm& m = fx.Form();
    m.Load();
    fx.env.Advance(600);  // the start-up timers
    if (p.reach) p.reach(fx);
    std::ofstream(peakFile) << testing_support::PeakResidentKbSinceStart();
    EXPECT_FALSE(m.WasUnloaded());
    // A course whose list cannot be read is left out of the tree, and another one opens.
    if (!p.names || std::string_view(p.names).find("BookList") == std::string_view::npos)
        EXPECT_EQ(m.CurrentBook, kCourse) << "a refused notebook leaves the course open";
    EXPECT_GT(m.AllSenCount, 0) << "a lesson is open";
    if (!p.path) return;
    const auto& boxes = fx.env.services.boxes;
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [&](const ui::RecordedBox& b) {
                                return b.prompt.find(p.names) != std::string::npos &&
                                       b.prompt.find(p.bound) != std::string::npos;
                            }))
        << "no message names " << p.names << " and its bound " << p.bound << "; said:\n"
        << [&] {
               std::string said;
               for (const auto& b : boxes) said += b.prompt + "\n";
               return said;
           }();
}

// The file as it would come from a copy gone wrong: its own kind of text at the start, then
// zero bytes up to 200 MB (a hole in the file, so it costs no disk).
void MakeLarge(const ProgramFixture& fx, const char* path) {
    const fs::path file = fx.Path(path);
    if (!fs::exists(file)) fx.WriteDocument(path, "*21*31*");
    fs::resize_file(file, kLargeFile);
}

void ExpectEachStartWithinTheGoal(bool courseFiles) {
    if (std::getenv(kFolderVariable)) GTEST_SKIP() << "this is the child";
    for (std::size_t i = 0; i < Places().size(); ++i) {
        const Place& place = Places()[i];
        if (place.courseFile != courseFiles) continue;
        SCOPED_TRACE(place.what);
        ProgramFixture fx;
        if (place.path) MakeLarge(fx, place.path);
        const fs::path peakFile = fx.Root().string() + ".peak";
        const testing_support::ChildRun run = testing_support::RunTestsInChild("StartMemoryChild.*",
                                                                               {{kFolderVariable, fx.Root().string()},
                                                                                {kPlaceVariable, std::to_string(i)},
                                                                                {kPeakFileVariable, peakFile.string()}},
                                                                               std::chrono::seconds(120));
        EXPECT_FALSE(run.pastDeadline) << "the start never ended";
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
            << "the child's checks failed: " << run.status;
        long peakKb = 0;
        std::ifstream(peakFile) >> peakKb;
        fs::remove(peakFile);
        EXPECT_GT(peakKb, 0) << "the child told no peak";
        EXPECT_LT(peakKb, kPeakGoalKb) << "peak resident memory " << peakKb / 1024 << " MB";
        std::cout << place.what << ": peak resident memory " << peakKb / 1024 << " MB\n";
    }
}

TEST(StartMemory, AFileOf200MegabytesInEachPlaceIsRefusedWithinTheMemoryGoal) { ExpectEachStartWithinTheGoal(false); }

TEST(StartMemory, ACourseFileOf200MegabytesIsRefusedWithinTheMemoryGoal) { ExpectEachStartWithinTheGoal(true); }

}  // namespace start_memory_test
}  // namespace app_test
