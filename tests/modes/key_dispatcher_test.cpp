// The key dispatcher: sentence keys in every mode, the keys that reach the focused box
// afterwards, the held-key flags, and F6 to F12 where their effects exist now.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/spoken_text.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_source.h"
#include "fillin/hint_box_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "modes/mode_table.h"
#include "modes/modes.h"
#include "presenter/face.h"
#include "reading/sentence_study_menu.h"
#include "support/study_window.h"

namespace modes {
namespace key_dispatcher_test {

using testing_support::StudyWindow;
namespace key = ui::key;

// Drives the window with keys through StudyWindow and reads the outcome back from the same form.
// Each test gets a new window, but the cases inside one test share it, so text, banners and flags
// staged by one case can reach the next unless the case clears them or Enter changes them.
class Keys : public ::testing::Test {
protected:
    // With the tick cleared, Page Down at sentence 5 of 5 goes back to sentence 1. With it set,
    // the same key opens the next lesson, which would upset the step tables.
    void SetUp() override { m.form2.content.AutoNextLesson.SetChecked(false); }
    // The mode entered as its tab enters it, at sentence `f`.
    void Enter(int mode, int f = 1) {
        // Video mode needs a book that is a video course. With another book the switch falls back
        // to full text, and the mode check below would fail.
        if (mode == ModeVideo) m.CurrentBook = "走遍美国";
        // The switch opens the dictation that WriteMode names, whichever dictation was asked for:
        // with WriteMode 1 left over, asking for ModeBack would end in ModeWrite. Rows with a zero
        // writeMode leave the choice alone.
        if (const int writeMode = Row(mode).dictation.writeMode) m.dictation.WriteMode = writeMode;
        // The mini player has no tab to click, so its mode is set by hand before the switch runs.
        if (mode == ModeMini) {
            m.ModeIndex = ModeMini;
            m.modes.ModeSelect();
        } else {
            m.modes.TabImage_Click(mode);
        }
        // A failed ASSERT leaves only this helper, not the test that called it: the sentence is
        // then not set and the test runs on with the failure recorded.
        ASSERT_EQ(m.ModeIndex, mode);
        // Set after the switch, so the asked sentence holds whatever the switch did to the number.
        // ShowCurrentSen then brings the window into line with it.
        m.CurrentSentence = f;
        m.presenter.ShowCurrentSen();
    }
    // A full stroke, key-up included; tests that look at the state while a key is held send
    // KeyDown and KeyUp themselves. The Ctrl mask alone does not stand for a held Ctrl, so the
    // Ctrl+F9 tests send the key-down of Ctrl first.
    void Press(int keyCode, int shift = 0) { w.d.PressKey(m, keyCode, shift); }

