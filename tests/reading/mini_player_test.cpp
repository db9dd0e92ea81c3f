// The mini player's menu commands and its advance across sentences and lessons.
#include <gtest/gtest.h>

#include "app/controls/audio_timers.h"
#include "app/controls/book_count.h"
#include "content/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "reading/full_text_menu.h"
#include "reading/mini_player_menu.h"
#include "reading/reading.h"
#include "support/study_window.h"

namespace reading {
namespace mini_player_test {

using testing_support::StudyWindow;

class MiniAdvance : public testing::Test {
protected:
    MiniAdvance() {
        // The course must claim more lessons than the open one, or there would be no next lesson
        // to go on to.
        m.bookCount.BookLessonCountLabel.SetCaption("3");
        m.modes.MiniReadCount = 2;
    }
    // The advance after the sentence's last reading.
    void ReadOut() {
        // Equal to MiniReadCount, so MiniNextSen takes the sentence as finished; with 1 of 2
        // readings done it stays where it is.
        m.CurrentReadCount = 2;
        m.reading.MiniNextSen();
    }
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_F(MiniAdvance, TheNextSentenceOnlyOnceTheReadingsAreDone) {
    m.CurrentReadCount = 1;
    m.reading.MiniNextSen();
    EXPECT_EQ(m.CurrentSentence, 1);
    ReadOut();
    EXPECT_EQ(m.CurrentSentence, 2);
}

TEST_F(MiniAdvance, AtTheLessonEndTheLessonLoopsOrTheCourseGoesOn) {
    struct Case {
        double nextLesson;
        bool secondLessonThere;
        int lesson;
    } cases[] = {{0, true, 1}, {1, true, 2}, {1, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nextLesson << " " << c.secondLessonThere);
        if (c.secondLessonThere) w.OpenLessonText(testing_support::LessonText(2), 2);
        else w.fx.Remove("\\Book\\英语口语8000句\\2.dat");
        // Opens lesson 1 again, since the row before or the line above may have left lesson 2
        // open.
        w.OpenLesson(3);
        m.MiniNextLesson = c.nextLesson;
        m.CurrentSentence = 3;
        ReadOut();
        EXPECT_EQ(m.LessonIndex, c.lesson);
        EXPECT_EQ(m.CurrentSentence, 1);
    }
}

TEST_F(MiniAdvance, ALessonChangeSwitchesTheKeySentenceFilterOff) {
    w.OpenLessonText("*" + testing_support::SentenceRecord(1) + "@#*" + testing_support::SentenceRecord(2) + "*");
    w.OpenLessonText(testing_support::LessonText(2), 2);
    w.OpenLesson(3);
    // Lesson 1 must be the open one, with its key sentence, when the filter is clicked; lesson 2
    // was opened before it just to have its file there.
    w.OpenLessonText("*" + testing_support::SentenceRecord(1) + "@#*" + testing_support::SentenceRecord(2) + "*");
    m.form2.fullText.PointSen.Click();
    ASSERT_EQ(m.content.KeySenOnly, 1);
    m.MiniNextLesson = 1;
    m.CurrentSentence = 1;  // the filtered lesson's one sentence is its last
    ReadOut();
    EXPECT_EQ(m.LessonIndex, 2);
    EXPECT_EQ(m.content.KeySenOnly, 0);
    EXPECT_EQ(m.form2.fullText.PointSen.Caption(), "只显示重点句");
    // Both sentences of lesson 2 are loaded, though neither is a key sentence.
    EXPECT_EQ(m.AllSenCount, 2);
}

TEST(MiniMenu, PauseAndGoOnByTheCaption) {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    m.reading.SenPlayCommand_Click();
    // The caption is the item's state: it decides whether a click pauses or goes on, and the click
    // then swaps it.
    m.form2.miniPlayer.MiniPause.SetCaption("暂停");
    m.form2.miniPlayer.MiniPause.Click();
    EXPECT_EQ(m.form2.miniPlayer.MiniPause.Caption(), "继续");
    EXPECT_FALSE(w.Playing());
    // The timer has to stop with the sound and start with it again, or the readings would run on
    // during the pause.
    EXPECT_FALSE(m.audioTimers.ReadTimer.Enabled());
    m.form2.miniPlayer.MiniPause.Click();
    EXPECT_EQ(m.form2.miniPlayer.MiniPause.Caption(), "暂停");
    EXPECT_TRUE(w.Playing());
    EXPECT_TRUE(m.audioTimers.ReadTimer.Enabled());
}

// One menu item serves three commands and picks by its caption: next sentence, first sentence or
// next lesson.
TEST(MiniMenu, TheNextItemActsByItsCaption) {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    struct Case {
        const char* caption;
        int from, to;
    } cases[] = {{"下一句", 1, 2}, {"首句", 3, 1}, {"下一课", 3, 1}};
    for (const Case& c : cases) {
        // Set anew for each row, so no row depends on where the one before ended. The last row
        // checks the sentence number alone, not the lesson.
        m.CurrentSentence = c.from;
        m.form2.miniPlayer.MiniNext.SetCaption(c.caption);
        m.form2.miniPlayer.MiniNext.Click();
        EXPECT_EQ(m.CurrentSentence, c.to) << c.caption;
    }
}

}  // namespace mini_player_test
}  // namespace reading
