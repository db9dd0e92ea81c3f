#pragma once
// The study modes: one row of facts per mode (its panel, its repeat timer with read count,
// interval code and menus, its entry, end and advance rules, its tips and captions), found by
// the values of ModeIndex (modes/mode_index.h). Code that acts by mode reads the row of
// ModeIndex instead of testing mode numbers, so each fact of a mode is written down once.
//
// A row names the main window's controls and variables through accessors, which stay
// empty where a mode has no such thing. Every column has a default, so a new column is
// added by filling it in the rows that have it; the others are left alone.
#include <concepts>
#include <span>

#include "modes/mode_index.h"

namespace app {
class MainForm;
}
namespace menus {
class MenuArray;
}
namespace ui {
class Control;
class Image;
class Label;
class Menu;
class PictureBox;
class Timer;
}  // namespace ui

namespace modes {

// Whether a new sentence plays by itself when it is entered (SenPlaySound).
enum class EntryPlay { Never, Always, ByReadCount };

// What the mode's repeat timer does after the last play.
enum class EndAction {
    None,             // no repeat timer
    Advance,          // the mode's advance rule, after the Chinese voice when that is on
    ChineseOrNothing  // the Chinese voice when it is on, else the sentence waits
};

// The tip shown when the last sentence of the lesson is presented.
enum class LessonEndTip { None, BackToFirst, NextLesson };

// When a sentence without a recording is spoken by the English voice instead.
enum class UntimedSpeech {
    Always,
    WhenAskedFor,          // only a sentence asked for (PickReadSen)
    WhenAskedForAfterWord  // only asked for, with "读词后朗读句子" ticked
};

// A control or variable of the main window named by a row; empty when the mode has none.
template <class T>
class Accessor {
public:
    constexpr Accessor() = default;
    // From a lambda without captures that takes the main window and returns the part.
    template <class F>
        requires std::convertible_to<F, T* (*)(app::MainForm&)>
    constexpr Accessor(F get) : get_(get) {}

    T* operator()(app::MainForm& m) const { return get_ ? get_(m) : nullptr; }
    explicit constexpr operator bool() const { return get_ != nullptr; }

private:
    T* (*get_)(app::MainForm&) = nullptr;
};

// A procedure of some subsystem named by a row; calling an empty one does nothing.
class Procedure {
public:
    constexpr Procedure() = default;
    template <class F>
        requires std::convertible_to<F, void (*)(app::MainForm&)>
    constexpr Procedure(F run) : run_(run) {}

    void operator()(app::MainForm& m) const {
        if (run_) run_(m);
    }
    explicit constexpr operator bool() const { return run_ != nullptr; }

private:
    void (*run_)(app::MainForm&) = nullptr;
};

// The facts of the three dictation modes; writeMode 0 for every other mode.
struct DictationFacts {
    int writeMode = 0;       // the value of WriteMode that opens the mode (1, 2 or 5)
    int studyModeItem = -1;  // the item of the never-shown WriteModeSet that is ticked
};

struct ModeRow {
    int mode = 0;  // the value of ModeIndex; 0 in the row of no mode
    Accessor<ui::PictureBox> panel;
    // The tab: its click area and its place in the strip from the left (modes/tab_strip.h);
    // the mini player has none.
    Accessor<ui::Image> tab;
    int tabPlace = 0;
    // The control that takes the keyboard focus in the mode (SetModeFocus); empty for none.
    Accessor<ui::Control> focus;
    // The settings menu the panel pops up.
    Accessor<ui::Menu> settingsMenu;
    // The mode's own steps of the mode switch, run before and after its panel is shown.
    Procedure beforePanel;
    Procedure afterPanel;

    // The repeat of a finished play and the playback menus of the mode's settings menu.
    Accessor<ui::Timer> repeatTimer;
    Accessor<double> readCount;     // a ReadCountMenu value
    Accessor<double> intervalCode;  // an IntervalCode
    Accessor<menus::MenuArray> readCountMenu;
    Accessor<menus::MenuArray> intervalMenu;
    Accessor<menus::MenuArray> speedMenu;
    EntryPlay entryPlay = EntryPlay::Never;
    EndAction endAction = EndAction::None;
    Procedure advance;                   // run by EndAction::Advance
    bool chineseAfterEveryPlay = false;  // the Chinese voice follows every play
    UntimedSpeech untimedSpeech = UntimedSpeech::Always;

    // What the presenter shows for each sentence.
    LessonEndTip lessonEndTip = LessonEndTip::None;
    Accessor<ui::Label> positionLabel;  // "CurrentSentence / AllSenCount"

    DictationFacts dictation;
};

// Modes 1 to 12, in order.
std::span<const ModeRow> Rows();
// The row of a ModeIndex; a value that is no mode gets a row with every column empty.
const ModeRow& Row(int modeIndex);

}  // namespace modes
