// Navigation states of every panel for the current sentence, the per-sentence resets of the
// panels' buttons and notices, and the end-of-lesson tip.
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/main_form.h"
#include "audio/ab_repeat_controls.h"
#include "audio/ab_tip_controls.h"
#include "audio/face.h"
#include "audio/voice_timing_box_controls.h"
#include "base/number.h"
#include "content/content_elements.h"
#include "dictation/dictation_elements.h"
#include "dictation/reverse_position_controls.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_position_controls.h"
#include "dictation/spelling_row_controls.h"
#include "dictation/spelling_step_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/first_word_notice_controls.h"
#include "fillin/word_study_button_controls.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_table.h"
#include "modes/modes_elements.h"
#include "practice/ordering_row_controls.h"
#include "practice/recall_button_controls.h"
#include "practice/recall_position_controls.h"
#include "practice/recall_start_controls.h"
#include "practice/recall_step_controls.h"
#include "presenter/guarded.h"
#include "presenter/presenter.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"
#include "reading/full_text_word_labels.h"
#include "reading/mini_player_menu.h"
#include "reading/sentence_position_controls.h"
#include "reading/sentence_record_controls.h"
#include "reading/sentence_row_controls.h"
#include "reading/sentence_start_controls.h"
#include "reading/sentence_step_controls.h"
#include "video/video_back_controls.h"

