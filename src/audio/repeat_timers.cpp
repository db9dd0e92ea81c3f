// The sentence loop: the 10 ms end watcher pauses at S2 and starts the mode's one-shot
// repeat timer, which replays from S1 until the read count is reached and then hands over
// to the Chinese voice or the mode's advance rule.
#include "app/main_form.h"
#include "audio/audio.h"

namespace audio {

ui::Timer* Audio::RepeatTimerOfMode(int modeIndex) const {
    switch (modeIndex) {
        case mode::FullText: return &m.Timer5;
        case mode::Sentence: return &m.Timer3;
        case mode::WordDictation: return &m.Timer4;
        case mode::WordInSentence: return &m.RecordSenTimer();
        case mode::FreeSpelling: return &m.Timer7;
        case mode::Recall: return &m.Timer6;
        case mode::Ordering: return &m.Timer9;
        case mode::ReverseDictation: return &m.Timer10;
        case mode::MiniPlayer: return &m.Timer12;
        default: return nullptr;
    }
}

int* Audio::ReadCountOfMode(int modeIndex) const {
    switch (modeIndex) {
        case mode::FullText: return &m.AllReadCount;
        case mode::Sentence: return &m.SenReadCount;
        case mode::WordDictation: return &m.WriteReadCount;
        case mode::WordInSentence: return &m.RecordReadCount;
        case mode::FreeSpelling: return &m.PenReadCount;
        case mode::Recall: return &m.ClickReadCount;
        case mode::Ordering: return &m.OrderReadCount;
        case mode::ReverseDictation: return &m.BackReadCount;
        case mode::MiniPlayer: return &m.MiniReadCount;
        default: return nullptr;
    }
}

double* Audio::IntervalCodeOfMode(int modeIndex) const {
    switch (modeIndex) {
        case mode::FullText: return &m.Timer5Interval;
        case mode::Sentence: return &m.Timer3Interval;
        case mode::WordDictation: return &m.Timer4Interval;
        case mode::WordInSentence: return &m.RecordInterval;
        case mode::FreeSpelling: return &m.Timer7Interval;
        case mode::Recall: return &m.Timer6Interval;
        case mode::Ordering: return &m.Timer9Interval;
        case mode::ReverseDictation: return &m.Timer10Interval;
        case mode::MiniPlayer: return &m.Timer12Interval;
        default: return nullptr;
    }
}

void Audio::ReadTimer_Timer() {
    VoiceGetPosition();
    // A comparison that cannot be made (no number) counts as past the end.
    if (m.GetCurrentPosition <= m.S2) return;
    m.scores.SenStudyAdd();
    VoicePause();
    m.VideoReadCommand.SetVisible(true);
    m.VideoPauseCommand.SetVisible(false);
    m.ReadTimer.SetEnabled(false);
    m.CurrentReadCount += 1;
    if (ui::Timer* t = RepeatTimerOfMode(m.ModeIndex)) t->SetEnabled(true);
    if (ChineseAfterEveryPlay(m.ModeIndex)) ChineseStep();
}

void Audio::ChineseStep() {
    if (!Form16.IsLoaded()) Form16.Load();
    Form16.Command1_Click();
}

void Audio::RunAdvanceRule(int modeIndex) {
    switch (modeIndex) {
        case mode::Sentence: m.reading.SenAutoRead(); break;
        case mode::FullText: AllNextSen(); break;
        case mode::MiniPlayer: m.reading.MiniNextSen(); break;
        case mode::WordInSentence: m.fillin.WordNextSen(); break;
        default: break;
    }
}

void Audio::RepeatTimer_Timer(int modeIndex) {
    if (ui::Timer* t = RepeatTimerOfMode(modeIndex)) t->SetEnabled(false);
    const int* readCount = ReadCountOfMode(modeIndex);
    if (readCount && m.CurrentReadCount < *readCount) {
        if (modeIndex == mode::FullText) {
            m.presenter.ShowCurrentSen();
            m.fillin.GetWord();
        }
        PlayFromStart();
        return;
    }
    switch (EndActionOfMode(modeIndex)) {
        case EndAction::Advance:
            if (m.TM14 == "0") RunAdvanceRule(modeIndex);
            else ChineseStep();  // the Chinese voice calls the advance rule after its readings
            break;
        case EndAction::ChineseOrNothing:
            if (m.TM14 == "1") ChineseStep();
            break;
        case EndAction::None: break;
    }
}

void Audio::Timer11_Timer() {
    m.Timer11.SetEnabled(false);
    VoicePause();
}

void Audio::Timer19_Timer() {
    m.Timer19.SetEnabled(false);
    m.reading.SenPlayCommand_Click();
    m.ReadTimer.SetEnabled(false);
    VoicePause();
}

void Audio::ReadCountMenu_Click(int modeIndex, int item) {
    if (item < 0 || item >= static_cast<int>(kReadCountValues.size())) return;
    if (int* count = ReadCountOfMode(modeIndex)) *count = kReadCountValues[item];
}

void Audio::IntervalMenu_Click(int modeIndex, int item) {
    if (item < 0 || item >= static_cast<int>(kIntervalItems.size())) return;
    const int code = kIntervalItems[item].code;
    ui::Timer* timer = RepeatTimerOfMode(modeIndex);
    double* variable = IntervalCodeOfMode(modeIndex);
    if (!timer || !variable) return;
    if (auto pause = RepeatPauseMs(code, m.ReadInterval)) timer->SetInterval(*pause);
    *variable = code;
}

}  // namespace audio
