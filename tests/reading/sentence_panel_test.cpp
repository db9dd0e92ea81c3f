// Sentence study's panel and menu: word clicks, the Chinese sentence and its note, the
// buttons and tips.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "content/content_elements.h"
#include "content/lesson_record.h"
#include "content/menu_entries.h"
#include "content/note_popup_controls.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/reading.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_check_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "reading/sentence_start_controls.h"
#include "reading/sentence_step_controls.h"
#include "reading/sentence_study_menu.h"
#include "support/study_window.h"

namespace reading {
namespace sentence_panel_test {

using testing_support::StudyWindow;

// Drives the sentence study mode of a complete main window through its controls' own events, then
// checks the controls, the shared state and the stored lesson. The fixture builds the window with
// three sentences and switches it to sentence mode, and googletest constructs it afresh for each
// test, so no state passes from one test to the next. The tests click, move or type on a control,
// and the handlers answer by changing shared fields such as CurrentSentence and SenChineseCheck.
// Where a test sets a field or a text directly, it often calls ShowCurrentSen so that the panel
// catches up before the checks.
class SentencePanel : public testing::Test {
protected:
    SentencePanel() {
        // ModeSelect takes no argument, so the mode must already stand in ModeIndex when it is
        // called.
        m.ModeIndex = modes::ModeSen;
        m.modes.ModeSelect();
    }
    StudyWindow w{3};
    // A reference into w, so w has to stay declared above it: members are initialised in the order
    // of their declaration.
    app::MainForm& m = w.m;
};

TEST_F(SentencePanel, AWordClickLooksTheWordUpAndAPunctuationClickDoesNothing) {
    // A marker word and a hidden picture make both effects of a lookup detectable, so the click on
    // the full stop is shown to cause neither.
    m.dictionary.CurrentWord = "before";
    m.wordPanel.WordPicture.SetVisible(false);
    m.wordRows.SenWordLabel.MouseUp(6, 1, 0, 0, 0);  // "."
    EXPECT_EQ(m.dictionary.CurrentWord, "before");
    EXPECT_FALSE(m.wordPanel.WordPicture.Visible());
    for (const int button : {1, 2}) {
        // Emptied in each round, so the second button cannot pass on the word the first one left
        // behind.
        m.dictionary.CurrentWord = "";
        m.wordRows.SenWordLabel.MouseUp(3, button, 0, 0, 0);  // "word"
        EXPECT_EQ(m.dictionary.CurrentWord, "word") << button;
        EXPECT_TRUE(m.wordPanel.WordPicture.Visible());
    }
}

TEST_F(SentencePanel, TheButtonsStepThroughTheSentences) {
    m.sentenceSteps.SenNextCommand.Click();
    EXPECT_EQ(m.CurrentSentence, 2);
    m.sentenceSteps.SenBackCommand.Click();
    EXPECT_EQ(m.CurrentSentence, 1);
    // Moves away from sentence 1 first; otherwise a button that did nothing would pass the check
    // below.
    m.CurrentSentence = 3;
    m.sentenceStart.SenBegainCommand.Click();
    EXPECT_EQ(m.CurrentSentence, 1);
}

// The menu entry switches the Chinese off and the check image switches it on again. Using a
// different control for each half shows that both work on the same SenChineseCheck and that the
// menu caption follows whichever was clicked.
TEST_F(SentencePanel, TheChineseToggleShowsTheNoteOrItsPlaceholder) {
    struct Case {
        const char* note;
        bool placeholder;
    } cases[] = {{"", true}, {"A note", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // Starts from 1 so that the first click is the one that hides; the second case needs this
        // as much as the first.
        m.presenter.SenChineseCheck = 1;
        m.sentenceNote.SenNoteText.SetText(c.note);
        m.form2.sentenceStudy.SenModeChinese.Click();
        EXPECT_EQ(m.presenter.SenChineseCheck, 0);
        // The caption names what the next click will do, not the present state: it offers to show
        // the Chinese while it is hidden, and to hide it while it is shown.
        EXPECT_EQ(m.form2.sentenceStudy.SenModeChinese.Caption(), "显示中文");
        EXPECT_FALSE(m.sentenceChinese.SenChineseLabel.Visible());
        EXPECT_TRUE(m.readingElements.SenChineseCoverLabel().Visible());
        EXPECT_FALSE(m.sentenceNote.SenNoteText.Visible());
        // With the Chinese hidden the placeholder goes too, even for the empty note, which would
        // otherwise call for it.
        EXPECT_FALSE(m.sentenceNoteRow.NoneNotePicture.Visible());
        m.sentenceChineseCheck.SenChineseCheckImage.Click();
        EXPECT_EQ(m.presenter.SenChineseCheck, 1);
        EXPECT_EQ(m.form2.sentenceStudy.SenModeChinese.Caption(), "隐藏中文");
        EXPECT_TRUE(m.sentenceChinese.SenChineseLabel.Visible());
        EXPECT_FALSE(m.readingElements.SenChineseCoverLabel().Visible());
        EXPECT_TRUE(m.sentenceNote.SenNoteText.Visible());
        // The note box shows in both cases; the placeholder joins it just for the empty note.
        EXPECT_EQ(m.sentenceNoteRow.NoneNotePicture.Visible(), c.placeholder);
    }
}

TEST_F(SentencePanel, TheCaptionBesideTheCheckTogglesTheChineseAsTheCheckDoes) {
    m.presenter.SenChineseCheck = 1;
    m.windowLayout.SenShowChineseLabel.Click();
    EXPECT_EQ(m.presenter.SenChineseCheck, 0);
    EXPECT_EQ(m.form2.sentenceStudy.SenModeChinese.Caption(), "显示中文");
    EXPECT_TRUE(m.readingElements.SenChineseCoverLabel().Visible());
    m.windowLayout.SenShowChineseLabel.Click();
    EXPECT_EQ(m.presenter.SenChineseCheck, 1);
    EXPECT_TRUE(m.sentenceChinese.SenChineseLabel.Visible());
}

TEST_F(SentencePanel, AClickOnTheChineseMasksItForThisSentenceOnly) {
    m.presenter.SenChineseCheck = 1;
    m.sentenceChinese.SenChineseLabel.Click();
    EXPECT_FALSE(m.sentenceChinese.SenChineseLabel.Visible());
    EXPECT_TRUE(m.readingElements.SenChineseCoverLabel().Visible());
    EXPECT_FALSE(m.sentenceNote.SenNoteText.Visible());
    // The click hides the label and the note but leaves the setting at 1, which is why the step to
    // the next sentence brings the Chinese back.
    EXPECT_EQ(m.presenter.SenChineseCheck, 1);
    m.sentenceSteps.SenNextCommand.Click();
    EXPECT_TRUE(m.sentenceChinese.SenChineseLabel.Visible());
}

TEST_F(SentencePanel, TheNoteOpensForTypingAndEveryKeyCopiesItToTheFullTextEditor) {
    m.sentenceNoteRow.NoneNoteLabel.Click();
    EXPECT_FALSE(m.sentenceNoteRow.NoneNotePicture.Visible());
    m.sentenceNote.SenNoteText.SetText("typed");
    int key = 'D';
    // The box already holds the whole text and the event merely reports a released key, so the
    // letter D does not turn up in the expected copy.
    m.sentenceNote.SenNoteText.KeyUp(key, 0);
    EXPECT_EQ(m.notePopup.AllNoteText.Text(), "typed");
}

// The placeholder lies over the empty box's left edge: a click into the box beside it
// opens the box for typing as a click on the placeholder does.
TEST_F(SentencePanel, AClickIntoTheEmptyNoteBoxHidesThePlaceholder) {
    m.presenter.SenChineseCheck = 1;
    m.sentenceNote.SenNoteText.SetText("");
    // Redraws the panel with the empty note, which puts the placeholder up. The two assertions
    // after it stop the test early, since a click proves nothing if the placeholder was never
    // there.
    m.presenter.ShowCurrentSen();
    ASSERT_TRUE(m.sentenceNoteRow.NoneNotePicture.Visible());
    ASSERT_TRUE(m.sentenceNote.SenNoteText.IsShown());
    // Aims 100 units inside the right edge, well away from the placeholder, so the box itself
    // receives the click.
    w.d.Click(m.sentenceNote.SenNoteText, ui::button::Left, 0, m.sentenceNote.SenNoteText.Width() - 100, 60);
    EXPECT_EQ(m.ActiveControl(), &m.sentenceNote.SenNoteText);
    EXPECT_FALSE(m.sentenceNoteRow.NoneNotePicture.Visible());
    w.d.Type(m, "typed");
    EXPECT_FALSE(m.sentenceNoteRow.NoneNotePicture.Visible());
    EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), "typed");
}

// Button 2 on the play button adds one popup while Option3 is false and none while it is true.
TEST_F(SentencePanel, TheSpeedMenuOfThePlayButtonOnlyOnTheDefaultEngine) {
    for (const bool backup : {false, true}) {
        m.engine.Option3.SetValue(backup);
        const size_t popups = w.fx.env.services.popups.size();
        m.sentenceNoteRow.SenPlayCommand.MouseDown(2, 0, 0, 0);
        EXPECT_EQ(w.fx.env.services.popups.size(), popups + (backup ? 0 : 1)) << backup;
    }
    // Counted again because the loop added a popup. The loop also leaves Option3 set to true, so
    // this shows that the mode picture's menu opens on the backup engine as well.
    const size_t popups = w.fx.env.services.popups.size();
    m.modePanels.SenModePicture.MouseDown(2, 0, 0, 0);
    ASSERT_EQ(w.fx.env.services.popups.size(), popups + 1);
    EXPECT_EQ(w.fx.env.services.popups.back().menu, m.form2.sentenceStudy.SenModeSet.Path());
}

TEST_F(SentencePanel, TheBackToFirstTipStaysWhileItsTimerRunsThenAMoveHidesIt) {
    m.sentenceStart.SenBegainCommand.MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(m.contentElements.BackToFirstTip().Visible());
    EXPECT_TRUE(m.loaderTimers.TipHideTimer().Enabled());
    // A move over a word would hide the tip, but the running timer protects it.
    m.wordRows.SenWordLabel.MouseMove(1, 0, 0, 0, 0);
    EXPECT_TRUE(m.contentElements.BackToFirstTip().Visible());
    m.loaderTimers.TipHideTimer().SetEnabled(false);  // the mouse rested on the tip
    m.contentElements.BackToFirstTip().SetVisible(true);
    m.modePanels.SenModePicture.MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(m.contentElements.BackToFirstTip().Visible());
}

TEST_F(SentencePanel, TheIntervalBySentenceLengthFollowsEachSentence) {
    // Sentences last 0.8 s; "1.0句长" and "3.0句长".
    m.form2.sentenceStudy.SenReadTimeSet.Click(10);
    // Entry 10 stands for 1.0 sentence length, 1.0 × 800 ms = 800; entry 13 stands for 3.0, giving
    // 2400.
    EXPECT_EQ(m.audioTimers.Timer3.Interval(), 800);
    m.form2.sentenceStudy.SenReadTimeSet.Click(13);
    EXPECT_EQ(m.audioTimers.Timer3.Interval(), 2400);
    int ticked = 0;
    // Counts the ticks over entries 0 to 13 to show that choosing 13 also cleared the tick on 10.
    for (int i = 0; i <= 13; ++i) ticked += m.form2.sentenceStudy.SenReadTimeSet[i].Checked() ? 1 : 0;
    EXPECT_EQ(ticked, 1);
    EXPECT_TRUE(m.form2.sentenceStudy.SenReadTimeSet[13].Checked());
    m.sentenceSteps.SenNextCommand.Click();
    EXPECT_EQ(m.audioTimers.Timer3.Interval(), 2400);
}

// A note typed in the panel belongs to the sentence it was typed for, however the panel
// moves on: the box still has the focus, so only the step itself can store it.
TEST_F(SentencePanel, ANoteTypedIsStoredWithItsSentenceWhateverMovesOn) {
    const std::string lesson = "\\Book\\英语口语8000句\\1.dat";
    w.OpenLesson(3, 2);  // the next lesson, for the step past the last sentence
    w.fx.OpenNode(2);
    const struct {
        const char* what;
        int from, to;
        std::function<void()> move;
    } cases[] = {
        {"Page Down", 2, 3, [&] { w.d.PressKey(m, ui::key::PageDown); }},
        {"Page Up", 2, 1, [&] { w.d.PressKey(m, ui::key::PageUp); }},
        {"Home", 2, 1, [&] { w.d.PressKey(m, ui::key::Home); }},
        {"the sentence's own advance", 2, 3,
         [&] {
             m.reading.PlayMode = 1;  // automatic advance
             // The read count is put at its limit, so the timer call moves on to the next sentence
             // instead of repeating this one.
             m.CurrentReadCount = m.modes.SenReadCount;
             m.audio.RepeatTimer_Timer(modes::ModeSen);
         }},
        {"Page Down into the next lesson", 3, 1,
         [&] {
             // Switched on for this one step, as it is what lets Page Down on sentence 3 go on to
             // sentence 1 of the next lesson.
             m.form2.content.AutoNextLesson.SetChecked(true);
             w.d.PressKey(m, ui::key::PageDown);
             m.form2.content.AutoNextLesson.SetChecked(false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes the lesson anew before opening it, so the note stored by the previous case is
        // gone and exactly one note can be found afterwards.
        w.fx.WriteDocument(lesson, testing_support::LessonText(3));
        w.fx.OpenNode(2);
        m.CurrentSentence = c.from;
        m.presenter.ShowCurrentSen();
        m.sentenceNote.SenNoteText.SetFocus();
        ASSERT_TRUE(m.sentenceNote.SenNoteText.HasFocus());
        const std::string note = std::string("typed before ") + c.what;
        m.sentenceNote.SenNoteText.SetText(note);
        c.move();
        EXPECT_EQ(m.CurrentSentence, c.to);
        const auto records = w.fx.ReadRecords(lesson);
        ASSERT_EQ(records.size(), 3u);
        for (int i = 1; i <= 3; ++i) {
            const auto field = content::AnnoField(records[size_t(i - 1)]);
            ASSERT_TRUE(field);
            // Sentences count from 1 and records from 0. For Page Up from sentence 2 the note must
            // be in records[1], while records[0] and records[2] stay empty.
            EXPECT_EQ(*field, i == c.from ? note : "") << i;
        }
        // The box must now show the empty note of the sentence arrived at; text left over here
        // could be stored with the wrong sentence at the next step.
        EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), "");
    }
}

}  // namespace sentence_panel_test
}  // namespace reading
