// The hint keys F1 to F5: the meaning, the first letters, the reading, the phonetic and
// the whole word of the word being practised. The dictations and sentence recall write
// them into the hint box (the dictations at a cost), word fill-in into its hint row;
// F5 pressed again on the same word completes it.
#include <array>
#include <initializer_list>

#include "app/controls/mode_panels.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "base/text.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/under_back_input.h"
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
#include "modes/mode_index.h"
#include "modes/modes.h"
#include "practice/recall_row_controls.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"
#include "reading/page_colour.h"
#include "ui/guarded.h"

namespace modes {
namespace {

// Answers F1 to F5 by writing facts about one word into the hint box or the fill-in row.
// CueKeyDown sends F5 to its own pair of handlers and splits the other keys by mode; in the
// hint-box modes a table row then names the steps to run. CueToken picks the word and
// CueTokenIsWord vets it. The look-up goes ahead of any writing there, because the captions are
// copied from the word panel's labels. The letter counters and the captions themselves carry the
// state from one press to the next.
constexpr double kWindowEdgeMargin = 180;
constexpr int kArrowPointer = 0;
constexpr std::string_view kWordRightSound = "\\SETTING\\Sound\\WordRight.wav";
constexpr std::string_view kMouseUpSound = "\\SETTING\\Sound\\MouUp.wav";

// One step of a hint in the hint-box modes, in the order the mode's row of the table lists them.
enum class Step { Open, Write, Letter, Read, Show, Focus, Fraction, Width, Keep, Place, WordPenalty };
using enum Step;
using Steps = std::initializer_list<Step>;

// F1 to F4 in word dictation, reverse dictation and sentence recall.
struct HintSteps {
    // One list per hint-box mode; StepsOf picks the member from ModeIndex.
    Steps dictation, reverse, recall;
};
// Row 0 is F1 and row 3 is F4. Open leads every list, since the later steps use the word it looks
// up. Where they occur together, Width and Place come before Keep, because Keep measures the box
// as it then stands and would otherwise correct a stale width or position. Fraction appears in the
// two dictation columns and not in recall.
const std::array<HintSteps, 4> kHintSteps = {{
    {{Open, Write, Show, Fraction, Width, Keep},
     {Open, Write, Fraction, Width, Place, Keep, Show},
     {Open, Write, Width, Keep}},
    {{Open, Show, Letter, Fraction, Width, Keep},
     {Open, Letter, Fraction, Width, Place, Keep, Show},
     {Open, Show, Letter, Width, Keep}},
    {{Open, Write, Read, Show, Fraction}, {Open, Write, Read, Place, Show, Fraction}, {Open, Show, Write, Read}},
    {{Open, Write, Show, Fraction, Width, Keep},
     {Open, Write, Fraction, Width, Place, Keep, Show},
     {Open, Show, Focus, Write, Width, Keep}},
}};
// A first F5, the whole word.
const HintSteps kWordSteps = {{Open, Write, Show, Width, Keep, WordPenalty},
                              {Open, Write, Width, Place, Keep, WordPenalty, Show},
                              {Open, Show, Write, Width, Keep}};

// StepsOf treats whatever is neither word dictation nor reverse dictation as recall, so its
// callers must pass this test first.
bool IsHintBoxMode(int mode) { return mode == ModeWriteWord || mode == ModeBack || mode == ModeClick; }

}  // namespace

// --- The hinted word ---

int Inside::CueToken() const {
    // Each mode keeps its own position. In word fill-in KeyWordCursor is counted from further back
    // than the sentence, so the sentence's offset is taken off: a cursor of 25 with an offset of
    // 20 gives token 5. Modes without a hinted word give 0.
    switch (m.ModeIndex) {
        case ModeWriteWord: return m.presenter.WriteWordIndex;
        case ModeBack: return m.dictation.BackWordIndex;
        case ModeClick: return m.fillin.CueWordIndex;
        case ModeCurrentWord: return m.fillin.KeyWordCursor - m.presenter.AllSenOffset;
        default: return 0;
    }
}

// A finished reverse dictation, a recall before any click or a sentence without blanks
// names no word: then the key does nothing at all.
bool Inside::CueTokenIsWord() const { return m.content.IsSentenceWord(CueToken()); }

// The four steps form a chain: GetTokenWord works from TokenIndex, its TokenWord becomes
// CurrentWord, and FindCurrentWord searches for that. The index is counted within the sentence, as
// CueToken returns it.
void Inside::LookUpCueWord(int index) {
    m.content.TokenIndex = index;
    m.content.GetTokenWord();
    m.dictionary.CurrentWord = m.content.TokenWord;
    m.dictionary.FindCurrentWord();
}

// CueWordIndex is assigned after GetWord, so the look-up uses the dictation's own position. It is
// also set before SetCuePos, which places the hint for this mode; reverse dictation uses the Place
// step instead.
void Inside::OpenDictationCue() {
    m.fillin.GetWord();
    m.fillin.CueWordIndex = m.presenter.WriteWordIndex;
    LookUpCueWord(m.fillin.CueWordIndex);
    m.fillin.SetCuePos();
}

// Takes the word from BackWordIndex and shows the target marker again, which a second F5,
// Backspace or the space bar may have hidden.
void Inside::OpenBackCue() {
    m.dictationElements.BackTargetMarker().SetVisible(true);
    m.fillin.GetWord();
    m.fillin.CueWordIndex = m.dictation.BackWordIndex;
    LookUpCueWord(m.fillin.CueWordIndex);
}

// The last branch is taken for every mode but the two dictations, so this relies on IsHintBoxMode
// having been tested by the caller.
void Inside::OpenCueOfMode() {
    if (m.ModeIndex == ModeWriteWord) OpenDictationCue();
    else if (m.ModeIndex == ModeBack) OpenBackCue();
    else OpenRecallCue();
}

// Assigns no CueWordIndex of its own: in recall that field is itself the position that CueToken
// reads.
void Inside::OpenRecallCue() {
    m.fillin.GetWord();
    LookUpCueWord(m.fillin.CueWordIndex);
}

// The subtraction must match the one in CueToken; otherwise the word that passed CueTokenIsWord
// would not be the word looked up here.
void Inside::OpenFillInCue() {
    m.NoteReadSen = false;
    LookUpCueWord(m.fillin.KeyWordCursor - m.presenter.AllSenOffset);
}

// --- The hint box ---

void Inside::WriteCueValue(int key) {
    // Sizes and tops are given for a ratio of 1 and scaled on every write: at a ratio of 1.5 the
    // size 10.5 becomes 15.75 and the top 90 becomes 135.
    const double r = m.DpiRatio;
    auto font = [r](ui::Label& label, const char* name, double size, double top, bool bold) {
        label.SetFontName(name);
        label.SetFontSize(size * r);
        label.SetFontBold(bold);
        label.SetTop(top * r);
    };
    switch (key) {
        case ui::key::F1: m.hintBox.CueChineseLabel.SetCaption(m.wordPanel.WordChineseTextLabel.Caption()); break;
        case ui::key::F2:
            // Passes the label's present weight back in, so F2 and F5 leave boldness as it is,
            // while F4 forces it on.
            font(m.hintBox.CueFristLabel, "Arial", 10.5, 90, m.hintBox.CueFristLabel.Font().Bold);
            // Shows as many letters as HintBoxLetterCount says, so LetterStep must raise the count
            // first: with a count of 2, "house" gives "ho".
            m.hintBox.CueFristLabel.SetCaption(
                base::Left(m.wordPanel.WordEnglishTextLabel.Caption(), m.dictation.HintBoxLetterCount));
            break;
        case ui::key::F3: m.hintBox.WordReadLabel.SetCaption("复读"); break;
        case ui::key::F4:
            font(m.hintBox.CuePronLabel, "pron", 9.75, 75, true);
            m.hintBox.CuePronLabel.SetCaption(m.wordPanel.WordPronTextLabel.Caption());
            break;
        case ui::key::F5:
            font(m.hintBox.CueWordTextLabel, "Arial", 10.5, 75, m.hintBox.CueWordTextLabel.Font().Bold);
            // F5Key compares this caption with the word panel's to tell a first press from a
            // second. The word must be written unchanged: even an added space would make every
            // press count as the first.
            m.hintBox.CueWordTextLabel.SetCaption(m.wordPanel.WordEnglishTextLabel.Caption());
            break;
        default: break;
    }
}

// Each F2 shows one letter more and wraps after the whole word: "cat" goes through 1, 2 and 3
// letters, then back to 1. The count lives outside the box and is set to 0 by ModeSelect.
void Inside::LetterStep() {
    int& HintBoxLetterCount = m.dictation.HintBoxLetterCount;
    HintBoxLetterCount += 1;
    if (HintBoxLetterCount > base::Len(m.wordPanel.WordEnglishTextLabel.Caption())) HintBoxLetterCount = 1;
    WriteCueValue(ui::key::F2);
}

void Inside::FillInLetterStep() {
    int& FillInLetterCount = m.fillin.FillInLetterCount;
    // With the menu entry checked, the count starts as if one letter had been given already, so
    // the first F2 goes from 0 to 1 to 2 and "horse" shows "ho". The wrap below returns to 1 and
    // not 0, so this head start is not repeated on later rounds.
    if (FillInLetterCount == 0 && fillin::FillInMenusOf(m.form2).CurrentWordFrist.Checked()) FillInLetterCount = 1;
    FillInLetterCount += 1;
    const std::string& word = m.wordPanel.WordEnglishTextLabel.Caption();
    // A one-letter word with the head start reaches 2 here and is brought back to 1.
    if (FillInLetterCount > base::Len(word)) FillInLetterCount = 1;
    m.fillInHints.CurrentWordTextLabel[3].SetCaption(base::Left(word, FillInLetterCount) + "   ");
}

void Inside::ShowCueBox() { m.hintBoxFrame.WordCuePicture.SetVisible(true); }

// Move sets the left edge as well, so a correction by KeepCueBoxInside made earlier would be lost.
void Inside::PlaceCueBoxUnderBackText() {
    const dictation::UnderBackInputPlace place = dictation::UnderBackInput(m);
    m.hintBoxFrame.WordCuePicture.Move(place.left, place.top);
}

void Inside::KeepCueBoxInside() {
    ui::PictureBox& box = m.hintBoxFrame.WordCuePicture;
    const double margin = kWindowEdgeMargin * m.DpiRatio;
    // Tests the right edge only. At a ratio of 1, a window 10000 wide and a box 1860 wide at 8500
    // end in 9820 < 10360, so the box moves to 10000 - 1860 - 180 = 7960. A box already inside the
    // margin is left where it is.
    if (m.Width() - margin < box.Left() + box.Width()) box.SetLeft(m.Width() - box.Width() - margin);
}

// The charge for the whole word, separate from the Fraction step of F1 to F4. Only the two
// dictation lists of the first F5 contain it.
void Inside::TakeWordCuePenalty() { m.fillin.Deduct(fillin::HintCost::Word); }

// --- The keys ---

void Inside::CueKeyDown(int keyCode) {
    // F5 is taken out before the split by mode because F5Key serves word fill-in and the hint-box
    // modes alike and does its own sorting.
    if (keyCode == ui::key::F5) {
        F5Key();
        return;
    }
    if (IsHintBoxMode(m.ModeIndex)) HintBoxKey(keyCode);
    else OtherModeKey(keyCode);
}

namespace {

const Steps& StepsOf(const HintSteps& row, int mode) {
    return mode == ModeWriteWord ? row.dictation : mode == ModeBack ? row.reverse : row.recall;
}

}  // namespace

void Inside::HintBoxKey(int key) {
    // The range test keeps the table index between 0 and 3: F3 gives 2, the third row. The word
    // test comes before the first step, so a key without a word changes nothing, not even the
    // box's visibility.
    if (key < ui::key::F1 || key > ui::key::F4 || !CueTokenIsWord()) return;
    for (Step step : StepsOf(kHintSteps[static_cast<std::size_t>(key - ui::key::F1)], m.ModeIndex)) {
        switch (step) {
            case Open: OpenCueOfMode(); break;
            case Write: WriteCueValue(key); break;
            case Letter: LetterStep(); break;
            case Read: m.audio.ReadWord(); break;
            case Show: ShowCueBox(); break;
            case Focus: ui::Guarded([&] { m.hintBoxFrame.WordCuePicture.SetFocus(); }); break;
            case Fraction: m.fillin.SetCueFraction(); break;
            case Width: m.fillin.SetCueWidth(); break;
            case Keep: KeepCueBoxInside(); break;
            case Place: PlaceCueBoxUnderBackText(); break;
            case WordPenalty: TakeWordCuePenalty(); break;
        }
    }
}

void Inside::OtherModeKey(int key) {
    switch (m.ModeIndex) {
        case ModeCurrentWord: {
            // Leaves before OpenFillInCue, so NoteReadSen keeps its value when there is no word.
            if (!CueTokenIsWord()) return;
            OpenFillInCue();
            switch (key) {
                case ui::key::F1:
                    m.fillInHints.CurrentWordTextLabel[1].SetCaption(m.wordPanel.WordChineseTextLabel.Caption() + "  ");
                    m.fillin.SetCue();
                    break;
                case ui::key::F2:
                    FillInLetterStep();
                    m.fillin.SetCue();
                    break;
                // The reading is started as well as noted in the row, and SetCue is not called
                // here as it is for the other three hints.
                case ui::key::F3:
                    m.audio.ReadWord();
                    m.fillInHints.CurrentWordTextLabel[4].SetCaption("复读");
                    break;
                case ui::key::F4:
                    m.fillInHints.CurrentWordTextLabel[2].SetCaption(m.wordPanel.WordPronTextLabel.Caption() + "   ");
                    m.fillin.SetCue();
                    break;
                default: break;
            }
            break;
        }
        // Neither tests nor looks up a word: F1 copies the meaning the word panel already holds,
        // and F3 pauses the voice before reading the word. F2 and F4 do nothing here.
        case ModeVoice:
            if (key == ui::key::F1) {
                m.fillInElements.RecordWordChineseLabel().SetForeColor(ui::color::Black);
                m.fillInElements.RecordWordChineseLabel().SetCaption(m.wordPanel.WordChineseTextLabel.Caption());
            } else if (key == ui::key::F3) {
                m.audio.VoicePause();
                m.audio.ReadWord();
            }
            break;
        case ModeAll:
            if (key == ui::key::F1) m.reading.CopyChinese();
            break;
        default: break;
    }
}

void Inside::F5Key() {
    // Set before any branch, so that AnswerOrGoOn runs with F5 recorded as the source, as RightKey
    // does with its own value.
    m.fillin.FillSource = fillin::FillByF5;
    if (m.ModeIndex == ModeCurrentWord) {
        m.NoteReadSen = false;
        // In the fill-in row the first caption is the memory of the press: empty means the word is
        // still to be shown, filled means this press answers or goes on.
        if (!m.fillInHints.CurrentWordTextLabel[0].Caption().empty()) {
            m.fillin.AnswerOrGoOn();
        } else if (CueTokenIsWord()) {
            LookUpCueWord(CueToken());
            m.fillInHints.CurrentWordTextLabel[0].SetCaption(m.wordPanel.WordEnglishTextLabel.Caption() + "  ");
        }
    }
    // After GoOn control still runs on to the comparison below, which therefore sees the tips and
    // captions as GoOn left them.
    if (m.dictationElements.WriteSenDoneTip().Visible() && m.ModeIndex == ModeWriteWord && Practice()) GoOn();
    // Word fill-in has been dealt with above and stops here, along with the modes that have no
    // hint box.
    if (!IsHintBoxMode(m.ModeIndex)) return;
    // Which press this is lies in the captions alone: the box's F5 row shows the word of the word panel.
    if (m.hintBox.CueWordTextLabel.Caption() != m.wordPanel.WordEnglishTextLabel.Caption()) F5FirstPress();
    else F5SecondPress();
}

void Inside::F5FirstPress() {
    // Tested ahead of the word check, because a finished reverse dictation names no word and the
    // key would otherwise do nothing.
    if (m.ModeIndex == ModeBack && m.dictationElements.BackSenDoneTip().Visible()) {
        GoOn();
        return;
    }
    if (!CueTokenIsWord()) return;
    if (m.ModeIndex == ModeBack) {
        // The word shows through its cover and no longer offers a masked word's pointer.
        ui::Guarded([&] {
            ui::Label& word = m.reverseDictationRow.BackLabel[m.dictation.BackWordIndex];
            word.SetForeColor(ui::color::Black);
            word.SetMousePointer(kArrowPointer);
        });
    }
    // The Write step fills the very row F5Key compares, so the next F5 on this word counts as the
    // second and does not take the word penalty again.
    for (Step step : StepsOf(kWordSteps, m.ModeIndex)) {
        switch (step) {
            case Open: OpenCueOfMode(); break;
            case Write: WriteCueValue(ui::key::F5); break;
            case Show: ShowCueBox(); break;
            case Width: m.fillin.SetCueWidth(); break;
            case Keep: KeepCueBoxInside(); break;
            case Place: PlaceCueBoxUnderBackText(); break;
            case WordPenalty: TakeWordCuePenalty(); break;
            default: break;
        }
    }
}

void Inside::F5SecondPress() {
    const long page = reading::PageColour(m);
    switch (m.ModeIndex) {
        case ModeWriteWord:
            // In a test the second press neither completes the word nor leaves the sentence.
            if (!Practice()) return;
            if (m.dictationElements.WriteSenDoneTip().Visible()) GoOn();
            else if (CueTokenIsWord()) m.dictation.WritWordNext();
            break;
        case ModeBack: {
            if (!Practice()) return;
            if (m.dictationElements.BackSenDoneTip().Visible()) {
                GoOn();
                return;
            }
            if (!CueTokenIsWord()) return;
            // The label is bound while BackWordIndex still names the word being completed, before
            // FindNextBack runs.
            ui::Label& word = m.reverseDictationRow.BackLabel[m.dictation.BackWordIndex];
            word.SetBackColor(page);
            word.SetForeColor(ui::color::Black);
            m.fillin.GetWord();
            m.resultsAndReverseInput.BackText.SetText("");
            m.dictation.FindNextBack();
            m.dictationElements.BackTargetMarker().SetVisible(false);
            m.audio.PlayUiSound(kWordRightSound);
            // Words shown through their cover by earlier first presses are masked again.
            const long cover = m.presenterElements.EnglishCoverColorLabel().BackColor();
            // The background tells which words are still covered. The word just completed received
            // the page colour above, so it keeps its black text, while one that a first F5 merely
            // turned black still has the cover behind it and is masked. The Exists test ends the
            // loop at the first missing label.
            for (int i = 1; i <= m.presenter.SenWordCount && m.reverseDictationRow.BackLabel.Exists(i); ++i)
                if (m.reverseDictationRow.BackLabel[i].BackColor() == cover)
                    m.reverseDictationRow.BackLabel[i].SetForeColor(cover);
            break;
        }
        case ModeClick: {
            // A second press in recall uncovers the word and hides the box and the line; it has no
            // practice check, unlike the dictations.
            if (!CueTokenIsWord()) return;
            const int k = m.fillin.CueWordIndex;
            m.audio.PlayUiSound(kMouseUpSound);
            m.hintBoxFrame.WordCuePicture.SetVisible(false);
            ui::Guarded([&] {
                m.recallRow.ClickWordLabel[k].SetForeColor(ui::color::Black);
                m.recallRow.ClickWordLabel[k].SetBackColor(page);
            });
            ui::Guarded([&] { m.recallRow.ClickWordLine[k].SetVisible(false); });
            break;
        }
        default: break;
    }
}

}  // namespace modes
