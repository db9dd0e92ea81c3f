// The sentence loop: the 10 ms end watcher pauses at StretchEnd and starts the mode's one-shot
// repeat timer, which replays from StretchStart until the read count is reached and then hands over
// to the Chinese voice or the mode's advance rule.
#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "audio/audio.h"
#include "audio/playback_rules.h"
#include "audio/voice_windows.h"
#include "fillin/face.h"
#include "modes/mode_table.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "scores/face.h"
#include "video/video_bar_controls.h"

namespace audio {

void Inside::ReadTimer_Timer() {
    // A recording that could not be opened plays nothing, so nothing ends: no watching.
    if (!SpokenWithoutRecording() && !LessonRecordingOpen()) {
        m.audioTimers.ReadTimer.SetEnabled(false);
        return;
    }
    VoiceGetPosition();
    // A player that stopped at the end of its recording has ended the play too: the
    // sentence runs past the recording's end, or the recording cannot be moved through. So
    // has one that paused itself at its end mark (it stands just past StretchEnd, unless StretchEnd moved
    // later in the last moment of the play).
    if (!HasPassed(GetCurrentPosition, m.StretchEnd) && !LessonPlayerAtEnd() && !LessonPlayerAtEndMark()) {
        KeepEndMarkOnS2();
        return;
    }
    m.scores.SenStudyAdd();
    VoicePause();
    m.videoBar.VideoReadCommand.SetVisible(true);
    m.videoBar.VideoPauseCommand.SetVisible(false);
    m.audioTimers.ReadTimer.SetEnabled(false);
    m.CurrentReadCount += 1;
    const modes::ModeRow& mode = modes::Row(m.ModeIndex);
    if (ui::Timer* t = mode.repeatTimer(m)) t->SetEnabled(true);
    if (mode.chineseAfterEveryPlay) ChineseStep();
}

void Inside::ChineseStep() {
    if (!Form16.IsLoaded()) Form16.Load();
    Form16.Command1_Click();
}

void Inside::RepeatTimer_Timer(int modeIndex) {
    const modes::ModeRow& mode = modes::Row(modeIndex);
    if (ui::Timer* t = mode.repeatTimer(m)) t->SetEnabled(false);
    const double* readCount = mode.readCount(m);
    if (readCount && m.CurrentReadCount < *readCount) {
        if (modeIndex == modes::ModeAll) {
            m.presenter.ShowCurrentSen();
            m.fillin.GetWord();
        }
        PlayFromStart();
        return;
    }
    switch (mode.endAction) {
        case modes::EndAction::Advance:
            if (TM14 == "0") mode.advance(m);
            else ChineseStep();  // the Chinese voice calls the advance rule after its readings
            break;
        case modes::EndAction::ChineseOrNothing:
            if (TM14 == "1") ChineseStep();
            break;
        case modes::EndAction::None: break;
    }
}

void Inside::Timer11_Timer() {
    m.loaderTimers.Timer11.SetEnabled(false);
    VoicePause();
}

void Inside::Timer19_Timer() {
    m.loaderTimers.Timer19.SetEnabled(false);
    m.reading.SenPlayCommand_Click();
    m.audioTimers.ReadTimer.SetEnabled(false);
    VoicePause();
}

void Inside::ReadCountMenu_Click(int modeIndex, int item) {
    if (item < 0 || item >= static_cast<int>(kReadCountValues.size())) return;
    if (double* count = modes::Row(modeIndex).readCount(m)) *count = kReadCountValues[item];
}

void Inside::IntervalMenu_Click(int modeIndex, int item) {
    if (item < 0 || item >= static_cast<int>(kIntervalItems.size())) return;
    const int code = kIntervalItems[item].code;
    const modes::ModeRow& mode = modes::Row(modeIndex);
    ui::Timer* timer = mode.repeatTimer(m);
    double* variable = mode.intervalCode(m);
    if (!timer || !variable) return;
    if (auto pause = RepeatPauseMs(code, m.ReadInterval)) timer->SetInterval(*pause);
    *variable = code;
}

}  // namespace audio
