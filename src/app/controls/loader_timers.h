/*
 * Adds the loader's timers to the main window and gives the elements of one timer array readable
 * names. The single timers are bound as references when the group is built, while each named
 * accessor indexes Timer25 with a constant from modes/delay_timers.h at the moment it is called.
 * Callers therefore need not know the indices.
 */
#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "app/main_controls.h"
#include "modes/delay_timers.h"
#include "ui/control_array.h"
#include "ui/timer.h"

namespace app {

class LoaderTimerControls {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // timers below use window_ in their initialisers. The same rule makes the order of those lines
    // the order in which the timers are added.
    MainControls& window_;

public:
    explicit LoaderTimerControls(MainControls& window) : window_(window) {}
    // A default copy would add no timers of its own; its references would name the same ones as
    // the original.
    LoaderTimerControls(const LoaderTimerControls&) = delete;
    LoaderTimerControls& operator=(const LoaderTimerControls&) = delete;

    // Timers the loader and the tree start.
    ui::Timer& SetFocusTimer = window_.Add<ui::Timer>("SetFocusTimer");  // 500 ms
    ui::Timer& Timer11 = window_.Add<ui::Timer>("Timer11");              // 1000 ms, pause after opening in fill-in
    ui::Timer& Timer18 = window_.Add<ui::Timer>("Timer18");              // 100 ms, focus to word dictation
    ui::Timer& Timer19 = window_.Add<ui::Timer>("Timer19");              // 50 ms, cue without playing on
    ui::ControlArray<ui::Timer> Timer25{window_, "Timer25"};             // the delay timers (study modes)

    // These accessors are const because they leave the group itself unchanged, yet the timer they
    // return can be changed by the caller. Since the element is looked up on each call, building
    // the group does not need it to exist.
    ui::Timer& WriteCueTimer() const { return Timer25[modes::kWriteCueTimer]; }
    ui::Timer& ClickRestTimer() const { return Timer25[modes::kClickRestTimer]; }
    ui::Timer& BackResetTimer() const { return Timer25[modes::kBackResetTimer]; }
    ui::Timer& BackShowTimer() const { return Timer25[modes::kBackShowTimer]; }
    ui::Timer& FirstNoticeTimer() const { return Timer25[modes::kFirstNoticeTimer]; }
    ui::Timer& VideoPlaceTimer() const { return Timer25[modes::kVideoPlaceTimer]; }
    ui::Timer& WordSoundTimer() const { return Timer25[modes::kWordSoundTimer]; }
    ui::Timer& TipHideTimer() const { return Timer25[modes::kTipHideTimer]; }
    ui::Timer& WriteNextSenTimer() const { return Timer25[modes::kWriteNextSenTimer]; }
    ui::Timer& WriteWordResetTimer() const { return Timer25[modes::kWriteWordResetTimer]; }
    ui::Timer& ReadWordTimer() const { return Timer25[modes::kReadWordTimer]; }
    ui::Timer& RecordWordTimer() const { return Timer25[modes::kRecordWordTimer]; }
    ui::Timer& RecordSenTimer() const { return Timer25[modes::kRecordSenTimer]; }
    ui::Timer& WordReadIconTimer() const { return Timer25[modes::kWordReadIconTimer]; }
    ui::Timer& WordHoverReadTimer() const { return Timer25[modes::kWordHoverReadTimer]; }
    ui::Timer& PenNextRepeatTimer() const { return Timer25[modes::kPenNextRepeatTimer]; }
    ui::Timer& PenBackRepeatTimer() const { return Timer25[modes::kPenBackRepeatTimer]; }
    ui::Timer& PenNextHoldTimer() const { return Timer25[modes::kPenNextHoldTimer]; }
    ui::Timer& PenBackHoldTimer() const { return Timer25[modes::kPenBackHoldTimer]; }
    ui::Timer& StudyClockTimer() const { return Timer25[modes::kStudyClockTimer]; }
    ui::Timer& SpokenClockTimer() const { return Timer25[modes::kSpokenClockTimer]; }
    ui::Timer& VideoSetupTimer() const { return Timer25[modes::kVideoSetupTimer]; }
    ui::Timer& FullScreenTimer() const { return Timer25[modes::kFullScreenTimer]; }
};

}  // namespace app
