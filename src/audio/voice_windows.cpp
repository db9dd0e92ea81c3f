#include "audio/voice_windows.h"

#include "app/main_form.h"
#include "platform/services.h"

namespace audio {

EnglishVoiceForm::EnglishVoiceForm(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form7"), m(main) {
    Timer1.SetInterval(100);
    Timer1.SetEnabled(false);
    Timer3.SetInterval(100);
    Timer3.SetEnabled(false);
    // A fresh voice at every load, so an interrupted reading never resumes.
    OnLoad = [this] {
        voice = m.services.createEnglishVoice ? m.services.createEnglishVoice() : nullptr;
        if (voice) voice->SetVolume(100);
    };
    OnUnload = [this](int&) {
        Timer1.SetEnabled(false);
        Timer3.SetEnabled(false);
        voice.reset();
    };
    // PENDING: the running-state watcher and the word and sentence end watchers hand the
    // flow back to the main window when a reading ends.
}

void EnglishVoiceForm::Command1_Click() {
    if (voice) voice->Speak(m.WordEnglishTextLabel.Caption());
    Timer1.SetEnabled(true);
    Timer3.SetEnabled(false);
}

void EnglishVoiceForm::Command2_Click() {
    if (voice && m.WindowState() != ui::WindowState::Minimized)
        voice->Speak(m.SenEnglishTextLabel.Caption());
    Timer3.SetEnabled(true);
    Timer1.SetEnabled(false);
}

void EnglishVoiceForm::TsPause() {
    if (voice) voice->Pause();
}

ChineseVoiceForm::ChineseVoiceForm(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form16"), m(main) {
    Timer1.SetEnabled(false);
    Timer4.SetEnabled(false);
}

}  // namespace audio
