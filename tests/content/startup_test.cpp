// The start-up steps of the course tree and the first lesson, on the fixture folder and
// on the demo folder the build makes.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "content/lesson_size.h"
#include "content/record_edits.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "support/build_paths.h"
#include "support/program_fixture.h"
#include "support/recordings.h"

namespace content {
namespace startup_test {

using testing_support::InstallRecording;
using testing_support::ProgramFixture;

TEST(StartUp, BuildsTheTreeAndOpensTheSavedLessonOrTheFirstOne) {
    {
        ProgramFixture fx;
        InstallRecording(fx, "\\Sound\\出国实用英语会话\\1.mp3");
        app::MainForm& m = fx.Form();
        fx.WriteSettings({{0, "9"}});
        m.Load();
        EXPECT_EQ(m.course.TreeView1.NodeCount(), 323);
        EXPECT_EQ(m.CurrentBook, "出国实用英语会话");
        EXPECT_EQ(m.AllSenCount, 1);
        EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(9));
        EXPECT_TRUE(fx.env.services.boxes.empty());
        // The menu window comes up styled before the settings tick its items.
        EXPECT_TRUE(m.form2.IsLoaded());
        EXPECT_TRUE(m.form2.audio.PlaySpeedSet[0].RadioLook());
    }
    {
        ProgramFixture fx;
        app::MainForm& m = fx.Form();
        fx.WriteSettings({{0, "7"}});  // a lesson without a file
        m.Load();
        EXPECT_EQ(m.NodeIndex, 2);
        EXPECT_EQ(m.CurrentBook, "英语口语8000句");
        EXPECT_EQ(m.LessonIndex, 1);
        EXPECT_EQ(m.AllSenCount, 3);
        EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(2));
    }
}

// Lesson 1 of the first course the tree holds, with title, course, node and file in
// step, when the first course of the catalogue has no lessons in the tree.
TEST(StartUp, FallsBackToLessonOneOfTheFirstCourseTheTreeHolds) {
    constexpr std::string_view kFirstList = "\\SETTING\\BookList\\英语口语8000句.dat";
    const struct {
        const char* what;
        bool removeList;  // else the list is empty
        int lessonNode;   // of 英语900句 lesson 1
    } cases[] = {{"the first course has no list", true, 2}, {"the first course's list is empty", false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture fx;
        if (c.removeList) {
            fx.Remove(kFirstList);
        } else {
            fx.WriteDocument(kFirstList, "");
        }
        InstallRecording(fx, "\\Sound\\英语900句\\1.mp3");
        const std::string otherCourse = *fx.ReadDocument("\\Book\\英语口语8000句\\1.dat");
        app::MainForm& m = fx.Form();
        fx.WriteSettings({{0, "500"}});  // no such node
        m.Load();
        EXPECT_EQ(m.NodeIndex, c.lessonNode);
        EXPECT_EQ(m.CurrentBook, "英语900句");
        EXPECT_EQ(m.LessonIndex, 1);
        EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(c.lessonNode));
        EXPECT_EQ(m.course.AllLessonTitleLabel.Caption(), "第一课");
        ASSERT_EQ(m.AllSenCount, 1);
        EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), "^Thank$thank$$$$$^ ^you$you$$$$$^.^#谢谢你。#0.3#1.1#####");

        m.lessonRecords.BasicLabel[1].SetCaption("^Thanks$thanks$$$$$^#谢谢#0#0#####");
        ASSERT_TRUE(m.content.SaveData());
        EXPECT_EQ(fx.ReadDocument("\\Book\\英语900句\\1.dat"), "*^Thanks$thanks$$$$$^#谢谢#0#0#####*");
        EXPECT_EQ(fx.ReadDocument("\\Book\\英语口语8000句\\1.dat"), otherCourse);
        EXPECT_TRUE(fx.env.services.boxes.empty());
    }
}

