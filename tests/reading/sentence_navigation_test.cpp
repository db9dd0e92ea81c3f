// Sentence navigation: the steps and their clamps, the two groups of sentence buttons in
// step, the lesson-end action, the replay and sentence study's automatic advance.
#include <gtest/gtest.h>

#include <string>

#include "app/controls/audio_timers.h"
#include "app/controls/course.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/spoken_text.h"
#include "audio/face.h"
#include "content/menu_entries.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/reading.h"
#include "reading/sentence_row_controls.h"
#include "reading/sentence_start_controls.h"
#include "reading/sentence_step_controls.h"
#include "reading/sentence_study_menu.h"
#include "support/study_window.h"

namespace reading {
namespace sentence_navigation_test {

using testing_support::StudyWindow;

// What a step leaves on screen: the first two tell whether a group is enabled, the last two
// whether a single button is visible.
struct Buttons {
    bool previous, next, lessonEnd, previousTwin;
};

Buttons ButtonsOf(const app::MainForm& m) {
    // Each group changes as one: report it only when all four agree.
    auto all = [](const std::array<ui::Button*, 4>& group) {
        // The first button speaks for its group. A button that differs is reported by its path,
        // and the test goes on with the first one's state.
        const bool first = group[0]->Enabled();
        for (ui::Button* b : group) EXPECT_EQ(b->Enabled(), first) << b->Path() << " out of step";
        return first;
    };
    return {all(PreviousSentenceButtons(m)), all(NextSentenceButtons(m)), m.sentenceStart.SenBegainCommand.Visible(),
            m.sentenceRow.Command2.Visible()};
}

class Navigation : public ::testing::Test {
protected:
    void SetUp() override {
        // ModeSelect acts on ModeIndex, so the index has to be set first.
        m.ModeIndex = modes::ModeSen;
        m.modes.ModeSelect();
        m.modes.SenReadCount = 1;
        // Unchecked, the lesson-end action stays in the lesson; tests that want the next lesson
        // check it themselves.
        m.form2.content.AutoNextLesson.SetChecked(false);
    }
    // Sentence `f` shown as a step to it would leave it.
    void StandAt(int sentence) {
        m.CurrentSentence = sentence;
        // Changing the number alone leaves the text and buttons of the old sentence on screen;
        // this call brings them in line.
        m.presenter.ShowCurrentSen();
    }
    // The player at the start of the sentence shown and playing it.
    void ExpectPlaysFromItsStart() {
        EXPECT_TRUE(w.Playing());
        // Sentence s starts at s - 1 + 0.2 seconds, so sentence 3 starts at 2.2. The tight
        // tolerance holds as long as the clock has not been advanced since the step.
        EXPECT_NEAR(m.audio.LessonMediaPlayer()->CurrentPosition(), m.CurrentSentence - 1 + 0.2, 1e-9);
    }