    // Declared before m, which is bound through it, because members are initialized in the order
    // of their declaration.
    StudyWindow w{5};
    app::MainForm& m = w.m;
};

// Each row gives the mode, the sentence to start from, the key and the sentence expected
// afterwards. Enter runs again for each row, so no row builds on the position the one before it
// reached.
TEST_F(Keys, SentenceKeysStepThroughTheLessonByMode) {
    const struct {
        int mode, from, key, to;
    } cases[] = {
        // Page Up, Page Down and Home in every sentence mode.
        {ModeAll, 3, key::PageDown, 4},
        {ModeAll, 3, key::PageUp, 2},
        {ModeAll, 3, key::Home, 1},
        {ModeSen, 3, key::PageDown, 4},
        {ModeSen, 1, key::PageUp, 1},
        {ModeSen, 5, key::PageDown, 1},
        {ModeText, 2, key::PageDown, 3},
        {ModeVideo, 2, key::PageUp, 1},
        {ModeClick, 4, key::Home, 1},
        {ModeOrder, 4, key::PageDown, 5},
        {ModeMini, 2, key::PageDown, 3},
        {ModeMini, 2, key::Home, 1},
        // Word-in-sentence study: Page Up goes to the previous sentence, Up to the previous key word.
        {ModeVoice, 3, key::PageUp, 2},
        {ModeVoice, 3, key::Up, 3},
        {ModeVoice, 3, key::Home, 1},
        // Word fill-in steps through key words, not sentences.
        {ModeCurrentWord, 3, key::PageUp, 3},
        {ModeCurrentWord, 3, key::PageDown, 3},
        {ModeCurrentWord, 3, key::Home, 3},
        // The dictations: Up and Down too; Down at the last sentence is the lesson-end action.
        {ModeWriteWord, 3, key::Up, 2},
        {ModeWrite, 3, key::Down, 4},
        {ModeBack, 5, key::Down, 1},
        {ModeBack, 3, key::PageDown, 4},
        {ModeWrite, 1, key::Up, 1},
        // Up and Down do nothing in the other modes.
        {ModeSen, 3, key::Up, 3},
        {ModeAll, 3, key::Down, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " key " << c.key << " at " << c.from);
        Enter(c.mode, c.from);
        Press(c.key);
        EXPECT_EQ(m.CurrentSentence, c.to);
        // A step that changed only the number would pass the check above and fail here: the shown
        // text must be that of the new sentence too.
        EXPECT_EQ(m.spokenText.SenEnglishTextLabel.Caption(), m.lessonTexts.EnglishTextLabel[c.to].Caption());
    }
}

TEST_F(Keys, PageDownAtTheLastSentenceOpensTheNextLessonWhenThatIsTicked) {
    Enter(ModeSen, 5);
    // Ticked after Enter, since SetUp cleared it. CurrentSentence ends at 1 with or without the
    // tick, so LessonIndex is the check that tells a new lesson from a return to the start.
    m.form2.content.AutoNextLesson.SetChecked(true);
    Press(key::PageDown);
    EXPECT_EQ(m.LessonIndex, 2);
    EXPECT_EQ(m.CurrentSentence, 1);
}

TEST_F(Keys, AKeyStillReachesTheFocusedBoxAfterTheWindowHasActed) {
    Enter(ModeWrite, 2);
    ASSERT_EQ(m.ActiveControl(), &m.spelling.WriteText);
    m.spelling.WriteText.SetText("half typed");
    std::vector<int> reached;
    // The recorder takes the place of the box's handler. It leaves the code unchanged, although it
    // gets it by reference, so the box goes on to treat the key as usual.
    m.spelling.WriteText.KeyDown = [&](int& code, int) { reached.push_back(code); };
    Press(key::PageDown);
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_EQ(m.spelling.WriteText.Text(), "") << "free spelling empties its box for the new sentence";
    EXPECT_EQ(m.ActiveControl(), &m.spelling.WriteText);
    // 'A' is a key code here, not a letter: pressed without Shift it types a small "a". The window
    // has no use for it in this mode, so the sentence stays at 3.
    Press('A');
    EXPECT_EQ(m.spelling.WriteText.Text(), "a");
    // Page Down is in the list as well: the window had already stepped with it and still passed it
    // on.
    EXPECT_EQ(reached, (std::vector<int>{key::PageDown, 'A'}));
    EXPECT_EQ(m.CurrentSentence, 3);
}

TEST_F(Keys, HeldFlagsLastUntilTheKeyUpOfAnyKey) {
    Enter(ModeSen);
    // A reference to the live state, so each check below reads the flags as the last key event
    // left them.
    modes::Inside& k = modes::InsideOf(m.modes);
    w.d.KeyDown(m, key::Shift, ui::shift::Shift);
    EXPECT_TRUE(k.ShiftDown);
    w.d.KeyDown(m, key::F3, ui::shift::Shift);
    w.d.KeyUp(m, key::F3, ui::shift::Shift);
    EXPECT_FALSE(k.ShiftDown) << "the key-up of F3 ends the held Shift";
    w.d.KeyUp(m, key::Shift);

    w.d.KeyDown(m, key::Control, ui::shift::Ctrl);
    // One key-down of Ctrl raises three flags at once. They also fall together, so the checks
    // after the key-up name the same three.
    EXPECT_TRUE(k.CtrlDown);
    EXPECT_TRUE(k.SenSetWord);
    EXPECT_TRUE(k.AllSetWord);
    EXPECT_FALSE(k.ShiftDown);
    // 'X' was not pressed before and the mask still reports Ctrl, yet this key-up ends all three
    // flags. Neither the key nor the mask keeps them alive.
    w.d.KeyUp(m, 'X', ui::shift::Ctrl);
    EXPECT_FALSE(k.CtrlDown);
    EXPECT_FALSE(k.SenSetWord);
    EXPECT_FALSE(k.AllSetWord);
    // KeyReleased is 1 after a key-up and 0 after the key-down of Right that follows. A held key
    // that repeats its key-down therefore finds 0 where the first press found 1.
    EXPECT_EQ(k.KeyReleased, 1);
    w.d.KeyDown(m, key::Right);
    EXPECT_EQ(k.KeyReleased, 0);
    EXPECT_EQ(m.fillin.FillSource, fillin::FillByArrow) << "Right sets it in every mode";
    EXPECT_EQ(m.fillin.BackCueAtText, 1);
}

TEST_F(Keys, WordDictationHoldsItsAutomaticHintWhileAWordStepKeyIsDown) {
    Enter(ModeWriteWord);
    // 0 is outside test mode. The last part of this test sets 1 and shows that a step key then
    // holds nothing.
    m.WriteTestMode = 0;
    for (int stepKey : {key::Left, key::Right, key::F7, key::F8}) {
        SCOPED_TRACE(stepKey);
        // Entering word dictation can start Timer20 by itself. It is switched off in each round,
        // so that finding it enabled after the key-up can only be the work of that key-up.
        m.keyWordButtons.Timer20.SetEnabled(false);
        w.d.KeyDown(m, stepKey);
        EXPECT_TRUE(m.presenter.HoldRepeat);
        w.d.KeyUp(m, stepKey);
        EXPECT_FALSE(m.presenter.HoldRepeat);
        EXPECT_TRUE(m.keyWordButtons.Timer20.Enabled());
    }
    // With the hint box open the key-up starts no automatic hint; in test mode nothing holds.
    m.keyWordButtons.Timer20.SetEnabled(false);
    m.hintBoxFrame.WordCuePicture.SetVisible(true);
    m.wordDictationButtons.WriteCommand[6].SetEnabled(false);  // Left steps nowhere: the box stays open
    Press(key::Left);
    EXPECT_FALSE(m.keyWordButtons.Timer20.Enabled());
    m.WriteTestMode = 1;
    w.d.KeyDown(m, key::Right);
    EXPECT_FALSE(m.presenter.HoldRepeat);
    w.d.KeyUp(m, key::Right);
}

TEST_F(Keys, TheWordPanelClosesOnEveryKeyOfWordDictationAndOnAllButCtrlInReverseDictation) {
    const struct {
        int mode, key;
        bool closes;
    } cases[] = {{ModeWriteWord, 'A', true},
                 {ModeWriteWord, key::Control, true},
                 {ModeBack, 'A', true},
                 {ModeBack, key::Control, false},
                 {ModeSen, 'A', false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " key " << c.key);
        Enter(c.mode);
        // Opened again for each case, since the case before may have closed it. The check then
        // compares with !closes: Ctrl in ModeBack has closes false, so the panel must still be
        // visible.
        m.wordPanel.WordPicture.SetVisible(true);
        w.d.KeyDown(m, c.key);
        EXPECT_EQ(m.wordPanel.WordPicture.Visible(), !c.closes);
        // Without the key-up a Ctrl case would leave its held flags set for the next case.
        w.d.KeyUp(m, c.key);
    }
}

TEST_F(Keys, BackspaceEmptiesTheRightWordOfEachExercise) {
    Enter(ModeCurrentWord);
    // The banner makes Backspace take the whole word at once. The step without a banner further
    // down shows the same key leaving the word alone.
    m.fillInElements.CurrentWordRightTip().SetVisible(true);
    m.fillInEntry.CurrentWordWriteText.SetText("word");
    // Enabled first, against the expected result, so that the disabled button afterwards is the
    // doing of the key. The target marker of reverse dictation below is staged the same way.
    m.fillInEntry.Command7[2].SetEnabled(true);
    w.d.KeyDown(m, key::Back);
    EXPECT_EQ(m.fillInEntry.CurrentWordWriteText.Text(), "");
    EXPECT_FALSE(m.fillInEntry.Command7[2].Enabled());
    w.d.KeyUp(m, key::Back);

    Enter(ModeBack);
    m.dictationElements.BackWordRightTip().SetVisible(true);
    m.resultsAndReverseInput.BackText.SetText("word");
    m.dictationElements.BackTargetMarker().SetVisible(true);
    w.d.KeyDown(m, key::Back);
    EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "");
    EXPECT_FALSE(m.dictationElements.BackTargetMarker().Visible());
    w.d.KeyUp(m, key::Back);