namespace presenter {
namespace {

// Passed to the tip timer as its interval, so an end-of-lesson tip stays up for a second and a
// half.
constexpr int kTipHideMs = 1500;

}  // namespace

// Two sources decide the states: the sentence's place in the lesson for the two button lists, and
// reading's own step tests for the single controls after them. Every panel is updated, not just
// the one in view.
void Inside::SetNavigationButtons() {
    // Sentences count from 1, so only sentence 1 has none before it. In a lesson of one sentence
    // both this and the next test are false.
    const bool hasPrevious = m.CurrentSentence > 1;
    // A test for inequality, not order: it relies on the current sentence having been bounded to
    // the lesson beforehand.
    const bool hasNext = m.CurrentSentence != LastSentence();
    Guarded([&] {
        for (ui::Button* b : reading::PreviousSentenceButtons(m)) b->SetEnabled(hasPrevious);
    });
    Guarded([&] {
        for (ui::Button* b : reading::NextSentenceButtons(m)) b->SetEnabled(hasNext);
    });
    // Switched off on every call, whatever the position; nothing in this method switches it on
    // again.
    m.sentenceRow.UserVoiceCommand.SetEnabled(false);

    const bool back = reading::CanStepBack(m);
    const bool next = reading::CanStepForward(m);
    m.videoBack.VideoBackCommand.SetEnabled(back);
    // Each array element has a guarded step of its own, so one that is not loaded does not keep
    // the others from being updated.
    Guarded([&] { m.orderingRow.OrderModeCommand[1].SetEnabled(back); });
    Guarded([&] { m.reverseRow.BackModeCommand[1].SetEnabled(back); });
    reading::MiniPlayerMenuOf(m.form2).MiniBack.SetEnabled(back);
    Guarded([&] { m.orderingRow.OrderModeCommand[2].SetEnabled(next); });
    Guarded([&] { m.reverseRow.BackModeCommand[2].SetEnabled(next); });

    Guarded([&] {
        // Reads back the enabled state given to this button just above, so this step has to stay
        // after that one.
        const bool atLessonEnd = !m.reverseRow.BackModeCommand[2].Enabled();
        m.reverseRow.BackModeCommand[0].SetVisible(atLessonEnd);
        m.wordDictationButtons.WriteCommand[0].SetVisible(atLessonEnd);
        // Within the lesson the item offers the next sentence. At the end it offers the first
        // sentence when MiniNextLesson is 0, and the next lesson otherwise.
        reading::MiniPlayerMenuOf(m.form2).MiniNext.SetCaption(!atLessonEnd            ? "下一句"
                                                               : m.MiniNextLesson == 0 ? "首句"
                                                                                       : "下一课");
    });
}

// Uses values that must already belong to the new sentence: BlankCount, AllSenOffset, PenRowWidth,
// the top of the free-spelling box and the stored start and end texts.
void Inside::ResetPanels() {
    const double dpi = m.DpiRatio;
    // A sentence without blanks keeps word dictation's finished state (fill button off).
    const bool hasBlanks = BlankCount > 0;
    Guarded([&] {
        // Only the switching on depends on blanks; command 6 is switched off for every sentence.
        if (hasBlanks) m.wordDictationButtons.WriteCommand[5].SetEnabled(true);
        m.wordDictationButtons.WriteCommand[6].SetEnabled(false);
    });
    // Sentence positions right-aligned 270 twips in from the panel's right edge.
    const double posLeft = m.modePanels.SenModePicture.Width() - m.sentencePosition.SenPosLabel.Width() - 270 * dpi;
    // All four labels take the one position worked out from sentence study's panel and label. A
    // panel 9000 wide with a label of 600 gives 8130 at a ratio of 1.
    for (ui::Label* l : {&m.sentencePosition.SenPosLabel, &m.reversePosition.BackSenPosLabel,
                         &m.recallPosition.ClickSenPosLabel, &m.spellingPosition.PenSenPosLabel})
        l->SetLeft(posLeft);
    PlaceVideoWindow();
    Guarded([&] { CentreEnglishCheckImage(); });
    ResetOrderingAndReverse();
    PrepareBanners();
    ResetMiniWindow();

    // Caption, step and tip go back together, so a repeat half marked in the last sentence does
    // not carry over into this one.
    m.abRepeat.ABReadCommand.SetCaption("A-B");
    ABStep = 0;
    m.abTip.ABTip.SetVisible(false);
    // Delayed steps: the player waits at the sentence start in word fill-in and
    // word-in-sentence study; word dictation without automatic hints finds its blank.
    if (m.ModeIndex == modes::ModeCurrentWord || m.ModeIndex == modes::ModeVoice)
        m.loaderTimers.Timer19.SetEnabled(true);
    if (m.ModeIndex == modes::ModeWriteWord && AutoCueMode == 0) m.loaderTimers.WriteWordResetTimer().SetEnabled(true);
    Guarded([&] { m.dictationElements.WriteWordClickTip().SetVisible(false); });
    Guarded([&] {
        // Visible only in test mode. With blanks and test mode off it is hidden; with no blanks
        // and test mode off it is left as it was, which keeps the finished state.
        if (hasBlanks || m.WriteTestMode != 0) m.wordDictationButtons.WriteCommand[4].SetVisible(m.WriteTestMode != 0);
    });
    m.fillin.SetCurrentNext();

    // Lesson-end buttons at the last sentence; the record pair back to idle.
    const bool atLessonEnd = !reading::CanStepForward(m);
    Guarded([&] {
        for (ui::Button* b : {&m.sentenceStart.SenBegainCommand, &m.spellingRow.WriteModeCommand[3],
                              &m.orderingRow.OrderModeCommand[0], &m.recallStart.WordBegainCommand})
            b->SetVisible(atLessonEnd);
    });
    // A recording still running ends with the sentence it was made for.
    if (m.sentenceRecord.RecordStopCommand.Visible()) m.audio.StopRecordingEngine();
    // The visible stop button is the sign that a recording is running, so the pair may be switched
    // only after that test.
    m.sentenceRecord.RecordCommand.SetVisible(true);
    m.sentenceRecord.RecordStopCommand.SetVisible(false);

    // At sentence 1 each previous-sentence button gives way to its twin.
    const bool hasPrevious = reading::CanStepBack(m);
    Guarded([&] {
        const std::pair<ui::Button*, ui::Button*> pairs[] = {
            {&m.wordDictationButtons.WriteCommand[1], &m.wordDictationButtons.WriteCommand[9]},
            {&m.spellingSteps.WriteSenBackCommand, &m.spellingRow.WriteModeCommand[2]},
            {&m.reverseRow.BackModeCommand[1], &m.reverseRow.BackModeCommand[6]},
            {&m.orderingRow.OrderModeCommand[1], &m.orderingRow.OrderModeCommand[5]},
            {&m.recallSteps.WordBackCommand, &m.recallButtons.ClickWordModeCommand[1]},
            {&m.sentenceSteps.SenBackCommand, &m.sentenceRow.Command2},
        };
        // Exactly one button of each pair ends up visible. At sentence 1 the twin shows; from
        // sentence 2 on, where stepping back is possible, the previous button does.
        for (auto [previous, twin] : pairs) {
            previous->SetVisible(hasPrevious);
            twin->SetVisible(!hasPrevious);
        }
        // This one has no partner in the table, so only its own visibility follows the position.
        m.wordStudyButtons.VoiceModeCommand[5].SetVisible(!hasPrevious);
    });

    // Leftover notices and tips; the free-spelling box; the key-sentence mark of sentence study.
    for (ui::PictureBox* notice :
         {&m.fillInElements.RecordFirstWordNotice(), &m.modesElements.FirstSenNotice(),
          &m.firstWordNotice.CurrentWordFirstNotice, &m.fillInElements.CueAutoFillTip(),
          &m.fillInElements.PhraseCueTip(), &m.contentElements.BackToFirstTip(), &m.contentElements.NextLessonTip()})
        Guarded([&] { notice->SetVisible(false); });
    m.spelling.WriteText.SetWidth(Room(PenRowWidth - 60 * dpi));
    // The box fills what is left of the panel below its top, less the foot margin.
    // PlaceSentenceChinese moves that top with the length of the Chinese, so it has to run first.
    m.spelling.WriteText.SetHeight(
        Room(m.spelling.WriteModePicture.Height() - m.spelling.WriteText.Top() - layout::Layout::kPenInputFoot * dpi));
    LastCueWord.clear();
    Guarded([&] { m.dictationElements.PenSenRightTip().SetVisible(false); });
    m.spelling.WriteText.SetText("");
    // AllSenOffset is the label just before the sentence, so an offset of 12 makes label 13 its
    // first token.
    const ui::Label* first = At(reading::FullTextWordLabels(m), AllSenOffset + 1);
    // An opaque background on the first token is what marks a key sentence in the full text. If
    // that label is not loaded the icon is hidden.
    m.presenterElements.KeySenIcon().SetVisible(first && first->BackStyle() == ui::Opaque);

    // Voice-timing boxes: the record's own texts, or the backup engine's times in seconds.
    if (BackupEngine()) {
        OldSenStart = base::NumText(m.StretchStart.Seconds());
        OldSenEnd = base::NumText(m.StretchEnd.Seconds());
    } else {
        OldSenStart = startText_;
        OldSenEnd = endText_;
    }
    // Both boxes are filled from the kept copies, so right after this call the boxes and
    // OldSenStart and OldSenEnd agree.
    m.voiceTimingBoxes.StartTimeText.SetText(OldSenStart);
    m.voiceTimingBoxes.EndTimeText.SetText(OldSenEnd);
}

// Has to run after ResetPanels, which hides both of these tips for every sentence.
void Inside::ShowEndOfLessonTip() {
    // Done before the early return, so the whole-word text is hidden at any sentence, not just the
    // last.
    Guarded([&] { m.dictationElements.WriteWholeWordText().SetVisible(false); });
    if (reading::CanStepForward(m)) return;
    ui::PictureBox* tip = nullptr;
    // The mode table picks the tip, and a mode without one returns before the timer is touched. A
    // value added to LessonEndTip needs its own case, since the pointer is used straight after the
    // switch.
    switch (modes::Row(m.ModeIndex).lessonEndTip) {
        case modes::LessonEndTip::BackToFirst: tip = &m.contentElements.BackToFirstTip(); break;
        case modes::LessonEndTip::NextLesson: tip = &m.contentElements.NextLessonTip(); break;
        case modes::LessonEndTip::None: return;
    }
    tip->SetVisible(true);
    ui::Timer& hide = m.loaderTimers.TipHideTimer();
    hide.SetInterval(kTipHideMs);
    hide.SetEnabled(true);
}

}  // namespace presenter
