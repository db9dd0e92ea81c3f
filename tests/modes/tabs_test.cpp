// The tab click and focus routing: each tab enters its mode with its panel and its input
// box focused, stops what the old mode was playing or waiting for, and runs the entry steps.
#include <gtest/gtest.h>

#include "app/controls/audio_timers.h"
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/controls/tabs.h"
#include "audio/face.h"
#include "content/face.h"
#include "content/note_popup_controls.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictionary/face.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "layout/face.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "modes/modes_elements.h"
#include "modes/tab_strip.h"
#include "practice/translation_key_sink_controls.h"
#include "presenter/face.h"
#include "reading/full_text_key_sink_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "support/study_window.h"
#include "video/video_bar_controls.h"
#include "video/video_timer_controls.h"

namespace modes {
namespace tabs_test {

using testing_support::StudyWindow;

// The tests drive the window through w.d, whose Click and Advance stand for the learner's mouse
// and the passing of time, and also call the program's handlers directly through m. Each test gets
// a new window.
class Tabs : public ::testing::Test {
protected:
    // Gives the mode whose panel is shown, 0 when none is and -1 when more than one is. Once shown
    // is -1 it counts as true and stays -1, so a third visible panel cannot turn the result back
    // into a mode. The mini mode's panel is left out of the count.
    int ShownPanel() const {
        int shown = 0;
        for (const ModeRow& row : Rows())
            if (row.mode != ModeMini && row.panel(m)->Visible()) shown = shown ? -1 : row.mode;
        return shown;
    }

    StudyWindow w{5};
    // Refers to the form inside w, so it has to stay declared after w.
    app::MainForm& m = w.m;
};

TEST_F(Tabs, EachTabShowsItsPanelAndFocusesItsInputBox) {
    m.CurrentBook = "走遍美国";  // a video course: the video tab is there
    m.modes.ModeSelect();
    // Each case clicks tab with WriteMode set to writeMode and expects to land in mode. The two
    // differ only for the dictation tab, where WriteMode 1 leads to ModeWrite and 5 to ModeBack.
    const struct {
        int tab, writeMode, mode;
        ui::Control* focus;  // nullptr: the focus stays where it was
        bool noteReadSen;
    } cases[] = {
        {ModeAll, 2, ModeAll, &m.fullTextKeySink.Combo2, true},
        {ModeText, 2, ModeText, &m.translationKeySink.Combo1, true},
        {ModeSen, 2, ModeSen, nullptr, true},
        {ModeOrder, 2, ModeOrder, nullptr, true},
        {ModeClick, 2, ModeClick, nullptr, true},
        {ModeVoice, 2, ModeVoice, &m.fillInElements.RecordCopyText(), true},
        {ModeCurrentWord, 2, ModeCurrentWord, &m.fillInEntry.CurrentWordWriteText, false},
        {ModeWriteWord, 2, ModeWriteWord, &m.wordDictation.WriteWordText, true},
        {ModeWriteWord, 1, ModeWrite, &m.spelling.WriteText, true},
        {ModeWriteWord, 5, ModeBack, &m.resultsAndReverseInput.BackText, true},
        {ModeVideo, 2, ModeVideo, nullptr, true},
    };
    // The cases run one after another on the same window, so each tab is entered from the mode
    // that the case before it left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tab " << c.tab << " WriteMode " << c.writeMode);
        m.dictation.WriteMode = c.writeMode;
        // The focus is parked on the tree before the click. A mode with an input box must then
        // take it away, and a mode without one must leave it there; focus left over from the
        // previous case could pass for either.
        m.course.TreeView1.SetFocus();
        // The dictation tab's click is taken by whichever of its areas is shown.
        int area = c.tab;
        // Among the clicked tabs only ModeWriteWord has a row with a write mode other than 0, so
        // for the rest area stays the tab itself.
        if (Row(c.tab).dictation.writeMode)
            for (int a : {ModeWriteWord, ModeWrite, ModeBack})
                if (m.tabs.TabImage[a].Visible()) area = a;
        w.d.Click(m.tabs.TabImage[area]);
        EXPECT_EQ(m.ModeIndex, c.mode);
        EXPECT_EQ(ShownPanel(), c.mode);
        EXPECT_EQ(m.ActiveControl(), c.focus ? c.focus : &m.course.TreeView1);
        EXPECT_EQ(m.NoteReadSen, c.noteReadSen);
        // The mark is measured against the tab of the mode that was entered, not the area that was
        // clicked, as the two can differ for dictation.
        EXPECT_EQ(m.tabs.ModeShape[modes::ModesElements::kOuterTabMark].Left(), Row(c.mode).tab(m)->Left() - 30);
    }
}

// The handler is called directly because a real click could reach only an area that is visible.
// From the second pass on the window is already in ModeBack, so entering the same mode again must
// give the same result.
TEST_F(Tabs, TheDictationTabEntersTheModeOfWriteModeWhicheverAreaIsClicked) {
    m.dictation.WriteMode = 5;
    for (int area : {ModeWriteWord, ModeWrite, ModeBack}) {
        SCOPED_TRACE(area);
        m.modes.TabImage_Click(area);
        EXPECT_EQ(m.ModeIndex, ModeBack);
        // The position is written as a number, 8040, and not read from the row, so a tab that
        // moved together with its mark would still show up here.
        EXPECT_EQ(m.tabs.ModeShape[modes::ModesElements::kOuterTabMark].Left(), 8070 - 30);
        EXPECT_EQ(m.ActiveControl(), &m.resultsAndReverseInput.BackText);
    }
}

// The caption is a label lying where the click area is, so a hit test at its middle must find the
// TabImage and not the label; otherwise clicks on the words would miss the tab.
TEST_F(Tabs, APointOnATabsCaptionHitsTheClickAreaOfItsMode) {
    for (const TabPlace& place : TabPlaces()) {
        if (place.place == kVideoPlace) continue;  // shown for video courses only
        SCOPED_TRACE(place.caption);
        const ui::Label& caption = m.tabs.TabCaptionLabel[place.place];
        const ui::Point at = caption.FormPosition();
        // The caption's position is first taken in form coordinates, which ControlAt is given, and
        // half its size is added to reach the middle.
        const ui::Control* hit = m.ControlAt(at.X + caption.Width() / 2, at.Y + caption.Height() / 2);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Name(), "TabImage");
        // Several modes can share a place, as the three dictation modes do, so the row wanted is
        // the one whose tab is visible at the moment.
        const ModeRow* row = nullptr;
        for (const ModeRow& r : Rows())
            if (r.tabPlace == place.place && r.tab(m)->Visible()) row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(hit->Index(), row->mode);
    }
}

