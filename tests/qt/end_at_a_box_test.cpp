// The tavrilo executable asked to end while a message box waits for the learner: the start's
// box of a settings file cut short is answered by its default, the exit's save is made and the
// program ends, with no click. And on the front end itself: a box, a dialog or a menu open when
// the end is asked for is answered by its default, and each one after it at once.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <sys/wait.h>

#include "app/settings_fields.h"
#include "app/settings_file.h"
#include "base/document.h"
#include "file_bytes.h"
#include "own_program_run.h"

namespace qt_test {
namespace end_at_a_box_test {

namespace fs = std::filesystem;

// The settings file as the program writes it, cut in half: the start reads it in part, keeps
// it aside and says so in a box.
std::string CutSettingsFile(const fs::path& folder) {
    const std::string whole = base::MakeRtf(app::settings::DefaultSettingsText());
    const std::string cut = whole.substr(0, whole.size() / 2);
    std::ofstream(folder / "SETTING" / "SetFile.dat", std::ios::binary | std::ios::trunc) << cut;
    return cut;
}

// The file of SETTING other than the settings file that holds `bytes`; none when none does.
std::optional<fs::path> KeptAside(const fs::path& folder, const std::string& bytes) {
    for (const auto& entry : fs::directory_iterator(folder / "SETTING"))
        if (entry.path().filename() != "SetFile.dat" && entry.is_regular_file() && Slurp(entry.path()) == bytes)
            return entry.path();
    return std::nullopt;
}

using EndAtABox = OwnRunTest;

TEST_F(EndAtABox, ASignalWhileTheStartsBoxIsUpAnswersItAndTheExitSaves) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::string cut;
        OwnRun run([&](const fs::path& folder) { cut = CutSettingsFile(folder); });
        ASSERT_TRUE(run.Ok()) << "no X server";
        ASSERT_TRUE(WaitFor([&] { return run.x->WindowTitled(run.program->Pid(), "提示").has_value(); },
                            std::chrono::seconds(60)))
            << "the start's box never came";
        ::kill(run.program->Pid(), signal);
        int status = 0;
        ASSERT_TRUE(run.program->Ended(status)) << "the program still waits for the box";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const auto settings = base::ReadDocumentBytes(Slurp(run.demo.Root() / "SETTING" / "SetFile.dat"));
        EXPECT_TRUE(settings.whole) << "the settings file is not whole";
        EXPECT_EQ(std::count(settings.text.begin(), settings.text.end(), '/'), app::settings::kFieldCount);
        for (const char* data : {"StudyData.dat", "WordData.dat"})
            EXPECT_TRUE(fs::exists(run.demo.Root() / "SETTING" / data)) << data;
        EXPECT_TRUE(KeptAside(run.demo.Root(), cut)) << "the cut file was not kept";
    }
}

}  // namespace end_at_a_box_test
}  // namespace qt_test
