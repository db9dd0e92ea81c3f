#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "app/main_controls.h"
#include "ui/control_array.h"
#include "ui/timer.h"

namespace app {

class LoaderTimerControls {
    MainControls& window_;

public:
    explicit LoaderTimerControls(MainControls& window) : window_(window) {}
    LoaderTimerControls(const LoaderTimerControls&) = delete;
    LoaderTimerControls& operator=(const LoaderTimerControls&) = delete;

    // Timers the loader and the tree start.
    ui::Timer& SetFocusTimer = window_.Add<ui::Timer>("SetFocusTimer");  // 500 ms
    ui::Timer& Timer11 = window_.Add<ui::Timer>("Timer11");              // 1000 ms, pause after opening in fill-in
    ui::Timer& Timer18 = window_.Add<ui::Timer>("Timer18");              // 100 ms, focus to word dictation
    ui::Timer& Timer19 = window_.Add<ui::Timer>("Timer19");              // 50 ms, cue without playing on
    ui::ControlArray<ui::Timer> Timer25{window_, "Timer25"};       // the delay timers (study modes)

    ui::Timer& WriteCueTimer() const { return Timer25[MainControls::kWriteCueTimer]; }
    ui::Timer& ClickRestTimer() const { return Timer25[MainControls::kClickRestTimer]; }
    ui::Timer& BackResetTimer() const { return Timer25[MainControls::kBackResetTimer]; }
    ui::Timer& BackShowTimer() const { return Timer25[MainControls::kBackShowTimer]; }
    ui::Timer& FirstNoticeTimer() const { return Timer25[MainControls::kFirstNoticeTimer]; }
    ui::Timer& VideoPlaceTimer() const { return Timer25[MainControls::kVideoPlaceTimer]; }
    ui::Timer& WordSoundTimer() const { return Timer25[MainControls::kWordSoundTimer]; }
    ui::Timer& TipHideTimer() const { return Timer25[MainControls::kTipHideTimer]; }
    ui::Timer& WriteNextSenTimer() const { return Timer25[MainControls::kWriteNextSenTimer]; }
    ui::Timer& WriteWordResetTimer() const { return Timer25[MainControls::kWriteWordResetTimer]; }
    ui::Timer& ReadWordTimer() const { return Timer25[MainControls::kReadWordTimer]; }
    ui::Timer& RecordWordTimer() const { return Timer25[MainControls::kRecordWordTimer]; }
    ui::Timer& RecordSenTimer() const { return Timer25[MainControls::kRecordSenTimer]; }
    ui::Timer& WordReadIconTimer() const { return Timer25[MainControls::kWordReadIconTimer]; }
    ui::Timer& WordHoverReadTimer() const { return Timer25[MainControls::kWordHoverReadTimer]; }
    ui::Timer& PenNextRepeatTimer() const { return Timer25[MainControls::kPenNextRepeatTimer]; }
    ui::Timer& PenBackRepeatTimer() const { return Timer25[MainControls::kPenBackRepeatTimer]; }
    ui::Timer& PenNextHoldTimer() const { return Timer25[MainControls::kPenNextHoldTimer]; }
    ui::Timer& PenBackHoldTimer() const { return Timer25[MainControls::kPenBackHoldTimer]; }
    ui::Timer& StudyClockTimer() const { return Timer25[MainControls::kStudyClockTimer]; }
    ui::Timer& SpokenClockTimer() const { return Timer25[MainControls::kSpokenClockTimer]; }
    ui::Timer& VideoSetupTimer() const { return Timer25[MainControls::kVideoSetupTimer]; }
    ui::Timer& FullScreenTimer() const { return Timer25[MainControls::kFullScreenTimer]; }
};

}  // namespace app
