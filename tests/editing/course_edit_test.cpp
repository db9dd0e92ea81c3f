// The course edit dialog: one lesson's title in both lists and the tree, the book's new name.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/settings_slots.h"
#include "app/stored_file_bounds.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "content/notebook_controls.h"
#include "editing/course_edit_form.h"
#include "editing/editing.h"
#include "editing/menu_entries.h"
#include "editing_fixture.h"
#include "menus/form2.h"
#include "support/disk_faults.h"
#include "support/unread_files.h"

namespace editing::testing {
namespace course_edit_test {

constexpr const char* kList = "\\SETTING\\BookList\\[自建]课本1.dat";
constexpr const char* kResults = "\\SETTING\\Results\\[自建]课本1.dat";

std::string DaysAndReviews(bool stars) {
    std::string text = "^";
    for (int i = 1; i <= 14; ++i) {
        const std::string title = i == 7 || i == 14 ? "Review" : "Day " + std::to_string(i);
        text += (stars ? (i % 2 ? "★" : "☆") : "") + title + "^";
    }
    return text;
}

struct CourseEdit : EditingFixture {
    CourseEditForm& dialog = m.editing.Form14();
    void Open(int lesson) {
        fx.WriteDocument(kList, DaysAndReviews(false));
        fx.WriteDocument(kResults, DaysAndReviews(true));
        fx.WriteDocument("\\Sound\\[自建]课本1\\readme.txt", "x");
        OpenCustom(lesson, {Rec("A", "甲#0#0#######")});
        m.form2.editing.ytg[10].RaiseClick();
    }
    void Ok(const std::string& title, const std::string& name = "课本1") {
        dialog.Text1.SetText(title);
        dialog.Text2.SetText(name);
        dialog.Command1.RaiseClick();
    }
};

TEST_F(CourseEdit, OnlyTheEntryOfTheLessonChangesInBothLists) {
    struct Case {
        int lesson;
        const char* title;
    };
    for (const Case& c : {Case{1, "Greetings"}, Case{14, "Final"}}) {
        SCOPED_TRACE(c.lesson);
        Open(c.lesson);
        EXPECT_EQ(dialog.Text2.Text(), "课本1");
        Ok(c.title);
        std::string list = DaysAndReviews(false), results = DaysAndReviews(true);
        const std::string old = c.lesson == 1 ? "^Day 1^" : "^Review^";
        const std::string oldStarred = c.lesson == 1 ? "^★Day 1^" : "^☆Review^";
        list.replace(c.lesson == 1 ? 0 : list.rfind(old), old.size(), std::string("^") + c.title + "^");
        results.replace(c.lesson == 1 ? 0 : results.rfind(oldStarred), oldStarred.size(),
                        std::string("^") + (c.lesson == 1 ? "★" : "☆") + c.title + "^");
        EXPECT_EQ(fx.ReadDocument(kList), list);
        EXPECT_EQ(fx.ReadDocument(kResults), results);
        EXPECT_EQ(m.course.TreeView1.NodeAt(m.NodeIndex).Text(), c.title);
        EXPECT_EQ(m.course.AllLessonTitleLabel.Caption(), c.title);
        EXPECT_FALSE(dialog.IsLoaded());
    }
}

TEST_F(CourseEdit, ATitleWithACaretOrAChangedLessonIsRefused) {
    Open(2);
    Ok("a^b");
    EXPECT_EQ(LastBox(), "课程名称中不能含有“^”、“*”、“#”、“$”、“@”、“~”、“◆”。");
    fx.WriteDocument(CustomLesson(3), content::JoinRecords({Rec("C", "丙#0#0#######")}));
    fx.OpenNode(m.content.PickNode1 + 3);
    Ok("New");
    EXPECT_EQ(LastBox(), "当前课程已经改变，请关闭本窗口后重新打开。");
    EXPECT_EQ(fx.ReadDocument(kList), DaysAndReviews(false));
}

// A course list that lost its opening "^" is written back with it, and its first title
// keeps every character.
TEST_F(CourseEdit, AListWithoutItsOpeningMarkKeepsItsFirstTitleWhole) {
    Open(2);
    fx.WriteDocument(kList, DaysAndReviews(false).substr(1));
    Ok("Day two");
    std::string list = DaysAndReviews(false);
    list.replace(list.find("^Day 2^"), 7, "^Day two^");
    EXPECT_EQ(fx.ReadDocument(kList), list);
}

TEST_F(CourseEdit, ANewBookNameMovesTheListsAndFolders) {
    Open(2);
    Ok("Day two", "English");
    const std::string book = "[自建]English";
    EXPECT_TRUE(std::filesystem::exists(fx.Path("\\SETTING\\BookList\\" + book + ".dat")));
    EXPECT_TRUE(std::filesystem::exists(fx.Path("\\SETTING\\Results\\" + book + ".dat")));
    EXPECT_TRUE(std::filesystem::exists(fx.Path("\\Book\\" + book + "\\2.dat")));
    EXPECT_TRUE(std::filesystem::exists(fx.Path("\\Sound\\" + book + "\\readme.txt")));
    EXPECT_FALSE(std::filesystem::exists(fx.Path(kList)));
    EXPECT_EQ(m.CurrentBook, book);
    EXPECT_EQ(m.content.NewBook1, book);
    EXPECT_EQ(app::settings::Slot(m, 6), book);
    EXPECT_EQ(m.course.TreeView1.NodeAt(m.content.PickNode1).Text(), book);
    EXPECT_EQ(m.content.NewBook2, "[自建]课本2");
    EXPECT_EQ(m.PickBook, book);
    EXPECT_EQ(m.AllSenCount, 1);
    EXPECT_EQ(fx.ReadDocument("\\SETTING\\BookList\\" + book + ".dat")->substr(0, 15), "^Day 1^Day two^");
}

// The sentences filed from the book name it by its new title in every notebook, so they
// keep their recording; sentences of other sources, a title that only begins like the
// book's among them, keep theirs.
TEST_F(CourseEdit, ARenamedBooksNotebookSentencesKeepTheirRecording) {
    const auto noteBook = [](int n) { return "\\Book\\我的笔记本\\" + std::to_string(n) + ".dat"; };
    const auto filed = [](const std::string& source) { return Rec("N", "记#0.5#1#######" + source + "#"); };
    fx.WriteDocument(noteBook(3), content::JoinRecords(
                                      {filed("[自建]课本1~2"), filed("英语口语8000句~1"), filed("[自建]课本12~2")}));
    fx.WriteDocument(noteBook(7), content::JoinRecords({filed("[自建]课本1~5")}));
    m.content.CurrentNoteIndex_Click(2);
    Open(2);
    Ok("Day 2", "English");
    const std::vector<std::string> renamed = {filed("[自建]English~2"), filed("英语口语8000句~1"),
                                              filed("[自建]课本12~2")};
    EXPECT_EQ(Records(noteBook(3)), renamed);
    EXPECT_EQ(Records(noteBook(7)), std::vector<std::string>{filed("[自建]English~5")});
    // The next filing appends to the notebook as it now stands.
    EXPECT_EQ(m.notebook.RichTextBox1.Text(), content::JoinRecords(renamed));
    ASSERT_TRUE(m.content.LoadNoteNode());
    fx.OpenNode(m.content.NoteNode + 3);
    ASSERT_EQ(m.CurrentBook, "我的笔记本");
    EXPECT_EQ(m.GetCurrentPath, fx.Path("\\Sound\\[自建]English\\2.mp3").string());
}

// A notebook not read whole keeps its bytes when the book is renamed, even when the part read
// holds sentences of the book; the learner is told which notebook kept the old name and why.
TEST_F(CourseEdit, ARenamedBooksNotebookNotReadWholeIsToldAndKeptAsItWas) {
    const std::string notebook = "\\Book\\我的笔记本\\5.dat";
    const std::string filed = content::JoinRecords({Rec("N", "记#0.5#1#######[自建]课本1~2#")});
    testing_support::OutsideFolder outside;
    for (const auto& kind : testing_support::UnreadFileKinds()) {
        SCOPED_TRACE(kind.name);
        const std::filesystem::path file = fx.Path(notebook);
        testing_support::ClearAt(file);
        std::filesystem::create_directories(file.parent_path());
        kind.make(file, filed, app::kNoteBookFileBound, outside.path());
        const std::string before = testing_support::StandingAt(file);
        Open(2);
        fx.env.services.boxes.clear();
        Ok("Day 2", "English");
        ASSERT_EQ(m.CurrentBook, "[自建]English");
        EXPECT_EQ(testing_support::StandingAt(file), before);
        ASSERT_FALSE(Boxes().empty());
        const std::string told = Boxes()[0];
        EXPECT_TRUE(told.starts_with("第5笔记本中的句子没有改用新的课本名称：文件“Book\\我的笔记本\\5.dat”")) << told;
        EXPECT_NE(told.find(kind.reason), std::string::npos) << told;
        // Back to the old name for the next kind.
        m.form2.editing.ytg[10].RaiseClick();
        Ok("Day 2", "课本1");
        ASSERT_EQ(m.CurrentBook, kCustomBook);
    }
}

TEST_F(CourseEdit, BadOrTakenNamesAreRefusedBeforeAnythingChanges) {
    fx.WriteDocument("\\Book\\[自建]Taken\\1.dat", "*");
    for (const char* name : {"课本2", "Taken", "a/b"}) {
        Open(2);
        fx.env.services.boxes.clear();
        Ok("Changed", name);
        EXPECT_EQ(Boxes().size(), 1u) << name;
        EXPECT_EQ(fx.ReadDocument(kList), DaysAndReviews(false)) << name;
        EXPECT_EQ(m.CurrentBook, kCustomBook) << name;
        dialog.Unload();
    }
}

// A book's title is the source of every sentence filed from it into a notebook, so no
// record mark may stand in it; nor in a lesson title. Nothing changes on a refusal.
TEST_F(CourseEdit, NamesHoldingARecordMarkAreRefusedBeforeAnythingChanges) {
    const struct {
        const char* title;
        const char* name;
        const char* refusal;
    } cases[] = {
        {"Changed", "课本*2", "课本名称中不能含有“^”、“*”、“#”、“$”、“@”、“~”、“◆”。"},
        {"Changed", "课本#2", "课本名称中不能含有“^”、“*”、“#”、“$”、“@”、“~”、“◆”。"},
        {"Changed", "第1~10课", "课本名称中不能含有“^”、“*”、“#”、“$”、“@”、“~”、“◆”。"},
        {"Changed", "a@b", "课本名称中不能含有“^”、“*”、“#”、“$”、“@”、“~”、“◆”。"},
        {"Changed", "x$◆^", "课本名称中不能含有“^”、“*”、“#”、“$”、“@”、“~”、“◆”。"},
        {"Day*2", "课本1", "课程名称中不能含有“^”、“*”、“#”、“$”、“@”、“~”、“◆”。"},
        {"第1~10课", "课本1", "课程名称中不能含有“^”、“*”、“#”、“$”、“@”、“~”、“◆”。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " / " + c.name);
        Open(2);
        fx.env.services.boxes.clear();
        Ok(c.title, c.name);
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.refusal});
        EXPECT_EQ(fx.ReadDocument(kList), DaysAndReviews(false));
        EXPECT_EQ(fx.ReadDocument(kResults), DaysAndReviews(true));
        EXPECT_EQ(m.CurrentBook, kCustomBook);
        EXPECT_EQ(m.content.NewBook1, kCustomBook);
        dialog.Unload();
    }
}

// The disk fills once the course list would be written and before the results list is:
// both lists keep their old titles, and so do the tree and the page.
TEST_F(CourseEdit, TheTwoTitleListsChangeTogetherOrNotAtAll) {
    Open(2);
    std::string newList = DaysAndReviews(false);
    newList.replace(newList.find("^Day 2^"), 7, "^Greetings^");
    ASSERT_LT(base::MakeRtf(newList).size(), base::MakeRtf(DaysAndReviews(true)).size());
    const std::string node = m.course.TreeView1.NodeAt(m.NodeIndex).Text(),
                      page = m.course.AllLessonTitleLabel.Caption();
    const size_t lists = testing_support::EntryCount(fx.Path(kList).parent_path());
    {
        const base::ScopedWriteFault full(base::ScopedWriteFault::Step::Write, ENOSPC, base::MakeRtf(newList).size());
        Ok("Greetings");
    }
    EXPECT_EQ(fx.ReadDocument(kList), DaysAndReviews(false));
    EXPECT_EQ(fx.ReadDocument(kResults), DaysAndReviews(true));
    EXPECT_EQ(m.course.TreeView1.NodeAt(m.NodeIndex).Text(), node);
    EXPECT_EQ(m.course.AllLessonTitleLabel.Caption(), page);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(LastBox().find("Results"), std::string::npos) << LastBox();
    EXPECT_EQ(testing_support::EntryCount(fx.Path(kList).parent_path()), lists);  // no file left behind
}

TEST_F(CourseEdit, AFailedRenameIsRolledBack) {
    Open(2);
    // The folders take the name; the list's file name would be too long and cannot.
    const std::string name(245, 'x');  // 253 bytes as a folder, 257 with ".dat"
    Ok("Day two", name);
    EXPECT_EQ(LastBox(), "课本改名失败，课本的文件和文件夹保持原来的名称。");
    EXPECT_TRUE(std::filesystem::exists(fx.Path("\\Book\\[自建]课本1\\2.dat")));
    EXPECT_TRUE(std::filesystem::exists(fx.Path("\\Sound\\[自建]课本1\\readme.txt")));
    EXPECT_TRUE(std::filesystem::exists(fx.Path(kList)));
    EXPECT_EQ(m.CurrentBook, kCustomBook);
    EXPECT_EQ(m.content.NewBook1, kCustomBook);
}

// A course list or results list not read whole is told when the dialog opens, naming it and
// why; "确定" then changes nothing, names it again, and leaves every byte; once the learner
// has mended it the dialog works again. The same when it is damaged while the dialog is open.
TEST_F(CourseEdit, AListNotReadWholeIsToldAtOpeningAndNeverWritten) {
    struct List {
        const char* path;
        const char* named;
        std::string text;
        std::uintmax_t bound;
    };
    const List lists[] = {
        {kList, "SETTING\\BookList\\[自建]课本1.dat", DaysAndReviews(false), app::kCourseListBound},
        {kResults, "SETTING\\Results\\[自建]课本1.dat", DaysAndReviews(true), app::kResultsFileBound}};
    testing_support::OutsideFolder outside;
    for (const List& list : lists) {
        for (const auto& kind : testing_support::UnreadFileKinds()) {
            for (const bool whileOpen : {false, true}) {
                SCOPED_TRACE(std::string(list.named) + ", " + kind.name + (whileOpen ? ", while open" : ""));
                Open(2);
                dialog.Unload();
                const std::filesystem::path file = fx.Path(list.path);
                const auto damage = [&] {
                    testing_support::ClearAt(file);
                    kind.make(file, list.text, list.bound, outside.path());
                };
                if (!whileOpen) damage();
                fx.env.services.boxes.clear();
                m.form2.editing.ytg[10].RaiseClick();
                if (whileOpen) {
                    EXPECT_TRUE(Boxes().empty());
                    damage();
                } else {
                    ASSERT_EQ(Boxes().size(), 1u);
                    EXPECT_TRUE(Boxes()[0].starts_with(std::string("文件“") + list.named + "”没有完整读出："))
                        << Boxes()[0];
                    EXPECT_NE(Boxes()[0].find(kind.reason), std::string::npos) << Boxes()[0];
                }
                const std::string before = testing_support::StandingAt(file);
                const std::string node = m.course.TreeView1.NodeAt(m.NodeIndex).Text();
                Ok("Greetings", "English");
                EXPECT_TRUE(LastBox().starts_with(std::string("未做任何修改：文件“") + list.named + "”")) << LastBox();
                EXPECT_NE(LastBox().find(kind.reason), std::string::npos) << LastBox();
                EXPECT_EQ(testing_support::StandingAt(file), before);
                EXPECT_EQ(fx.ReadDocument(list.path == kList ? kResults : kList),
                          list.path == kList ? DaysAndReviews(true) : DaysAndReviews(false));
                EXPECT_EQ(m.course.TreeView1.NodeAt(m.NodeIndex).Text(), node);
                EXPECT_EQ(m.CurrentBook, kCustomBook);

                testing_support::ClearAt(file);
                fx.WriteDocument(list.path, list.text);
                dialog.Unload();
                m.form2.editing.ytg[10].RaiseClick();
                Ok("Greetings");
                EXPECT_EQ(m.course.TreeView1.NodeAt(m.NodeIndex).Text(), "Greetings");
                EXPECT_NE(fx.ReadDocument(list.path).value_or("").find("Greetings"), std::string::npos);
            }
        }
    }
}

TEST_F(CourseEdit, AListUnreadableAtOpeningIsNeverWritten) {
    Open(2);
    std::filesystem::remove(fx.Path(kList));
    std::filesystem::create_directories(fx.Path(kList));  // there, but no file to read
    dialog.Unload();
    m.form2.editing.ytg[10].RaiseClick();
    Ok("Changed");
    EXPECT_EQ(
        LastBox(),
        "未做任何修改：文件“SETTING\\BookList\\[自建]课本1.dat”没有完整读出：它不是普通文件（是文件夹、管道或设备）。"
        "为了不丢失其中的内容，程序不会改写这个文件。");
    EXPECT_TRUE(std::filesystem::is_directory(fx.Path(kList)));
    EXPECT_EQ(fx.ReadDocument(kResults), DaysAndReviews(true));
}

}  // namespace course_edit_test
}  // namespace editing::testing
