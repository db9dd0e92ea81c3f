// The course tree on the fixture folder: courses with lists, node numbers, the map from
// a node to its course and lesson, and the tree's own events.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/loader_timers.h"
#include "app/controls/window_frame.h"
#include "app/stored_file_bounds.h"
#include "base/document.h"
#include "base/stored_file.h"
#include "content/content.h"
#include "content/menu_entries.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "reading/full_text_menu.h"
#include "support/program_fixture.h"

namespace content {
namespace course_tree_test {

using testing_support::ProgramFixture;

// Fixture tree: 英语口语8000句 1 (lessons 2-4), 英语900句 5 (6-7), 常用英语会话 has no
// course list, 出国实用英语会话 8 (9), 我的笔记本 10 (11-20), the three custom books at
// 21, 122 and 223 with 100 lessons each.
TEST(CourseTree, SkipsCoursesWithoutAListAndNumbersTheRest) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    EXPECT_EQ(m.course.TreeView1.NodeCount(), 4 + 3 + 2 + 11 + 3 * 101);
    const struct {
        int node;
        const char* text;
    } cases[] = {{1, "英语口语8000句"}, {2, "问候"},          {4, "问路"},
                 {5, "英语900句"},      {7, "第二课"},        {8, "出国实用英语会话"},
                 {10, "我的笔记本"},    {20, "笔记本10"},     {21, "[自建]课本1"},
                 {122, "[自建]课本2"},  {223, "[自建]课本3"}, {323, "第100课"}};
    for (const auto& c : cases) EXPECT_EQ(m.course.TreeView1.NodeAt(c.node).Text(), c.text) << c.node;
    EXPECT_EQ(m.course.TreeView1.NodeAt(1).Key(), "英语口语8000句");

    m.content.LoadNoteNode();
    m.content.LoadPickNode();
    EXPECT_EQ(m.content.NoteNode, 10);
    EXPECT_EQ(m.content.PickNode1, 21);
    EXPECT_EQ(m.content.PickNode2, 122);
    EXPECT_EQ(m.content.PickNode3, 223);
}

// The notebook and custom-book course nodes are found in the tree as it is, whatever
// the lengths of the books before them; a course that is not there is reported and its
// node left as it was.
TEST(CourseTree, NotebookAndCustomBookNodesAreFoundByWalkingTheTree) {
    std::string fiftyTitles = "^";
    for (int i = 1; i <= 50; ++i) fiftyTitles += "第" + std::to_string(i) + "课^";
    const struct {
        const char* what;
        const char* list;     // the course list rewritten ...
        const char* content;  // ... with this text, or removed when null
        bool noteFound, picksFound;
        int note, pick1, pick2, pick3;  // 0: not set
    } cases[] = {
        {"a custom book of 50 lessons", "[自建]课本1", "", true, true, 10, 21, 72, 173},
        {"no notebook course", "我的笔记本", nullptr, false, true, 0, 10, 111, 212},
        {"no second custom book", "[自建]课本2", nullptr, true, false, 10, 21, 0, 122},
        {"a lesson titled like the notebook course", "英语900句", "^我的笔记本^[自建]课本1^", true, true, 10, 21, 122,
         223},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture fx;
        const std::string list = std::string("\\SETTING\\BookList\\") + c.list + ".dat";
        if (c.content == nullptr) {
            fx.Remove(list);
        } else {
            fx.WriteDocument(list, *c.content ? std::string_view(c.content) : std::string_view(fiftyTitles));
        }
        app::MainForm& m = fx.FormWithTree();
        EXPECT_EQ(m.content.LoadNoteNode(), c.noteFound);
        EXPECT_EQ(m.content.LoadPickNode(), c.picksFound);
        EXPECT_EQ(m.content.NoteNode, c.note);
        EXPECT_EQ(m.content.PickNode1, c.pick1);
        EXPECT_EQ(m.content.PickNode2, c.pick2);
        EXPECT_EQ(m.content.PickNode3, c.pick3);
        // Each node found is its course's node, so lesson n of it is node + n.
        for (const auto& [node, course] : {std::pair{c.note, std::string("我的笔记本")},
                                           {c.pick1, m.content.NewBook1},
                                           {c.pick2, m.content.NewBook2},
                                           {c.pick3, m.content.NewBook3}}) {
            if (node == 0) continue;
            m.NodeIndex = node + 1;
            ASSERT_TRUE(m.content.GetNodeLesson());
            EXPECT_EQ(m.CurrentBook, course);
            EXPECT_EQ(m.LessonIndex, 1);
        }
    }
}

TEST(CourseTree, NodeToCourseAndLesson) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    const struct {
        int node;
        const char* course;
        int lesson;
    } cases[] = {{2, "英语口语8000句", 1},         {1, "英语口语8000句", 0},
                 {4, "英语口语8000句", 3},         {7, "英语900句", 2},
                 {9, "出国实用英语会话", 1},       {10 + 3, "我的笔记本", 3},
                 {21 + 101 + 5, "[自建]课本2", 5}, {323, "[自建]课本3", 100}};
    for (const auto& c : cases) {
        m.NodeIndex = c.node;
        ASSERT_TRUE(m.content.GetNodeLesson()) << c.node;
        EXPECT_EQ(m.CurrentBook, c.course) << c.node;
        EXPECT_EQ(m.LessonIndex, c.lesson) << c.node;
    }
    // Outside the tree nothing changes.
    for (int bad : {0, -1, m.course.TreeView1.NodeCount() + 1}) {
        m.NodeIndex = bad;
        EXPECT_FALSE(m.content.GetNodeLesson());
        EXPECT_EQ(m.CurrentBook, "[自建]课本3");
        EXPECT_EQ(m.LessonIndex, 100);
    }
}