    Enter(ModeWriteWord);
    m.wordDictation.WriteWordText.SetText("word");
    m.dictationElements.WriteWordRightTip().SetVisible(true);
    // The count of right words has to fall with the text. Starting from 2 makes the 0 below mean a
    // reset and not a value that was there all along.
    m.dictation.WordRightCount = 2;
    w.d.KeyDown(m, key::Back);
    EXPECT_EQ(m.wordDictation.WriteWordText.Text(), "");
    EXPECT_EQ(m.dictation.WordRightCount, 0);
    w.d.KeyUp(m, key::Back);

    // Without its banner a word is not touched.
    m.dictationElements.WriteWordRightTip().SetVisible(false);
    m.wordDictation.WriteWordText.SetText("word");
    w.d.KeyDown(m, key::Back);
    EXPECT_EQ(m.wordDictation.WriteWordText.Text(), "word");
    w.d.KeyUp(m, key::Back);

    // Free spelling hides its banner even when it is not showing; the box then deletes as usual.
    Enter(ModeWrite);
    m.spelling.WriteText.SetText("ab");
    // The caret goes behind the last letter, so the box's own Backspace has something to delete:
    // "ab" becomes "a", not empty as in the other exercises.
    m.spelling.WriteText.SetSelStart(2);
    m.dictationElements.PenSenRightTip().SetVisible(true);
    Press(key::Back);
    EXPECT_FALSE(m.dictationElements.PenSenRightTip().Visible());
    EXPECT_EQ(m.spelling.WriteText.Text(), "a");
}

TEST_F(Keys, SpaceOnAFinishedDictationSentenceGoesOnOrStartsItAgain) {
    // A row stages a finished sentence: test is the WriteTestMode, score the caption of the score
    // label, and passedMark whether the done picture shows. Outside a test Space goes on even with
    // 40; in a test it needs either the score or the picture.
    const struct {
        int mode, test;
        std::string score;
        bool passedMark;
        int to;  // 3: on to the next sentence; 2: the sentence starts again in place
    } cases[] = {
        {ModeWriteWord, 0, "40", false, 3}, {ModeWriteWord, 1, "90", false, 3}, {ModeWriteWord, 1, "40", false, 2},
        {ModeWriteWord, 1, "40", true, 3},  {ModeBack, 0, "40", false, 3},      {ModeBack, 1, "40", false, 2},
        {ModeBack, 1, "40", true, 3},       {ModeBack, 1, "60", false, 3},
    };
    // The pass mark the scores are measured against. In a test 60 goes on, so reaching the mark is
    // enough, while 40 starts the sentence again unless the done picture shows.
    m.menus.SetFraction = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " test " << c.test << " score " << c.score);
        Enter(c.mode, 2);
        m.WriteTestMode = c.test;
        ui::PictureBox& banner =
            c.mode == ModeBack ? m.dictationElements.BackSenDoneTip() : m.dictationElements.WriteSenDoneTip();
        ui::PictureBox& mark =
            c.mode == ModeBack ? m.dictationElements.BackSenDonePicture() : m.dictationElements.WriteSenDonePicture();
        // The finished state is staged after Enter, by hand, so no answers have to be typed to
        // reach a given score.
        banner.SetVisible(true);
        mark.SetVisible(c.passedMark);
        m.sentenceScore.SenFractionLabel.SetCaption(c.score);
        m.resultsAndReverseInput.BackText.SetText("typed");
        // Off before the key, so the check below can tell the two outcomes apart: going on to
        // sentence 3 starts Timer18, starting sentence 2 again does not.
        m.loaderTimers.Timer18.SetEnabled(false);
        w.d.KeyDown(m, key::Space);  // the typing box then takes the blank as usual
        w.d.KeyUp(m, key::Space);
        EXPECT_EQ(m.CurrentSentence, c.to);
        if (c.mode == ModeBack) {
            // The typed text goes in both outcomes, whether the next sentence comes or the same
            // one starts again.
            EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "");
        } else {
            EXPECT_EQ(m.loaderTimers.Timer18.Enabled(), c.to == 3);
        }
        // Hidden so that the banner does not carry over into later cases. The step after the loop
        // depends on it too, as it needs word dictation without its banner.
        banner.SetVisible(false);
    }
    Enter(ModeWriteWord, 2);  // without the banner Space is a word key of the box
    Press(key::Space);
    EXPECT_EQ(m.CurrentSentence, 2);
}

