/*
 * Works out how long to wait between plays of a sentence and whether a sentence without a
 * recording is to be spoken. The functions keep no state and touch no player or window: callers
 * pass in times, codes and ticks and act on the answer. SentenceLengthMs yields milliseconds, the
 * unit RepeatPauseMs takes its length in. An interval code is either a multiple of that length or
 * a fixed pause.
 */
#include "audio/playback_rules.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "modes/mode_table.h"

namespace audio {

namespace {

// Sentence-length codes and the multiple of ReadInterval each stands for.
struct LengthCode {
    int code;
    double factor;
};
constexpr std::array<LengthCode, 5> kLengthCodes = {
    {{70000, 0.5}, {80000, 1.0}, {90000, 1.5}, {100000, 2.0}, {110000, 3.0}}};

// Real differences as the original language showed them: 15 significant digits.
double RoundTo15Digits(double v) {
    // Subtraction leaves binary residue: 0.3 - 0.1 gives 0.19999999999999998, which comes back as
    // 0.2.
    if (!std::isfinite(v)) return v;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return std::strtod(buf, nullptr);
}

}  // namespace

std::optional<int> IntervalItemOfCode(double code) {
    for (std::size_t k = 0; k < kIntervalItems.size(); ++k)
        if (kIntervalItems[k].code == code) return static_cast<int>(k);
    return std::nullopt;
}

// Length codes are tried first. Code 90000 with a sentence of 4000 ms gives 4000 * 1.5 = 6000. A
// code of kIntervalItems is itself the pause in milliseconds, and an unknown code gives no value,
// which the caller must handle.
std::optional<int> RepeatPauseMs(double code, double readIntervalMs) {
    for (const LengthCode& lc : kLengthCodes) {
        if (lc.code != code) continue;
        double length = readIntervalMs;
        // Zero, negative, infinite and not-a-number lengths end here, before the conversion to
        // int, which is undefined for values an int cannot hold.
        if (!std::isfinite(length) || length <= 0) return kMinTimerIntervalMs;
        if (length > kMaxSentenceLengthMs) length = kMaxSentenceLengthMs;
        // nearbyint rounds half to even in the default rounding mode.
        const auto pause = static_cast<int>(std::nearbyint(length * lc.factor));
        return pause < kMinTimerIntervalMs ? kMinTimerIntervalMs : pause;
    }
    if (IntervalItemOfCode(code)) return static_cast<int>(code);
    return std::nullopt;
}

// The difference comes in the unit of s2, whatever unit s1 has. From 2.5 to 5.75 seconds it is
// 3.25, so 3250. Only the upper end is limited: a negative or not-a-number result passes through,
// and RepeatPauseMs turns it into the shortest pause.
double SentenceLengthMs(MediaTime s1, MediaTime s2) {
    const MediaTime difference = s2 - s1;
    double length = RoundTo15Digits(difference.value);
    if (difference.unit == PlayEngine::Default) length *= 1000;
    if (length > kMaxSentenceLengthMs) length = kMaxSentenceLengthMs;
    return length;
}

// The mark alone is not enough: one of the two book names must also contain the custom-book text.
bool SentenceHasNoRecording(std::string_view record, std::string_view currentBook, std::string_view noteCurrentBook) {
    constexpr std::string_view kNoAudioMark = "#0#0#";
    constexpr std::string_view kCustomBookMark = "自建";
    if (record.find(kNoAudioMark) == std::string_view::npos) return false;
    return currentBook.find(kCustomBookMark) != std::string_view::npos ||
           noteCurrentBook.find(kCustomBookMark) != std::string_view::npos;
}

bool SpeaksSentenceWithoutRecording(modes::UntimedSpeech rule, bool readWordSenTicked, bool pickReadSen) {
    switch (rule) {
        case modes::UntimedSpeech::WhenAskedForAfterWord: return readWordSenTicked && pickReadSen;
        case modes::UntimedSpeech::WhenAskedFor: return pickReadSen;
        case modes::UntimedSpeech::Always: break;
    }
    return true;
}

}  // namespace audio
