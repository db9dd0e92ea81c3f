// The end with no window system left (the X server gone): the exit's save runs and nothing
// after it, so a hold of the settings writes, as a bulk import keeps while it opens lessons,
// never ends to save what it kept; the three files are written past it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/main_form.h"
#include "app/settings_file.h"
#include "editing/settings_write_hold.h"
#include "scores/face.h"
#include "scores/stat_counter_controls.h"
#include "support/program_fixture.h"

namespace app_test {
namespace end_without_windows_test {

using testing_support::ProgramFixture;

TEST(EndWithoutWindows, TheThreeFilesAreWrittenWhetherTheSettingsWritesAreHeldOrNot) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "not held");
        ProgramFixture fx;
        app::MainForm& m = fx.Form();
        m.Load();
        m.statCounters.StatWordReadsTotal.SetCaption("31");
        m.scores.StudyDataText = "*英语口语8000句~1~1*";
        std::optional<editing::SettingsWriteHold> hold;
        if (held) hold.emplace(m);
        const std::size_t boxes = fx.env.services.boxes.size();
        m.EndWithoutWindows();
        const auto settings = fx.ReadDocument("\\SETTING\\SetFile.dat");
        ASSERT_TRUE(settings) << "no settings file";
        EXPECT_NE(settings->find("/31/"), std::string::npos) << *settings;
        EXPECT_EQ(fx.ReadDocument("\\SETTING\\StudyData.dat"), "*英语口语8000句~1~1*");
        EXPECT_TRUE(fx.ReadDocument("\\SETTING\\WordData.dat"));
        EXPECT_TRUE(m.Exiting());
        EXPECT_EQ(fx.env.services.boxes.size(), boxes) << "every file was saved";
    }
}

}  // namespace end_without_windows_test
}  // namespace app_test
