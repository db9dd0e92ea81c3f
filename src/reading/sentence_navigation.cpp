// Sentence navigation shared by every sentence-based mode: a step to another sentence
// always ends with the sentence shown in every panel, its practice word chosen and its
// playback started by the mode's read count.
#include "app/controls/audio_timers.h"
#include "app/controls/course.h"
#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_step_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "fillin/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "practice/recall_step_controls.h"
#include "presenter/face.h"
#include "reading/full_text_word_controls.h"
#include "reading/reading.h"
#include "reading/sentence_step_controls.h"
#include "ui/guarded.h"
#include "video/face.h"

namespace reading {
namespace {

void SetEnabled(const std::array<ui::Button*, 4>& buttons, bool enabled) {
    for (ui::Button* b : buttons) b->SetEnabled(enabled);
}

}  // namespace

// One previous button per panel, gathered so that a step switches the four together. In the
// WriteCommand array, index 1 is the previous button and index 2 the next one.
std::array<ui::Button*, 4> PreviousSentenceButtons(const app::MainControls& m) {
    return {&m.sentenceSteps.SenBackCommand, &m.spellingSteps.WriteSenBackCommand, &m.recallSteps.WordBackCommand,
            &m.wordDictationButtons.WriteCommand[1]};
}

std::array<ui::Button*, 4> NextSentenceButtons(const app::MainControls& m) {
    return {&m.sentenceSteps.SenNextCommand, &m.spellingSteps.WriteSenNextCommand, &m.recallSteps.WordNextCommand,
            &m.wordDictationButtons.WriteCommand[2]};
}

// Asks sentence study's button alone: the steps below switch it together with the other three, so
// it answers for the set.
bool CanStepForward(const app::MainControls& m) { return m.sentenceSteps.SenNextCommand.Enabled(); }

bool CanStepBack(const app::MainControls& m) { return m.sentenceSteps.SenBackCommand.Enabled(); }

int Inside::LastSentence() const { return static_cast<int>(base::Val(m.course.SenCountLabel.Caption())); }

// Callers set CurrentSentence first, since nothing here passes a number on.
void Inside::ShowSentenceAndPlay() {
    m.presenter.ShowCurrentSen();
    m.fillin.GetWord();
    m.audio.SenPlaySound();
}

// With 12 sentences, a step from 11 lands on 12 and disables the next buttons; a further call
// makes 13, is held at 12 and plays that sentence again.
void Inside::SenNextCommand_Click() {
    const int last = LastSentence();
    m.CurrentSentence += 1;
    if (m.CurrentSentence > last) m.CurrentSentence = last;
    if (m.CurrentSentence == last) ui::Guarded([&] { SetEnabled(NextSentenceButtons(m), false); });
    ShowSentenceAndPlay();
}

// The mirror of the step forward: 2 becomes 1 and disables the previous buttons, while a call at 1
// makes 0, is raised to 1 and replays.
void Inside::SenBackCommand_Click() {
    m.CurrentSentence -= 1;
    if (m.CurrentSentence < 1) m.CurrentSentence = 1;
    if (m.CurrentSentence == 1) ui::Guarded([&] { SetEnabled(PreviousSentenceButtons(m), false); });
    ShowSentenceAndPlay();
}

void Inside::CloseTestResults() {
    if (m.WriteTestMode == 1 && m.ModeIndex == modes::ModeWriteWord &&
        m.resultsAndReverseInput.ResultsPicture.Visible())
        m.video.CloseResultsPage();
}

// The buttons are set here because this jump goes through neither step: from the last sentence the
// next buttons are still disabled and must come back.
void Inside::GoToFirstSentence() {
    CloseTestResults();
    m.CurrentSentence = 1;
    ui::Guarded([&] {
        SetEnabled(NextSentenceButtons(m), true);
        SetEnabled(PreviousSentenceButtons(m), false);
    });
    ShowSentenceAndPlay();
    if (m.ModeIndex == modes::ModeWrite) {
        ui::Guarded([&] { m.spelling.WriteModePicture.SetFocus(); });
        ui::Guarded([&] { m.spelling.WriteText.SetFocus(); });
    }
}

// The menu entry decides between the next lesson and sentence 1 of this one; an open results page
// is closed before either.
void Inside::SenBegainCommand_Click() {
    CloseTestResults();
    if (content::ContentMenusOf(m.form2).AutoNextLesson.Checked()) m.content.IntoNextLesson();
    else GoToFirstSentence();
}

void Inside::SenPlayCommand_Click() {
    m.CurrentReadCount = 0;
    m.audio.VoiceSetPosition();
    m.audio.VoicePlay();
    m.audioTimers.ReadTimer.SetEnabled(true);
    m.audio.CloseTimer();
}

// Moves on only in play mode 1 and when the count equals the set number of reads. With 3 reads
// set, a count of 2 returns; at 3, sentence 4 of 10 goes to 5, and sentence 10 acts like the start
// button.
void Inside::SenAutoRead() {
    if (PlayMode != 1 || m.CurrentReadCount != m.modes.SenReadCount) return;
    if (m.CurrentSentence < LastSentence()) SenNextCommand_Click();
    else SenBegainCommand_Click();
}

void Inside::AlignFirstSentenceIcons() {
    if (!m.fullTextWords.AllWordTextLabel.Exists(1) || !m.lessonTexts.AllVoiceImage.Exists(1)) return;
    const double r = m.DpiRatio;
    const ui::Label& first = m.fullTextWords.AllWordTextLabel[1];
    ui::Image& voice = m.lessonTexts.AllVoiceImage[1];
    // Centres the icon on the first word, then lifts it by 15 scaled units: a word at 300 of
    // height 400 and an icon of height 240 give 300 + 200 - 120 - 15 = 365 at ratio 1. The number
    // label goes 15 higher still, to 350.
    voice.SetTop(first.Top() + first.Height() / 2 - voice.Height() / 2 - 15 * r);
    if (m.lessonTexts.HornImage.Exists(1)) m.lessonTexts.HornImage[1].SetTop(voice.Top());
    if (m.lessonTexts.SenNumLabel.Exists(1)) m.lessonTexts.SenNumLabel[1].SetTop(voice.Top() - 15 * r);
}

}  // namespace reading
