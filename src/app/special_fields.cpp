/*
 * Restores and writes the settings fields that need a rule of their own. A Restore function parses
 * the stored text and puts the result straight into the main form or one of its parts, and the
 * matching Source function turns the live value back into text. The Takes functions tell
 * beforehand whether a text is usable, so that the field's first-start default can be read
 * instead. For a text it cannot use, a Restore function either sets a fixed value or leaves the
 * target alone.
 */
#include "app/special_fields.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "app/controls/loader_timers.h"
#include "app/field_kinds.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/face.h"
#include "fillin/face.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "scores/face.h"
#include "video/preview_pane.h"

namespace app::settings {

namespace {

constexpr int kBackupEngine = 1, kDefaultEngine = 2;
constexpr int kNoteBooks = 10;
constexpr int kLongestTimerInterval = 65535;  // ms, the most a timer takes

// A count of seconds or plays: the leading number as a whole number, nothing beyond the
// range a count holds.
std::optional<long long> AsCount(std::string_view t) {
    const double v = AsNumber(t);
    // The bound lies just under the largest long long, so the rounded value fits; a NaN fails the
    // test too.
    if (!(std::fabs(v) < 9.2e18)) return std::nullopt;
    return base::RoundHalfEven(v);
}

void RestoreCount(long long& target, std::string_view t) {
    if (const auto v = AsCount(t)) target = *v;
}

}  // namespace

void RestorePlayEngine(MainForm& m, std::string_view t) {
    // The text is compared exactly, so "1.0" or "1" with a blank selects the default engine.
    m.audio.PlayEngine = t == "1" ? kBackupEngine : kDefaultEngine;
}
std::string SourcePlayEngine(const MainForm& m) { return NumberText(m.audio.PlayEngine); }

// Any leading number other than 0 gives 1, so "-1" and "0.5" do too; a text without a number gives
// 0.
void RestoreWriteTestMode(MainForm& m, std::string_view t) { m.WriteTestMode = AsNumber(t) == 0 ? 0 : 1; }
std::string SourceWriteTestMode(const MainForm& m) { return NumberText(m.WriteTestMode); }

void RestoreRunCount(MainForm& m, std::string_view t) {
    const auto saved = AsWhole(t);
    // Counts this start on top of the saved runs: "41" gives 42. An unreadable count or INT_MAX
    // restarts at 1, as adding to INT_MAX would overflow.
    m.reading.RunCount = (saved && *saved < INT_MAX ? *saved : 0) + 1;
}
std::string SourceRunCount(const MainForm& m) { return NumberText(m.reading.RunCount); }

void RestoreAutoCueMode(MainForm& m, std::string_view t) {
    m.presenter.AutoCueMode = IsNumberText(t) ? std::strtod(std::string(t).c_str(), nullptr) : 0;
}
std::string SourceAutoCueMode(const MainForm& m) { return NumberText(m.presenter.AutoCueMode); }

void RestoreNoteBookIndex(MainForm& m, std::string_view t) {
    const double v = AsNumber(t);
    // The size test comes first so that rounding never sees a huge value or a NaN. "2.5" rounds to
    // book 2, while "0" and "11" fall outside the books and open book 1.
    const long long book = std::fabs(v) < 1e9 ? base::RoundHalfEven(v) : 0;
    m.content.NoteBookIndex = book >= 1 && book <= kNoteBooks ? int(book) : 1;
}
std::string SourceNoteBookIndex(const MainForm& m) { return NumberText(m.content.NoteBookIndex); }

void RestoreWordAutoMode(MainForm& m, std::string_view t) {
    // A text that is neither a truth value nor a number leaves the mode as it was.
    if (const auto automatic = AsTruth(t)) m.fillin.WordAutoMode = *automatic;
}
std::string SourceWordAutoMode(const MainForm& m) { return TruthText(m.fillin.WordAutoMode); }

bool TakesRecordWordInterval(std::string_view t) {
    // TakesWhole must come first, since the dereferences after it need AsWhole to hold a value.
    // The upper limit is tested only here, not in the restore.
    return TakesWhole(t) && *AsWhole(t) > 0 && *AsWhole(t) <= kLongestTimerInterval;
}
void RestoreRecordWordInterval(MainForm& m, std::string_view t) {
    const auto ms = AsWhole(t);
    if (ms && *ms > 0) ui::Guarded([&] { m.loaderTimers.RecordWordTimer().SetInterval(*ms); });
}
std::string SourceRecordWordInterval(const MainForm& m) {
    return NumberText(m.loaderTimers.RecordWordTimer().Interval());
}

// Adds the range test of AsCount, because RestoreCount would silently keep the old count for a
// number beyond it.
bool TakesCount(std::string_view t) { return TakesNumber(t) && AsCount(t).has_value(); }

void RestoreStudyTime(MainForm& m, std::string_view t) { RestoreCount(m.StudyTime, t); }
std::string SourceStudyTime(const MainForm& m) { return NumberText(double(m.StudyTime)); }
void RestoreSpokenTime(MainForm& m, std::string_view t) { RestoreCount(m.scores.SpokenTime, t); }
std::string SourceSpokenTime(const MainForm& m) { return NumberText(double(m.scores.SpokenTime)); }
void RestoreSpokenNum(MainForm& m, std::string_view t) { RestoreCount(m.scores.SpokenNum, t); }
std::string SourceSpokenNum(const MainForm& m) { return NumberText(double(m.scores.SpokenNum)); }

bool TakesVideoSize(std::string_view t) {
    const auto size = TakesWhole(t) ? AsWhole(t) : std::nullopt;
    // A whole number is not enough: it must also be a size that PaneStepOf has a step for.
    return size && video::PaneStepOf(*size);
}
void RestoreVideoSize(MainForm& m, std::string_view t) {
    const auto size = AsWhole(t);
    // No step to size by starts at the smallest, the step of courses without video.
    m.content.VideoSizeIndex = size && video::PaneStepOf(*size) ? *size : video::kSmallestVideoSize;
}
// The saved value comes from CurrentVideoSize, while the restore fills VideoSizeIndex.
std::string SourceVideoSize(const MainForm& m) { return NumberText(m.content.CurrentVideoSize); }

// Lessons count from 1, so "0" is refused; no upper limit is checked here.
bool TakesCustomBookLesson(std::string_view t) { return TakesWhole(t) && *AsWhole(t) >= 1; }

}  // namespace app::settings