TEST_F(Keys, RightAndF8AtAFinishedSentenceGoOnOnlyAfterTheKeyWasReleased) {
    for (int stepKey : {key::Right, key::F8}) {
        SCOPED_TRACE(stepKey);
        Enter(ModeWriteWord, 2);
        m.WriteTestMode = 0;
        m.wordDictationButtons.WriteCommand[5].SetEnabled(false);  // no blank left
        // A key-up of any key counts as a release, so this one makes the next key-down a first
        // press whatever happened before it.
        w.d.KeyUp(m, key::Shift);
        w.d.KeyDown(m, stepKey);  // the first press after a key-up
        EXPECT_EQ(m.CurrentSentence, 3);
        // The step to sentence 3 may have enabled the button again. Disabling it keeps the
        // sentence finished, so the missing release is the only thing left to stop the second
        // key-down.
        m.wordDictationButtons.WriteCommand[5].SetEnabled(false);
        w.d.KeyDown(m, stepKey);  // auto-repeat of the held key
        EXPECT_EQ(m.CurrentSentence, 3);
        w.d.KeyUp(m, stepKey);
        m.wordDictationButtons.WriteCommand[5].SetEnabled(false);
        // The same key-down as the ignored one, now after a key-up: the window goes from 3 to 4.
        w.d.KeyDown(m, stepKey);
        EXPECT_EQ(m.CurrentSentence, 4);
        w.d.KeyUp(m, stepKey);
    }
    Enter(ModeWriteWord, 2);
    m.WriteTestMode = 1;  // the word-step keys do nothing in a test
    m.wordDictationButtons.WriteCommand[5].SetEnabled(false);
    Press(key::Right);
    EXPECT_EQ(m.CurrentSentence, 2);
}

