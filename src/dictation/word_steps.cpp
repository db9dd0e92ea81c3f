// Word dictation's steps between blanks: the next and the previous blank, the restart of
// the sentence, the way back from the whole-word box, and the beginner tips' places.
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/key_word_button_controls.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/page_colour.h"
#include "ui/guarded.h"

namespace dictation {
namespace {

constexpr std::string_view kWordRightSound = "\\SETTING\\Sound\\WordRight.wav";
// A tip 360 high parked here ends at -520, wholly above the panel's top edge.
constexpr double kTipAbovePanel = -880;
// The first three are the use counts at which a tip is put away; a RunCount of 5 puts the tips
// away whatever their counts.
constexpr int kRightTipUses = 30, kWrongTipUses = 10, kClickTipUses = 15, kBeginnerRuns = 5;

}  // namespace

// The hand pointer on the sentence's label is the mark of a blank. Exists is asked first, so an
// index without a label simply counts as no blank.
bool Inside::IsBlankToken(int index) const {
    return m.wordRows.SenWordLabel.Exists(index) && m.wordRows.SenWordLabel[index].MousePointer() == ui::kHandPointer;
}

// Tokens count from 1, which leaves 0 free to mean that the sentence has no blank.
int Inside::FirstBlank() const {
    for (int i = 1; i <= m.presenter.SenWordCount; ++i)
        if (IsBlankToken(i)) return i;
    return 0;
}

void Inside::WritWordNext() {
    // A finished sentence has no blank left to fill: stepping on would judge it twice.
    if (SentenceComplete()) return;
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    m.wordDictationButtons.WriteCommand[6].SetEnabled(true);
    m.audio.PlayUiSound(kWordRightSound);
    FindNextWrite();
    // Emptying the box runs its change check, which for an empty text charges nothing and plays no
    // typing sound, but hides the right tip and the tick.
    m.wordDictation.WriteWordText.SetText("");
}

void Inside::WritWordBack() {
    // A reference, so moving it moves the presenter's own index; the check that SetText("") starts
    // further down already reads the reopened blank.
    int& current = m.presenter.WriteWordIndex;
    const int first = FirstBlank();
    // There is a blank to step back to only from a finished sentence or past the first one.
    if (first == 0 || (!SentenceComplete() && current <= first)) return;
    HintBoxLetterCount = 0;
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    m.wordDictationButtons.WriteCommand[5].SetEnabled(true);
    // The extra step up cancels the first step down of the loop below: from 5 it goes to 6 and
    // back to 5, so a finished sentence reopens its last blank, not the one before it.
    if (SentenceComplete()) {
        ++current;
        m.dictationElements.WriteSenDoneTip().SetVisible(false);
    }
    // With blanks at 2 and 5 and the index at 5, the loop passes 4 and 3 and stops at 2. The bound
    // at the first blank keeps it from running below the row.
    do --current;
    while (current > first && !IsBlankToken(current));

    // Text in the page's colour cannot be seen, so the word turns back into a blank with its line
    // under it.
    ui::Guarded([&] { m.wordDictationRow.WriteWordLabel[current].SetForeColor(reading::PageColour(m)); });
    ui::Guarded([&] { m.wordDictationRow.WriteWordLine[current].SetVisible(true); });
    PlaceBoxOn(current);
    ui::TextBox& box = m.wordDictation.WriteWordText;
    box.SetVisible(true);
    FocusTypingBox();
    // The whole-word box copies the typing box's place, so this has to come after PlaceBoxOn has
    // moved that box.
    m.dictationElements.WriteWholeWordText().Move(box.Left(), box.Top(), box.Width(), box.Height());
    m.wordDictationButtons.WriteCommand[6].SetEnabled(current > first);
    box.SetText("");
    if (!m.presenter.HoldRepeat) m.keyWordButtons.Timer20.Restart();
    m.audio.PlayUiSound(kWordRightSound);
    if (m.ModeIndex == modes::ModeWriteWord) {
        m.fillin.CueWordIndex = current;
        TakeTokenWord(current);
    }
    m.wordDictationButtons.WriteCommand[4].SetVisible(m.WriteTestMode == 1 ||
                                                      !m.wordDictationButtons.WriteCommand[5].Enabled());
}

void Inside::ResetScore() {
    for (ui::Label* tally :
         {&m.sentenceScore.WrongCountLabel, &m.sentenceScore.NextCueCountLabel, &m.sentenceScore.WordCueCountLabel})
        tally->SetCaption("0");
    m.sentenceScore.SenFractionLabel.SetCaption("100");
}

// Restarts the same sentence: the row is turned back into blanks, the index and the score are
// reset, and FindNextWrite then opens the first blank.
void Inside::WriteToRest() {
    const long page = reading::PageColour(m);
    for (int i = 1; i <= m.presenter.SenWordCount && m.wordDictationRow.WriteWordLabel.Exists(i); ++i) {
        const bool blank = m.wordDictationRow.WriteWordLabel[i].MousePointer() == ui::kHandPointer;
        m.wordDictationRow.WriteWordLabel[i].SetForeColor(blank ? page : ui::color::Black);
        ui::Guarded([&] { m.wordDictationRow.WriteWordLine[i].SetVisible(blank); });
    }
    m.presenter.CueStep = 0;
    // 0 lies before the first token, so the walk below starts from the sentence's beginning.
    m.presenter.WriteWordIndex = 0;
    m.presenter.LastWord.clear();
    // The score starts again before the walk, which judges a sentence without blanks at once.
    ResetScore();
    m.wordDictation.WriteWordText.SetVisible(true);
    FindNextWrite();
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    dictionary::HideWordPanel(m);
    m.wordDictation.WriteWordText.SetText("");
    m.wordDictationButtons.WriteCommand[5].SetEnabled(true);
    // Set after the walk, as nothing lies before the first blank to step back to.
    m.wordDictationButtons.WriteCommand[6].SetEnabled(false);
    m.wordDictationButtons.WriteCommand[4].SetVisible(false);
    m.audio.SenPlaySound();
    m.dictationElements.WriteWholeWordText().SetVisible(false);
}

void Inside::ReturnWrite() {
    m.dictationElements.WriteWholeWordText().SetVisible(false);
    m.wordDictation.WriteWordText.SetVisible(true);
    FocusTypingBox();
    const long page = reading::PageColour(m);
    for (int i = 1; i <= m.presenter.SenWordCount && m.wordDictationRow.WriteWordLine.Exists(i); ++i) {
        // A visible line marks a word that is still a blank. Its text and its background both take
        // the page's colour, so neither the letters nor a highlight shows.
        if (!m.wordDictationRow.WriteWordLine[i].Visible() || !m.wordDictationRow.WriteWordLabel.Exists(i)) continue;
        m.wordDictationRow.WriteWordLabel[i].SetForeColor(page);
        m.wordDictationRow.WriteWordLabel[i].SetBackColor(page);
    }
}

// Puts the beginner tips away by moving them above the panel, not by hiding them. ShowRightState
// and WordCheck go on switching their visibility, and a parked tip stays out of sight through
// that.
void Inside::SetUseNum() {
    const double r = m.DpiRatio;
    const bool seasoned = m.reading.RunCount >= kBeginnerRuns;
    const double shown = m.dictationElements.WriteSenDoneTip().Top();
    // With RunCount at 4, a SpellRightCount of 29 leaves the tip at the banner's top and 30 parks
    // it.
    m.dictationElements.WriteWordRightTip().SetTop(SpellRightCount >= kRightTipUses || seasoned ? kTipAbovePanel * r
                                                                                                : shown);
    m.dictationElements.WriteWrongTip().SetTop(SpellWrongCount >= kWrongTipUses || seasoned ? kTipAbovePanel * r
                                                                                            : shown);
    m.dictationElements.WriteWordClickTip().SetTop(ClickTipUseCount >= kClickTipUses || seasoned ? kTipAbovePanel * r
                                                                                                 : kTipAbovePanel);
}

}  // namespace dictation
