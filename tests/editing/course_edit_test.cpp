// The course edit dialog: one lesson's title in both lists and the tree, the book's new name.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "content/notebook_controls.h"
#include "app/settings_slots.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "editing/course_edit_form.h"
#include "editing/editing.h"
#include "editing/menu_entries.h"
#include "editing_fixture.h"
#include "menus/form2.h"
#include "support/disk_faults.h"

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
    fx.WriteDocument(noteBook(3), content::JoinRecords({filed("[自建]课本1~2"), filed("英语口语8000句~1"), filed("[自建]课本12~2")}));
    fx.WriteDocument(noteBook(7), content::JoinRecords({filed("[自建]课本1~5")}));
    m.content.CurrentNoteIndex_Click(2);
    Open(2);
    Ok("Day 2", "English");
    const std::vector<std::string> renamed = {filed("[自建]English~2"), filed("英语口语8000句~1"), filed("[自建]课本12~2")};
    EXPECT_EQ(Records(noteBook(3)), renamed);
    EXPECT_EQ(Records(noteBook(7)), std::vector<std::string>{filed("[自建]English~5")});
    // The next filing appends to the notebook as it now stands.
    EXPECT_EQ(m.notebook.RichTextBox1.Text(), content::JoinRecords(renamed));
    ASSERT_TRUE(m.content.LoadNoteNode());
    fx.OpenNode(m.content.NoteNode + 3);
    ASSERT_EQ(m.CurrentBook, "我的笔记本");
    EXPECT_EQ(m.GetCurrentPath, fx.Path("\\Sound\\[自建]English\\2.mp3").string());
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
    const std::string node = m.course.TreeView1.NodeAt(m.NodeIndex).Text(), page = m.course.AllLessonTitleLabel.Caption();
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

TEST_F(CourseEdit, AListUnreadableAtOpeningIsNeverWritten) {
    Open(2);
    std::filesystem::remove(fx.Path(kList));
    std::filesystem::create_directories(fx.Path(kList));  // there, but no file to read
    dialog.Unload();
    m.form2.editing.ytg[10].RaiseClick();
    Ok("Changed");
    EXPECT_EQ(LastBox(), "课本的课程列表无法读取，未做任何修改。");
    EXPECT_TRUE(std::filesystem::is_directory(fx.Path(kList)));
    EXPECT_EQ(fx.ReadDocument(kResults), DaysAndReviews(true));
}

}  // namespace course_edit_test
}  // namespace editing::testing