TEST(StartUp, ASavedLessonTooLargeToLoadFallsBackLikeAMissingOne) {
    ProgramFixture fx;
    std::string sentence = "^";
    for (int k = 0; k <= kMaxSentenceTokens; ++k) sentence += "w$w$$$$$^";
    fx.WriteDocument("\\Book\\英语900句\\1.dat", "*" + sentence + "#中#0#0#####*");
    InstallRecording(fx, "\\Sound\\英语口语8000句\\1.mp3");
    app::MainForm& m = fx.Form();
    fx.WriteSettings({{0, "6"}});  // 英语900句 lesson 1
    m.Load();
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_NE(fx.env.services.boxes[0].prompt.find("“英语900句”第1课“第一课”"), std::string::npos);
    EXPECT_EQ(m.NodeIndex, 2);
    EXPECT_EQ(m.CurrentBook, "英语口语8000句");
    EXPECT_EQ(m.LessonIndex, 1);
    EXPECT_EQ(m.AllSenCount, 3);
    EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(2));
}

// Started on a folder without courses, the program says once where it looked, what it
// looked for and how to start it on another folder, and the window goes on working.
TEST(StartUp, AFolderWithoutCoursesIsToldOnce) {
    const struct {
        const char* what;
        const char* file;  // a file the folder holds, or null
    } cases[] = {{"an empty folder", nullptr},
                 {"lessons but no course lists", "\\Book\\英语口语8000句\\1.dat"},
                 {"an empty course-list folder", "\\SETTING\\BookList\\readme.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture fx("");
        if (c.file) fx.WriteDocument(c.file, "*^Hi$hi$$$$$^#嗨#0#0#####*");
        app::MainForm& m = fx.Form();
        m.Load();
        ASSERT_EQ(fx.env.services.boxes.size(), 1u);
        EXPECT_EQ(fx.env.services.boxes[0].title, "提示");
        const std::string& said = fx.env.services.boxes[0].prompt;
        for (const std::string& part : {fx.Root().string(), std::string("\\SETTING\\BookList\\"),
                                        std::string("\\Book\\"), std::string("--program-folder")}) {
            EXPECT_NE(said.find(part), std::string::npos) << part << " in " << said;
        }
        EXPECT_EQ(m.course.TreeView1.NodeCount(), 0);
        EXPECT_EQ(m.AllSenCount, 0);
        // Still working: the timers of the start-up run, a lesson step says nothing more.
        fx.env.Advance(3000);
        m.content.IntoNextLesson();
        EXPECT_EQ(fx.env.services.boxes.size(), 1u);
    }
}

TEST(StartUp, TakesTheBackupEngineWhenThePlayerWindowCannotMakeItsPlayers) {
    for (const bool unavailable : {false, true}) {
        SCOPED_TRACE(unavailable ? "no media players" : "media players");
        ProgramFixture fx;
        fx.platform.handles.media->playersUnavailable = unavailable;
        fx.WriteBytes("\\Sound\\英语口语8000句\\1.mp3", "fake");  // the first lesson's recording
        fx.platform.handles.media->SetLength(fx.Path("\\Sound\\英语口语8000句\\1.mp3").string(), 10);
        app::MainForm& m = fx.Form();
        m.audio.PlayEngine = 2;  // the saved engine is the default one
        m.modes.AllReadCount = 1;
        m.Load();
        EXPECT_EQ(m.audio.WmpEnable, unavailable ? 0 : 1);
        EXPECT_EQ(m.audio.PlayEngine, unavailable ? 1 : 2);
        EXPECT_EQ(m.AllSenCount, 3) << "the first lesson loads on either engine";
        // The engine in force is the one the option buttons show, and only the default one
        // offers its speeds.
        EXPECT_EQ(m.engine.Option3.Value(), unavailable);
        EXPECT_EQ(m.engine.Option4.Value(), !unavailable);
        EXPECT_EQ(m.form2.audio.PlayRate.Visible(), !unavailable);
        // The first sentence (0.5 to 1.8 s) plays on that engine and stops at its end.
        fx.env.Advance(1000);
        if (unavailable) {
            ASSERT_NE(m.audio.MMControl2, nullptr);
            EXPECT_EQ(m.audio.MMControl2->Mode(), platform::MultimediaMode::Playing);
            EXPECT_NEAR(double(m.audio.MMControl2->Position()), 1500, 10);
        } else {
            ASSERT_NE(m.audio.LessonMediaPlayer(), nullptr);
            EXPECT_EQ(m.audio.LessonMediaPlayer()->GetPlayState(), platform::PlayState::Playing);
            EXPECT_NEAR(m.audio.LessonMediaPlayer()->CurrentPosition(), 1.5, 0.01);
        }
        fx.env.Advance(1000);
        EXPECT_EQ(m.CurrentReadCount, 1);
    }
}

TEST(DemoFolder, StartsOnItsFirstLessonWithTimedSentencesAndRecordings) {
    const std::filesystem::path demo = testing_support::BinaryDir() / "demo";
    if (!std::filesystem::exists(demo / "Book")) GTEST_SKIP() << "no demo folder in this build";
    ProgramFixture fx(demo, 0);
    app::MainForm& m = fx.Form();
    m.Load();
    // Courses of three and four lessons, a video course of two, ten notebooks, three custom
    // books of 100.
    ASSERT_EQ(m.course.TreeView1.NodeCount(), 326);
    EXPECT_EQ(m.CurrentBook, "英语口语8000句");
    ASSERT_GE(m.AllSenCount, 3);
    for (int i = 1; i <= m.AllSenCount; ++i) {
        const std::string_view record = m.lessonRecords.BasicLabel[i].Caption();
        EXPECT_NE(ChineseField(record).value_or(""), "") << i;
        if (std::filesystem::exists(demo / "Sound")) {
            EXPECT_LT(std::stod(std::string(*StartField(record))), std::stod(std::string(*EndField(record)))) << i;
        }
    }
    for (int node : {2, 3, 4, 6, 7, 8, 9}) {
        fx.OpenNode(node);
        EXPECT_EQ(m.NodeIndex, node);
        EXPECT_GE(m.AllSenCount, 3);
    }

    // Lesson 4 of the second course shows a phrase, an inflected word, key words, key
    // sentences and a note; notebook 1 holds sentences filed with their sources.
    fx.OpenNode(9);
    std::string lesson;
    int keySentences = 0, notes = 0;
    for (int i = 1; i <= m.AllSenCount; ++i) {
        const std::string record = m.lessonRecords.BasicLabel[i].Caption();
        lesson += record;
        keySentences += EndsWithKeySenMark(record);
        notes += !std::string(AnnoField(record).value_or("")).empty();
    }
    EXPECT_NE(lesson.find("^look after$look after$◆$$$$^"), std::string::npos) << lesson;
    EXPECT_NE(lesson.find("^walked$walk$◆$$$$^"), std::string::npos) << lesson;
    EXPECT_NE(lesson.find("^cats$cat$$$$$^"), std::string::npos) << lesson;
    EXPECT_EQ(keySentences, 2);
    EXPECT_EQ(notes, 1);
    ASSERT_TRUE(m.content.LoadNoteNode());
    fx.OpenNode(m.content.NoteNode + 1);
    EXPECT_EQ(m.CurrentBook, "我的笔记本");
    ASSERT_EQ(m.AllSenCount, 2);
    EXPECT_EQ(NoteSourceOf(m.lessonRecords.BasicLabel[1].Caption()), "英语口语8000句~1");
    EXPECT_EQ(NoteSourceOf(m.lessonRecords.BasicLabel[2].Caption()), "常用英语会话~4");
    EXPECT_TRUE(EndsWithKeySenMark(m.lessonRecords.BasicLabel[2].Caption()));
}

}  // namespace startup_test
}  // namespace content