// Clicking the tab of the mode already entered must do the full stop as well, so the click may not
// return early because the mode is unchanged.
TEST_F(Tabs, AClickOnTheCurrentTabStopsPlaybackAndEveryPendingRepeat) {
    m.modes.TabImage_Click(ModeSen);
    m.presenter.ShowCurrentSen();
    m.audio.SenPlaySound();
    w.d.Advance(100);
    // If nothing were playing here, the later check for silence would pass without proving
    // anything.
    ASSERT_TRUE(w.Playing());
    // Any count other than 0 would do; it makes the reset by the click visible.
    m.CurrentReadCount = 2;
    // The timers are switched on by hand, those of other modes included, because the click has to
    // stop them whatever mode started them.
    for (ui::Timer* t : {&m.audioTimers.Timer3, &m.audioTimers.Timer4, &m.audioTimers.Timer5, &m.audioTimers.Timer6,
                         &m.audioTimers.Timer7, &m.audioTimers.Timer9, &m.audioTimers.Timer10, &m.audioTimers.Timer12,
                         &m.loaderTimers.RecordSenTimer(), &m.loaderTimers.RecordWordTimer(), &m.videoTimer.VideoTimer})
        t->SetEnabled(true);
    m.videoBar.VideoReadCommand.SetVisible(false);
    m.videoBar.VideoPauseCommand.SetVisible(true);
    w.d.Click(m.tabs.TabImage[ModeSen]);
    EXPECT_FALSE(w.Playing());
    EXPECT_EQ(m.CurrentReadCount, 0);
    // The same timers as above and ReadTimer, which the test does not switch on itself.
    for (ui::Timer* t : {&m.audioTimers.Timer3, &m.audioTimers.Timer4, &m.audioTimers.Timer5, &m.audioTimers.Timer6,
                         &m.audioTimers.Timer7, &m.audioTimers.Timer9, &m.audioTimers.Timer10, &m.audioTimers.Timer12,
                         &m.loaderTimers.RecordSenTimer(), &m.loaderTimers.RecordWordTimer(), &m.videoTimer.VideoTimer,
                         &m.audioTimers.ReadTimer})
        EXPECT_FALSE(t->Enabled()) << t->Path();
    EXPECT_TRUE(m.videoBar.VideoReadCommand.Visible());
    EXPECT_FALSE(m.videoBar.VideoPauseCommand.Visible());
    // Looking only at the moment after the click would miss a repeat that starts later, so three
    // more seconds are run.
    w.d.Advance(3000);
    EXPECT_FALSE(w.Playing()) << "a repeat of the old mode played after the switch";
}

// The note is held by a different text box in each of the two modes, and the switch itself must
// copy it. The test goes through both directions, so that a copy made only one way would leave the
// old "a note" in place of "changed".
TEST_F(Tabs, FullTextAndSentenceStudyCarryTheNoteAcross) {
    m.modes.TabImage_Click(ModeSen);
    m.sentenceNote.SenNoteText.SetText("a note");
    m.modes.TabImage_Click(ModeAll);
    EXPECT_EQ(m.notePopup.AllNoteText.Text(), "a note");
    m.notePopup.AllNoteText.SetText("changed");
    m.modes.TabImage_Click(ModeSen);
    EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), "changed");
    EXPECT_FALSE(m.sentenceNoteRow.NoneNotePicture.Visible());
    m.notePopup.AllNoteText.SetText("");
    // An empty note has to be carried over too; were it skipped, "changed" would still stand in
    // sentence study and the picture would stay hidden.
    m.modes.TabImage_Click(ModeSen);
    EXPECT_TRUE(m.sentenceNoteRow.NoneNotePicture.Visible());  // the Chinese shows, the note is empty
    // The note is still empty, so the picture now depends on SenChineseCheck alone: it shows only
    // while the Chinese is shown and the note is empty. The second click on the same tab must work
    // this out again.
    m.presenter.SenChineseCheck = 0;
    m.modes.TabImage_Click(ModeSen);
    EXPECT_FALSE(m.sentenceNoteRow.NoneNotePicture.Visible());
}

