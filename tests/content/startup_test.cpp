// The start-up steps of the course tree and the first lesson, on the fixture folder and
// on the demo folder the build makes.
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/audio.h"
#include "content/lesson_record.h"
#include "menus/form2.h"
#include "support/program_fixture.h"

namespace content {
namespace {

using testing_support::ProgramFixture;

TEST(StartUp, BuildsTheTreeAndOpensTheSavedLessonOrTheFirstOne) {
    {
        ProgramFixture fx;
        app::MainForm& m = fx.Form();
        m.NodeIndex = 9;  // as the settings file would give it
        m.Load();
        EXPECT_EQ(m.TreeView1.NodeCount(), 323);
        EXPECT_EQ(m.CurrentBook, "出国实用英语会话");
        EXPECT_EQ(m.AllSenCount, 1);
        EXPECT_EQ(m.TreeView1.SelectedItem(), &m.TreeView1.NodeAt(9));
        // The menu window comes up styled before the settings tick its items.
        EXPECT_TRUE(m.form2.IsLoaded());
        EXPECT_TRUE(m.form2.PlaySpeedSet[0].RadioLook());
    }
    {
        ProgramFixture fx;
        app::MainForm& m = fx.Form();
        m.NodeIndex = 7;  // a lesson without a file
        m.Load();
        EXPECT_EQ(m.NodeIndex, 2);
        EXPECT_EQ(m.CurrentBook, "英语口语8000句");
        EXPECT_EQ(m.LessonIndex, 1);
        EXPECT_EQ(m.AllSenCount, 3);
        EXPECT_EQ(m.TreeView1.SelectedItem(), &m.TreeView1.NodeAt(2));
    }
}

TEST(StartUp, TakesTheBackupEngineWhenThePlayerWindowCannotMakeItsPlayers) {
    for (const bool unavailable : {false, true}) {
        ProgramFixture fx;
        fx.platform.handles.media->playersUnavailable = unavailable;
        app::MainForm& m = fx.Form();
        m.audio.PlayEngine = 2;  // the saved engine is the default one
        m.Load();
        EXPECT_EQ(m.audio.WmpEnable, unavailable ? 0 : 1);
        EXPECT_EQ(m.audio.PlayEngine, unavailable ? 1 : 2);
        EXPECT_EQ(m.AllSenCount, 3) << "the first lesson loads on either engine";
    }
}

TEST(DemoFolder, StartsOnItsFirstLessonWithTimedSentencesAndRecordings) {
    const std::filesystem::path demo = std::filesystem::path(TAVRILO_BINARY_DIR) / "demo";
    if (!std::filesystem::exists(demo / "Book")) GTEST_SKIP() << "no demo folder in this build";
    ProgramFixture fx(demo, 0);
    app::MainForm& m = fx.Form();
    m.Load();
    ASSERT_EQ(m.TreeView1.NodeCount(), 8);  // two courses of three lessons
    EXPECT_EQ(m.CurrentBook, "英语口语8000句");
    ASSERT_GE(m.AllSenCount, 3);
    for (int i = 1; i <= m.AllSenCount; ++i) {
        const std::string_view record = m.BasicLabel[i].Caption();
        EXPECT_NE(ChineseField(record).value_or(""), "") << i;
        if (std::filesystem::exists(demo / "Sound")) {
            EXPECT_LT(std::stod(std::string(*StartField(record))), std::stod(std::string(*EndField(record)))) << i;
        }
    }
    for (int node : {2, 3, 4, 6, 7, 8}) {
        fx.OpenNode(node);
        EXPECT_EQ(m.NodeIndex, node);
        EXPECT_GE(m.AllSenCount, 3);
    }
}

}  // namespace
}  // namespace content