    // Members are initialised in the order declared: m refers into w and r into m, so this order
    // must stay.
    StudyWindow w{5};
    app::MainForm& m = w.m;
    Reading& r = m.reading;
};

TEST_F(Navigation, StepsClampToTheLessonAndKeepTheButtonsInStep) {
    using Step = void (Reading::*)();
    // At either end a step keeps the sentence but still plays it from its start. The last sentence
    // also shows the lesson-end button, and the first swaps the back button for its twin.
    const struct {
        const char* what;
        int from;
        Step step;
        int to;
        Buttons buttons;
    } cases[] = {
        {"next from the middle", 2, &Reading::SenNextCommand_Click, 3, {true, true, false, false}},
        {"next to the last", 4, &Reading::SenNextCommand_Click, 5, {true, false, true, false}},
        {"next at the last", 5, &Reading::SenNextCommand_Click, 5, {true, false, true, false}},
        {"back to the first", 2, &Reading::SenBackCommand_Click, 1, {false, true, false, true}},
        {"back at the first", 1, &Reading::SenBackCommand_Click, 1, {false, true, false, true}},
        {"back from the last", 5, &Reading::SenBackCommand_Click, 4, {true, true, false, false}},
        {"first from the last", 5, &Reading::GoToFirstSentence, 1, {false, true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StandAt(c.from);
        // Silences the player, so that the check for playing proves that the step itself started
        // it.
        m.audio.VoicePause();
        (r.*c.step)();
        EXPECT_EQ(m.CurrentSentence, c.to);
        EXPECT_EQ(m.spokenText.SenEnglishTextLabel.Caption(), m.lessonTexts.EnglishTextLabel[c.to].Caption());
        const Buttons b = ButtonsOf(m);
        EXPECT_EQ(b.previous, c.buttons.previous);
        EXPECT_EQ(b.next, c.buttons.next);
        EXPECT_EQ(b.lessonEnd, c.buttons.lessonEnd);
        EXPECT_EQ(b.previousTwin, c.buttons.previousTwin);
        // The back button and its twin take turns: exactly one of them is visible.
        EXPECT_EQ(m.sentenceSteps.SenBackCommand.Visible(), !c.buttons.previousTwin);
        ExpectPlaysFromItsStart();
    }
}

// The single sentence is first and last at once, so both groups are disabled and the lesson-end
// button shows; either step just replays it.
TEST_F(Navigation, ALessonOfOneSentenceHasNoSentenceToGoTo) {
    w.OpenLesson(1);
    ASSERT_EQ(m.course.SenCountLabel.Caption(), "1");
    for (auto step : {&Reading::SenNextCommand_Click, &Reading::SenBackCommand_Click}) {
        m.audio.VoicePause();
        (r.*step)();
        EXPECT_EQ(m.CurrentSentence, 1);
        const Buttons b = ButtonsOf(m);
        EXPECT_FALSE(b.previous);
        EXPECT_FALSE(b.next);
        EXPECT_TRUE(b.lessonEnd);
        ExpectPlaysFromItsStart();
    }
}

TEST_F(Navigation, ACountThatIsNoNumberLeavesSentenceOne) {
    for (const std::string count : {"0", "", "x"}) {
        SCOPED_TRACE(count);
        StandAt(3);
        // The step reads the lesson's length from this caption, so zero, empty and non-numeric
        // text all have to be survived.
        m.course.SenCountLabel.SetCaption(count);
        r.SenNextCommand_Click();
        EXPECT_EQ(m.CurrentSentence, 1);  // the presenter puts it back
        // Put back before the next round, whose StandAt(3) needs a valid count.
        m.course.SenCountLabel.SetCaption("5");
    }
}

TEST_F(Navigation, TheLessonEndActionGoesBackToSentenceOneOrOnToTheNextLesson) {
    StandAt(5);
    r.SenBegainCommand_Click();
    EXPECT_EQ(m.LessonIndex, 1);
    EXPECT_EQ(m.CurrentSentence, 1);
    ExpectPlaysFromItsStart();

    // Prepares lesson 2 with two sentences, then returns to lesson 1 with five. In the other order
    // the test would already stand in lesson 2.
    w.OpenLesson(2, 2);
    w.OpenLesson(5, 1);
    m.form2.content.AutoNextLesson.SetChecked(true);
    StandAt(5);
    r.SenBegainCommand_Click();
    EXPECT_EQ(m.LessonIndex, 2);
    // The count of 2 shows that lesson 2's text was loaded, not just its number set.
    EXPECT_EQ(m.AllSenCount, 2);
    EXPECT_EQ(m.CurrentSentence, 1);
}

// The page closes when both hold: the mode is word dictation and a test is running. The other two
// rows each drop one condition, and the page stays open.
TEST_F(Navigation, AWordDictationTestClosesItsResultsPageFirst) {
    const struct {
        int mode, test;
        bool closed;
    } cases[] = {{modes::ModeWriteWord, 1, true}, {modes::ModeWriteWord, 0, false}, {modes::ModeSen, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " test " << c.test);
        // Sets the index without ModeSelect, because the lesson-end action looks at the number
        // alone here.
        m.ModeIndex = c.mode;
        m.WriteTestMode = c.test;
        m.resultsAndReverseInput.ResultsPicture.SetVisible(true);
        StandAt(5);
        r.SenBegainCommand_Click();
        EXPECT_EQ(m.resultsAndReverseInput.ResultsPicture.Visible(), !c.closed);
        EXPECT_EQ(m.CurrentSentence, 1);
    }
}

TEST_F(Navigation, FreeSpellingKeepsTheFocusInItsBoxAtSentenceOne) {
    m.dictation.WriteMode = 1;
    m.ModeIndex = modes::ModeWrite;
    m.modes.ModeSelect();
    // Moves the focus away first, so that the last check can't pass on focus left in the box by
    // the mode change.
    m.course.TreeView1.SetFocus();
    StandAt(3);
    r.GoToFirstSentence();
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(m.ActiveControl(), &m.spelling.WriteText);
}

// Sentence study playing on by itself: the plays of each sentence, counted as the player
// starts them, while the virtual clock runs for `ms`.
class AutomaticAdvance : public Navigation {
protected:
    // Samples the player once a millisecond and counts each change from silent to playing for the
    // sentence current at that moment. A play already running at the call counts as one.
    std::vector<int> PlaysBySentence(int ms) {
        // Indexed by sentence number, so slot 0 stays unused. The size is fixed at the start: a
        // run must not go on to a lesson with more sentences.
        std::vector<int> plays(m.AllSenCount + 1, 0);
        bool was = w.Playing();
        if (was) ++plays[m.CurrentSentence];
        for (int t = 0; t < ms; ++t) {
            w.d.Advance(1);
            const bool now = w.Playing();
            if (now && !was) ++plays[m.CurrentSentence];
            was = now;
        }
        return plays;
    }
    // Settings come before the sound: GoToFirstSentence begins the run, and the pause before it
    // makes that a fresh start. PlayMode 1 goes on by itself, 0 stays on the sentence.
    void Start(int readCount, int playMode) {
        m.modes.SenReadCount = readCount;
        r.PlayMode = playMode;
        m.audio.TM14 = "0";
        m.form2.sentenceStudy.SenReadTimeSet.Click(0);  // "无间隔"
        m.audio.VoicePause();
        r.GoToFirstSentence();
    }
};

TEST_F(AutomaticAdvance, EachSentenceIsPlayedByTheReadCountThenTheNextStarts) {
    Start(3, 1);
    // Sentence 1 lasts 0.8 s: three plays, then sentence 2 and the next.
    const std::vector<int> plays = PlaysBySentence(5000);
    EXPECT_EQ(plays[1], 3);
    EXPECT_EQ(plays[2], 3);
    // At 0.8 s a play, six plays without a gap take 4.8 s, so after 5 s the third sentence has
    // begun.
    EXPECT_GE(m.CurrentSentence, 3);
}

TEST_F(AutomaticAdvance, ManualModeStopsAfterTheLastRepeat) {
    Start(3, 0);
    const std::vector<int> plays = PlaysBySentence(5000);
    EXPECT_EQ(plays[1], 3);
    // The same three plays as in automatic mode, but with PlayMode 0 the sentence stays and the
    // player falls silent.
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_FALSE(w.Playing());
}

TEST_F(AutomaticAdvance, NoReadingMeansNoPlayAndNoAdvanceEvenAfterAReplay) {
    Start(0, 1);
    // With a read count of 0 even going to the first sentence starts no sound, so there is no end
    // of a play to advance from.
    EXPECT_EQ(PlaysBySentence(2000)[1], 0);
    r.SenPlayCommand_Click();  // one play is not a read count of 0
    // The replay was already running at the call and is counted as the one play; its end brings
    // neither a repeat nor sentence 2.
    EXPECT_EQ(PlaysBySentence(3000)[1], 1);
    EXPECT_EQ(m.CurrentSentence, 1);
}

TEST_F(AutomaticAdvance, AtTheLessonEndItGoesOnByTheLessonEndAction) {
    for (const bool nextLesson : {false, true}) {
        SCOPED_TRACE(nextLesson ? "automatic lesson change" : "same lesson");
        // Reopened in each round, since the round with the automatic change ends in lesson 2.
        w.OpenLesson(2, 2);
        w.OpenLesson(5, 1);
        m.form2.content.AutoNextLesson.SetChecked(nextLesson);
        Start(1, 1);
        // Start leaves the lesson at sentence 1, so the move to the last one has to follow it.
        // StandAt only shows the sentence; the next line plays it.
        StandAt(5);
        m.audio.SenPlaySound();
        // Run for its effect, the counts being ignored: 1.5 s covers the last sentence's one play
        // and the step after it.
        PlaysBySentence(1500);
        EXPECT_EQ(m.LessonIndex, nextLesson ? 2 : 1);
        EXPECT_EQ(m.CurrentSentence, 1);
    }
}

TEST_F(AutomaticAdvance, AReplayCancelsAPendingRepeatAndCountsAfresh) {
    m.modes.SenReadCount = 2;
    r.PlayMode = 0;
    // Unlike item 0, this one leaves a gap between plays, and a repeat can be pending in that gap.
    m.form2.sentenceStudy.SenReadTimeSet.Click(3);  // a pause before the repeat
    m.audio.VoicePause();
    r.GoToFirstSentence();
    PlaysBySentence(900);  // the first play has ended; its repeat waits
    // Makes sure that the repeat is really waiting; otherwise the replay would have nothing to
    // cancel.
    ASSERT_TRUE(m.audioTimers.Timer3.Enabled());
    r.SenPlayCommand_Click();
    EXPECT_FALSE(m.audioTimers.Timer3.Enabled());
    // The play before the replay no longer counts, so the full read count of 2 is due again.
    EXPECT_EQ(m.CurrentReadCount, 0);
    // Two plays in 8 s: the cancelled repeat does not come on top, and manual mode stays on
    // sentence 1.
    EXPECT_EQ(PlaysBySentence(8000)[1], 2);  // the replay, then one repeat
}

}  // namespace sentence_navigation_test
}  // namespace reading
