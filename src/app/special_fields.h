#pragma once
// The settings fields whose reading or writing is a rule of its own.
#include <string>
#include <string_view>

#include "app/settings_slots.h"

namespace app {
class MainForm;
}

namespace app::settings {

// 33: "1" the backup engine; any other text the default engine, whose player window the
// engine choice of start-up then loads (falling back when it cannot).
void RestorePlayEngine(MainForm& m, std::string_view t);
std::string SourcePlayEngine(const MainForm& m);

// 41: practice (0) or test mode (any other number).
void RestoreWriteTestMode(MainForm& m, std::string_view t);
std::string SourceWriteTestMode(const MainForm& m);

// 46: this start counted: the saved number plus 1.
void RestoreRunCount(MainForm& m, std::string_view t);
std::string SourceRunCount(const MainForm& m);

// 55: automatic hints on by any number but 0; off for 0 and for a text that is no number.
void RestoreAutoCueMode(MainForm& m, std::string_view t);
std::string SourceAutoCueMode(const MainForm& m);

// 57: the notebook in use, a whole number 1 to 10: the saved number rounded, 1 when it
// names no notebook (notes must land in a notebook the menu can open).
void RestoreNoteBookIndex(MainForm& m, std::string_view t);
std::string SourceNoteBookIndex(const MainForm& m);

// 66: word-in-sentence study automatic, a truth value.
void RestoreWordAutoMode(MainForm& m, std::string_view t);
std::string SourceWordAutoMode(const MainForm& m);

// 68: RecordWordTimer's interval in ms, rounded; a number that rounds to no positive
// interval a timer takes is none the field holds (a timer of 0 ms never ticks, and the
// study would stall).
bool TakesRecordWordInterval(std::string_view t);
void RestoreRecordWordInterval(MainForm& m, std::string_view t);
std::string SourceRecordWordInterval(const MainForm& m);

// A count of seconds or plays (73 to 75, 84, 85): a number within the range a count holds.
bool TakesCount(std::string_view t);

// 73 to 75: the study clock, the reading clock and the sentence plays, in seconds and plays.
void RestoreStudyTime(MainForm& m, std::string_view t);
std::string SourceStudyTime(const MainForm& m);
void RestoreSpokenTime(MainForm& m, std::string_view t);
std::string SourceSpokenTime(const MainForm& m);
void RestoreSpokenNum(MainForm& m, std::string_view t);
std::string SourceSpokenNum(const MainForm& m);

// 105: the video size step into VideoSizeIndex; written from CurrentVideoSize. A number
// that names no step is none the field holds.
bool TakesVideoSize(std::string_view t);
void RestoreVideoSize(MainForm& m, std::string_view t);
std::string SourceVideoSize(const MainForm& m);

// 110: TM1, the custom-book lesson the add dialogs work on: a lesson number, 1 or more
// ("0" is the default, which stands for lesson 1).
bool TakesCustomBookLesson(std::string_view t);

// 110 to 117, 119 to 151: the general slots, as texts.
template <int n>
void RestoreSlot(MainForm& m, std::string_view t) {
    static_assert(IsSlot(n));
    Slot(m, n) = std::string(t);
}
template <int n>
std::string SourceSlot(const MainForm& m) {
    return Slot(m, n);
}

}  // namespace app::settings
