// The in-memory lesson's edge cases and the refresh after loading.
#include <gtest/gtest.h>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_word_controls.h"
#include "support/program_fixture.h"

namespace content {
namespace panel_refresh_test {

using testing_support::ProgramFixture;

// A record whose English field has `tokens` tokens (words and blanks in turn).
std::string Record(int tokens, std::string_view rest) {
    // A record opens with "^" and every token closes with one, so neighbours share a mark. Even
    // steps add a word and odd ones a blank: 3 tokens give word, blank, word. The caller's rest
    // has to begin with the "#" that ends the English field.
    std::string english = "^";
    for (int i = 0; i < tokens; ++i) english += i % 2 ? " ^" : "w$w$$$$$^";
    return english + std::string(rest);
}

TEST(InMemoryLesson, WordLabelsAndCounters) {
    ProgramFixture fx;
    // A sentence takes one label per token and one more for its end: 3 + 1, 5 + 1 and 4 + 1 make
    // 15, with the ends at 4, 10 and 15. The second note is three blanks and the third is "x",
    // which the note images below tell apart.
    std::string text = "*" + Record(3, "#甲#0#0#####*") + Record(5, "#乙#0#0#   ##*") + Record(4, "#丙#0#0#x##*");
    fx.WriteDocument("\\Book\\英语900句\\1.dat", text);
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(6);
    EXPECT_EQ(m.AllWordCount, 15);
    int endLabels = 0;
    for (int n = 1; n <= m.AllWordCount; ++n) {
        if (m.fullTextWords.AllWordTextLabel[n].Caption().starts_with("#")) {
            ++endLabels;
            EXPECT_TRUE(n == 4 || n == 10 || n == 15) << n;
        }
    }
    EXPECT_EQ(endLabels, 3);
    EXPECT_FALSE(m.lessonTexts.NoteImage[2].Visible());  // a note of blanks only
    EXPECT_TRUE(m.lessonTexts.NoteImage[3].Visible());

    text = "*";
    // The first seven records hold "1" in their sixth field and the last five a blank. The count
    // must be 7 of 12, so a field that is merely not empty does not count as done.
    for (int i = 1; i <= 12; ++i) text += Record(1, i <= 7 ? "#中#0#0##1#*" : "#中#0#0## #*");
    fx.WriteDocument("\\Book\\英语900句\\1.dat", text);
    fx.OpenNode(6);
    EXPECT_EQ(m.course.WriteCountLabel.Caption(), "7");
    EXPECT_EQ(m.dictationElements.WriteProgressLabel().Caption(), "7 / 12");
}

TEST(InMemoryLesson, AnEmptyLessonLoadsWithNothingInUse) {
    ProgramFixture fx;
    fx.WriteDocument("\\Book\\英语900句\\1.dat", "*");
    app::MainForm& m = fx.FormWithTree();
    // A lesson with sentences goes first, so that labels are in use when the empty one loads.
    // Otherwise label 1 could be hidden only because nothing had shown it yet.
    fx.OpenNode(2);
    fx.OpenNode(6);
    EXPECT_EQ(m.NodeIndex, 6);
    EXPECT_EQ(m.course.SenCountLabel.Caption(), "0");
    EXPECT_EQ(m.AllSenCount, 0);
    EXPECT_EQ(m.AllWordCount, 0);
    EXPECT_FALSE(m.lessonRecords.BasicLabel[1].Visible());
    EXPECT_FALSE(m.lessonTexts.EnglishTextLabel[1].Visible());
}

TEST(PanelRefresh, EndOfContinuousPlaybackInThePlayersUnit) {
    ProgramFixture fx;
    fx.WriteDocument("\\Book\\英语900句\\1.dat", "*^a$a$$$$$^#甲#10.5#20#####*^b$b$$$$$^#乙#20#95.5#####*");
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(6);
    // Whatever StretchStart holds, the test "position - start > span" holds past 95.5 s.
    EXPECT_DOUBLE_EQ(m.LessonPlayStart.value + m.LessonPlaySpan.value, 95.5);

    m.engine.Option3.SetValue(true);  // the backup engine counts milliseconds
    ASSERT_TRUE(m.audio.BackupEngine());
    // The lesson is loaded again after the switch, so that start and span are worked out in the
    // new engine's unit: the last sentence's end, 95.5 s, becomes 95500.
    m.content.LoadData();
    EXPECT_DOUBLE_EQ(m.LessonPlayStart.value + m.LessonPlaySpan.value, 95500);
}

TEST(PanelRefresh, SentenceNumbersReplaceTheSpeakers) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    // The caption doubles as the setting: it names what the next choice would do, so "hide" means
    // that the numbers are showing now. It is set before the load, which reads it.
    m.form2.fullText.ShowIndex.SetCaption("隐藏句子序号");
    fx.OpenNode(2);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(m.lessonTexts.SenNumLabel[i].Visible()) << i;
        EXPECT_FALSE(m.lessonTexts.AllVoiceImage[i].Visible()) << i;
    }
    m.form2.fullText.ShowIndex.SetCaption("显示句子序号");
    m.content.LoadData();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(m.lessonTexts.SenNumLabel[i].Visible()) << i;
        EXPECT_TRUE(m.lessonTexts.AllVoiceImage[i].Visible()) << i;
    }
}

