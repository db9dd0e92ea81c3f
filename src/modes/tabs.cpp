// The tab click, focus routing and the focus timer.
#include "app/main_form.h"
#include "audio/audio.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "dictionary/dictionary.h"
#include "fillin/fill_in.h"
#include "layout/layout.h"
#include "modes/mode_table.h"
#include "modes/modes.h"
#include "presenter/presenter.h"
#include "ui/guarded.h"
#include "video/video.h"

namespace modes {

void Modes::TabImage_Click(int index) {
    m.ModeIndex = index;
    m.NoteReadSen = m.ModeIndex != ModeCurrentWord;
    MoveTabMarker();
    ModeSelect();
    SetModeFocus();
    // Nothing of the old mode may replay or advance after the switch.
    m.CurrentReadCount = 0;
    for (ui::Timer* t : {&m.Timer3, &m.Timer4, &m.Timer5, &m.Timer6, &m.Timer7, &m.Timer9, &m.Timer10, &m.Timer12})
        t->SetEnabled(false);
    m.VideoReadCommand.SetVisible(true);
    m.VideoPauseCommand.SetVisible(false);
    m.ReadTimer.SetEnabled(false);
    m.VideoTimer.SetEnabled(false);
    m.audio.VoicePause();
    EnterMode(index);
    ui::Guarded([&] {
        m.NoneNotePicture.SetVisible(m.presenter.SenChineseCheck == 1 && m.SenNoteText.Text().empty());
    });
    if (index == ModeVideo && !m.Option3.Value()) ui::Guarded([&] { m.audio.videoForm.Show(false, &m); });
    ui::Guarded([&] { m.video.SetMovieSize(); });
    if (m.ModeIndex != ModeVideo && m.layout.MaxModeIndex == ModeVideo && m.WindowsMode == "1") {
        m.layout.MaxCommand_Click();
        m.layout.MaxModeIndex = 0;
    }
    if (content::IsNoteBook(m.CurrentBook)) {
        ui::Guarded([&] { m.video.SetNoteVideo(); });
        ui::Guarded([&] { m.video.SetNoteTreeView(); });
    }
    SetModeFocus();
}

// The entry steps of a mode: word dictation by the mode in force, the others by the tab.
void Modes::EnterMode(int index) {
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
        case ModeAll: m.AllNoteText.SetText(m.SenNoteText.Text()); break;
        case ModeSen: m.SenNoteText.SetText(m.AllNoteText.Text()); break;
        default: break;
    }
}

void Modes::SetModeFocus() {
    if (m.WindowState() == ui::WindowState::Minimized) return;
    // A control that cannot take the focus now (hidden, disabled, in a hidden panel) is passed over.
    if (ui::Control* input = Row(m.ModeIndex).focus(m)) ui::Guarded([&] { input->SetFocus(); });
}

void Modes::SetFocusTimer_Timer() {
    m.SetFocusTimer.SetEnabled(false);
    ui::Guarded([&] { SetModeFocus(); });
    ui::Guarded([&] { m.video.SetMovieSize(); });
}

}  // namespace modes
