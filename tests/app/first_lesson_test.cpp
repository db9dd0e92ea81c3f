// The first lesson of a start: the saved node, sentence and mode, the fall-back when the
// saved lesson cannot be opened, word fill-in cued unheard, the course's lesson count and
// the settings of the modes put back after the load.
#include <gtest/gtest.h>

#include "app/controls/book_count.h"
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "audio/face.h"
#include "content/download_ids.h"
#include "content/face.h"
#include "dictionary/face.h"
#include "menus/form2.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "reading/sentence_position_controls.h"
#include "reading/sentence_step_controls.h"
#include "support/recordings.h"

namespace app_test {
namespace first_lesson_test {

using testing_support::ProgramFixture;

// A course of the catalogue that has a download identifier, with two lessons of which only
// the first has a file.
constexpr std::string_view kMirroredCourse = "英语900句经典版";

void AddMirroredCourse(const ProgramFixture& fx) {
    fx.WriteDocument("\\SETTING\\BookList\\英语900句经典版.dat", "^第一课^第二课^");
    fx.WriteDocument("\\Book\\英语900句经典版\\1.dat", "*^Hi$hi$$$$$^#嗨#0.1#0.9#####*");
}

int NodeOf(app::MainForm& m, std::string_view course, int lesson) {
    const ui::TreeNode* node = m.course.TreeView1.Node(course);
    return node ? node->Index() + lesson : 0;
}

TEST(FirstLesson, EveryKindOfBadSavedNodeOpensTheFirstLessonWithItsOwnDownloadFolder) {
    // Node numbers of the fixture's tree: 1 the first course, 2 to 4 its lessons; the
    // mirrored course is added at the place the catalogue gives it.
    ProgramFixture probe;
    AddMirroredCourse(probe);
    probe.Form().Load();
    const int mirroredLesson2 = NodeOf(probe.Form(), kMirroredCourse, 2);
    ASSERT_GT(mirroredLesson2, 0);
    const struct {
        const char* what;
        std::string node;
        std::string sentence;
        int expectedSentence;
    } cases[] = {
        {"a course node (lesson 0)", "1", "2", 2},
        {"node 0", "0", "2", 2},
        {"beyond the last node", "100000", "1", 1},
        {"no number", "abc", "3", 3},
        {"empty", "", "1", 1},
        {"a lesson whose file is gone, of a mirrored course", std::to_string(mirroredLesson2), "3", 3},
        {"a lesson whose file is gone, past the fall-back's sentences", std::to_string(mirroredLesson2), "9", 1},
        {"an empty notebook", "12", "1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture fx;
        AddMirroredCourse(fx);
        testing_support::InstallRecording(fx, "\\Sound\\英语口语8000句\\1.mp3");  // start-up opens it
        fx.WriteSettings({{0, c.node}, {1, c.sentence}});
        app::MainForm& m = fx.Form();
        m.Load();
        EXPECT_EQ(m.NodeIndex, 2);
        EXPECT_EQ(m.CurrentBook, "英语口语8000句");
        EXPECT_EQ(m.LessonIndex, 1);
        EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(2));
        EXPECT_EQ(m.CurrentSentence, c.expectedSentence);
        EXPECT_EQ(m.content.DownLoadIndex, content::DownloadIdFor("英语口语8000句"))
            << "the fall-back course's own folder on the mirrors, never the saved course's";
        EXPECT_TRUE(fx.env.services.boxes.empty());
    }
}

// The saved sentence is kept when the lesson has it and becomes 1 before the load when it
// has not, so the sentence shown and the buttons agree.
TEST(FirstLesson, ASavedSentenceOutsideTheLessonOpensItsFirstSentence) {
    const struct {
        const char* saved;
        int shown;
    } cases[] = {{"3", 3}, {"1", 1}, {"4", 1}, {"0", 1}, {"-2", 1}, {"abc", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        ProgramFixture fx;
        fx.WriteSettings({{0, "2"}, {1, c.saved}, {2, "2"}});  // lesson 1 of 3 sentences, sentence study
        app::MainForm& m = fx.Form();
        m.Load();
        EXPECT_EQ(m.CurrentSentence, c.shown);
        EXPECT_EQ(m.CurrentSentence, c.shown);
        EXPECT_EQ(m.sentenceSteps.SenBackCommand.Enabled(), c.shown > 1);
        EXPECT_EQ(m.sentenceSteps.SenNextCommand.Enabled(), c.shown < 3);
        EXPECT_EQ(m.sentencePosition.SenPosLabel.Caption(), std::to_string(c.shown) + " / 3");
    }
}

// Word fill-in starts with the recording at the sentence's start, paused, and pauses it
// once more a second later. ("提示读音" is off: a reading of the practice word would be
// followed by the sentence.)
TEST(FirstLesson, WordFillInIsCuedAtTheSentenceAndNeverHeard) {
    ProgramFixture fx;
    fx.WriteBytes("\\Sound\\英语口语8000句\\1.mp3", "fake");
    fx.platform.handles.media->SetLength(fx.Path("\\Sound\\英语口语8000句\\1.mp3").string(), 10);
    fx.WriteSettings({{0, "2"}, {1, "2"}, {2, "9"}, {31, "False"}});
    app::MainForm& m = fx.Form();
    m.Load();
    platform::MediaPlayer* player = m.audio.LessonMediaPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->GetPlayState(), platform::PlayState::Playing);
    EXPECT_DOUBLE_EQ(player->CurrentPosition(), 2.1) << "sentence 2 starts at 2.1 s";
    EXPECT_TRUE(m.loaderTimers.Timer11.Enabled());
    fx.env.Advance(1500);
    EXPECT_FALSE(m.loaderTimers.Timer11.Enabled());
    EXPECT_NE(player->GetPlayState(), platform::PlayState::Playing);
    EXPECT_DOUBLE_EQ(player->CurrentPosition(), 2.1);
}

// The lesson loads before the saved filter and scroll position are put back: the load
// sees the whole lesson, and its reset of the rows gives way to the saved place, kept
// within the page (three rows fit their view: its top, the thumb at the top of its track).
// The saved filter then loads the lesson once more with its key sentence alone, which
// puts the rows back to their top.
TEST(FirstLesson, TheFilterAndTheScrollPlaceAreRestoredAfterTheLoad) {
    for (const bool filter : {false, true}) {
        SCOPED_TRACE(filter);
        ProgramFixture fx;
        fx.WriteSettings({{0, "2"}, {40, filter ? "1" : "0"}, {3, "-600"}, {4, "900"}});
        app::MainForm& m = fx.Form();
        std::optional<int> keySenOnlyAtLoad;
        m.OnStartUpStep = [&](int step) {
            if (step == 28) keySenOnlyAtLoad = m.content.KeySenOnly;
        };
        m.Load();
        EXPECT_EQ(keySenOnlyAtLoad, 0);
        EXPECT_EQ(m.content.KeySenOnly, filter ? 1 : 0);
        EXPECT_EQ(m.AllSenCount, filter ? 1 : 3);
        EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Top(), 0);
        EXPECT_DOUBLE_EQ(m.translationPage.MoveImage.Top(), 255);
    }
}

// Word dictation on a sentence without a blank has no current word.
TEST(FirstLesson, WordDictationWithoutABlankHasNoCurrentWord) {
    ProgramFixture fx;
    fx.WriteSettings({{0, "2"}, {2, "4"}, {32, "2"}});
    fx.WriteDocument("\\Book\\英语口语8000句\\1.dat", "*^123^.^#一二三。#0.5#1.8#####*");
    app::MainForm& m = fx.Form();
    m.dictionary.CurrentWord = "before";
    m.Load();
    ASSERT_EQ(m.ModeIndex, 4);
    EXPECT_EQ(m.presenter.WriteWordIndex, 0);
    EXPECT_EQ(m.dictionary.CurrentWord, "");
}

// The lesson count of the course comes from its results file at start-up, and again with
// a lesson of another course.
TEST(FirstLesson, TheCourseLessonCountFollowsTheCourseOfTheLessonLoaded) {
    ProgramFixture fx;
    fx.WriteDocument("\\SETTING\\Results\\英语900句.dat", "^☆第一课^★第二课^☆第三课^☆第四课^");
    fx.WriteSettings({{0, "2"}});
    app::MainForm& m = fx.Form();
    m.Load();
    EXPECT_EQ(m.bookCount.BookLessonCountLabel.Caption(), "2") << "^★问候^☆点餐^";
    fx.OpenNode(6);  // 英语900句 lesson 1
    EXPECT_EQ(m.bookCount.BookLessonCountLabel.Caption(), "4");
    fx.OpenNode(9);  // a course without a results file
    EXPECT_EQ(m.bookCount.BookLessonCountLabel.Caption(), "0");
}

}  // namespace first_lesson_test
}  // namespace app_test
