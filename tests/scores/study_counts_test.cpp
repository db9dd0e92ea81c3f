// The rules of the clocks and counters on plain values.
#include "scores/study_counts.h"

#include <gtest/gtest.h>

#include <string>

namespace scores {
namespace {

TEST(ClockText, HoursMinutesSecondsOfTwoDigitsAtLeast) {
    const struct {
        long long t;
        const char* text;
    } cases[] = {{0, "00:00:00"},     {59, "00:00:59"},     {61, "00:01:01"},       {3599, "00:59:59"},
                 {3600, "01:00:00"},  {3725, "01:02:05"},   {86399, "23:59:59"},    {360000, "100:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(ClockText(c.t), c.text) << c.t;
}

TEST(DataLists, TheEntriesAreTheMarksLessOneAndAForeignTextIsTheEmptyList) {
    const struct {
        const char* text;
        const char* kept;
        int keys;
    } cases[] = {{"*", "*", 0}, {"*a*b*", "*a*b*", 2}, {"*a*", "*a*", 1}, {"", "*", 0},
                 {"no marks", "*", 0}, {"**", "**", 1}, {"x*y*", "*", 0}, {"\xEF\xBB\xBF*a*", "*", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string kept = DataTextOrEmptyList(c.text);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(DataKeyCount(kept), c.keys);
    }
}

TEST(DataLists, AnEntryIsAddedOnceAndFoundByItsMarks) {
    std::string text = "*";
    EXPECT_TRUE(AddDataEntry(text, "578"));
    EXPECT_FALSE(AddDataEntry(text, "578"));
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
    for (const char* bad : {"", "a*b", "*"}) EXPECT_FALSE(IsDataEntry(bad)) << bad;
    EXPECT_TRUE(IsDataEntry("don't"));
}

TEST(DataLists, ALongTextIsSearchedWhole) {
    std::string text = "*";
    for (int i = 0; i < 100000; ++i) text += std::to_string(i) + "*";
    EXPECT_EQ(DataKeyCount(text), 100000);
    EXPECT_FALSE(AddDataEntry(text, "99999"));
    EXPECT_TRUE(AddDataEntry(text, "100000"));
}

TEST(CounterCells, PlusOneOfTheNumberTheTextHolds) {
    const struct {
        const char* cell;
        const char* next;
    } cases[] = {{"0", "1"}, {"41", "42"}, {"", "1"}, {"abc", "1"}, {"7x", "8"}, {"999999", "1000000"}};
    for (const auto& c : cases) EXPECT_EQ(CellPlusOne(c.cell), c.next) << c.cell;
}

TEST(StudyPoints, ATenthOfAPointASecondAndTheCountsByTheirWeights) {
    EXPECT_EQ(StudyPoints({1234, 3, 10, 4, 7}), 218);  // Int(123.4 + 30 + 50 + 8 + 7)
    EXPECT_EQ(StudyPoints({60, 0, 0, 0, 0}), 6) << "six points a minute";
    EXPECT_EQ(StudyPoints({9, 0, 0, 0, 0}), 0);
}

TEST(Stars, EachStarLitFromItsThreshold) {
    using Lit = std::array<bool, 5>;
    EXPECT_EQ(LitStars(3000, kDayStars), (Lit{true, true, true, false, false}));
    EXPECT_EQ(LitStars(2999, kDayStars), (Lit{true, true, false, false, false}));
    EXPECT_EQ(LitStars(0, kDayStars), (Lit{}));
    EXPECT_EQ(LitStars(1000000, kTotalStars), (Lit{true, true, true, true, true}));
    EXPECT_EQ(LitStars(999999, kTotalStars), (Lit{true, true, true, true, false}));
}

}  // namespace
}  // namespace scores
