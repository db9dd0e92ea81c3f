// The study and reading clocks and the counters of studied sentences and words.
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "dictionary/face.h"
#include "modes/face.h"
#include "modes/held_keys.h"
#include "modes/mode_index.h"
#include "scores/scores.h"
#include "scores/stat_counter_controls.h"
#include "scores/stat_page_controls.h"
#include "scores/study_counts.h"

namespace scores {

namespace {

void AddOne(ui::Label& cell) { cell.SetCaption(CellPlusOne(cell.Caption())); }

}  // namespace

void Inside::CountStudySecond() {
    m.StudyTime += 1;
    m.statPage.StatStudyTimeTotal.SetCaption(ClockText(m.StudyTime));
    TodayStudyTime += 1;
    m.statPage.StatStudyTimeToday.SetCaption(ClockText(TodayStudyTime));
}

void Inside::CountSpokenSecond() {
    SpokenTime += 1;
    m.statPage.StatSpokenTimeTotal.SetCaption(ClockText(SpokenTime));
    TodaySpokenTime += 1;
    m.statCounters.StatSpokenTimeToday.SetCaption(ClockText(TodaySpokenTime));
}

void Inside::SpokenClockOn() {
    if (!spokenSinceMs_) spokenSinceMs_ = m.env.NowMs();
    // Restarting the running timer would drop the part of a second it has counted.
    if (!m.loaderTimers.SpokenClockTimer().Enabled()) m.loaderTimers.SpokenClockTimer().SetEnabled(true);
}

void Inside::SpokenClockOff() {
    CountSpokenTime();
    spokenSinceMs_.reset();
    m.loaderTimers.SpokenClockTimer().SetEnabled(false);
}

void Inside::SpokenClockTick() { CountSpokenTime(); }

void Inside::CountSpokenTime() {
    if (!spokenSinceMs_) return;
    const std::int64_t now = m.env.NowMs();
    spokenCarryMs_ += now - *spokenSinceMs_;
    spokenSinceMs_ = now;
    for (; spokenCarryMs_ >= 1000; spokenCarryMs_ -= 1000) CountSpokenSecond();
}

void Inside::SenStudyAdd() {
    if (AddDataEntry(StudyDataText, StudySenKey(m.NodeIndex, m.CurrentSentence))) {
        AddOne(m.statCounters.StatNewSenTotal);
        AddOne(m.statCounters.StatNewSenToday);
    }
    SpokenNum += 1;
    m.statCounters.StatSenReadsTotal.SetCaption(std::to_string(SpokenNum));
    AddOne(m.statCounters.StatSenReadsToday);
}

void Inside::WordStudyAdd() {
    const std::string& word = m.dictionary.CurrentWord;
    // An empty word or one holding "*" would break the list: it is heard, not listed.
    if (IsDataEntry(word) && AddDataEntry(WordDataText, word)) {
        AddOne(m.statCounters.StatNewWordsTotal);
        AddOne(m.statCounters.StatNewWordsToday);
    }
    AddOne(m.statCounters.StatWordReadsTotal);
    AddOne(m.statCounters.StatWordReadsToday);
}

void Inside::Form_GotFocus() { m.loaderTimers.StudyClockTimer().SetEnabled(true); }

void Inside::Form_LostFocus() {
    // The mini player is meant to run beside other programs: its time is study time.
    if (m.ModeIndex != modes::ModeMini) m.loaderTimers.StudyClockTimer().SetEnabled(false);
    // A Shift or Ctrl let go in another window sends this one no key-up.
    modes::ReleaseHeldKeys(m.modes);
}

}  // namespace scores
