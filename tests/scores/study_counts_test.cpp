// The rules of the clocks and counters on plain values.
#include "scores/study_counts.h"

#include <gtest/gtest.h>

#include <string>

namespace scores {
namespace study_counts_test {

// The cases sit on both sides of each carry: 59 and 61 seconds, then 3599 and 3600. 3725 is 1 *
// 3600 + 2 * 60 + 5, so it reads 01:02:05. 360000 seconds are 100 hours, which shows that the
// hours neither wrap at a day nor get cut to two digits.
TEST(ClockText, HoursMinutesSecondsOfTwoDigitsAtLeast) {
    const struct {
        long long t;
        const char* text;
    } cases[] = {{0, "00:00:00"},    {59, "00:00:59"},   {61, "00:01:01"},    {3599, "00:59:59"},
                 {3600, "01:00:00"}, {3725, "01:02:05"}, {86399, "23:59:59"}, {360000, "100:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(ClockText(c.t), c.text) << c.t;
}

// A well-formed list opens with one mark and closes each entry with another, so the empty list is
// a single "*". Each case gives a text as it might be found, the text it must be read into, and
// the number of entries in it.
TEST(DataLists, EveryEntryATextHoldsIsReadIntoAWellFormedList) {
    const struct {
        const char* what;
        const char* text;
        const char* kept;
        int keys;
    } cases[] = {
        {"the empty list", "*", "*", 0},
        {"two entries", "*a*b*", "*a*b*", 2},
        {"no file or an empty one", "", "*", 0},
        {"a text without marks is one entry", "no marks", "*no marks*", 1},
        {"an empty entry", "**", "*", 0},
        {"marks with nothing but line ends", "*\r\n*", "*", 0},
        {"a blank first line", "\r\n*123*456*", "*123*456*", 2},
        {"no first mark", "123*456*", "*123*456*", 2},
        {"no first mark, short", "x*y*", "*x*y*", 2},
        {"no last mark", "*123*456", "*123*456*", 2},
        {"a line end after the last mark", "*123*456*\r\n", "*123*456*", 2},
        {"a blank after the last mark", "*123*456* ", "*123*456*", 2},
        {"an entry to a line", "*123*\r\n*456*\r\n", "*123*456*", 2},
        {"blanks and tabs around entries", "* 123 *\t456\t*", "*123*456*", 2},
        {"a stray double mark", "*123***456*", "*123*456*", 2},
        {"a byte order mark before the list", "\xEF\xBB\xBF*a*", "*a*", 1},
        {"blanks inside an entry stay", "*New Concept~1~2*", "*New Concept~1~2*", 1},
        {"Chinese keys", "英语口语8000句~1~2*英语900句~1~1", "*英语口语8000句~1~2*英语900句~1~1*", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string kept = WellFormedDataText(c.text);
        EXPECT_EQ(kept, c.kept);
        // The count is taken on the repaired text, while DataEntries gets the raw one, so it has
        // to cope with the same damage by itself and arrive at the same number.
        EXPECT_EQ(DataKeyCount(kept), c.keys);
        EXPECT_EQ(DataEntries(c.text).size(), std::size_t(c.keys));
    }
}

// The entries a damaged text holds are neither dropped nor glued to the entry the next
// study adds: sentence 1 of node 2 ("21") is new once, and 456 stays 456.
TEST(DataLists, AnEntryAddedToADamagedTextKeepsEveryEntryApart) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"no last mark", "*123*456"},
        {"no first mark", "123*456*"},
        {"a blank first line", "\r\n*123*456*"},
        {"a line end after the last mark", "*123*456*\r\n"},
        {"no marks at either end", "123*456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.text;
        EXPECT_TRUE(AddDataEntry(text, "21"));
        EXPECT_EQ(text, "*123*456*21*");
        EXPECT_FALSE(AddDataEntry(text, "21")) << "found by the next search";
        std::string again = c.text;
        // A refused add still repairs the text: "*123*456" comes back as "*123*456*" although
        // nothing was added. False therefore means only that the key was there, not that the
        // string is unchanged.
        EXPECT_FALSE(AddDataEntry(again, "456")) << "the last entry is found as it is";
        EXPECT_EQ(again, "*123*456*");
    }
    std::string empty;
    EXPECT_TRUE(AddDataEntry(empty, "7"));
    EXPECT_EQ(empty, "*7*");
}

TEST(DataLists, AnEntryIsAddedOnceAndFoundByItsMarks) {
    std::string text = "*";
    EXPECT_TRUE(AddDataEntry(text, "578"));
    EXPECT_FALSE(AddDataEntry(text, "578"));
    // A key matches only with a mark on both sides. "*578*" contains the characters 57 and 78 but
    // neither "*57*" nor "*78*", so both are added as new entries.
    EXPECT_TRUE(AddDataEntry(text, "57")) << "a key that is the start of another is its own";
    EXPECT_TRUE(AddDataEntry(text, "78"));
    EXPECT_EQ(text, "*578*57*78*");
    // Keys have no separator: node 12 sentence 3 and node 1 sentence 23 are one key.
    EXPECT_EQ(StudySenKey(12, 3), StudySenKey(1, 23));
    // Letter case counts.
    std::string words = "*";
    EXPECT_TRUE(AddDataEntry(words, "Word"));
    EXPECT_TRUE(AddDataEntry(words, "word"));
    EXPECT_EQ(DataKeyCount(words), 2);
    // Each of these would not come back from a list as it went in: a mark splits the entry,
    // blanks, tabs and line ends around it are trimmed, and an empty entry vanishes.
    for (const char* bad : {"", "a*b", "*", " word", "word ", "word\r\n", "\tword"})
        EXPECT_FALSE(IsDataEntry(bad)) << bad;
    for (const char* good : {"don't", "ice cream", "中文"}) EXPECT_TRUE(IsDataEntry(good)) << good;
}

TEST(DataLists, ALongTextIsSearchedWhole) {
    std::string text = "*";
    // The keys 0 to 99999 make a text of more than half a million characters. 99999 stands at its
    // very end, so a search that stopped early would add it twice, and 100000 must count as new
    // although 10000 is held.
    for (int i = 0; i < 100000; ++i) text += std::to_string(i) + "*";
    EXPECT_EQ(DataKeyCount(text), 100000);
    EXPECT_FALSE(AddDataEntry(text, "99999"));
    EXPECT_TRUE(AddDataEntry(text, "100000"));
}

TEST(CounterCells, PlusOneOfTheNumberTheTextHolds) {
    // The number is read from the start of the cell, so "7x" counts as 7 and gives 8. A cell that
    // starts with no number counts as 0 and gives 1.
    const struct {
        const char* cell;
        const char* next;
    } cases[] = {{"0", "1"}, {"41", "42"}, {"", "1"}, {"abc", "1"}, {"7x", "8"}, {"999999", "1000000"}};
    for (const auto& c : cases) EXPECT_EQ(CellPlusOne(c.cell), c.next) << c.cell;
}

TEST(StudyPoints, ATenthOfAPointASecondAndTheCountsByTheirWeights) {
    EXPECT_EQ(StudyPoints({1234, 3, 10, 4, 7}), 218);  // Int(123.4 + 30 + 50 + 8 + 7)
    EXPECT_EQ(StudyPoints({60, 0, 0, 0, 0}), 6) << "six points a minute";
    // Nine seconds are worth 0.9 points, and the fraction is dropped rather than rounded.
    EXPECT_EQ(StudyPoints({9, 0, 0, 0, 0}), 0);
}

TEST(Stars, EachStarLitFromItsThreshold) {
    using Lit = std::array<bool, 5>;
    // A threshold itself lights its star: 3000 lights the third day star and 2999 does not.
    EXPECT_EQ(LitStars(3000, kDayStars), (Lit{true, true, true, false, false}));
    EXPECT_EQ(LitStars(2999, kDayStars), (Lit{true, true, false, false, false}));
    EXPECT_EQ(LitStars(0, kDayStars), (Lit{}));
    EXPECT_EQ(LitStars(1000000, kTotalStars), (Lit{true, true, true, true, true}));
    EXPECT_EQ(LitStars(999999, kTotalStars), (Lit{true, true, true, true, false}));
}

}  // namespace study_counts_test
}  // namespace scores
