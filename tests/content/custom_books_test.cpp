// The custom-book lesson opened after a sentence was added, and the timing save.
#include <gtest/gtest.h>

#include "app/controls/course.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "editing/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "reading/full_text_menu.h"
#include "support/program_fixture.h"

namespace content {
namespace custom_books_test {

using testing_support::ProgramFixture;

constexpr const char* kPickLesson = "\\Book\\[自建]课本2\\4.dat";

TEST(OpenPick, OpensTheLessonOfTheBookNamedAtItsLastSentence) {
    ProgramFixture fx;
    fx.WriteDocument(kPickLesson, "*^A$a$$$$$^#甲#0#0#######*^B$b$$$$$^#乙#0#0#######*");
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(2);
    m.course.TreeView1.NodeAt(1).SetExpanded(true);
    // The filter, the mode and the expanded branch start out different from what is expected
    // below, so those checks pass only if OpenPick changes them.
    m.form2.fullText.PointSen.SetCaption("显示全文");
    m.ModeIndex = modes::ModeSen;
    m.PickBook = "[自建]课本2";
    m.content.PickIndex = 4;
    m.content.OpenPick();
    EXPECT_EQ(m.CurrentBook, "[自建]课本2");
    EXPECT_EQ(m.LessonIndex, 4);
    // Lesson n sits n nodes after its course node: with the second book at node 122, lesson 4 is
    // node 126.
    EXPECT_EQ(m.NodeIndex, m.content.PickNode2 + 4);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_EQ(m.ModeIndex, modes::ModeAll);
    EXPECT_EQ(m.form2.fullText.PointSen.Caption(), "只显示重点句");
    EXPECT_FALSE(m.course.TreeView1.NodeAt(1).Expanded());
    EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(m.NodeIndex));
}

TEST(OpenPick, ABookNotInTheTreeOpensNothing) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(3);
    for (const char* book : {"[自建]不存在", ""}) {
        m.PickBook = book;
        m.content.PickIndex = 1;
        m.content.OpenPick();
        EXPECT_EQ(m.NodeIndex, 3) << book;
        EXPECT_EQ(m.LessonIndex, 2) << book;
    }
    // Lesson 101 of the first book would be node 21 + 101 = 122, the course node of the second
    // book, so the limit has to be the book's own 100 lessons and not the size of the tree.
    m.PickBook = "[自建]课本1";
    m.content.PickIndex = 101;  // beyond the book's lessons
    m.content.OpenPick();
    EXPECT_EQ(m.NodeIndex, 3);
}

TEST(SavePickSound, StoresTheTimesByPositionAndKeepsEverythingElse) {
    ProgramFixture fx;
    fx.WriteDocument(kPickLesson, "*^A$a$$$$$^#甲#0#1#n#1#@#*^B$b$$$$$^#乙#0#0#######*");
    app::MainForm& m = fx.FormWithTree();
    ASSERT_TRUE(m.content.LoadPickNode());
    fx.OpenNode(m.content.PickNode2 + 4);
    const struct {
        int f;
        const char* start;
        const char* end;
        const char* record;
    } cases[] = {
        {1, "0", "1.5", "^A$a$$$$$^#甲#0.01#1.5#n#1#@#"},
        {1, "0.0", "1", "^A$a$$$$$^#甲#0.0#1#n#1#@#"},
        {2, "0", "2", "^B$b$$$$$^#乙#0#2#######"},
        {2, "1#2", "3", "^B$b$$$$$^#乙#1＃2#3#######"},
    };
    // A start of exactly "0" becomes 0.01 in sentence 1, while "0.0" there and "0" in sentence 2
    // are stored as typed. A typed "#" becomes the full-width ＃, since "#" separates the fields
    // and would shift those after it. The rows share one file, so each later row starts from what
    // the row before it saved.
    for (const auto& c : cases) {
        m.CurrentSentence = c.f;
        m.editing.Form9Text3 = c.start;
        m.editing.Form9Text4 = c.end;
        m.content.SavePickSound();
        const auto text = fx.ReadDocument(kPickLesson);
        ASSERT_TRUE(text);
        EXPECT_EQ(std::string(SplitRecords(*text).at(static_cast<size_t>(c.f - 1))), c.record) << c.start;
        EXPECT_EQ(CountSentences(*text), 2);
    }
}

}  // namespace custom_books_test
}  // namespace content
