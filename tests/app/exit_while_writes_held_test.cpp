// The exit's save while a bulk import holds the settings writes back (it opens lessons one
// after another, and each opening would save): the exit, and the end with no window system
// left (the X server gone, after which nothing returns), write the three files at once; the
// hold, should it end later, saves nothing older over them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/main_form.h"
#include "editing/settings_write_hold.h"
#include "scores/face.h"
#include "scores/stat_counter_controls.h"
#include "support/program_fixture.h"

namespace app_test {
namespace exit_while_writes_held_test {

using testing_support::ProgramFixture;

void ExpectTheSession(const ProgramFixture& fx) {
    const auto settings = fx.ReadDocument("\\SETTING\\SetFile.dat");
    ASSERT_TRUE(settings) << "no settings file";
    EXPECT_NE(settings->find("/31/"), std::string::npos) << *settings;
    EXPECT_EQ(fx.ReadDocument("\\SETTING\\StudyData.dat"), "*英语口语8000句~1~1*");
    EXPECT_TRUE(fx.ReadDocument("\\SETTING\\WordData.dat"));
}

TEST(ExitWhileWritesHeld, TheThreeFilesAreWrittenAtOnceAndStaySo) {
    struct Way {
        const char* name;
        std::function<void(app::MainForm&)> end;
    };
    const Way ways[] = {{"the exit", [](app::MainForm& m) { m.ExitCommand_Click(); }},
                        {"no window system left", [](app::MainForm& m) { m.EndWithoutWindows(); }}};
    for (const Way& way : ways) {
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (held ? ", held" : ", not held"));
            ProgramFixture fx;
            app::MainForm& m = fx.Form();
            m.Load();
            std::optional<editing::SettingsWriteHold> hold;
            if (held) {
                hold.emplace(m);
                m.SetDat();  // an opening of the import, kept by the hold
            }
            m.statCounters.StatWordReadsTotal.SetCaption("31");
            m.scores.StudyDataText = "*英语口语8000句~1~1*";
            const std::size_t boxes = fx.env.services.boxes.size();
            way.end(m);
            EXPECT_TRUE(m.Exiting());
            ExpectTheSession(fx);
            EXPECT_EQ(fx.env.services.boxes.size(), boxes) << "every file was saved";
            hold.reset();
            ExpectTheSession(fx);
        }
    }
}

}  // namespace exit_while_writes_held_test
}  // namespace app_test
