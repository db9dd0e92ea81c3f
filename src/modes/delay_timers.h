#pragma once
// The 26 delay timers Timer25(0) to Timer25(25): one fixed role each, with the interval
// it has when the window is built. Every element is loaded from this one table; the
// elements' names are the main window's accessors (app/controls/loader_timers.h).
#include <span>
#include <string_view>

namespace modes {

// The elements by role.
inline constexpr int kWriteCueTimer = 0, kClickRestTimer = 1, kBackResetTimer = 2, kBackShowTimer = 3,
                     kFirstNoticeTimer = 4, kVideoPlaceTimer = 5, kWordSoundTimer = 6, kTipHideTimer = 7,
                     kWriteNextSenTimer = 8, kWriteWordResetTimer = 9, kReadWordTimer = 10, kRecordWordTimer = 11,
                     kRecordSenTimer = 12, kWordReadIconTimer = 13, kWordHoverReadTimer = 14, kPenNextRepeatTimer = 15,
                     kPenBackRepeatTimer = 16, kPenNextHoldTimer = 17, kPenBackHoldTimer = 18, kStudyClockTimer = 20,
                     kSpokenClockTimer = 21, kVideoSetupTimer = 22, kFullScreenTimer = 23, kDelayTimerCount = 26;

enum class DelayKind {
    OneShot,      // its step stops it first, so it acts once per start
    Repeating,    // acts at every interval until another part stops it
    NeverStarted  // exists with its interval; nothing starts it and no step is attached
};

struct DelayTimerRow {
    int index;
    std::string_view name;  // "" for the three elements without a role
    int intervalMs;         // at load; two change at run time (RecordWordTimer, RecordSenTimer)
    DelayKind kind;
    bool runningAtLoad = false;  // the study and reading clocks run from start-up
};

// Elements 0 to 25 in index order.
std::span<const DelayTimerRow> DelayTimerRows();
// The row of an element; nullptr for an index outside 0 .. 25.
const DelayTimerRow* DelayTimer(int index);

}  // namespace modes
