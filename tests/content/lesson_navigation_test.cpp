// Next and previous lesson inside a course, and the captions of the automatic lesson change.
#include <gtest/gtest.h>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/loader_timers.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/spelling_row_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/word_study_button_controls.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "practice/ordering_row_controls.h"
#include "practice/recall_start_controls.h"
#include "reading/lesson_step_controls.h"
#include "reading/sentence_start_controls.h"
#include "support/program_fixture.h"
#include "video/menu_entries.h"
#include "video/video_bar_controls.h"

namespace content {
namespace lesson_navigation_test {

using testing_support::ProgramFixture;

// Checks stepping between lessons by running the real form on a fresh ProgramFixture for each
// test, so no state passes from one test to another. A lesson test opens a tree node, calls the
// next or back step directly or through its button, then compares the node, the lesson number or
// the loaded records with what the step should leave. Next wraps round inside a course, while back
// stops at lesson 1 with a message. The last test opens no lesson: it clicks one tick through two
// menus and reads the captions and tip positions that depend on it.
TEST(LessonNavigation, NextLessonWrapsToLessonOneOfTheSameCourse) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(2);
    // In this course the node is the lesson number plus one. Starting from node 2, the rows run in
    // order, each from where the last one ended: lessons 2 and 3, the wrap to lesson 1, then
    // lesson 2 again to show that stepping goes on after the wrap.
    const struct { int node, lesson; } steps[] = {{3, 2}, {4, 3}, {2, 1}, {3, 2}};
    for (const auto& s : steps) {
        // Moved off sentence 1 before each step, so that finding 1 afterwards proves the step
        // reset it.
        m.CurrentSentence = 2;
        m.content.IntoNextLesson();
        EXPECT_EQ(m.NodeIndex, s.node);
        EXPECT_EQ(m.LessonIndex, s.lesson);
        EXPECT_EQ(m.CurrentBook, "英语口语8000句");
        EXPECT_EQ(m.CurrentSentence, 1);
        EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(s.node));
        EXPECT_TRUE(m.loaderTimers.SetFocusTimer.Enabled());
    }
}

TEST(LessonNavigation, NotebooksAndCustomBooksWrapToo) {
    ProgramFixture fx;
    fx.WriteDocument("\\Book\\我的笔记本\\10.dat", "*^Hi$hi$$$$$^#嗨#0#0#####英语900句~1#*");
    fx.WriteDocument("\\Book\\[自建]课本2\\100.dat", "*^A$a$$$$$^#甲#0#0#######*");
    // The two lessons hold different records, so the caption checked at the end tells which file
    // was loaded.
    fx.WriteDocument("\\Book\\[自建]课本2\\1.dat", "*^B$b$$$$$^#乙#0#0#######*");
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(20);  // notebook 10
    m.content.IntoNextLesson();
    EXPECT_EQ(m.NodeIndex, 11);
    EXPECT_EQ(m.LessonIndex, 1);
    EXPECT_EQ(m.CurrentBook, "我的笔记本");

    // Lesson n of this book stands at node 122 + n: 222 is lesson 100, and the wrap must land on
    // 123, lesson 1.
    fx.OpenNode(122 + 100);
    ASSERT_EQ(m.LessonIndex, 100);
    m.content.IntoNextLesson();
    EXPECT_EQ(m.NodeIndex, 123);
    EXPECT_EQ(m.CurrentBook, "[自建]课本2");
    EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), "^B$b$$$$$^#乙#0#0#######");
}

TEST(LessonNavigation, NextIntoAMissingLessonComesBack) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(6);  // 英语900句 lesson 1; lesson 2 has no file
    m.content.IntoNextLesson();
    EXPECT_EQ(m.NodeIndex, 6);
    EXPECT_EQ(m.LessonIndex, 1);
    // The indices alone would not show which text is on the form; the first record does.
    EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), "^Thank$thank$$$$$^ ^you$you$$$$$^.^#谢谢你。#0.3#1.1#####");
}

TEST(LessonNavigation, PreviousLessonStopsAtLessonOne) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(3);
    m.content.IntoBackLesson();
    EXPECT_EQ(m.NodeIndex, 2);
    EXPECT_EQ(m.LessonIndex, 1);
    EXPECT_EQ(m.AllSenCount, 3);
    EXPECT_TRUE(fx.env.services.boxes.empty());

    // Kept before the refused step, to show that the refusal leaves the loaded text alone.
    const std::string record = m.lessonRecords.BasicLabel[1].Caption();
    m.content.IntoBackLesson();
    // An ASSERT, because boxes[0] is read next and must exist.
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_EQ(fx.env.services.boxes[0].prompt, "当前已经是第1课");
    EXPECT_EQ(fx.env.services.boxes[0].title, "提示");
    EXPECT_EQ(m.NodeIndex, 2);
    EXPECT_EQ(m.LessonIndex, 1);
    EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), record);
}

