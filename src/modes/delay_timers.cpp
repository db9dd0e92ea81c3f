#include "modes/delay_timers.h"

#include <array>

#include "app/main_controls.h"

namespace modes {
namespace {

using M = app::MainControls;
using enum DelayKind;

constexpr std::array<DelayTimerRow, M::kDelayTimerCount> kRows = {{
    {M::kWriteCueTimer, "WriteCueTimer", 300, OneShot},
    {M::kClickRestTimer, "ClickRestTimer", 200, OneShot},
    {M::kBackResetTimer, "BackResetTimer", 100, OneShot},
    {M::kBackShowTimer, "BackShowTimer", 300, OneShot},
    {M::kFirstNoticeTimer, "FirstNoticeTimer", 1000, OneShot},
    {M::kVideoPlaceTimer, "VideoPlaceTimer", 2000, OneShot},
    {M::kWordSoundTimer, "WordSoundTimer", 10, OneShot},
    {M::kTipHideTimer, "TipHideTimer", 1500, OneShot},
    {M::kWriteNextSenTimer, "WriteNextSenTimer", 150, OneShot},
    {M::kWriteWordResetTimer, "WriteWordResetTimer", 300, OneShot},
    {M::kReadWordTimer, "ReadWordTimer", 250, OneShot},
    {M::kRecordWordTimer, "RecordWordTimer", 2000, OneShot},
    {M::kRecordSenTimer, "RecordSenTimer", 2000, OneShot},
    {M::kWordReadIconTimer, "WordReadIconTimer", 150, OneShot},
    {M::kWordHoverReadTimer, "WordHoverReadTimer", 250, OneShot},
    {M::kPenNextRepeatTimer, "PenNextRepeatTimer", 30, Repeating},
    {M::kPenBackRepeatTimer, "PenBackRepeatTimer", 30, Repeating},
    {M::kPenNextHoldTimer, "PenNextHoldTimer", 300, OneShot},
    {M::kPenBackHoldTimer, "PenBackHoldTimer", 300, OneShot},
    {19, "", 50, NeverStarted},
    {M::kStudyClockTimer, "StudyClockTimer", 1000, Repeating, true},
    // The reading clock waits for the first play of a recording.
    {M::kSpokenClockTimer, "SpokenClockTimer", 1000, Repeating},
    {M::kVideoSetupTimer, "VideoSetupTimer", 300, OneShot},
    {M::kFullScreenTimer, "FullScreenTimer", 850, OneShot},
    {24, "", 500, NeverStarted},
    {25, "", 1000, NeverStarted},
}};

// Row k is element k, so DelayTimer() can index.
constexpr bool InIndexOrder() {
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
