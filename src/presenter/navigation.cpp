// Navigation states of every panel for the current sentence, the per-sentence resets of the
// panels' buttons and notices, and the end-of-lesson tip.
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/mode_switch.h"
#include "app/controls/navigation.h"
#include "app/controls/sentence_positions.h"
#include "app/controls/sentence_tools.h"
#include "app/main_form.h"
#include "audio/ab_repeat_controls.h"
#include "audio/face.h"
#include "base/number.h"
#include "dictation/spelling_controls.h"
#include "fillin/face.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_table.h"
#include "presenter/guarded.h"
#include "presenter/presenter.h"
#include "reading/full_text_word_controls.h"
#include "reading/mini_player_menu.h"

namespace presenter {
namespace {

constexpr int kTipHideMs = 1500;

}  // namespace

void Inside::SetNavigationButtons() {
    const bool hasPrevious = m.CurrentSentence > 1;
    const bool hasNext = m.CurrentSentence != LastSentence();
    Guarded([&] {
        for (ui::Button* b : m.navigation.PreviousSentenceButtons()) b->SetEnabled(hasPrevious);
    });
    Guarded([&] {
        for (ui::Button* b : m.navigation.NextSentenceButtons()) b->SetEnabled(hasNext);
    });
    m.sentenceTools.UserVoiceCommand.SetEnabled(false);

    const bool back = m.navigation.SenBackCommand.Enabled();
    const bool next = m.navigation.SenNextCommand.Enabled();
    m.sentenceTools.VideoBackCommand.SetEnabled(back);
    Guarded([&] { m.navigation.OrderModeCommand[1].SetEnabled(back); });
    Guarded([&] { m.navigation.BackModeCommand[1].SetEnabled(back); });
    m.form2.Entry("MiniBack").SetEnabled(back);
    Guarded([&] { m.navigation.OrderModeCommand[2].SetEnabled(next); });
    Guarded([&] { m.navigation.BackModeCommand[2].SetEnabled(next); });

    Guarded([&] {
        const bool atLessonEnd = !m.navigation.BackModeCommand[2].Enabled();
        m.navigation.BackModeCommand[0].SetVisible(atLessonEnd);
        m.navigation.WriteCommand[0].SetVisible(atLessonEnd);
        m.form2.miniPlayer.MiniNext.SetCaption(!atLessonEnd ? "下一句" : m.MiniNextLesson == 0 ? "首句" : "下一课");
    });
}

void Inside::ResetPanels() {
    const double dpi = m.DpiRatio;
    // A sentence without blanks keeps word dictation's finished state (fill button off).
    const bool hasBlanks = BlankCount > 0;
    Guarded([&] {
        if (hasBlanks) m.navigation.WriteCommand[5].SetEnabled(true);
        m.navigation.WriteCommand[6].SetEnabled(false);
    });
    // Sentence positions right-aligned 270 twips in from the panel's right edge.
    const double posLeft = m.modePanels.SenModePicture.Width() - m.positions.SenPosLabel.Width() - 270 * dpi;
    for (ui::Label* l : {&m.positions.SenPosLabel, &m.positions.BackSenPosLabel, &m.positions.ClickSenPosLabel, &m.positions.PenSenPosLabel})
        l->SetLeft(posLeft);
    PlaceVideoWindow();
    Guarded([&] { CentreEnglishCheckImage(); });
    ResetOrderingAndReverse();
    PrepareBanners();
    ResetMiniWindow();

    m.abRepeat.ABReadCommand.SetCaption("A-B");
    ABStep = 0;
    m.modeSwitch.ABTip.SetVisible(false);
    // Delayed steps: the player waits at the sentence start in word fill-in and
    // word-in-sentence study; word dictation without automatic hints finds its blank.
    if (m.ModeIndex == modes::ModeCurrentWord || m.ModeIndex == modes::ModeVoice) m.loaderTimers.Timer19.SetEnabled(true);
    if (m.ModeIndex == modes::ModeWriteWord && AutoCueMode == 0) m.loaderTimers.WriteWordResetTimer().SetEnabled(true);
    Guarded([&] { m.WriteWordClickTip().SetVisible(false); });
    Guarded([&] {
        if (hasBlanks || m.WriteTestMode != 0) m.navigation.WriteCommand[4].SetVisible(m.WriteTestMode != 0);
    });
    m.fillin.SetCurrentNext();

    // Lesson-end buttons at the last sentence; the record pair back to idle.
    const bool atLessonEnd = !m.navigation.SenNextCommand.Enabled();
    Guarded([&] {
        for (ui::Button* b : {&m.navigation.SenBegainCommand, &m.navigation.WriteModeCommand[3], &m.navigation.OrderModeCommand[0],
                              &m.navigation.WordBegainCommand})
            b->SetVisible(atLessonEnd);
    });
    // A recording still running ends with the sentence it was made for.
    if (m.sentenceTools.RecordStopCommand.Visible()) m.audio.StopRecordingEngine();
    m.sentenceTools.RecordCommand.SetVisible(true);
    m.sentenceTools.RecordStopCommand.SetVisible(false);

    // At sentence 1 each previous-sentence button gives way to its twin.
    const bool hasPrevious = m.navigation.SenBackCommand.Enabled();
    Guarded([&] {
        const std::pair<ui::Button*, ui::Button*> pairs[] = {
            {&m.navigation.WriteCommand[1], &m.navigation.WriteCommand[9]},
            {&m.navigation.WriteSenBackCommand, &m.navigation.WriteModeCommand[2]},
            {&m.navigation.BackModeCommand[1], &m.navigation.BackModeCommand[6]},
            {&m.navigation.OrderModeCommand[1], &m.navigation.OrderModeCommand[5]},
            {&m.navigation.WordBackCommand, &m.sentenceTools.ClickWordModeCommand[1]},
            {&m.navigation.SenBackCommand, &m.sentenceTools.Command2},
        };
        for (auto [previous, twin] : pairs) {
            previous->SetVisible(hasPrevious);
            twin->SetVisible(!hasPrevious);
        }
        m.navigation.VoiceModeCommand[5].SetVisible(!hasPrevious);
    });

    // Leftover notices and tips; the free-spelling box; the key-sentence mark of sentence study.
    for (ui::PictureBox* notice : {&m.RecordFirstWordNotice(), &m.FirstSenNotice(), &m.modeSwitch.CurrentWordFirstNotice,
                                   &m.CueAutoFillTip(), &m.PhraseCueTip(), &m.BackToFirstTip(), &m.NextLessonTip()})
        Guarded([&] { notice->SetVisible(false); });
    m.spelling.WriteText.SetWidth(Room(PenRowWidth - 60 * dpi));
    m.spelling.WriteText.SetHeight(Room(m.spelling.WriteModePicture.Height() - m.spelling.WriteText.Top() - layout::Layout::kPenInputFoot * dpi));
    LastCueWord.clear();
    Guarded([&] { m.PenSenRightTip().SetVisible(false); });
    m.spelling.WriteText.SetText("");
    const ui::Label* first = At(m.fullTextWords.AllWordTextLabel, AllSenOffset + 1);
    m.KeySenIcon().SetVisible(first && first->BackStyle() == ui::Opaque);

    // Voice-timing boxes: the record's own texts, or the backup engine's times in seconds.
    if (BackupEngine()) {
        OldSenStart = base::NumText(m.StretchStart.Seconds());
        OldSenEnd = base::NumText(m.StretchEnd.Seconds());
    } else {
        OldSenStart = startText_;
        OldSenEnd = endText_;
    }
    m.sentenceTools.StartTimeText.SetText(OldSenStart);
    m.sentenceTools.EndTimeText.SetText(OldSenEnd);
}

void Inside::ShowEndOfLessonTip() {
    Guarded([&] { m.WriteWholeWordText().SetVisible(false); });
    if (m.navigation.SenNextCommand.Enabled()) return;
    ui::PictureBox* tip = nullptr;
    switch (modes::Row(m.ModeIndex).lessonEndTip) {
        case modes::LessonEndTip::BackToFirst: tip = &m.BackToFirstTip(); break;
        case modes::LessonEndTip::NextLesson: tip = &m.NextLessonTip(); break;
        case modes::LessonEndTip::None: return;
    }
    tip->SetVisible(true);
    ui::Timer& hide = m.loaderTimers.TipHideTimer();
    hide.SetInterval(kTipHideMs);
    hide.SetEnabled(true);
}

}  // namespace presenter