TEST(CourseTree, AListWithoutItsOpeningMarkShowsItsFirstTitleWhole) {
    ProgramFixture fx;
    fx.WriteDocument("\\SETTING\\BookList\\英语900句.dat", "第一课^第二课^");
    app::MainForm& m = fx.FormWithTree();
    EXPECT_EQ(m.course.TreeView1.NodeAt(6).Text(), "第一课");
    EXPECT_EQ(m.course.TreeView1.NodeAt(7).Text(), "第二课");
}

TEST(CourseTree, ALessonTitledLikeACourseStillBelongsToItsCourse) {
    ProgramFixture fx;
    fx.WriteDocument("\\SETTING\\BookList\\英语900句.dat", "^第一课^英语口语8000句^");
    fx.WriteDocument("\\Book\\英语900句\\2.dat", "*^Hi$hi$$$$$^#嗨#0#0#####*");
    app::MainForm& m = fx.FormWithTree();
    m.NodeIndex = 7;
    ASSERT_TRUE(m.content.GetNodeLesson());
    EXPECT_EQ(m.CurrentBook, "英语900句");
    EXPECT_EQ(m.LessonIndex, 2);

    // So an edit of that lesson is saved into its own file and nowhere else.
    fx.OpenNode(7);
    ASSERT_EQ(m.AllSenCount, 1);
    m.lessonRecords.BasicLabel[1].SetCaption("^Hello$hello$$$$$^#你好#0#0#####");
    ASSERT_TRUE(m.content.SaveData());
    EXPECT_EQ(fx.ReadDocument("\\Book\\英语900句\\2.dat"), "*^Hello$hello$$$$$^#你好#0#0#####*");
    EXPECT_FALSE(fx.ReadDocument("\\Book\\英语口语8000句\\0.dat"));
}

TEST(CourseTree, DuplicateAndUnreadableListsAreSkipped) {
    ProgramFixture fx;
    // A second custom book with the first one's title, and a course list that is a folder.
    fx.Form().content.NewBook2 = "[自建]课本1";
    std::filesystem::remove(fx.Path("\\SETTING\\BookList\\英语900句.dat"));
    std::filesystem::create_directories(fx.Root() / "SETTING" / "BookList" / "英语900句.dat");
    app::MainForm& m = fx.FormWithTree();
    EXPECT_EQ(m.course.TreeView1.Node("英语900句"), nullptr);
    ASSERT_NE(m.course.TreeView1.Node("出国实用英语会话"), nullptr);
    EXPECT_EQ(m.course.TreeView1.Node("出国实用英语会话")->Index(), 5);
    ASSERT_NE(m.course.TreeView1.Node("[自建]课本3"), nullptr);
    EXPECT_EQ(m.course.TreeView1.Roots().size(), 5u);  // 8000句, 出国, notebook, books 1 and 3
}

