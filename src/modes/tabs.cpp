// The tab click, focus routing and the focus timer.
#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "content/catalogue.h"
#include "content/face.h"
#include "content/note_popup_controls.h"
#include "dictionary/face.h"
#include "fillin/face.h"
#include "layout/face.h"
#include "modes/mode_table.h"
#include "modes/modes.h"
#include "presenter/face.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "ui/guarded.h"
#include "video/face.h"
#include "video/video_bar_controls.h"
#include "video/video_form.h"
#include "video/video_timer_controls.h"

namespace modes {

void Inside::TabImage_Click(int index) {
    m.content.StorePendingNote();
    m.ModeIndex = index;
    m.NoteReadSen = m.ModeIndex != ModeCurrentWord;
    MoveTabMarker();
    ModeSelect();
    SetModeFocus();
    // Nothing of the old mode may replay or advance after the switch.
    m.CurrentReadCount = 0;
    for (ui::Timer* t : {&m.audioTimers.Timer3, &m.audioTimers.Timer4, &m.audioTimers.Timer5, &m.audioTimers.Timer6,
                         &m.audioTimers.Timer7, &m.audioTimers.Timer9, &m.audioTimers.Timer10, &m.audioTimers.Timer12})
        t->SetEnabled(false);
    m.videoBar.VideoReadCommand.SetVisible(true);
    m.videoBar.VideoPauseCommand.SetVisible(false);
    m.audioTimers.ReadTimer.SetEnabled(false);
    m.videoTimer.VideoTimer.SetEnabled(false);
    m.audio.VoicePause();
    EnterMode(index);
    ui::Guarded([&] {
        m.sentenceNoteRow.NoneNotePicture.SetVisible(m.presenter.SenChineseCheck == 1 &&
                                                     m.sentenceNote.SenNoteText.Text().empty());
    });
    if (index == ModeVideo && !m.audio.BackupEngine()) ui::Guarded([&] { m.audio.videoForm.Show(false, &m); });
    ui::Guarded([&] { m.video.SetMovieSize(); });
    if (m.ModeIndex != ModeVideo && m.layout.MaxModeIndex == ModeVideo && m.WindowsMode == "1") {
        m.layout.MaxCommand_Click();
        m.layout.MaxModeIndex = 0;
    } else if (m.ModeIndex == ModeVideo && m.layout.MaxModeIndex != ModeVideo && m.WindowsMode == "1") {
        // Into video mode the maximised window takes video mode's own layout too, as a
        // maximise in video mode gives it: the left column narrow, the video beside it.
        m.layout.MaxCommand_Click();
    }
    if (content::IsNoteBook(m.CurrentBook)) {
        ui::Guarded([&] { m.video.SetNoteVideo(); });
        ui::Guarded([&] { m.video.SetNoteTreeView(); });
    }
    SetModeFocus();
}

// The entry steps of a mode: word dictation by the mode in force, the others by the tab.
void Inside::EnterMode(int index) {
    if (m.ModeIndex == ModeWriteWord) {
        m.fillin.SetCueStart();
        m.fillin.CueWordIndex = m.presenter.WriteWordIndex;
        // Only a word of the sentence is taken; a sentence without blanks has none.
        if (m.content.IsSentenceWord(m.fillin.CueWordIndex)) {
            m.content.TokenIndex = m.fillin.CueWordIndex;
            m.content.GetTokenWord();
            m.dictionary.CurrentWord = m.content.TokenWord;
        }
    }
    switch (index) {
        case ModeCurrentWord: m.fillin.IntoWordMode(); break;
        case ModeVoice: m.fillin.IntoRecord(); break;
        case ModeAll: m.notePopup.AllNoteText.SetText(m.sentenceNote.SenNoteText.Text()); break;
        case ModeSen: m.sentenceNote.SenNoteText.SetText(m.notePopup.AllNoteText.Text()); break;
        default: break;
    }
}

void Inside::SetModeFocus() {
    if (m.WindowState() == ui::WindowState::Minimized) return;
    // A control that cannot take the focus now (hidden, disabled, in a hidden panel) is passed over.
    if (ui::Control* input = Row(m.ModeIndex).focus(m)) ui::Guarded([&] { input->SetFocus(); });
}

void Inside::SetFocusTimer_Timer() {
    m.loaderTimers.SetFocusTimer.SetEnabled(false);
    ui::Guarded([&] { SetModeFocus(); });
    ui::Guarded([&] { m.video.SetMovieSize(); });
}

}  // namespace modes
