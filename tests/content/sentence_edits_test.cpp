// Merging neighbours and deleting sentences: the file after each edit, the sentence shown.
#include <gtest/gtest.h>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "content/content.h"
#include "content/lesson_record.h"
#include "content/menu_entries.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "reading/full_text_menu.h"
#include "support/program_fixture.h"

namespace content {
namespace sentence_edits_test {

using testing_support::ProgramFixture;

constexpr const char* kLesson = "\\Book\\英语900句\\1.dat";

// Five sentences, the second and fourth identical.
std::string Rec(const std::string& w, const std::string& rest) { return "^" + w + "$" + w + "$$$$$^.^#" + rest; }
// The records differ in their tails on purpose: A has a key mark, A and B have the done field set,
// C has a note without it, and E has neither. The twins B show whether an edit goes by position or
// by text.
const std::vector<std::string> kFive = {Rec("A", "甲#0#1#n1#1#@#"), Rec("B", "乙#1#2#n2#1#"), Rec("C", "丙#2#3#n3##"),
                                        Rec("B", "乙#1#2#n2#1#"), Rec("E", "戊#4#5###")};

struct EditFixture : ::testing::Test {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    void SetUp() override {
        // Written after the form exists but before node 6 is opened, so the lesson loads these
        // five sentences.
        fx.WriteDocument(kLesson, JoinRecords(kFive));
        fx.OpenNode(6);
    }
    std::vector<std::string> File() const { return fx.ReadRecords(kLesson); }
    std::string LastBox() const { return fx.env.services.boxes.empty() ? "" : fx.env.services.boxes.back().prompt; }
};

TEST_F(EditFixture, MergeWithTheNextKeepsTheOthersEvenWhenEqual) {
    m.CurrentSentence = 2;
    m.CurrentSentence = 2;
    m.form2.content.TwoSen.Click(1);
    // The merged record takes its start from B (1) and its end from C (3), joins the notes to
    // "n2n3" and drops B's done field. The second B, equal to the merged one, stays as it was.
    const std::vector<std::string> want = {kFive[0], "^B$B$$$$$^.^C$C$$$$$^.^#乙 丙#1#3#n2n3#####", kFive[3], kFive[4]};
    EXPECT_EQ(File(), want);
    EXPECT_EQ(m.AllSenCount, 4);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_EQ(LastBox(), "句子合并完成！");
}

TEST_F(EditFixture, MergeTheLastWithThePreviousShowsTheNewLast) {
    m.CurrentSentence = 5;
    m.CurrentSentence = 5;
    // Index 0 merges with the previous sentence, index 1 with the next. Sentence 5 no longer
    // exists afterwards, so the new last one, 4, is shown.
    InsideOf(m.content).TwoSen_Click(0);
    const std::vector<std::string> want = {kFive[0], kFive[1], kFive[2], "^B$B$$$$$^.^E$E$$$$$^.^#乙 戊#1#5#n2#####"};
    EXPECT_EQ(File(), want);
    EXPECT_EQ(m.CurrentSentence, 4);
    EXPECT_EQ(m.AllSenCount, 4);
}

TEST_F(EditFixture, EditsOfTheWholeLessonAreRefusedWhileFiltered) {
    // The caption alone stands for the filtered view here: the button offers the way back to the
    // full text. Both edits must refuse and leave the file untouched.
    m.form2.fullText.PointSen.SetCaption("显示全文");
    m.CurrentSentence = 2;
    InsideOf(m.content).NextSaveAdd();
    EXPECT_EQ(LastBox(), "请切换回“显示全文”模式再合并");
    m.content.SenDel();
    EXPECT_EQ(LastBox(), "请切换回“显示全文”模式再删除");
    EXPECT_EQ(File(), kFive);
}

TEST_F(EditFixture, DeletingShowsTheNextSentenceOrTheNewLast) {
    m.CurrentSentence = 2;
    m.content.SenDel();
    EXPECT_EQ(File(), (std::vector<std::string>{kFive[0], kFive[2], kFive[3], kFive[4]}));
    // The number stays 2, but it now means the former third sentence; the record labels have moved
    // up with the file.
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_EQ(m.lessonRecords.BasicLabel[2].Caption(), kFive[2]);
    EXPECT_EQ(LastBox(), "已将当前句从本课删除");

    // Four sentences are left, so this deletes the last one and the number has to fall to 3.
    // PickDel edits the file the same way but reports with its own text.
    m.CurrentSentence = 4;
    m.content.PickDel();
    EXPECT_EQ(File(), (std::vector<std::string>{kFive[0], kFive[2], kFive[3]}));
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_EQ(LastBox(), "已将当前句从自建课本中删除");
}

TEST_F(EditFixture, DeletingTheOnlySentenceRemovesTheFileAndOpensTheFirstCourse) {
    fx.WriteDocument(kLesson, JoinRecords({kFive[0]}));
    fx.OpenNode(6);
    // Set away from ModeAll so that the return to it below is visible.
    m.ModeIndex = modes::ModeSen;
    m.CurrentSentence = 1;
    m.content.SenDel();
    // The file is removed, not left behind without records.
    EXPECT_FALSE(fx.ReadDocument(kLesson));
    EXPECT_EQ(m.NodeIndex, 2);
    EXPECT_EQ(m.CurrentBook, "英语口语8000句");
    EXPECT_EQ(m.LessonIndex, 1);
    EXPECT_EQ(m.ModeIndex, modes::ModeAll);
    EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(2));
    EXPECT_EQ(LastBox(), "已将当前句从本课删除");
}

TEST(NoteBookMerge, KeepsTheEarlierSentencesSource) {
    ProgramFixture fx;
    fx.WriteDocument("\\Book\\我的笔记本\\1.dat",
                     "*^A$a$$$$$^#甲#0#1#######英语900句~2#*^B$b$$$$$^#乙#3#4#######出国实用英语会话~1#@#*");
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(11);
    m.CurrentSentence = 1;
    InsideOf(m.content).NextSaveAdd();
    // Start 0 comes from the first record and end 4 from the second. Source "英语900句~2" is the
    // first one's, and the second's key mark is lost. The first word list ends on a word instead
    // of a full stop, and a space stands between the two lists.
    EXPECT_EQ(fx.ReadDocument("\\Book\\我的笔记本\\1.dat"), "*^A$a$$$$$^ ^B$b$$$$$^#甲 乙#0#4#######英语900句~2#*");
}

}  // namespace sentence_edits_test
}  // namespace content