TEST(CourseTree, NodeClickOpensLessonsOnly) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(2);
    m.NoteReadSen = false;
    m.course.TreeView1.NodeClick(m.course.TreeView1.NodeAt(5));  // a course with lessons: only opens
    EXPECT_EQ(m.NodeIndex, 2);
    EXPECT_TRUE(m.NoteReadSen);

    m.CurrentSentence = 3;
    m.course.TreeView1.NodeClick(m.course.TreeView1.NodeAt(9));
    EXPECT_EQ(m.CurrentBook, "出国实用英语会话");
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), "^See$see$$$$$^ ^you$you$$$$$^.^#再见。#0.3#1.2#####");
    EXPECT_TRUE(m.loaderTimers.SetFocusTimer.Enabled());
    EXPECT_FALSE(m.loaderTimers.Timer11.Enabled());

    m.ModeIndex = modes::ModeCurrentWord;
    m.course.TreeView1.NodeClick(m.course.TreeView1.NodeAt(2));
    EXPECT_TRUE(m.loaderTimers.Timer11.Enabled());
}

TEST(CourseTree, ClickOnANotebookSwitchesTheKeyFilterOffWithoutReloading) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    m.form2.fullText.PointSen.SetCaption("显示全文");
    m.form2.content.SetKeySen.SetVisible(false);
    m.content.KeySenOnly = 1;
    m.course.TreeView1.NodeClick(m.course.TreeView1.NodeAt(11));
    EXPECT_EQ(m.form2.fullText.PointSen.Caption(), "只显示重点句");
    EXPECT_TRUE(m.form2.content.SetKeySen.Visible());
    EXPECT_EQ(m.content.KeySenOnly, 0);
    EXPECT_EQ(m.CurrentBook, "我的笔记本");
    EXPECT_EQ(m.AllSenCount, 1);
}

TEST(CourseTree, MouseMovesFocusTheTreeFourTimes) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    m.Show();
    m.content.AllMoveCount = 7;
    m.content.TextMoveCount = 3;
    m.content.TreeMoveCount = 0;
    // Any other control that holds the focus: the exit button at the top right.
    ui::Button& away = m.windowFrame.ExitCommand;
    for (int move = 1; move <= 4; ++move) {
        away.SetFocus();
        m.course.TreeView1.RaiseMouseMove(0, 0, 10, 10);
        EXPECT_TRUE(m.course.TreeView1.HasFocus()) << move;
    }
    away.SetFocus();
    m.course.TreeView1.RaiseMouseMove(0, 0, 10, 10);
    EXPECT_FALSE(m.course.TreeView1.HasFocus());
    EXPECT_EQ(m.content.TreeMoveCount, 5);
    EXPECT_EQ(m.content.AllMoveCount, 0);
    EXPECT_EQ(m.content.TextMoveCount, 0);
}

TEST(DownLoadBookOnForm, ACourseWithoutIdentifierHasNone) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    EXPECT_EQ(m.content.DownLoadIndex, "");
    m.CurrentBook = "新概念第一册美音版";
    InsideOf(m.content).DownLoadBook();
    EXPECT_EQ(m.content.DownLoadIndex, "xgnyy1myb");
    for (const char* without : {"英语900句", "走遍美国", "我的笔记本"}) {
        m.CurrentBook = "新概念第一册美音版";
        InsideOf(m.content).DownLoadBook();
        m.CurrentBook = without;
        InsideOf(m.content).DownLoadBook();
        EXPECT_EQ(m.content.DownLoadIndex, "") << without;
    }
}

}  // namespace course_tree_test
}  // namespace content

