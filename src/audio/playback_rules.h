#pragma once
// The value sets and rules that drive the sentence loop: read counts, interval codes,
// sentence lengths and the sentences spoken instead of played. (Which mode repeats, plays
// on entry or advances is the mode's row in modes/mode_table.h.) Plain functions so that
// the window procedures stay thin and the rules are tested directly.
#include <array>
#include <optional>
#include <string_view>

#include "audio/media_time.h"

namespace modes {
// A column of the modes' table (modes/mode_table.h), declared only: the rules do not bring
// the table's rows to every file that includes them.
enum class UntimedSpeech;
}  // namespace modes

namespace audio {

// Read-count menus ("不朗读", "1次", ... "20次"), item k stores kReadCountValues[k].
inline constexpr std::array<int, 8> kReadCountValues = {0, 1, 2, 3, 5, 8, 10, 20};
inline constexpr std::array<std::string_view, 8> kReadCountCaptions = {"不朗读", "1次", "2次",  "3次",
                                                                       "5次",    "8次", "10次", "20次"};
// The word count of word-in-sentence study has no 0.
inline constexpr std::array<int, 7> kWordReadCountValues = {1, 2, 3, 5, 8, 10, 20};

struct IntervalItem {
    int code;
    std::string_view caption;
};
// Interval menus, item k stores kIntervalItems[k].code.
inline constexpr std::array<IntervalItem, 14> kIntervalItems = {{
    {10, "无间隔"},
    {1000, "1秒"},
    {2000, "2秒"},
    {3000, "3秒"},
    {5000, "5秒"},
    {10000, "10秒"},
    {20000, "20秒"},
    {30000, "30秒"},
    {60000, "60秒"},
    {70000, "0.5句长"},
    {80000, "1.0句长"},
    {90000, "1.5句长"},
    {100000, "2.0句长"},
    {110000, "3.0句长"},
}};

// The A-B button's text colour is the playing flag: RGB(0,0,0) while a sentence plays,
// RGB(10,10,10) once playback was paused.
inline constexpr long kPlayingColour = 0;
inline constexpr long kPausedColour = 10 + 256 * 10 + 65536 * 10;
// Its caption while an A-B loop is set: pauses between the loop's plays leave it alone.
inline constexpr std::string_view kLoopSetCaption = "重置";

inline constexpr int kMinTimerIntervalMs = 10;         // "无间隔" and the floor of every pause
inline constexpr double kMaxSentenceLengthMs = 20000;  // cap of ReadInterval

// Menu item (0 to 13) of an interval code, or nullopt when the code is none of the menu's.
std::optional<int> IntervalItemOfCode(double code);

// The repeat pause of an interval code for a sentence of readIntervalMs (ReadInterval).
// Millisecond codes give themselves; sentence-length codes give the multiple, rounded half
// to even. An untimed or garbled sentence (length 0, negative, not a number) never yields
// a pause under 10 ms, so the loop cannot spin. nullopt when the code is no menu code.
std::optional<int> RepeatPauseMs(double code, double readIntervalMs);

// ReadInterval of a sentence: StretchEnd - StretchStart (rounded to 15 significant digits so 5.1 - 2.35 is
// exactly 2.75), in milliseconds, capped at 20000 ms.
double SentenceLengthMs(MediaTime s1, MediaTime s2);

// A sentence spoken by the English voice instead of the recording: its record holds
// "#0#0#" and the course or the notebook sentence's source course is a custom book.
bool SentenceHasNoRecording(std::string_view record, std::string_view currentBook, std::string_view noteCurrentBook);

// Whether a sentence without recording is spoken under a mode's rule (its row's
// untimedSpeech): word fill-in only when the sentence was asked for after a word with
// "读词后朗读句子" ticked, word-in-sentence study only when asked for, the others always.
bool SpeaksSentenceWithoutRecording(modes::UntimedSpeech rule, bool readWordSenTicked, bool pickReadSen);

}  // namespace audio
