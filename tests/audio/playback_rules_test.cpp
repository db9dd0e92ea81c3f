/*
 * Checks the rules that decide how long to pause between plays, how long a sentence lasts, when a
 * position has passed an end, and whether a sentence without a recording is spoken. The rules are
 * called directly with literal values, with no window, clock or player, and the tests share no
 * state. Times carry their engine, which fixes the unit: seconds for Default, milliseconds for
 * Backup. Sentence lengths worked out from such times are in milliseconds, the same unit
 * RepeatPauseMs takes for its length.
 */
#include "audio/playback_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modes/mode_table.h"
#include "support/media_time_print.h"

namespace audio {
namespace playback_rules_test {

TEST(IntervalCodes, MillisecondCodesArePausesAndNoIntervalIsTenMs) {
    const int codes[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};
    // The index is the menu position, so the order of the codes matters: 10 is item 0 and 60000 is
    // item 8. The sentence-length multiples follow from item 9.
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(IntervalItemOfCode(codes[k]), k);
        EXPECT_EQ(RepeatPauseMs(codes[k], 4000), codes[k]);
        // Whatever the sentence length, even none at all.
        EXPECT_EQ(RepeatPauseMs(codes[k], 0), codes[k]);
    }
    EXPECT_EQ(kIntervalItems[0].caption, "无间隔");
    EXPECT_EQ(kIntervalItems[13].caption, "3.0句长");
}

// Codes 70000 to 110000 stand for 0.5, 1, 1.5, 2 and 3 sentence lengths. The length is capped at
// 20 s before multiplying, so 30 s at half gives 10000 ms, not 15000. Exact halves round to even:
// 2345 ms gives 1172.5, so 1172, and at 1.5 gives 3517.5, so 3518.
TEST(IntervalCodes, SentenceLengthMultiplesAgainstShortAndCappedSentences) {
    struct Case {
        int code;
        int item;
        double lengthMs;
        int pause;
    };
    const Case cases[] = {
        // A 4 s sentence.
        {70000, 9, 4000, 2000},
        {80000, 10, 4000, 4000},
        {90000, 11, 4000, 6000},
        {100000, 12, 4000, 8000},
        {110000, 13, 4000, 12000},
        // A 30 s sentence counts as 20 s.
        {70000, 9, 30000, 10000},
        {80000, 10, 30000, 20000},
        {90000, 11, 30000, 30000},
        {100000, 12, 30000, 40000},
        {110000, 13, 30000, 60000},
        // Halves go to the even neighbour.
        {70000, 9, 2345, 1172},
        {90000, 11, 2345, 3518},
        {70000, 9, 2750, 1375},
        {90000, 11, 2750, 4125},
        {110000, 13, 2750, 8250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " on " << c.lengthMs);
        EXPECT_EQ(IntervalItemOfCode(c.code), c.item);
        EXPECT_EQ(RepeatPauseMs(c.code, c.lengthMs), c.pause);
    }
}

// NaN compares false with everything, so a lower bound written as a plain less-than test would let
// it through. Small lengths need the bound too: 3 ms tripled is only 9 ms.
TEST(IntervalCodes, UntimedOrGarbledSentenceNeverGivesPauseBelowTenMs) {
    const double lengths[] = {
        0, -1, -25000, 1, 3, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()};
    for (int code : {70000, 80000, 90000, 100000, 110000})
        for (double length : lengths) {
            SCOPED_TRACE(testing::Message() << code << " on " << length);
            auto pause = RepeatPauseMs(code, length);
            // Stops the test here, since reading an empty optional on the next line would be
            // undefined.
            ASSERT_TRUE(pause.has_value());
            EXPECT_GE(*pause, kMinTimerIntervalMs);
        }
}

// Codes are matched exactly as doubles: 1000.5 must not be truncated to 1000, nor 75000 taken for
// a neighbouring multiple. An unknown code gives an empty result, not a default pause.
TEST(IntervalCodes, CodesOutsideTheMenuMatchNothing) {
    for (double code : {0.0, -10.0, 9.0, 11.0, 999.0, 65000.0, 75000.0, 120000.0, 1000.5}) {
        EXPECT_FALSE(IntervalItemOfCode(code).has_value()) << code;
        EXPECT_FALSE(RepeatPauseMs(code, 4000).has_value()) << code;
    }
}

TEST(ReadCounts, MenuValuesAndCaptions) {
    const int values[] = {0, 1, 2, 3, 5, 8, 10, 20};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(kReadCountValues[k], values[k]);
    EXPECT_EQ(kReadCountCaptions[0], "不朗读");
    // Captions run parallel to the values: index 4 holds the value 5 in both.
    EXPECT_EQ(kReadCountCaptions[4], "5次");
    EXPECT_EQ(kWordReadCountValues.front(), 1);  // the word count has no 0
    EXPECT_EQ(kWordReadCountValues.back(), 20);
}

TEST(SentenceLength, SecondsAndMillisecondsGiveTheSameLength) {
    const auto seconds = [](double s) { return MediaTime{s, PlayEngine::Default}; };
    const auto ms = [](double v) { return MediaTime{v, PlayEngine::Backup}; };
    // The comparison is exact, so 5.1 - 2.35 must come out as 2750 with no floating-point
    // remainder.
    EXPECT_EQ(SentenceLengthMs(seconds(2.35), seconds(5.1)), 2750);
    EXPECT_EQ(SentenceLengthMs(ms(2350), ms(5100)), 2750);
    EXPECT_EQ(SentenceLengthMs(seconds(1.0), seconds(2.5)), 1500);
    EXPECT_EQ(SentenceLengthMs(seconds(0), seconds(25)), 20000);
    EXPECT_EQ(SentenceLengthMs(ms(0), ms(25000)), 20000);
    EXPECT_EQ(SentenceLengthMs(seconds(0), seconds(0)), 0);
    // A reversed sentence keeps its negative length; the minimum is applied later, in
    // RepeatPauseMs.
    EXPECT_EQ(SentenceLengthMs(seconds(5), seconds(3)), -2000);  // no lower bound
    EXPECT_EQ(SentenceLengthMs(seconds(2.35), ms(5100)), 2750);  // each time in its own unit
}

// Covers the unit a time is stored in, its conversion to the other engine's unit, and arithmetic
// on mixed units. Equality includes the engine, so 2.5 s and 2500 ms are written with their own
// tags.
TEST(MediaTimes, KeepTheirUnitAndConvertOnRequest) {
    const MediaTime start = MediaTime::FromSeconds(2.5, PlayEngine::Backup);
    EXPECT_EQ(start, (MediaTime{2500, PlayEngine::Backup}));
    EXPECT_EQ(MediaTime::FromSeconds(2.5, PlayEngine::Default), (MediaTime{2.5, PlayEngine::Default}));
    EXPECT_EQ(start.In(PlayEngine::Default), (MediaTime{2.5, PlayEngine::Default}));
    EXPECT_EQ(start.In(PlayEngine::Backup), start);
    for (const PlayEngine e : {PlayEngine::Default, PlayEngine::Backup}) {
        // Converted there and back, or twice the same way, a time never scales again.
        const MediaTime t = MediaTime::FromSeconds(6.5, e);
        EXPECT_EQ(t.Milliseconds(), 6500);
        EXPECT_EQ(t.Seconds(), 6.5);
        EXPECT_EQ(t.In(PlayEngine::Backup).In(PlayEngine::Backup).In(PlayEngine::Default).Seconds(), 6.5);
    }
    // A span is the later time's unit; a position is compared in its own unit.
    const MediaTime span = MediaTime::FromSeconds(12.5, PlayEngine::Backup) - MediaTime{2.5, PlayEngine::Default};
    // 12500 ms less 2.5 s is 10000 ms, tagged Backup like the left operand.
    EXPECT_EQ(span, (MediaTime{10000, PlayEngine::Backup}));
    EXPECT_TRUE(HasPassed({7001, PlayEngine::Backup}, {7.0, PlayEngine::Default}));
    // Reaching the end exactly is not yet passing it: 7.0 s equals 7000 ms, while 7001 ms above is
    // past.
    EXPECT_FALSE(HasPassed({7.0, PlayEngine::Default}, {7000, PlayEngine::Backup}));
    // An end that is not a number counts as passed at once, which a plain greater-than test would
    // not give.
    EXPECT_TRUE(HasPassed({0, PlayEngine::Default}, {std::nan(""), PlayEngine::Default}));
}

TEST(NoRecordingRule, CustomBookSentenceWithoutTimes) {
    const char* untimed = "Hello there.#你好。#0#0#note#";
    const char* timed = "Hello there.#你好。#1.5#2.5#note#";
    // Two conditions must hold together: both time fields are 0, and the current or the earlier
    // title is a custom book's.
    EXPECT_TRUE(SentenceHasNoRecording(untimed, "自建教材1", ""));
    EXPECT_FALSE(SentenceHasNoRecording(timed, "自建教材1", ""));
    EXPECT_FALSE(SentenceHasNoRecording(untimed, "新概念英语第一册", ""));
    // A custom title left over from an earlier notebook sentence still counts.
    EXPECT_TRUE(SentenceHasNoRecording(untimed, "新概念英语第一册", "自建教材2"));
}

TEST(NoRecordingRule, WhichModesSpeak) {
    struct Case {
        int mode;
        bool readWordSen, pick, speaks;
    };
    // ModeCurrentWord needs both flags and ModeVoice speaks on pick alone, while the last three
    // modes speak with neither.
    const Case cases[] = {
        {modes::ModeCurrentWord, false, true, false}, {modes::ModeCurrentWord, true, false, false},
        {modes::ModeCurrentWord, true, true, true},   {modes::ModeVoice, false, false, false},
        {modes::ModeVoice, false, true, true},        {modes::ModeSen, false, false, true},
        {modes::ModeAll, false, false, true},         {modes::ModeWriteWord, false, false, true},
    };
    for (const Case& c : cases) {
        // The rule is read from the mode's table row, so this checks the table's entries along
        // with the function.
        const modes::UntimedSpeech rule = modes::Row(c.mode).untimedSpeech;
        EXPECT_EQ(SpeaksSentenceWithoutRecording(rule, c.readWordSen, c.pick), c.speaks) << c.mode;
    }
}

}  // namespace playback_rules_test
}  // namespace audio