TEST(LessonNavigation, TheLessonButtonsOfTheFullTextPanel) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(2);
    m.lessonSteps.NextLessonCommand.RaiseClick();
    EXPECT_EQ(m.LessonIndex, 2);
    m.lessonSteps.BackLessonCommand.RaiseClick();
    EXPECT_EQ(m.LessonIndex, 1);
}

TEST(LessonNavigation, TheWaitCoverIsHiddenAgainInWordFillIn) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(2);
    // Set after the lesson is open, so both lesson changes below run in this mode.
    m.ModeIndex = modes::ModeCurrentWord;
    m.content.IntoNextLesson();
    EXPECT_FALSE(m.fillInElements.CurrentWordWaitPicture().Visible());
    m.content.IntoBackLesson();
    EXPECT_FALSE(m.fillInElements.CurrentWordWaitPicture().Visible());
}

TEST(CommandCaption, FollowsTheAutomaticLessonChangeTickInBothMenus) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    ASSERT_TRUE(m.form2.content.AutoNextLesson.Checked());
    // Ticked by hand so that both menus agree before the first click, which must then clear both.
    m.form2.video.htm[1].SetChecked(true);

    // Reads the captions anew at each call. The expected vectors below have a fixed length of 6,
    // so a button added here changes both of them.
    auto firstButtons = [&m] {
        return std::vector<std::string>{
            m.spellingRow.WriteModeCommand[3].Caption(), m.reverseRow.BackModeCommand[0].Caption(),
            m.orderingRow.OrderModeCommand[0].Caption(), m.recallStart.WordBegainCommand.Caption(),
            m.sentenceStart.SenBegainCommand.Caption(),  m.wordDictationButtons.WriteCommand[0].Caption()};
    };
    m.form2.video.htm.Click(1);  // untick in the video menu
    EXPECT_FALSE(m.form2.content.AutoNextLesson.Checked());
    EXPECT_FALSE(m.form2.video.htm[1].Checked());
    EXPECT_EQ(firstButtons(), std::vector<std::string>(6, "首句"));
    // Checked apart from the six because its unticked caption names the first word, not the first
    // sentence.
    EXPECT_EQ(m.wordStudyButtons.VoiceModeCommand[0].Caption(), "首词");
    EXPECT_EQ(m.content.SenEndAction, "返回首句");
    EXPECT_EQ(m.content.WordEndAction, "返回首词");
    EXPECT_DOUBLE_EQ(m.contentElements.NextLessonTip().Left(), -4160 * m.DpiRatio);
    EXPECT_DOUBLE_EQ(m.contentElements.BackToFirstTip().Top(), -3085 * m.DpiRatio);

    m.form2.video.htm.Click(0);  // a separator line does nothing
    // The tick is already off here, so a separator that toggled it would turn it on and fail.
    EXPECT_FALSE(m.form2.content.AutoNextLesson.Checked());

    m.form2.content.AutoNextLesson.RaiseClick();  // tick again in the sentence menu
    EXPECT_TRUE(m.form2.video.htm[1].Checked());
    EXPECT_EQ(firstButtons(), std::vector<std::string>(6, "下一课"));
    EXPECT_EQ(m.wordStudyButtons.VoiceModeCommand[0].Caption(), "下一课");
    EXPECT_EQ(m.content.SenEndAction, "进入下一课");
    EXPECT_EQ(m.contentElements.NextLessonTipLabel().Caption(), "继续点击将进入下一课，点击“■”返回首句");
    EXPECT_DOUBLE_EQ(m.contentElements.BackToFirstTip().Top(), 2085 * m.DpiRatio);
    // Summed from the controls' current positions, so the expected value follows a change of
    // layout, unlike the fixed offsets above.
    EXPECT_DOUBLE_EQ(
        m.contentElements.NextLessonTip().Left(),
        m.videoBar.VideoBegainCommand.Left() + m.videoBar.Picture4.Left() + m.videoBar.VideoModePicture.Left());
}

}  // namespace lesson_navigation_test
}  // namespace content
