// The delay timers: the one table of 26 elements, each one-shot acting once per start,
// hold-to-repeat tick by tick, the clocks, and the steps of the patterns.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/controls/loader_timers.h"
#include "app/controls/word_rows.h"
#include "audio/face.h"
#include "audio/voice_windows.h"
#include "content/content_elements.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictionary/face.h"
#include "dictionary/word_list_speaker_controls.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/first_word_notice_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "modes/delay_timers.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "modes/modes_elements.h"
#include "practice/face.h"
#include "practice/recall_row_controls.h"
#include "presenter/face.h"
#include "support/program_fixture.h"
#include "support/study_window.h"

namespace modes {
namespace delay_timers_test {

using M = app::MainControls;
using testing_support::StudyWindow;

// Counts the steps of every element as the array's one handler runs them.
class StepCounter {
public:
    // Takes over the handler that all elements of the Timer25 array share: the old one is copied
    // into the lambda, which counts the index first and then runs the real step, so behaviour
    // stays the same. The lambda keeps `this` and nothing puts the old handler back, so the
    // counter has to stay alive as long as time is advanced. Create it before the first Advance
    // whose ticks should count.
    explicit StepCounter(app::MainForm& m) {
        auto step = m.loaderTimers.Timer25.Tick;
        m.loaderTimers.Timer25.Tick = [this, step](int i) {
            ++steps[i];
            step(i);
        };
    }
    // Keyed by element index. Reading an index that never ticked creates it with 0, which is what
    // lets the tests compare such an element directly with 0.
    std::map<int, int> steps;
};

// Checks the table against the controls in two parts: 23 elements with a named accessor and the
// three without one (19, 24 and 25), together the 26 rows. A new or moved element needs its row
// here as well as in the table.
TEST(DelayTimerTable, HoldsTheTwentySixElementsWithTheirIntervalsAndKinds) {
    testing_support::ProgramFixture fx{""};
    app::MainForm& m = fx.Form();
    const struct {
        int index;
        // A pointer to the accessor itself, so that one loop can call all the accessors and prove
        // that each returns the element of the index beside it.
        ui::Timer& (app::LoaderTimerControls::*element)() const;
        int interval;
        DelayKind kind;
    } named[] = {
        {0, &app::LoaderTimerControls::WriteCueTimer, 300, DelayKind::OneShot},
        {1, &app::LoaderTimerControls::ClickRestTimer, 200, DelayKind::OneShot},
        {2, &app::LoaderTimerControls::BackResetTimer, 100, DelayKind::OneShot},
        {3, &app::LoaderTimerControls::BackShowTimer, 300, DelayKind::OneShot},
        {4, &app::LoaderTimerControls::FirstNoticeTimer, 1000, DelayKind::OneShot},
        {5, &app::LoaderTimerControls::VideoPlaceTimer, 2000, DelayKind::OneShot},
        {6, &app::LoaderTimerControls::WordSoundTimer, 10, DelayKind::OneShot},
        {7, &app::LoaderTimerControls::TipHideTimer, 1500, DelayKind::OneShot},
        {8, &app::LoaderTimerControls::WriteNextSenTimer, 150, DelayKind::OneShot},
        {9, &app::LoaderTimerControls::WriteWordResetTimer, 300, DelayKind::OneShot},
        {10, &app::LoaderTimerControls::ReadWordTimer, 250, DelayKind::OneShot},
        {11, &app::LoaderTimerControls::RecordWordTimer, 2000, DelayKind::OneShot},
        {12, &app::LoaderTimerControls::RecordSenTimer, 2000, DelayKind::OneShot},
        {13, &app::LoaderTimerControls::WordReadIconTimer, 150, DelayKind::OneShot},
        {14, &app::LoaderTimerControls::WordHoverReadTimer, 250, DelayKind::OneShot},
        {15, &app::LoaderTimerControls::PenNextRepeatTimer, 30, DelayKind::Repeating},
        {16, &app::LoaderTimerControls::PenBackRepeatTimer, 30, DelayKind::Repeating},
        {17, &app::LoaderTimerControls::PenNextHoldTimer, 300, DelayKind::OneShot},
        {18, &app::LoaderTimerControls::PenBackHoldTimer, 300, DelayKind::OneShot},
        {20, &app::LoaderTimerControls::StudyClockTimer, 1000, DelayKind::Repeating},
        {21, &app::LoaderTimerControls::SpokenClockTimer, 1000, DelayKind::Repeating},
        {22, &app::LoaderTimerControls::VideoSetupTimer, 300, DelayKind::OneShot},
        {23, &app::LoaderTimerControls::FullScreenTimer, 850, DelayKind::OneShot},
    };
    // Fatal on purpose: the loops below dereference what DelayTimer returns, so they should not
    // run on a table of another size.
    ASSERT_EQ(DelayTimerRows().size(), 26u);
    for (const auto& e : named) {
        SCOPED_TRACE(e.index);
        const ui::Timer& t = (m.loaderTimers.*e.element)();
        // An accessor tied to the wrong element is caught here even when both elements share an
        // interval, as 17 and 18 do with 300 ms.
        EXPECT_EQ(t.Index(), e.index);
        EXPECT_EQ(t.Interval(), e.interval);
        EXPECT_EQ(DelayTimer(e.index)->kind, e.kind);
        // The reading clock waits for the first play of a recording.
        EXPECT_EQ(t.Enabled(), e.index == 20) << "only the study clock runs at load";
    }
    // The indexes left out of the list above. They exist and have an interval, but their kind says
    // that nothing starts them, so they must also be disabled after loading.
    for (const auto& [index, interval] : {std::pair{19, 50}, {24, 500}, {25, 1000}}) {
        EXPECT_EQ(m.loaderTimers.Timer25[index].Interval(), interval);
        EXPECT_EQ(DelayTimer(index)->kind, DelayKind::NeverStarted);
        EXPECT_FALSE(m.loaderTimers.Timer25[index].Enabled());
    }
    // One past the last row and one before the first: the lookup answers null outside 0 to 25, so
    // a caller with an unchecked index has to test the result.
    EXPECT_EQ(DelayTimer(26), nullptr);
    EXPECT_EQ(DelayTimer(-1), nullptr);
}

// Lets the clocks run from loading, with no mode entered and nothing played, so that only what the
// program starts by itself can tick.
TEST(DelayTimerTable, TheStudyClockTicksEverySecondAndTheReadingClockAndTheSpareElementsNever) {
    testing_support::ProgramFixture fx{""};
    app::MainForm& m = fx.Form();
    StepCounter count(m);
    // Three and a half periods of the 1000 ms clock give ticks at 1000, 2000 and 3000. The extra
    // half second keeps the end of the wait away from a tick's own moment.
    fx.env.Advance(3500);
    EXPECT_EQ(count.steps[modes::kStudyClockTimer], 3);
    EXPECT_EQ(count.steps[modes::kSpokenClockTimer], 0);
    EXPECT_TRUE(m.loaderTimers.StudyClockTimer().Enabled());
    for (int spare : {19, 24, 25}) {
        EXPECT_EQ(count.steps[spare], 0);
        // Goes through the counter's wrapper into the real handler, which must accept an index
        // without a step. The count was compared just before, because this call raises it to 1.
        m.loaderTimers.Timer25.Tick(spare);  // even a tick of its own does nothing and leaves it as it is
        EXPECT_FALSE(m.loaderTimers.Timer25[spare].Enabled());
    }
}

// Base for the tests that need an open lesson. They drive time by hand through w.d.Advance, so
// every delay below is exact and no real waiting takes place.
class DelayTimers : public ::testing::Test {
protected:
    // Selects a mode as a click on its tab does. A mode whose row names a write mode gets it set
    // before the click, so that it is in force while the tab is being entered; a row with 0 leaves
    // the present write mode alone.
    void Enter(int mode) {
        if (const int writeMode = Row(mode).dictation.writeMode) m.dictation.WriteMode = writeMode;
        m.modes.TabImage_Click(mode);
    }
    // Declared before `m`, which is a reference into it: members are built in the order of
    // declaration.
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

// Runs the same two checks on each one-shot row of the table, so a row added later is covered
// without a change here.
TEST_F(DelayTimers, EachOneShotActsOncePerStart) {
    Enter(ModeSen);
    StepCounter count(m);
    for (const DelayTimerRow& row : DelayTimerRows()) {
        if (row.kind != DelayKind::OneShot) continue;
        SCOPED_TRACE(row.name);
        // A step may start other elements, and their ticks are counted too. Clearing the map gives
        // each row a count of its own.
        count.steps.clear();
        ui::Timer& t = m.loaderTimers.Timer25[row.index];
        t.SetEnabled(true);
        // Four intervals are long enough for a repeating element to tick four times, so a count of
        // 1 together with the disabled state shows that the element stopped itself.
        w.d.Advance(row.intervalMs * 4);
        EXPECT_EQ(count.steps[row.index], 1);
        EXPECT_FALSE(t.Enabled());
        // The second start has to wait a full interval again. For a 300 ms row nothing may happen
        // in the first 299 ms, and the last one brings the count from 1 to 2.
        t.Restart();
        w.d.Advance(row.intervalMs - 1);
        EXPECT_EQ(count.steps[row.index], 1) << "early";
        w.d.Advance(1);
        EXPECT_EQ(count.steps[row.index], 2);
        // Ends any playback the step may have begun, so that the next row starts in silence.
        m.audio.VoicePause();
    }
}

// Two elements work together here: the one-shot waits 300 ms, then switches the 30 ms repeater on
// and is itself off. Only the repeater's ticks are counted as repeats.
TEST_F(DelayTimers, AHeldFillButtonRepeatsEveryThirtyMillisecondsAfterItsHoldDelay) {
    StepCounter count(m);
    m.loaderTimers.PenNextHoldTimer().SetEnabled(true);  // mouse-down on "填写"
    w.d.Advance(299);
    EXPECT_EQ(count.steps[modes::kPenNextRepeatTimer], 0);
    w.d.Advance(1);
    EXPECT_TRUE(m.loaderTimers.PenNextRepeatTimer().Enabled());
    EXPECT_FALSE(m.loaderTimers.PenNextHoldTimer().Enabled());
    // The repeater starts at 300 ms, so its ticks fall at 330, 360, 390, 420 and 450 ms. Each
    // round looks 1 ms before the tick and again on it, which catches a repeat that comes early as
    // well as one that comes late.
    for (int tick = 1; tick <= 5; ++tick) {
        w.d.Advance(29);
        EXPECT_EQ(count.steps[modes::kPenNextRepeatTimer], tick - 1);
        w.d.Advance(1);
        EXPECT_EQ(count.steps[modes::kPenNextRepeatTimer], tick) << "at " << 300 + 30 * tick << " ms";
    }
    // The repeater does not end by itself; it has to be switched off. In the 300 ms that follow it
    // would otherwise add ten ticks.
    m.loaderTimers.PenNextRepeatTimer().SetEnabled(false);  // the release
    w.d.Advance(300);
    EXPECT_EQ(count.steps[modes::kPenNextRepeatTimer], 5);
    // "删除" the same way.
    m.loaderTimers.PenBackHoldTimer().SetEnabled(true);
    // The hold delay of 300 ms plus two periods of 30 ms, hence two repeats.
    w.d.Advance(360);
    EXPECT_EQ(count.steps[modes::kPenBackRepeatTimer], 2);
    m.loaderTimers.PenBackRepeatTimer().SetEnabled(false);
}

// A delay can run out after the user has gone to another mode, so these steps look at the current
// mode when they act. Each is first run in the wrong mode on planted values, then in its own.
TEST_F(DelayTimers, ModeStepsDoNothingInAnotherMode) {
    Enter(ModeSen);
    // Valid input for the step: were the mode not checked, word 3 would be looked up and "kept"
    // replaced.
    m.presenter.WriteWordIndex = 3;
    m.dictionary.CurrentWord = "kept";
    m.loaderTimers.WriteWordResetTimer().SetEnabled(true);
    w.d.Advance(300);
    EXPECT_EQ(m.dictionary.CurrentWord, "kept");
    m.recallRow.ClickWordLabel[1].SetBackColor(StudyWindow::kEnglishCover);
    m.loaderTimers.ClickRestTimer().SetEnabled(true);
    w.d.Advance(200);
    EXPECT_EQ(m.recallRow.ClickWordLabel[1].BackColor(), StudyWindow::kEnglishCover);

    // In their own mode: the blank's headword, and the whole sentence uncovered.
    Enter(ModeWriteWord);
    // Word numbers count the blanks between words too. In "Say word 1." number 1 is "Say", 2 the
    // blank and 3 "word", the headword expected below.
    m.presenter.WriteWordIndex = 3;
    m.loaderTimers.WriteWordResetTimer().SetEnabled(true);
    w.d.Advance(300);
    EXPECT_EQ(m.fillin.CueWordIndex, 3);
    EXPECT_EQ(m.dictionary.CurrentWord, "word");
    // Word number 0 stands for no blank at all, and the step must then leave the looked-up word
    // alone even in its own mode.
    m.presenter.WriteWordIndex = 0;  // a sentence without blanks
    m.dictionary.CurrentWord = "kept";
    m.loaderTimers.WriteWordResetTimer().SetEnabled(true);
    w.d.Advance(300);
    EXPECT_EQ(m.dictionary.CurrentWord, "kept");

    Enter(ModeClick);
    m.practice.ClickAllShown = false;
    m.loaderTimers.ClickRestTimer().SetEnabled(true);
    w.d.Advance(200);
    // Uncovered means three things for each label: page colour behind, black text and no line
    // under it.
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) {
        EXPECT_EQ(m.recallRow.ClickWordLabel[i].BackColor(), StudyWindow::kPage) << i;
        EXPECT_EQ(m.recallRow.ClickWordLabel[i].ForeColor(), ui::color::Black) << i;
        EXPECT_FALSE(m.recallRow.ClickWordLine[i].Visible()) << i;
    }
}

// The reset step must choose the words to cover by their text, and clear what the last attempt
// left behind: both tips, the typed text and its remembered copy.
TEST_F(DelayTimers, ReverseDictationMasksOnlyWordsThatBeginWithALetter) {
    Enter(ModeBack);
    // "Say word 1.": the digit and the blanks stay black on the page with the arrow.
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) {
        // Every label starts uncovered, so a cover found afterwards was put there by the step.
        m.reverseDictationRow.BackLabel[i].SetForeColor(ui::color::Black);
        m.reverseDictationRow.BackLabel[i].SetBackColor(StudyWindow::kPage);
    }
    m.dictationElements.BackSenDoneTip().SetVisible(true);
    m.dictationElements.BackWordRightTip().SetVisible(true);
    m.resultsAndReverseInput.BackText.SetText("word");
    m.presenter.LastBack = "word";
    m.loaderTimers.BackResetTimer().SetEnabled(true);
    w.d.Advance(100);
    // The table below has six entries, for "Say", blank, "word", blank, "1" and "."; with another
    // count the loop would compare the wrong labels.
    ASSERT_EQ(m.presenter.SenWordCount, 6);
    const bool masked[] = {true, false, true, false, false, false};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(m.wordRows.SenWordLabel[i].Caption());
        // A masked word has text and background in the same colour, which hides it; an unmasked
        // one keeps the black on page colour given above.
        const long expectBack = masked[i - 1] ? StudyWindow::kEnglishCover : StudyWindow::kPage;
        EXPECT_EQ(m.reverseDictationRow.BackLabel[i].BackColor(), expectBack);
        EXPECT_EQ(m.reverseDictationRow.BackLabel[i].ForeColor(),
                  masked[i - 1] ? StudyWindow::kEnglishCover : ui::color::Black);
        EXPECT_EQ(m.reverseDictationRow.BackLabel[i].MousePointer(), masked[i - 1] ? 99 : 0);
    }
    EXPECT_FALSE(m.dictationElements.BackSenDoneTip().Visible());
    EXPECT_FALSE(m.dictationElements.BackWordRightTip().Visible());
    EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "");
    EXPECT_EQ(m.presenter.LastBack, "");

    // Held on its hint button: the whole-sentence cost, the covered words readable.
    m.loaderTimers.BackShowTimer().SetEnabled(true);
    w.d.Advance(300);
    // The sentence has fewer than six blanks, so the whole-sentence hint costs 70 of the 100
    // points.
    EXPECT_EQ(m.sentenceScore.SenFractionLabel.Caption(), "30");
    EXPECT_EQ(m.reverseDictationRow.BackLabel[1].ForeColor(), ui::color::Black);
    EXPECT_EQ(m.reverseDictationRow.BackLabel[1].BackColor(), StudyWindow::kEnglishCover);
}

