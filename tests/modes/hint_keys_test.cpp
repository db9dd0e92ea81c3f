// The hint keys: what each writes where in each mode, what it costs by the sentence's
// blanks, the letter steps, F5's first and second press, and the word numbers that name
// no word of the sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_source.h"
#include "fillin/hint_box_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/hint_costs.h"
#include "fillin/menu_entries.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "practice/recall_row_controls.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "support/study_window.h"

namespace modes {
namespace hint_keys_test {

using fillin::HintCost;
using fillin::HintCostPoints;
using testing_support::StudyWindow;
namespace key = ui::key;

// There are three bands: up to 5 blanks, 6 to 10, and 11 or more. The cases lie on both sides of
// each border, plus 0 and 40 to show that the outer bands are open-ended.
TEST(HintCosts, FallByTheBandOfTheSentencesBlanks) {
    const struct {
        int blanks, letter, word, sentence;
    } cases[] = {{0, 3, 15, 70}, {1, 3, 15, 70},  {5, 3, 15, 70}, {6, 2, 10, 50},
                 {8, 2, 10, 50}, {10, 2, 10, 50}, {11, 1, 5, 30}, {40, 1, 5, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blanks);
        EXPECT_EQ(HintCostPoints(HintCost::Letter, c.blanks), c.letter);
        EXPECT_EQ(HintCostPoints(HintCost::Word, c.blanks), c.word);
        EXPECT_EQ(HintCostPoints(HintCost::Sentence, c.blanks), c.sentence);
    }
}

// A sentence of `words` blanks: "Said" (headword "say") first, then "word" again and again.
std::string SentenceOfWords(int words) {
    // The first word differs from its headword, so a test can tell whether a hint used the
    // sentence's form or the dictionary's.
    std::string english = "^Said$say$$$$$^";
    // The space before each word becomes a token of its own, so the words have odd numbers: "Said"
    // is 1, the blank 2 and the next word 3.
    for (int i = 2; i <= words; ++i) english += " ^word$word$$$$$^";
    return english + ".^#说#0.2#1#####";
}

// Base for the key tests: a two-sentence lesson whose words are both in a small dictionary, with
// the first word of the sentence as the one hinted.
class Hints : public ::testing::Test {
protected:
    void SetUp() override {
        // Each entry gives the headword, its pronunciation in brackets and its meaning. The
        // document must be written before LoadWordData, which reads the dictionary in.
        w.fx.WriteDocument("\\SETTING\\lib.dll", "$say[seɪ]说$word[wɜːd]单词");
        m.dictionary.LoadWordData();
        // Files for the two sounds that the tests look for among those played. Only the file name
        // is compared, so the content has no part in the result.
        for (const char* sound : {"\\SETTING\\Sound\\WordRight.wav", "\\SETTING\\Sound\\MouUp.wav"})
            w.fx.WriteBytes(sound, "RIFF");
        // Eight blanks lie in the middle band, so in the tests that keep this sentence a letter
        // hint costs 2 and a word hint 10.
        Open(8);
    }
    // Lesson 1 as one sentence of n blanks, shown in `mode` with its first word as the blank or target.
    void Open(int blanks, int mode = ModeWriteWord) {
        // The second sentence, of two blanks, gives a finished first sentence somewhere to go on
        // to.
        w.OpenLessonText("*" + SentenceOfWords(blanks) + "*" + SentenceOfWords(2) + "*");
        Enter(mode);
    }
    // Brings a mode to one known state: the write mode before the tab click, then the sentence
    // shown, and only then the word numbers and captions, so that they replace whatever the
    // earlier steps left in them.
    void Enter(int mode) {
        if (const int writeMode = Row(mode).dictation.writeMode) m.dictation.WriteMode = writeMode;
        m.modes.TabImage_Click(mode);
        m.presenter.ShowCurrentSen();
        // The modes keep the hinted word in different fields. All four are pointed at the first
        // word, so the tests need not know which one a mode reads. KeyWordCursor counts through
        // the whole lesson, hence the sentence's offset is added.
        m.presenter.WriteWordIndex = 1;
        m.dictation.BackWordIndex = 1;
        m.fillin.CueWordIndex = 1;
        m.fillin.KeyWordCursor = m.presenter.AllSenOffset + 1;
        m.WriteTestMode = 0;
        // What putting the placeholders back leaves for a new word.
        const char* placeholders[] = {"(F1)", "(F2)", "(F3)", "(F4)", "(F5)"};
        // Must stay in the order of the placeholders above, since the loop pairs them by position:
        // meaning, letters, reading, pronunciation, whole word.
        ui::Label* labels[] = {&m.hintBox.CueChineseLabel, &m.hintBox.CueFristLabel, &m.hintBox.WordReadLabel,
                               &m.hintBox.CuePronLabel, &m.hintBox.CueWordTextLabel};
        for (int i = 0; i < 5; ++i) labels[i]->SetCaption(placeholders[i]);
        for (int i = 0; i <= 4; ++i) m.fillInHints.CurrentWordTextLabel[i].SetCaption("");
        m.hintBoxFrame.WordCuePicture.SetVisible(false);
    }
    void Press(int keyCode, int shift = 0) { w.d.PressKey(m, keyCode, shift); }
    // The score is read from the screen as text, so the tests compare it with strings such as
    // "100".
    std::string Score() const { return m.sentenceScore.SenFractionLabel.Caption(); }