// The index is copied to CueWordIndex in every case, even for 99, but CurrentWord changes only
// when the index points at a word. The value "kept" is set again before each click so that any
// overwriting shows.
TEST_F(Tabs, WordDictationTakesTheHeadwordOfItsBlankOnlyWhenItIsAWord) {
    m.dictation.WriteMode = 2;
    m.presenter.WriteWordIndex = 3;  // "word"
    m.modes.TabImage_Click(ModeWriteWord);
    EXPECT_EQ(m.fillin.CueWordIndex, 3);
    EXPECT_EQ(m.dictionary.CurrentWord, "word");
    for (int notAWord : {0, 2, 99}) {  // no blank, a blank space, past the sentence
        SCOPED_TRACE(notAWord);
        m.dictionary.CurrentWord = "kept";
        m.presenter.WriteWordIndex = notAWord;
        m.modes.TabImage_Click(ModeWriteWord);
        EXPECT_EQ(m.fillin.CueWordIndex, notAWord);
        EXPECT_EQ(m.dictionary.CurrentWord, "kept");
    }
}

TEST_F(Tabs, LeavingVideoModeLaysAMaximisedWindowOutOnceMore) {
    m.CurrentBook = "走遍美国";
    m.modes.TabImage_Click(ModeVideo);
    // Set by hand to the state of a window laid out for video. Clicking the video tab again must
    // leave it alone, and only the move to another mode may reset it to 0.
    m.layout.MaxModeIndex = ModeVideo;
    m.WindowsMode = "1";
    m.modes.TabImage_Click(ModeVideo);
    EXPECT_EQ(m.layout.MaxModeIndex, ModeVideo) << "still in video mode";
    m.modes.TabImage_Click(ModeSen);
    EXPECT_EQ(m.layout.MaxModeIndex, 0);
}

// Both ways to the focus are tried while minimised, the direct call and the timer, since either
// could pull it away from the tree.
TEST_F(Tabs, NoFocusMovesWhileTheWindowIsMinimisedOrTheBoxCannotTakeIt) {
    m.modes.TabImage_Click(ModeAll);
    m.course.TreeView1.SetFocus();
    m.SetWindowState(ui::WindowState::Minimized);
    m.modes.SetModeFocus();
    EXPECT_EQ(m.ActiveControl(), &m.course.TreeView1);
    m.loaderTimers.SetFocusTimer.Restart();
    // Runs past the timer's 500 ms, so its tick has come and gone before the focus is checked.
    w.d.Advance(600);
    EXPECT_EQ(m.ActiveControl(), &m.course.TreeView1);
    // The window is restored so that in the second half the hidden box is the only reason left for
    // the focus to stay.
    m.SetWindowState(ui::WindowState::Normal);

    // Word dictation while the whole-word box shows: its typing box is hidden.
    m.dictation.WriteMode = 2;
    m.modes.TabImage_Click(ModeWriteWord);
    // Entering the mode puts the focus in the typing box, so it is moved to the tree before that
    // box is hidden.
    m.course.TreeView1.SetFocus();
    m.wordDictation.WriteWordText.SetVisible(false);
    m.modes.SetModeFocus();
    EXPECT_EQ(m.ActiveControl(), &m.course.TreeView1);
}

TEST_F(Tabs, TheFocusTimerGivesOneTickHoweverOftenItIsArmed) {
    int ticks = 0;
    // A copy of the handler is needed, as the member is replaced next. The new handler counts and
    // then calls the copy, so the focus still moves as in the program.
    auto tick = m.loaderTimers.SetFocusTimer.Tick;
    m.loaderTimers.SetFocusTimer.Tick = [&] {
        ++ticks;
        tick();
    };
    m.modes.TabImage_Click(ModeAll);
    // With the focus away from the input box, the tick has real work to do and the last focus
    // check cannot pass by itself.
    m.course.TreeView1.SetFocus();
    m.content.IntoNextLesson();  // two lesson loads within 500 ms
    // Only 200 ms pass, so the first arming has not yet fired when the second load arms the timer
    // again.
    w.d.Advance(200);
    m.content.IntoNextLesson();
    // Leaves room for several periods of 500 ms, so a timer that kept running after its first tick
    // would raise the count above 1.
    w.d.Advance(2000);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(m.ActiveControl(), &m.fullTextKeySink.Combo2);
    EXPECT_FALSE(m.loaderTimers.SetFocusTimer.Enabled());
}

}  // namespace tabs_test
}  // namespace modes