TEST_F(DelayTimers, TipsAndNoticesHideAndTheFinishedDictationGoesOn) {
    Enter(ModeWriteWord);
    for (ui::PictureBox* p :
         {&m.fillInElements.RecordFirstWordNotice(), &m.firstWordNotice.CurrentWordFirstNotice,
          &m.modesElements.FirstSenNotice(), &m.contentElements.BackToFirstTip(), &m.contentElements.NextLessonTip()})
        p->SetVisible(true);
    // Both elements start together and run out at 1000 and 1500 ms, so a single wait of 1500 ms
    // covers the notices of the one and the tips of the other.
    m.loaderTimers.FirstNoticeTimer().SetEnabled(true);
    m.loaderTimers.TipHideTimer().SetEnabled(true);
    w.d.Advance(1500);
    for (ui::PictureBox* p :
         {&m.fillInElements.RecordFirstWordNotice(), &m.firstWordNotice.CurrentWordFirstNotice,
          &m.modesElements.FirstSenNotice(), &m.contentElements.BackToFirstTip(), &m.contentElements.NextLessonTip()})
        EXPECT_FALSE(p->Visible()) << p->Path();
    // Shown beforehand so that hiding it is visible as the step's work; the same step then makes
    // sentence 2 current.
    m.wordDictationButtons.WriteCommand[4].SetVisible(true);
    m.loaderTimers.WriteNextSenTimer().SetEnabled(true);
    w.d.Advance(150);
    EXPECT_FALSE(m.wordDictationButtons.WriteCommand[4].Visible());
    EXPECT_EQ(m.CurrentSentence, 2);
}