TEST(PanelRefresh, VideoSizeInTheMaximisedWindow) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    m.WindowsMode = "1";
    m.content.CurrentVideoSize = 3;
    m.content.VideoSizeIndex = 3;
    // Both size fields held 3 before this load, so the 1 below can only come from the load itself.
    fx.OpenNode(2);
    EXPECT_EQ(m.content.VideoSizeIndex, 1);  // not a video course
}

TEST(PanelRefresh, TimersStartedAfterLoading) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    m.ModeIndex = modes::ModeWriteWord;
    fx.OpenNode(2);
    EXPECT_TRUE(m.loaderTimers.VideoPlaceTimer().Enabled());
    EXPECT_TRUE(m.loaderTimers.FullScreenTimer().Enabled());
    EXPECT_TRUE(m.loaderTimers.Timer18.Enabled());
    fx.env.Advance(2100);
    EXPECT_FALSE(m.loaderTimers.VideoPlaceTimer().Enabled());  // one-shot
    EXPECT_FALSE(m.loaderTimers.FullScreenTimer().Enabled());
    EXPECT_FALSE(m.loaderTimers.Timer18.Enabled());
}

TEST(CourseFolders, ACustomBookTitleCannotLeaveTheBookFolder) {
    ProgramFixture fx;
    fx.WriteDocument("\\SETTING\\BookList\\x.dat", "^第1课^");
    app::MainForm& m = fx.Form();
    // Past its prefix the title climbs two folders and comes down again on the x.dat just written.
    // A list does stand there, so the missing node is not for want of a file.
    m.content.NewBook1 = "[自建]..\\..\\SETTING\\BookList\\x";
    m.content.FillCourseTree();
    EXPECT_EQ(m.course.TreeView1.Node(m.content.NewBook1), nullptr);  // its list is never read

    fx.OpenNode(2);
    // The title has no node to click, so the book and lesson are set by hand. The load then
    // returns to the book of node 2, while PickBook keeps the title that was asked for.
    m.CurrentBook = m.content.NewBook1;
    m.LessonIndex = 1;
    m.content.LoadData();  // treated as a lesson without a file
    EXPECT_EQ(m.CurrentBook, "英语口语8000句");
    EXPECT_EQ(m.PickBook, "[自建]..\\..\\SETTING\\BookList\\x");
    EXPECT_EQ(*fx.ReadDocument("\\SETTING\\BookList\\x.dat"), "^第1课^");
}

}  // namespace panel_refresh_test
}  // namespace content
