// Reading single words: from the word's own recording through the word player of the
// engine in force, or by the English voice when no recording exists.
#include <filesystem>

#include "app/controls/loader_timers.h"
#include "app/desktop_open.h"
#include "app/main_form.h"
#include "audio/audio.h"
#include "audio/voice_windows.h"
#include "audio/word_audio_path.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/menu_entries.h"
#include "modes/mode_index.h"
#include "platform/services.h"
#include "reading/face.h"
#include "scores/face.h"

namespace audio {

void Inside::PlayUiSound(std::string_view file) {
    if (m.services.sounds) m.services.sounds->PlaySound(m.programFolder.Resolve(file));
}

void Inside::ReadWord() { m.loaderTimers.WordSoundTimer().SetEnabled(true); }

void Inside::WordSoundOpen() {
    const std::string word = m.wordPanel.WordEnglishTextLabel.Caption();
    const auto path = WordAudioFile(m.programFolder, word);
    std::error_code ec;
    if (path && !path->empty() && std::filesystem::is_regular_file(*path, ec)) {
        PlayWordFile(path->string());
        return;
    }
    // No recording (or a word that fails the file-name check): the English voice speaks it.
    // In word dictation a sentence reading in progress finishes first.
    if (m.ModeIndex != modes::ModeWriteWord && TsRead == 1) StopEnglishReading();
    LoadEnglishVoiceOffScreen();
    Form7.Command1_Click();
}

void Inside::PlayWordFile(const std::string& file) {
    if (BackupEngine()) {
        if (!MMControl3) return;
        MMControl3->Command("close");
        MMControl3->FileName = file;
        MMControl3->Command("open");
        MMControl3->Command("play");
    } else if (platform::MediaPlayer* p = WordMediaPlayer()) {
        p->SetUrl(file);  // auto start: it plays by itself
        p->SetCurrentPosition(0);
    }
}

void Inside::WordSoundStop() {
    if (BackupEngine()) {
        if (MMControl3) MMControl3->Command("stop");
    } else if (platform::MediaPlayer* p = WordMediaPlayer()) {
        p->Stop();
    }
}

void Inside::WordSoundDir() {
    const auto folder = WordAudioFolder(m.programFolder, m.wordPanel.WordEnglishTextLabel.Caption());
    if (folder && !folder->empty()) app::OpenWithDesktop(m, folder->string());
}

void Inside::SenSoundDir() {
    if (!base::IsSafeFileName(m.PickBook)) return;
    const auto folder = m.programFolder.Resolve("\\Sound\\" + m.PickBook);
    if (folder.empty()) return;
    // The learner is to copy a recording into it: a book that never had one gets it now.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    app::OpenWithDesktop(m, folder.string());
}

void Inside::WindowsMediaPlayer2_PlayStateChange() {
    const platform::MediaPlayer* p = WordMediaPlayer();
    auto stopped = [&] { return p && p->GetPlayState() == platform::PlayState::Stopped; };
    if (stopped() && m.ModeIndex == modes::ModeVoice) m.loaderTimers.RecordWordTimer().SetEnabled(true);
    if (stopped() && m.ModeIndex == modes::ModeCurrentWord && fillin::FillInMenusOf(m.form2).ReadWordSen.Checked()) {
        m.NoteReadSen = true;
        m.reading.SenPlayCommand_Click();
    }
    if (stopped()) m.scores.WordStudyAdd();
}

void Inside::MMControl3_Done() {
    if (m.ModeIndex == modes::ModeVoice) m.loaderTimers.RecordWordTimer().SetEnabled(true);
    m.scores.WordStudyAdd();
}

}  // namespace audio