// PlayStateNum counts the finished readings of the word. Below WordReadCount the step asks for
// another reading; on reaching it the count returns to 0 and the sentence may follow.
TEST_F(DelayTimers, TheWordOfWordInSentenceStudyIsReadItsCountThenTheSentenceFollows) {
    Enter(ModeVoice);
    m.audio.VoicePause();
    m.fillin.WordReadCount = 3;
    for (int reading = 1; reading <= 2; ++reading) {
        m.loaderTimers.RecordWordTimer().SetEnabled(true);  // the end of a reading of the word
        // The interval is asked of the element and not written as a number, so the wait fits
        // whatever is set on it at that moment.
        w.d.Advance(m.loaderTimers.RecordWordTimer().Interval());

        EXPECT_EQ(m.audio.PlayStateNum, reading);
        EXPECT_TRUE(m.loaderTimers.WordSoundTimer().Enabled()) << "read again";
        // The check above falls at the very moment the reading is requested, before its own delay
        // has passed. Switching it off keeps the word from being played during the next wait.
        m.loaderTimers.WordSoundTimer().SetEnabled(false);
    }
    EXPECT_FALSE(w.Playing());

    // The third reading ends now: 2 becomes 3, which equals WordReadCount. Everything the handover
    // should change is first set to the opposite, so that each expectation below depends on the
    // step.
    m.fillin.WordAutoMode = true;
    m.modes.RecordReadCount = 2;
    m.NoteReadSen = false;
    m.wordPanel.WordChineseTextLabel.SetCaption("词");
    m.wordStudyChinese.VoiceChineseTextLabel.SetVisible(false);
    m.fillInElements.RecordChineseCoverLabel().SetVisible(true);
    m.loaderTimers.RecordWordTimer().SetEnabled(true);
    w.d.Advance(m.loaderTimers.RecordWordTimer().Interval());
    EXPECT_EQ(m.audio.PlayStateNum, 0);
    EXPECT_TRUE(m.NoteReadSen);
    EXPECT_TRUE(m.PickReadSen);
    EXPECT_TRUE(w.Playing()) << "the sentence plays after the word";
    EXPECT_EQ(m.fillInElements.RecordWordChineseLabel().Caption(), "词");
    EXPECT_EQ(m.fillInElements.RecordWordChineseLabel().ForeColor(), ui::color::Black);
    EXPECT_TRUE(m.wordStudyChinese.VoiceChineseTextLabel.Visible());
    EXPECT_FALSE(m.fillInElements.RecordChineseCoverLabel().Visible());

    // With one reading the first step already goes on; with "不朗读" and no automatic mode nothing follows.
    m.audio.VoicePause();
    // With a count of 1 the first end of a reading already completes the word, so PlayStateNum is
    // back at 0 with no second reading requested.
    m.fillin.WordReadCount = 1;
    m.fillin.WordAutoMode = false;
    m.modes.RecordReadCount = 0;
    m.loaderTimers.RecordWordTimer().SetEnabled(true);
    w.d.Advance(m.loaderTimers.RecordWordTimer().Interval());
    EXPECT_EQ(m.audio.PlayStateNum, 0);
    EXPECT_FALSE(w.Playing());
}