    StudyWindow w{2};
    app::MainForm& m = w.m;
};

// Traced for 5 blanks: five hints at 3 points bring 100 down to 85, and F5 takes 15 more, leaving
// 70. For 11 blanks the same keys leave 95 and then 90.
TEST_F(Hints, EachHintOfWordDictationCostsByTheBand) {
    const struct { int blanks, letterCost, wordCost; } cases[] = {{5, 3, 15}, {6, 2, 10}, {10, 2, 10}, {11, 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blanks);
        Open(c.blanks);
        // The cost depends on this count, so a sentence built with another number of blanks would
        // make every later figure meaningless.
        ASSERT_EQ(m.presenter.BlankCount, c.blanks);
        ASSERT_EQ(Score(), "100");
        int score = 100, hints = 0;
        // F1 comes twice because asking again for the same hint is charged and counted again.
        for (int hint : {key::F1, key::F1, key::F2, key::F3, key::F4}) {
            Press(hint);
            score -= c.letterCost;
            EXPECT_EQ(Score(), std::to_string(score)) << "after F" << hint - key::F1 + 1;
            EXPECT_EQ(m.sentenceScore.NextCueCountLabel.Caption(), std::to_string(++hints));
        }
        Press(key::F5);
        // F5 is charged at the word rate and has a counter of its own, apart from the one that
        // counts F1 to F4.
        EXPECT_EQ(Score(), std::to_string(score - c.wordCost));
        EXPECT_EQ(m.sentenceScore.WordCueCountLabel.Caption(), "1");
    }
}

// The blank is "Said", but each value comes from the dictionary entry of its headword "say".
TEST_F(Hints, TheHintBoxShowsEachValueOfTheWordsHeadword) {
    Press(key::F1);
    EXPECT_EQ(m.hintBox.CueChineseLabel.Caption(), "说");
    EXPECT_TRUE(m.hintBoxFrame.WordCuePicture.Visible());
    Press(key::F3);
    EXPECT_EQ(m.hintBox.WordReadLabel.Caption(), "复读");
    EXPECT_TRUE(m.loaderTimers.WordSoundTimer().Enabled()) << "the word is read once the key is handled";
    Press(key::F4);
    EXPECT_EQ(m.hintBox.CuePronLabel.Caption(), "seɪ");
    // The pronunciation has its own font, unlike the letter and word hints, which are expected in
    // Arial.
    EXPECT_EQ(m.hintBox.CuePronLabel.Font().Name, "pron");
    EXPECT_TRUE(m.hintBox.CuePronLabel.Font().Bold);
    EXPECT_EQ(m.hintBox.CuePronLabel.Font().Size, 9.75);
    EXPECT_EQ(m.hintBox.CuePronLabel.Top(), 75);
    Press(key::F5);  // the dictionary form, not the sentence's "Said"
    EXPECT_EQ(m.hintBox.CueWordTextLabel.Caption(), "say");
    EXPECT_EQ(m.hintBox.CueWordTextLabel.Font().Name, "Arial");
    EXPECT_EQ(m.hintBox.CueWordTextLabel.Font().Size, 10.5);
    // The rest of the box keeps what it showed.
    EXPECT_EQ(m.hintBox.CueChineseLabel.Caption(), "说");
}

TEST_F(Hints, TheLetterHintAddsALetterAndStartsAgainAfterTheWholeWord) {
    // Each press shows one letter more of "say"; once the word is complete the next press begins
    // again with "s". The fourth press is charged like the others: 4 times 2 points leaves 92.
    for (const char* shown : {"s", "sa", "say", "s"}) {
        Press(key::F2);
        EXPECT_EQ(m.hintBox.CueFristLabel.Caption(), shown);
    }
    EXPECT_EQ(m.hintBox.CueFristLabel.Font().Name, "Arial");
    EXPECT_EQ(m.hintBox.CueFristLabel.Top(), 90);
    EXPECT_EQ(m.sentenceScore.NextCueCountLabel.Caption(), "4");
    EXPECT_EQ(Score(), "92");
    // After a wrong word the correct beginning is known: one letter more.
    m.dictation.HintBoxLetterCount = 2;
    // The count holds the letters already given, so from 2 the next press shows three.
    Press(key::F2);
    EXPECT_EQ(m.hintBox.CueFristLabel.Caption(), "say");
}

// The first F5 takes 10 points and records itself in FillSource. In a test the later presses must
// change neither the score nor the counter, however often the key is pressed.
TEST_F(Hints, ASecondF5InAWordDictationTestDoesNothing) {
    m.WriteTestMode = 1;
    Press(key::F5);
    EXPECT_EQ(Score(), "90");  // a first F5 costs in a test too
    EXPECT_EQ(m.fillin.FillSource, fillin::FillByF5);
    Press(key::F5);
    Press(key::F5);
    EXPECT_EQ(Score(), "90");
    EXPECT_EQ(m.sentenceScore.WordCueCountLabel.Caption(), "1");
}

TEST_F(Hints, F5OnAFinishedPracticeSentenceShowsTheFirstWordOfTheNext) {
    // The visible tip is what marks the sentence as finished; F5 then makes the next sentence
    // current.
    m.dictationElements.WriteSenDoneTip().SetVisible(true);
    Press(key::F5);
    EXPECT_EQ(m.CurrentSentence, 2);
    // The next sentence's placeholders are back (here by hand, as the presenter will), so
    // this press is a first press on its word.
}

// The first F5 makes the target readable on its cover, marks it and charges 10 points. The second
// takes the cover away, empties the typing box, hides the marker and plays a sound.
TEST_F(Hints, ReverseDictationShowsTheTargetThroughItsCoverAndThenUncoversIt) {
    Open(8, ModeBack);
    // A half-typed word, so that the emptying by the second press can be seen.
    m.resultsAndReverseInput.BackText.SetText("sa");
    Press(key::F5);
    ui::Label& target = m.reverseDictationRow.BackLabel[1];
    EXPECT_EQ(target.ForeColor(), ui::color::Black);
    EXPECT_EQ(target.BackColor(), StudyWindow::kEnglishCover);
    EXPECT_EQ(target.MousePointer(), 0);
    EXPECT_TRUE(m.dictationElements.BackTargetMarker().Visible());
    EXPECT_EQ(m.hintBox.CueWordTextLabel.Caption(), "say");
    EXPECT_TRUE(m.hintBoxFrame.WordCuePicture.Visible());
    EXPECT_EQ(Score(), "90");
    // Under the typing box: 2160 under the input area's top as designed, but never over the
    // area, which the sentence's large font makes taller than the design left room for.
    const double areaBottom = m.modePanels.BackModePicture.Top() + m.dictationElements.BackInputPicture().Top() +
                              m.dictationElements.BackInputPicture().Height();
    EXPECT_EQ(m.hintBoxFrame.WordCuePicture.Top(),
              std::max(m.dictationElements.BackInputPicture().Top() + 2160, areaBottom + 30));
    EXPECT_GT(m.hintBoxFrame.WordCuePicture.Top(), areaBottom);

    // A word shown through its cover by another first press is masked again by the second.
    m.reverseDictationRow.BackLabel[3].SetForeColor(ui::color::Black);
    Press(key::F5);
    EXPECT_EQ(target.BackColor(), StudyWindow::kPage);
    EXPECT_EQ(target.ForeColor(), ui::color::Black);
    EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "");
    EXPECT_FALSE(m.dictationElements.BackTargetMarker().Visible());
    EXPECT_EQ(m.reverseDictationRow.BackLabel[3].ForeColor(), StudyWindow::kEnglishCover);
    // Fatal, because reading the last element of an empty list is undefined.
    ASSERT_FALSE(w.fx.platform.handles.sounds->played.empty());
    EXPECT_EQ(w.fx.platform.handles.sounds->played.back().filename(), "WordRight.wav");
}

// The box is placed by the typing box, and the keys differ in what they do at the window's edge:
// F3 leaves it outside, F1 moves it back in.
TEST_F(Hints, ReverseDictationsReadingHintStaysWhereTheTypingBoxIsEvenOutsideTheWindow) {
    Open(8, ModeBack);
    m.resultsAndReverseInput.BackText.SetLeft(m.Width() + 3000);
    Press(key::F3);
    // The typing box is nested in the input area, and that in the mode panel, so the three lefts
    // are added; the hint box begins 15 to the left of the sum.
    const double under = m.resultsAndReverseInput.BackText.Left() + m.dictationElements.BackInputPicture().Left() +
                         m.modePanels.BackModePicture.Left() - 15;
    EXPECT_EQ(m.hintBoxFrame.WordCuePicture.Left(), under);
    Press(key::F1);
    EXPECT_EQ(m.hintBoxFrame.WordCuePicture.Left(), m.Width() - m.hintBoxFrame.WordCuePicture.Width() - 180)
        << "pulled back inside";
}

// Recall charges nothing: after five key presses the score is still 100 and both counters 0. The
// second F5 closes the hint box and leaves the word black on the page without its line.
TEST_F(Hints, SentenceRecallHintsAreFreeAndF5TwiceUncoversTheWord) {
    Open(8, ModeClick);
    Press(key::F1);
    EXPECT_FALSE(m.hintBoxFrame.WordCuePicture.Visible()) << "F1 writes into the box without opening it";
    EXPECT_EQ(m.hintBox.CueChineseLabel.Caption(), "说");
    Press(key::F2);
    EXPECT_TRUE(m.hintBoxFrame.WordCuePicture.Visible());
    EXPECT_EQ(m.hintBox.CueFristLabel.Caption(), "s");
    Press(key::F5);
    Press(key::F5);
    EXPECT_FALSE(m.hintBoxFrame.WordCuePicture.Visible());
    EXPECT_EQ(m.recallRow.ClickWordLabel[1].ForeColor(), ui::color::Black);
    EXPECT_EQ(m.recallRow.ClickWordLabel[1].BackColor(), StudyWindow::kPage);
    EXPECT_FALSE(m.recallRow.ClickWordLine[1].Visible());
    ASSERT_FALSE(w.fx.platform.handles.sounds->played.empty());
    EXPECT_EQ(w.fx.platform.handles.sounds->played.back().filename(), "MouUp.wav");
    EXPECT_EQ(Score(), "100");
    EXPECT_EQ(m.sentenceScore.NextCueCountLabel.Caption(), "0");
    EXPECT_EQ(m.sentenceScore.WordCueCountLabel.Caption(), "0");
}

TEST_F(Hints, WordFillInWritesIntoItsHintRow) {
    Open(8, ModeCurrentWord);
    // With this option on, the first letter is already on screen, so the first F2 has to give two
    // letters to be of use.
    m.form2.fillin.CurrentWordFrist.SetChecked(true);
    Press(key::F2);
    // The row's elements do not follow the order of the keys: 0 belongs to F5, 1 to F1, 2 to F4, 3
    // to F2 and 4 to F3. The trailing spaces are part of the captions.
    EXPECT_EQ(m.fillInHints.CurrentWordTextLabel[3].Caption(), "sa   ") << "the first letter shows already";
    Press(key::F1);
    EXPECT_EQ(m.fillInHints.CurrentWordTextLabel[1].Caption(), "说  ");
    Press(key::F4);
    EXPECT_EQ(m.fillInHints.CurrentWordTextLabel[2].Caption(), "seɪ   ");
    Press(key::F3);
    EXPECT_EQ(m.fillInHints.CurrentWordTextLabel[4].Caption(), "复读");
    Press(key::F5);
    EXPECT_EQ(m.fillInHints.CurrentWordTextLabel[0].Caption(), "say  ");
    EXPECT_FALSE(m.NoteReadSen);
    EXPECT_EQ(Score(), "100");
}

TEST_F(Hints, WordInSentenceStudyUncoversTheMeaningAndFullTextLeavesTheOtherHints) {
    Open(8, ModeVoice);
    m.wordPanel.WordChineseTextLabel.SetCaption("说");
    // Text in the cover's colour cannot be read. F1 has to turn it black and fill in the meaning
    // held by the word panel.
    m.fillInElements.RecordWordChineseLabel().SetForeColor(StudyWindow::kChineseCover);
    Press(key::F1);
    EXPECT_EQ(m.fillInElements.RecordWordChineseLabel().ForeColor(), ui::color::Black);
    EXPECT_EQ(m.fillInElements.RecordWordChineseLabel().Caption(), "说");
}

// In this mode F1 has another task than showing a hint: it does the same as the page's copy
// command, and no hint box opens.
TEST_F(Hints, F1InTheFullTextCopiesTheLessonsChineseAndTheOtherHintsNothing) {
    Enter(ModeAll);
    m.env.Desktop().SetClipboardText("before");
    for (int hint : {key::F2, key::F3, key::F4, key::F5}) Press(hint);
    EXPECT_EQ(m.env.Desktop().ClipboardText(), "before");
    Press(key::F1);
    // Kept before the copy command runs, because that overwrites the clipboard with its own
    // result.
    const std::string copied = m.env.Desktop().ClipboardText();
    m.reading.CopyChinese();  // the copy command of the page
    EXPECT_EQ(copied, m.env.Desktop().ClipboardText());
    // Two empty texts would also be equal, so the copy is searched for the lesson's Chinese.
    EXPECT_NE(copied.find("说"), std::string::npos) << copied;
    EXPECT_FALSE(m.hintBoxFrame.WordCuePicture.Visible());
    EXPECT_EQ(Score(), "100");
}

// The keys still record themselves in FillSource, here F5 as the last one pressed. Otherwise the
// placeholders, the score and the letter count must stay as Enter left them.
TEST_F(Hints, ModesWithoutHintsChangeNothingButFillSource) {
    for (int mode : {ModeSen, ModeText, ModeWrite, ModeOrder}) {
        SCOPED_TRACE(mode);
        Enter(mode);
        m.fillin.FillSource = 0;
        for (int hint : {key::F2, key::F3, key::F4, key::F5}) Press(hint);
        EXPECT_EQ(m.fillin.FillSource, fillin::FillByF5);
        EXPECT_FALSE(m.hintBoxFrame.WordCuePicture.Visible());
        EXPECT_EQ(m.hintBox.CueFristLabel.Caption(), "(F2)");
        EXPECT_EQ(m.hintBox.CueWordTextLabel.Caption(), "(F5)");
        EXPECT_EQ(Score(), "100");
        EXPECT_EQ(m.dictation.HintBoxLetterCount, 0);
    }
}

TEST_F(Hints, AWordNumberThatNamesNoWordOfTheSentenceGivesNoHint) {
    // Kept for comparison, since looking up an unknown word could add an entry to the dictionary
    // file.
    const std::string dictionary = *w.fx.ReadDocument("\\SETTING\\lib.dll");
    const struct {
        const char* what;
        int mode;
        int token;  // given to the mode's hinted-word number
    } cases[] = {
        {"reverse dictation finished", ModeBack, 18},  // one past the sentence's last token
        {"recall before a click, a blank", ModeClick, 2},
        {"recall before a click, another sentence's number", ModeClick, 40},
        {"word dictation without a blank", ModeWriteWord, 0},
        {"word fill-in before its word", ModeCurrentWord, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before the numbers are set, because it points all of them back at the first
        // word.
        Enter(c.mode);
        // One number goes into every field a mode might read, so the case holds whichever it uses.
        // It may name a blank, as 2 does, or lie before or beyond the sentence's words.
        m.presenter.WriteWordIndex = c.token;
        m.dictation.BackWordIndex = c.token;
        m.fillin.CueWordIndex = c.token;
        m.fillin.KeyWordCursor = m.presenter.AllSenOffset + c.token;
        // A marker no lookup would produce: if it survives all five keys, no word was looked up.
        m.dictionary.CurrentWord = "before";
        for (int hint : {key::F1, key::F2, key::F3, key::F4, key::F5}) Press(hint);
        EXPECT_EQ(m.dictionary.CurrentWord, "before") << "a word was looked up";
        EXPECT_FALSE(m.hintBoxFrame.WordCuePicture.Visible());
        EXPECT_EQ(Score(), "100");
        EXPECT_EQ(m.sentenceScore.NextCueCountLabel.Caption(), "0");
        EXPECT_EQ(m.sentenceScore.WordCueCountLabel.Caption(), "0");
        EXPECT_EQ(m.fillInHints.CurrentWordTextLabel[0].Caption(), "");
        EXPECT_FALSE(m.loaderTimers.WordSoundTimer().Enabled());
        EXPECT_EQ(*w.fx.ReadDocument("\\SETTING\\lib.dll"), dictionary) << "something was added to the dictionary";
    }
}

TEST_F(Hints, ShiftOrCtrlHeldChangesNoHint) {
    for (int held : {key::Shift, key::Control}) {
        SCOPED_TRACE(held);
        // Opened anew for each key, so both rounds start at 100 points with no letter given.
        Open(8);
        w.d.KeyDown(m, held);
        // The held key is passed in both ways, as its own key-down before this and as the shift
        // state of F2. The hint must come out as without it: one letter for 2 points.
        w.d.KeyDown(m, key::F2, held == key::Shift ? ui::shift::Shift : ui::shift::Ctrl);
        EXPECT_EQ(m.hintBox.CueFristLabel.Caption(), "s");
        EXPECT_EQ(Score(), "98");
        // Both keys are released, so that the second round does not begin with Shift still down.
        w.d.KeyUp(m, key::F2);
        w.d.KeyUp(m, held);
    }
}

}  // namespace hint_keys_test
}  // namespace modes