TEST_F(Keys, CtrlF9TogglesTheSpeedOfTheDefaultEngineAndReplays) {
    Enter(ModeSen, 2);
    platform::MediaPlayer& player = *m.audio.LessonMediaPlayer();
    // True only if `item` is the single tick in the audio speed menu and in the speed menu of each
    // mode row. TickCount catches an old tick left beside the new one, and Exists comes first so
    // that a missing item is not indexed.
    auto allTicked = [&](int item) {
        std::vector<menus::MenuArray*> menus = {&m.form2.audio.PlaySpeedSet};
        for (const ModeRow& row : Rows()) menus.push_back(row.speedMenu(m));
        for (menus::MenuArray* a : menus)
            if (!a->Exists(item) || !(*a)[item].Checked() || a->TickCount() != 1) return false;
        return true;
    };
    // The key is not a plain swap of two values: 1.0 and 0.75 both go to 0.5 with item 1 ticked,
    // and 0.5 goes back to 1.0 with item 0.
    const struct {
        double before, after;
        int ticked;
    } cases[] = {{1.0, 0.5, 1}, {0.5, 1.0, 0}, {0.75, 0.5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        player.SetRate(c.before);
        // Paused first, so that the player found playing after the key is the replay and not sound
        // from before.
        m.audio.VoicePause();
        w.d.KeyDown(m, key::Control, ui::shift::Ctrl);
        Press(key::F9, ui::shift::Ctrl);
        w.d.KeyUp(m, key::Control);
        EXPECT_EQ(player.Rate(), c.after);
        EXPECT_TRUE(allTicked(c.ticked));
        EXPECT_TRUE(w.Playing()) << "the replay follows";
        EXPECT_NEAR(player.CurrentPosition(), 1.2, 1e-9);
    }
    // Ctrl still held from the first press: the key-up of F9 ended it, a second F9 only replays.
    player.SetRate(1.0);
    w.d.KeyDown(m, key::Control, ui::shift::Ctrl);
    Press(key::F9, ui::shift::Ctrl);
    Press(key::F9, ui::shift::Ctrl);
    w.d.KeyUp(m, key::Control);
    EXPECT_EQ(player.Rate(), 0.5);
    EXPECT_TRUE(m.env.Desktop().ClipboardText().empty());
    EXPECT_TRUE(w.fx.env.services.boxes.empty());
}

TEST_F(Keys, CtrlF9OnTheBackupEngineRefusesAndStillReplays) {
    Enter(ModeSen, 2);
    m.engine.Option3.SetValue(true);
    // Setting the option alone is not the switch; this call carries it out. The assert after it
    // makes sure that the backup engine stayed chosen, as the refusal is tested on that engine.
    m.audio.ChangePlayMode();
    ASSERT_TRUE(m.engine.Option3.Value());
    // Chosen and shown again, since the change of engine may have touched the sentence.
    m.CurrentSentence = 2;
    m.presenter.ShowCurrentSen();
    // A known tick to begin with. The check for item 0 below then shows that the refusal moved
    // nothing, where the default engine would have gone from item 0 to item 1.
    m.form2.sentenceStudy.SenSpeedSet.TickOnly(0);
    m.audio.VoicePause();
    // Counted just before the keys, so a box opened during the change of engine does not count and
    // exactly one new box is expected.
    const std::size_t boxes = w.fx.env.services.boxes.size();
    w.d.KeyDown(m, key::Control, ui::shift::Ctrl);
    Press(key::F9, ui::shift::Ctrl);
    ASSERT_EQ(w.fx.env.services.boxes.size(), boxes + 1);
    const ui::RecordedBox& box = w.fx.env.services.boxes.back();
    EXPECT_EQ(
        box.prompt,
        "您当前使用的备用发音引擎不支持变速播放，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。");
    EXPECT_EQ(box.title, "提示");
    EXPECT_EQ(box.icon(), ui::mb::Information);
    EXPECT_TRUE(m.form2.sentenceStudy.SenSpeedSet[0].Checked());
    // MMControl2 plays for the backup engine. It was paused above, so Playing means that the
    // replay ran although the speed change was refused.
    EXPECT_EQ(m.audio.MMControl2->Mode(), platform::MultimediaMode::Playing);
}

TEST_F(Keys, F10InReverseDictationShowsTheCoveredWordsAndCostsAtEveryPress) {
    Enter(ModeBack, 2);
    // Sentence 2 has two blanks, at labels 1 and 3. A covered word has its text in the colour of
    // its background, so it is there but cannot be read.
    ASSERT_EQ(m.presenter.BlankCount, 2);
    ASSERT_EQ(m.reverseDictationRow.BackLabel[1].BackColor(), StudyWindow::kEnglishCover);
    ASSERT_EQ(m.reverseDictationRow.BackLabel[1].ForeColor(), StudyWindow::kEnglishCover);
    Press(key::F10);
    for (int i : {1, 3}) EXPECT_EQ(m.reverseDictationRow.BackLabel[i].ForeColor(), ui::color::Black) << i;
    EXPECT_EQ(m.reverseDictationRow.BackLabel[1].BackColor(), StudyWindow::kEnglishCover) << "still on its cover";
    EXPECT_EQ(m.sentenceScore.SenFractionLabel.Caption(), "30");
    EXPECT_EQ(m.sentenceScore.WordCueCountLabel.Caption(), "1");
    // The words are already readable, yet the second press costs the same as the first: 30 - 70 =
    // -40. The score does not stop at zero, and the hint count rises to 2.
    Press(key::F10);
    EXPECT_EQ(m.sentenceScore.SenFractionLabel.Caption(), "-40");
    EXPECT_EQ(m.sentenceScore.WordCueCountLabel.Caption(), "2");
}

TEST_F(Keys, F11UncoversTheChineseOfEachExercise) {
    // The rows hold pointers to controls of the one window of this test, so they stay valid while
    // the loop changes modes.
    const struct {
        int mode;
        ui::Label* cover;
        ui::Label* chinese;
    } cases[] = {
        {ModeBack, &m.dictationElements.BackChineseCoverLabel(), &m.dictationElements.BackChineseLabel()},
        {ModeWriteWord, &m.dictationElements.WriteChineseCoverLabel(), &m.wordDictationChinese.WriteWordChineseLabel},
        {ModeCurrentWord, &m.fillInElements.CurrentWordChineseCoverLabel(),
         &m.fillInElements.CurrentWordChineseLabel()},
        {ModeVoice, &m.fillInElements.RecordChineseCoverLabel(), &m.wordStudyChinese.VoiceChineseTextLabel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Enter(c.mode);
        c.cover->SetVisible(true);
        c.chinese->SetVisible(false);
        // An odd starting value, so that the 0 expected in ModeVoice shows a pointer that was
        // reset and not one that was 0 before.
        m.wordStudyChinese.VoiceChineseTextLabel.SetMousePointer(99);
        // Taken after Enter and before the key. Uncovering the Chinese must leave the score as it
        // was, unlike F10, which charges for each press.
        const std::string score = m.sentenceScore.SenFractionLabel.Caption();
        Press(key::F11);
        EXPECT_FALSE(c.cover->Visible());
        EXPECT_TRUE(c.chinese->Visible());
        EXPECT_EQ(m.sentenceScore.SenFractionLabel.Caption(), score) << "no cost";
        if (c.mode == ModeVoice) {
            EXPECT_EQ(m.wordStudyChinese.VoiceChineseTextLabel.MousePointer(), 0);
        }
    }
}

TEST_F(Keys, F12StartsFreeSpellingAndWordFillInAgainAndDoesNothingInTheReadingModes) {
    Enter(ModeWrite, 3);
    m.spelling.WriteText.SetText("typed");
    m.dictationElements.PenSenRightTip().SetVisible(true);
    Press(key::F12);
    EXPECT_EQ(m.spelling.WriteText.Text(), "");
    EXPECT_FALSE(m.dictationElements.PenSenRightTip().Visible());

    Enter(ModeCurrentWord, 3);
    m.fillInEntry.CurrentWordWriteText.SetText("typed");
    Press(key::F12);
    EXPECT_EQ(m.fillInEntry.CurrentWordWriteText.Text(), "");
    EXPECT_FALSE(m.NoteReadSen);

    for (int mode : {ModeAll, ModeSen, ModeText, ModeVideo, ModeVoice, ModeOrder, ModeMini}) {
        SCOPED_TRACE(mode);
        Enter(mode, 3);
        // Both boxes belong to exercises other than the modes of this loop. An F12 that restarted
        // the wrong exercise would empty one of them even though the sentence number stayed at 3.
        m.spelling.WriteText.SetText("kept");
        m.fillInEntry.CurrentWordWriteText.SetText("kept");
        Press(key::F12);
        EXPECT_EQ(m.CurrentSentence, 3);
        EXPECT_EQ(m.spelling.WriteText.Text(), "kept");
        EXPECT_EQ(m.fillInEntry.CurrentWordWriteText.Text(), "kept");
    }
}

TEST_F(Keys, F6AndF5GoOnFromAFinishedReverseDictationEvenInATest) {
    for (int goOnKey : {key::F6, key::F5}) {
        SCOPED_TRACE(goOnKey);
        Enter(ModeBack, 2);
        m.WriteTestMode = 1;
        // Space in a test would start a sentence below the pass mark again. F6 and F5 do not ask
        // for the score and go on from 2 to 3.
        m.sentenceScore.SenFractionLabel.SetCaption("10");
        m.dictationElements.BackSenDoneTip().SetVisible(true);
        m.hintBox.CueWordTextLabel.SetCaption("(F5)");  // the placeholder of a finished sentence
        Press(goOnKey);
        EXPECT_EQ(m.CurrentSentence, 3);
        m.dictationElements.BackSenDoneTip().SetVisible(false);
    }
    // Word dictation in a test: F6 on the finished sentence does nothing.
    Enter(ModeWriteWord, 2);
    m.WriteTestMode = 1;
    m.dictationElements.WriteSenDoneTip().SetVisible(true);
    Press(key::F6);
    EXPECT_EQ(m.CurrentSentence, 2);
    // The key is still recorded as the source of the fill, although the finished sentence did not
    // move.
    EXPECT_EQ(m.fillin.FillSource, fillin::FillByF6);
    // The banner and the sentence are the same as before; only the test mode is gone, and now F6
    // goes on to sentence 3.
    m.WriteTestMode = 0;
    Press(key::F6);
    EXPECT_EQ(m.CurrentSentence, 3);
}

TEST_F(Keys, KeysAndDelayedStepsWaitWhileALessonLoads) {
    Enter(ModeSen, 2);
    // An empty custom book's notice is open for a while inside the load; a key and a
    // delayed go-on arrive meanwhile.
    w.fx.env.services.boxOpenMs = 1000;
    bool keyDuring = false;
    w.fx.env.loop.PostAt(w.fx.env.NowMs() + 300, [&] {
        // Recorded at the moment of the key. Without it the test could pass with a key that came
        // before or after the load and so proved nothing.
        keyDuring = m.content.LessonLoadInProgress();
        w.d.KeyDown(m, key::PageDown);
        w.d.KeyUp(m, key::PageDown);
    });
    // The visible button is the trace of the delayed step: it is shown before the timer is armed,
    // and had the step acted during the load the button would be gone.
    m.wordDictationButtons.WriteCommand[4].SetVisible(true);
    m.loaderTimers.WriteNextSenTimer().Restart();
    w.fx.OpenNode(m.course.TreeView1.Node("[自建]课本1")->Index() + 1);
    ASSERT_TRUE(keyDuring) << "the notice did not hold the load open";
    EXPECT_FALSE(m.content.LessonLoadInProgress());
    EXPECT_EQ(m.CurrentSentence, 2) << "a key acted during the load";
    EXPECT_TRUE(m.wordDictationButtons.WriteCommand[4].Visible()) << "a delayed step acted during the load";
    // The timer is off as well, so the step is not left waiting to act once the load is over.
    EXPECT_FALSE(m.loaderTimers.WriteNextSenTimer().Enabled());
    w.fx.env.services.boxOpenMs = 0;
    Press(key::PageDown);  // afterwards keys work again
    EXPECT_EQ(m.CurrentSentence, 3);
}

}  // namespace key_dispatcher_test
}  // namespace modes