TEST_F(DelayTimers, TheSentenceOfWordInSentenceStudyHandsOverToTheChineseVoiceUnlessItIsOff) {
    Enter(ModeVoice);
    m.modes.RecordReadCount = 0;
    m.audio.TM14 = "";  // no setting yet: only "0" switches it off
    m.loaderTimers.RecordSenTimer().SetEnabled(true);
    w.d.Advance(m.loaderTimers.RecordSenTimer().Interval());
    // The loaded Form16 is the sign that the Chinese voice was handed the turn.
    EXPECT_TRUE(m.audio.Form16.IsLoaded());
    EXPECT_FALSE(m.loaderTimers.RecordSenTimer().Enabled());
}

TEST_F(DelayTimers, HoverReadingShowsTheSpeakerReadingForAMoment) {
    // The speaker picture of row 2 has to exist in the control array before the step can change
    // it; WordListRow then tells the step which row is meant.
    m.wordListSpeakers.WordReadImage.Load(2);
    m.practice.WordListRow = 2;
    m.loaderTimers.WordHoverReadTimer().SetEnabled(true);
    w.d.Advance(250);
    // Two delays follow one another: at 250 ms the picture changes and the icon's 150 ms delay
    // starts, and at 400 ms the resting picture returns.
    EXPECT_EQ(std::filesystem::path(m.wordListSpeakers.WordReadImage[2].Picture()).filename(), "Read_1.gif");
    EXPECT_TRUE(m.loaderTimers.WordReadIconTimer().Enabled());
    EXPECT_TRUE(m.loaderTimers.WordSoundTimer().Enabled()) << "the word is read";
    w.d.Advance(150);
    EXPECT_EQ(std::filesystem::path(m.wordListSpeakers.WordReadImage[2].Picture()).filename(), "Read_0.gif");
}

}  // namespace delay_timers_test
}  // namespace modes
