// The current course's results file found damaged or not to be read at all: start-up tells
// the learner by its name, once, before any lesson is passed or the results page is shown,
// and the file stays as it was through the exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/main_form.h"
#include "app/stored_file_bounds.h"
#include "base/document.h"
#include "dictation/face.h"
#include "support/child_steps.h"
#include "support/file_damage.h"
#include "support/program_fixture.h"
#include "support/recordings.h"
#include "support/unprivileged.h"

namespace app_test {
namespace results_told_at_start_test {

using testing_support::Found;

// Runs start-up once for each kind of file damage, on a fresh fixture whose results file has just
// been damaged, and counts the message boxes that name that file. The steps handed to the child
// runner load and show the form, open the results page and exit, noting problems as they go. Once
// the run is over, the test turns those problems into failures and compares the file with its
// state before the run.
constexpr const char* kResults = "\\SETTING\\Results\\英语口语8000句.dat";
constexpr const char* kNamed = "“SETTING\\Results\\英语口语8000句.dat”";

// Counting starts at index from, so a caller can pass an earlier box total to see only the boxes
// added since.
std::size_t BoxesNaming(const testing_support::ProgramFixture& fx, std::size_t from) {
    std::size_t naming = 0;
    for (std::size_t k = from; k < fx.env.services.boxes.size(); ++k)
        naming += fx.env.services.boxes[k].prompt.find(kNamed) != std::string::npos;
    return naming;
}

TEST(ResultsToldAtStart, AResultsFileNotReadWholeIsToldByNameAtStartOnceAndKept) {
    const auto& damages = testing_support::FileDamages();
    for (std::size_t d = 0; d < damages.size(); ++d) {
        const testing_support::FileDamage& damage = damages[d];
        testing_support::ProgramFixture fx;
        testing_support::InstallRecording(fx, "\\Sound\\英语口语8000句\\1.mp3");
        fx.WriteDocument(kResults, "^☆问候^☆点餐^☆问路^");
        if (damage.unprivileged) testing_support::MakeOpenToAll(fx.Root().string());
        const auto made = damage.make({fx.Root(), fx.Path(kResults), *fx.ReadBytes(kResults), '^',
                                       app::kResultsFileBound, 20261224u + static_cast<unsigned>(d)});
        SCOPED_TRACE(std::string(damage.name) + " (" + made.what + ", " + testing_support::FoundName(made.found) + ")");
        // Found::Other is grouped with Whole: no box is expected, and the file comparison at the
        // end is skipped.
        const bool whole = made.found == Found::Whole || made.found == Found::Other;
        // Taken after the damage and before the run, so the damaged file is the baseline, not the
        // text first written.
        const auto before = testing_support::EntryStateOf(fx.Path(kResults));
        const auto run = testing_support::RunChildSteps(
            [&](testing_support::ChildSteps& child) {
                app::MainForm& m = fx.Form();
                m.Load();
                m.Show();
                fx.env.Advance(600);  // the start-up timers
                child.Reached("start-up");
                // With another course open, the counts below would say nothing about this file, so
                // the steps stop here.
                if (m.CurrentBook != "英语口语8000句") return child.Problem("start-up opened " + m.CurrentBook);
                const std::size_t atStart = BoxesNaming(fx, 0);
                // Exactly one box is required for a damaged file, so a repeated message fails just
                // as a missing one does.
                if (atStart != (whole ? 0u : 1u))
                    child.Problem("boxes naming the file at start: " + std::to_string(atStart));
                // If start-up left 3 boxes, the next count begins at index 3 and the start-up
                // message is not counted twice.
                const std::size_t afterStart = fx.env.services.boxes.size();
                m.dictation.ShowResults();
                if (BoxesNaming(fx, afterStart) != 0) child.Problem("told again on the results page");
                m.ExitCommand_Click();
            },
            {std::chrono::seconds(30), damage.unprivileged});
        if (!run.started) {
            if (damage.unprivileged) continue;  // no unprivileged user on this machine
            ADD_FAILURE() << run.why;
        }
        for (const std::string& problem : run.problems) ADD_FAILURE() << problem;
        if (!run.finished) ADD_FAILURE() << run.Why();
        // The exit click belongs to the run, so a write made while closing would show up here too.
        if (!whole)
            EXPECT_EQ(testing_support::EntryChange(before, testing_support::EntryStateOf(fx.Path(kResults))), "");
        testing_support::RemoveOutside(made);
    }
}

}  // namespace results_told_at_start_test
}  // namespace app_test
