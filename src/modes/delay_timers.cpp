/*
 * Holds the fixed table of the delay timers and gives it out in two ways: as a whole, for building
 * the elements, and as a single row, for the handler that has just an index. A row is found by its
 * position, so the compiler checks that each position equals the index stored there. Both
 * functions refer to the static table itself, so the span and the pointers stay valid for the
 * whole run.
 */
#include "modes/delay_timers.h"

#include <array>

#include "app/main_controls.h"

namespace modes {
namespace {

using M = app::MainControls;
using enum DelayKind;

// A row without a fifth value leaves runningAtLoad false. The elements without a role still need
// their rows, because leaving one out would shift those after it.
constexpr std::array<DelayTimerRow, modes::kDelayTimerCount> kRows = {{
    {modes::kWriteCueTimer, "WriteCueTimer", 300, OneShot},
    {modes::kClickRestTimer, "ClickRestTimer", 200, OneShot},
    {modes::kBackResetTimer, "BackResetTimer", 100, OneShot},
    {modes::kBackShowTimer, "BackShowTimer", 300, OneShot},
    {modes::kFirstNoticeTimer, "FirstNoticeTimer", 1000, OneShot},
    {modes::kVideoPlaceTimer, "VideoPlaceTimer", 2000, OneShot},
    {modes::kWordSoundTimer, "WordSoundTimer", 10, OneShot},
    {modes::kTipHideTimer, "TipHideTimer", 1500, OneShot},
    {modes::kWriteNextSenTimer, "WriteNextSenTimer", 150, OneShot},
    {modes::kWriteWordResetTimer, "WriteWordResetTimer", 300, OneShot},
    {modes::kReadWordTimer, "ReadWordTimer", 250, OneShot},
    {modes::kRecordWordTimer, "RecordWordTimer", 2000, OneShot},
    {modes::kRecordSenTimer, "RecordSenTimer", 2000, OneShot},
    {modes::kWordReadIconTimer, "WordReadIconTimer", 150, OneShot},
    {modes::kWordHoverReadTimer, "WordHoverReadTimer", 250, OneShot},
    {modes::kPenNextRepeatTimer, "PenNextRepeatTimer", 30, Repeating},
    {modes::kPenBackRepeatTimer, "PenBackRepeatTimer", 30, Repeating},
    {modes::kPenNextHoldTimer, "PenNextHoldTimer", 300, OneShot},
    {modes::kPenBackHoldTimer, "PenBackHoldTimer", 300, OneShot},
    {19, "", 50, NeverStarted},
    {modes::kStudyClockTimer, "StudyClockTimer", 1000, Repeating, true},
    // The reading clock waits for the first play of a recording.
    {modes::kSpokenClockTimer, "SpokenClockTimer", 1000, Repeating},
    {modes::kVideoSetupTimer, "VideoSetupTimer", 300, OneShot},
    {modes::kFullScreenTimer, "FullScreenTimer", 850, OneShot},
    {24, "", 500, NeverStarted},
    {25, "", 1000, NeverStarted},
}};

// Row k is element k, so DelayTimer() can index.
constexpr bool InIndexOrder() {
    // Two swapped rows stop the build. So does a row missing at the end: it would be filled with
    // zeros, and its index 0 would not match its position.
    for (std::size_t k = 0; k < kRows.size(); ++k)
        if (kRows[k].index != static_cast<int>(k)) return false;
    return true;
}
static_assert(InIndexOrder());

}  // namespace

std::span<const DelayTimerRow> DelayTimerRows() { return kRows; }

const DelayTimerRow* DelayTimer(int index) {
    if (index < 0 || index >= static_cast<int>(kRows.size())) return nullptr;
    return &kRows[static_cast<std::size_t>(index)];
}

}  // namespace modes