namespace content {
namespace course_tree_test {

// Damaged course lists and results files: the tree and the lesson still come up.
TEST(CourseTree, DamagedCourseListsAndResultsFiles) {
    std::string garbled(3000, '\0');
    for (size_t i = 0; i < garbled.size(); ++i) garbled[i] = static_cast<char>((i * 7919 + 13) % 256);
    const std::string rtf = "{\\rtf1\\ansi ^问候^点餐^问路^}";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"empty", ""},
                 {"garbled", garbled},
                 {"truncated RTF", rtf.substr(0, 14)},
                 {"unbalanced RTF", "{\\rtf1 ^a^b^{{{"},
                 {"no marks", "just text"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ProgramFixture fx;
        fx.WriteBytes("\\SETTING\\BookList\\英语口语8000句.dat", c.bytes);
        fx.WriteBytes("\\SETTING\\Results\\英语口语8000句.dat", c.bytes);
        app::MainForm& m = fx.FormWithTree();
        ASSERT_NE(m.course.TreeView1.Node("英语口语8000句"), nullptr);
        ASSERT_NE(m.course.TreeView1.Node("英语900句"), nullptr);  // the courses after it are there
        const int lessons = m.course.TreeView1.Node("英语口语8000句")->ChildCount();
        if (lessons > 0) {
            fx.OpenNode(2);
            EXPECT_EQ(m.CurrentBook, "英语口语8000句");
            EXPECT_EQ(m.AllSenCount, 3);
        }
        const int first900 = m.course.TreeView1.Node("英语900句")->Index() + 1;
        fx.OpenNode(first900);
        EXPECT_EQ(m.CurrentBook, "英语900句");
        EXPECT_EQ(m.AllSenCount, 1);
        EXPECT_EQ(fx.ReadBytes("\\SETTING\\BookList\\英语口语8000句.dat"), c.bytes);
    }
}

// A course list that is not read whole is told by name: one read in part lists the lessons
// read, one that cannot be read leaves its course out; either is kept from writes, and the
// courses after it come up.
TEST(CourseTree, ACourseListNotReadWholeIsToldByName) {
    constexpr const char* kList = "\\SETTING\\BookList\\英语900句.dat";
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        base::ReadProblem problem;
        int lessons;  // -1: the course is left out
        const char* after;
    } cases[] = {
        {"text after the document's end",
         [](const std::filesystem::path& p) {
             std::ofstream(p, std::ios::binary) << base::MakeRtf("^第一课^") << "第二课^";
         },
         base::ReadProblem::ReadInPart, 1, "只列出了读出的课文。"},
        {"a named pipe",
         [](const std::filesystem::path& p) {
             std::filesystem::remove(p);
             ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
         },
         base::ReadProblem::NotRegular, -1, "没有列入课程树。"},
        {"a file past the bound",
         [](const std::filesystem::path& p) { std::filesystem::resize_file(p, app::kCourseListBound + 1); },
         base::ReadProblem::TooLarge, -1, "没有列入课程树。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ProgramFixture fx;
        c.make(fx.Path(kList));
        app::MainForm& m = fx.FormWithTree();
        base::StoredDocument reading;
        reading.problem = c.problem;
        reading.bound = app::kCourseListBound;
        ASSERT_EQ(fx.env.services.boxes.size(), 1u);
        EXPECT_EQ(fx.env.services.boxes[0].prompt,
                  base::UnreadFileNotice(kList, reading) + "课程“英语900句”" + c.after);
        EXPECT_NE(fx.env.services.boxes[0].prompt.find("文件“SETTING\\BookList\\英语900句.dat”"), std::string::npos);
        const ui::TreeNode* course = m.course.TreeView1.Node("英语900句");
        if (c.lessons < 0) {
            EXPECT_EQ(course, nullptr);
        } else {
            ASSERT_NE(course, nullptr);
            EXPECT_EQ(course->ChildCount(), c.lessons);
        }
        EXPECT_NE(m.course.TreeView1.Node("出国实用英语会话"), nullptr);
        EXPECT_TRUE(base::KeptFromWrites(fx.Path(kList)));
    }
}

}  // namespace course_tree_test
}  // namespace content
