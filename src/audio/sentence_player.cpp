// The sentence player: opens, seeks, plays, pauses and reads the lesson player of the
// engine in force, and plays a new sentence when the mode's read count asks for it.
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/controls/audio_timers.h"
#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/ab_repeat_controls.h"
#include "audio/audio.h"
#include "audio/engine_controls.h"
#include "audio/menu_entries.h"
#include "audio/playback_rules.h"
#include "audio/voice_windows.h"
#include "base/number.h"
#include "fillin/menu_entries.h"
#include "modes/mode_table.h"
#include "platform/services.h"
#include "scores/face.h"

namespace audio {

namespace {
// The end mark lies at the first place the watcher counts as past StretchEnd (it asks for a position
// greater tha StretchEnd): a microsecond on in the default engine's seconds; on the backup engine,
// whose positions are whole milliseconds, the next whole millisecond.
constexpr double kPastEndSeconds = 1e-6;
constexpr double kLongestMarkMs = 1e12;  // beyond any recording; keeps the count in range
constexpr std::string_view kUnopenedRecordingNotice = "无法打开本课的语音文件，本课的文字照常可用，但没有语音：";
}  // namespace

bool Inside::BackupEngine() const { return m.engine.Option3.Value(); }

void Inside::VoiceOpen() {
    // Without a player there is no file to name: the engine's own failure is told elsewhere.
    unopenedRecording_.clear();
    if (BackupEngine()) {
        if (!MMControl2) return;
        MMControl2->FileName = m.GetCurrentPath;
        const bool opened = MMControl2->Command("Open");
        // A control that has no player opens nothing: no fault of the file to name.
        NoteOpened(opened || MMControl2->Error() != platform::kCommandCannotOpen);
        return;
    }
    platform::MediaPlayer* p = LessonMediaPlayer();
    if (!p) return;
    NoteOpened(p->SetUrl(m.GetCurrentPath));
    const bool normalSpeed =
        AudioMenusOf(m.form2).AllSpeedSet.Exists(0) && AudioMenusOf(m.form2).AllSpeedSet[0].Checked();
    p->SetRate(normalSpeed ? 1.0 : 0.5);
}

void Inside::NoteOpened(bool opened) {
    unopenedRecording_ = opened ? std::string() : m.GetCurrentPath;
    if (opened) noticedRecording_.clear();
}

bool Inside::LessonRecordingOpen() const {
    if (BackupEngine()) return MMControl2 && MMControl2->Mode() != platform::MultimediaMode::NotOpen;
    const platform::MediaPlayer* p = LessonMediaPlayer();
    return p && !p->Url().empty();
}

void Inside::NoticeUnopenedRecording() {
    if (unopenedRecording_.empty() || unopenedRecording_ == noticedRecording_) return;
    noticedRecording_ = unopenedRecording_;
    m.env.Desktop().MsgBox(std::string(kUnopenedRecordingNotice) + "\r\n" + unopenedRecording_, ui::mb::Information,
                           app::kTipTitle);
}

void Inside::NoteLateOpenFailure(const std::string& url) {
    if (BackupEngine() || url != m.GetCurrentPath) return;  // another recording is in use by now
    NoteOpened(false);
    NoticeUnopenedRecording();
}

void Inside::VoiceClose() {
    if (BackupEngine()) {
        if (!MMControl2) return;
        MMControl2->FileName.clear();
        MMControl2->Command("close");
        return;
    }
    if (platform::MediaPlayer* p = LessonMediaPlayer()) p->SetUrl("");
}

void Inside::VoiceSetPosition() {
    if (BackupEngine()) {
        const double from = m.StretchStart.Milliseconds();
        // Bounded before the conversion: a start past the 64-bit range has no whole-number form,
        // and any start past the recording's end plays from its end.
        if (MMControl2 && std::isfinite(from))
            MMControl2->SetFrom(
                static_cast<std::int64_t>(std::nearbyint(std::clamp(from, -kLongestMarkMs, kLongestMarkMs))));
        return;
    }
    const double at = m.StretchStart.Seconds();
    if (platform::MediaPlayer* p = LessonMediaPlayer(); p && std::isfinite(at)) p->SetCurrentPosition(at);
}

void Inside::VoiceGetPosition() {
    if (BackupEngine()) {
        if (MMControl2) GetCurrentPosition = {static_cast<double>(MMControl2->Position()), PlayEngine::Backup};
        return;
    }
    if (platform::MediaPlayer* p = LessonMediaPlayer())
        GetCurrentPosition = {p->CurrentPosition(), PlayEngine::Default};
}

bool Inside::LessonPlayerAtEnd() const {
    if (BackupEngine()) {
        return MMControl2 && MMControl2->Mode() == platform::MultimediaMode::Stopped &&
               MMControl2->Position() >= MMControl2->Length();
    }
    const platform::MediaPlayer* p = LessonMediaPlayer();
    return p && !p->Url().empty() && p->GetPlayState() == platform::PlayState::Stopped &&
           p->CurrentPosition() >= p->Duration();
}

bool Inside::LessonPlayerAtEndMark() const {
    if (BackupEngine()) return MMControl2 && MMControl2->EndMarkReached();
    const platform::MediaPlayer* p = LessonMediaPlayer();
    return p && p->EndMarkReached();
}

void Inside::KeepEndMarkOnS2() {
    if (BackupEngine()) {
        if (!MMControl2) return;
        const double end = m.StretchEnd.Milliseconds();
        std::optional<std::int64_t> mark;
        if (std::isfinite(end) && std::fabs(end) < kLongestMarkMs) {
            const auto next = static_cast<std::int64_t>(std::floor(end)) + 1;
            if (next > MMControl2->Position()) mark = next;
        }
        if (MMControl2->EndMark() != mark) MMControl2->SetEndMark(mark);
        return;
    }
    platform::MediaPlayer* p = LessonMediaPlayer();
    if (!p) return;
    const double end = m.StretchEnd.Seconds() + kPastEndSeconds;
    std::optional<double> mark;
    if (std::isfinite(end) && end > p->CurrentPosition()) mark = end;
    if (p->EndMark() != mark) p->SetEndMark(mark);
}

void Inside::DropEndMark() {
    if (BackupEngine()) {
        if (MMControl2 && MMControl2->EndMark()) MMControl2->SetEndMark(std::nullopt);
    } else if (platform::MediaPlayer* p = LessonMediaPlayer(); p && p->EndMark()) {
        p->SetEndMark(std::nullopt);
    }
}

void Inside::LoadEnglishVoiceOffScreen() {
    if (!Form7.IsLoaded()) Form7.Load();
    Form7.SetTop(-8888);
}

void Inside::StopEnglishReading() {
    // Pausing and unloading ends the reading; the next load makes a fresh voice.
    Form7.TsPause();
    Form7.Unload();
}

bool Inside::SpokenWithoutRecording() const {
    // The records of a longer lesson before stay loaded past the end of this one.
    const int f = m.CurrentSentence;
    return f >= 1 && f <= base::Val(m.course.SenCountLabel.Caption()) && m.lessonRecords.BasicLabel.Exists(f) &&
           SentenceHasNoRecording(m.lessonRecords.BasicLabel[f].Caption(), m.CurrentBook, m.NoteCurrentBook);
}

void Inside::VoicePlay() {
    if (SpokenWithoutRecording()) {
        if (InputLoad == 0) {
            if (TsRead == 1) StopEnglishReading();
            LoadEnglishVoiceOffScreen();
            const bool readWordSen = fillin::FillInMenusOf(m.form2).ReadWordSen.Checked();
            const modes::UntimedSpeech rule = modes::Row(m.ModeIndex).untimedSpeech;
            if (SpeaksSentenceWithoutRecording(rule, readWordSen, m.PickReadSen)) Form7.Command2_Click();
        }
    } else if (LessonRecordingOpen()) {
        // A play that the watcher does not end (video plays on) must not stop at an earlier
        // sentence's mark; with the watcher on, the mark is put back on StretchEnd.
        DropEndMark();
        if (BackupEngine()) {
            if (MMControl2) MMControl2->Command("play");
        } else if (platform::MediaPlayer* p = LessonMediaPlayer()) {
            p->Play();
        }
        if (m.abRepeat.ABReadCommand.Caption() != kLoopSetCaption)
            m.abRepeat.ABReadCommand.SetForeColor(kPlayingColour);
        m.scores.SpokenClockOn();
    }
    // A Chinese reading started after an earlier play no longer hands back to the mode.
    if (TM14 == "1") {
        Form16.Timer4.SetEnabled(false);
        Form16.Timer1.SetEnabled(false);
    }
}

void Inside::VoicePause() {
    if (BackupEngine()) {
        if (MMControl2) MMControl2->Command("stop");
    } else if (platform::MediaPlayer* p = LessonMediaPlayer()) {
        p->Pause();
    }
    if (m.abRepeat.ABReadCommand.Caption() != kLoopSetCaption) {
        m.abRepeat.ABReadCommand.SetForeColor(kPausedColour);
        m.abRepeat.ABReadCommand.SetCaption("A-B");
    }
    CloseTimer();
    m.scores.SpokenClockOff();
}

void Inside::CloseTimer() {
    for (const modes::ModeRow& row : modes::Rows())
        if (ui::Timer* t = row.repeatTimer(m)) t->SetEnabled(false);
    m.loaderTimers.RecordWordTimer().SetEnabled(false);
}

void Inside::StopLessonPlayback() {
    VoicePause();
    m.audioTimers.ReadTimer.SetEnabled(false);
    for (ui::Timer* pending : {&m.loaderTimers.Timer19, &m.loaderTimers.WordSoundTimer()}) pending->SetEnabled(false);
    // A voice may finish what it says, but hands nothing over to the mode when it ends.
    for (ui::Timer* handOver : {&Form7.Timer1, &Form7.Timer3, &Form16.Timer1, &Form16.Timer4})
        handOver->SetEnabled(false);
    HoldFullTextReading();
}

void Inside::StartSentence() {
    VoiceSetPosition();
    VoicePlay();
    m.audioTimers.ReadTimer.SetEnabled(true);
    KeepEndMarkOnS2();  // at once: the watcher's first look comes only 10 ms later
}

void Inside::PlayFromStart() {
    StartSentence();
    CloseTimer();
}

void Inside::SenPlaySound() {
    m.CurrentReadCount = 0;
    bool plays = false;
    const modes::ModeRow& mode = modes::Row(m.ModeIndex);
    switch (mode.entryPlay) {
        case modes::EntryPlay::Always: plays = true; break;
        case modes::EntryPlay::Never: break;
        case modes::EntryPlay::ByReadCount: {
            const double* count = mode.readCount(m);
            plays = count && *count > 0;
            break;
        }
    }
    if (plays) StartSentence();
    CloseTimer();
}

}  // namespace audio
