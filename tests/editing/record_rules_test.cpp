/*
 * Checks the functions that build and change one lesson record as text, and those that handle its
 * times and the halving of sizes. A record is a row of fields divided by "#": English tokens,
 * Chinese, start time, end time, and then a tail that the edits carry along unchanged. The
 * functions that change a record give back an empty optional when it lacks the hashes they need,
 * so a caller has to test the result before writing it.
 */
#include "editing/record_rules.h"

#include <gtest/gtest.h>

namespace editing {
namespace record_rules_test {

// Both times of an added record are 0. Empty Chinese is not left empty but filled with "暂无中文".
TEST(RecordRules, AddedRecordCarriesTheNoAudioMark) {
    EXPECT_EQ(AddedRecord("^Hi$hi$$$$$^", "你好"), "^Hi$hi$$$$$^#你好#0#0#######");
    EXPECT_EQ(AddedRecord("^", ""), "^#暂无中文#0#0#######");
}

// The record is cut at its second "#": what stands before is replaced, a "◆" in the old English
// included, and the rest is copied. With a single "#" there is no such cut, hence no result.
TEST(RecordRules, EditKeepsEverythingFromTheSecondHash) {
    struct Case {
        const char* record;
        std::optional<std::string> edited;
    };
    const Case cases[] = {
        {"^Old$old$◆$$$$^#旧#1.2#3.9#note#1#@#", "^New$new$$$$$^#新#1.2#3.9#note#1#@#"},
        {"^Old$old$$$$$^#旧#2#3#n#0#英语900句~4#", "^New$new$$$$$^#新#2#3#n#0#英语900句~4#"},
        {"^Old$old$$$$$^#旧#", "^New$new$$$$$^#新#"},
        {"^Old$old$$$$$^#旧", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(EditedRecord(c.record, "^New$new$$$$$^", "新"), c.edited) << c.record;
}

// The cut time becomes the end of the first half and the start of the second: 1.2 to 3.9 cut at
// 2.4 gives 1.2 to 2.4 and 2.4 to 3.9. Both halves carry the note and the key mark.
TEST(RecordRules, SplitGivesTwoRecordsAroundTheCut) {
    const auto halves = SplitRecord(
        "^I$i$◆$$$$^ ^like$like$$$$$^#我喜欢茶和咖啡。#1.2#3.9#note#1#@#",
        {"^I$i$$$$$^ ^like$like$$$$$^ ^tea$tea$$$$$^", "我喜欢茶", "^ and ^coffee$coffee$$$$$^.^", "和咖啡。"}, "2.4");
    ASSERT_TRUE(halves);
    EXPECT_EQ(halves->first, "^I$i$$$$$^ ^like$like$$$$$^ ^tea$tea$$$$$^#我喜欢茶#1.2#2.4#note#1#@#");
    EXPECT_EQ(halves->second, "^ and ^coffee$coffee$$$$$^.^#和咖啡。#2.4#3.9#note#1#@#");
    // This record stops after its start time, so there is no end time to hand to the second half.
    EXPECT_FALSE(SplitRecord("^A$a$$$$$^#甲#1#", {}, "2"));
}

// An end time of 0 means there is none. The cut "1" is then dropped, and both parts keep the old
// pair, such as 2.5 and 0.
TEST(RecordRules, ASentenceWithoutAnEndTimeSplitsIntoPartsThatKeepItsTimes) {
    struct Case {
        const char* record;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"^A$a$$$$$^#甲#0#0#######", "^B$b$$$$$^#乙#0#0#######", "^C$c$$$$$^#丙#0#0#######"},
        {"^A$a$$$$$^#甲#2.5#0#n#1#@#", "^B$b$$$$$^#乙#2.5#0#n#1#@#", "^C$c$$$$$^#丙#2.5#0#n#1#@#"},
        // A sentence at the recording's very start is timed: its cut is written.
        {"^A$a$$$$$^#甲#0#3#####", "^B$b$$$$$^#乙#0#1#####", "^C$c$$$$$^#丙#1#3#####"},
    };
    for (const Case& c : cases) {
        const auto halves = SplitRecord(c.record, {"^B$b$$$$$^", "乙", "^C$c$$$$$^", "丙"}, "1");
        ASSERT_TRUE(halves) << c.record;
        EXPECT_EQ(halves->first, c.first) << c.record;
        EXPECT_EQ(halves->second, c.second) << c.record;
    }
}

// One "#" is enough here, where EditedRecord needs two.
TEST(RecordRules, PhraseReplacesTheEnglishOnly) {
    EXPECT_EQ(WithEnglishField("^a$a$◆$$$$^#甲#1#2#n#@#", "^look after$look after$$$$$^"),
              "^look after$look after$$$$$^#甲#1#2#n#@#");
    EXPECT_FALSE(WithEnglishField("^a$a$$$$$^", "^x^"));
}

TEST(RecordRules, Half) {
    struct Case {
        double twips;
        long long half;
    };
    // The cases fit two steps: round to a whole number, ties to even, then halve and drop the
    // fraction. So 2.5 becomes 2 and then 1, 3.5 becomes 4 and then 2, and -7 gives -3, not -4.
    const Case cases[] = {{12255, 6127}, {9120, 4560},   {6450, 3225}, {4005, 2002}, {2.5, 1},
                          {3.5, 2},      {4004.5, 2002}, {0, 0},       {-7, -3}};
    for (const Case& c : cases) EXPECT_EQ(half(c.twips), c.half) << c.twips;
}

// The whole box must be a plain decimal number, blanks around it aside. A sign, an exponent or a
// second point refuses it, and a point needs a digit on at least one side.
TEST(RecordRules, SecondsAsTextAndMilliseconds) {
    struct Case {
        const char* box;
        std::optional<double> seconds;
    };
    const Case cases[] = {{"12.345", 12.345},
                          {" 7 ", 7.0},
                          {".5", 0.5},
                          {"0", 0.0},
                          {"3.", 3.0},
                          {"", std::nullopt},
                          {"-1", std::nullopt},
                          {"1e3", std::nullopt},
                          {"12abc", std::nullopt},
                          {"1.2.3", std::nullopt},
                          {".", std::nullopt},
                          {"&H10", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseSeconds(c.box), c.seconds) << c.box;
    EXPECT_EQ(SecondsText(12.345), "12.345");
    EXPECT_EQ(SecondsText(7), "7");
    // As a double this sum is slightly more than 0.3; the text must not show the stray digits.
    EXPECT_EQ(SecondsText(0.1 + 0.2), "0.3");
    EXPECT_EQ(SecondsToMilliseconds(12.345), 12345);
    EXPECT_EQ(SecondsToMilliseconds(0.0005), 0);  // half to even
    EXPECT_EQ(SecondsToMilliseconds(0.0015), 2);
    EXPECT_EQ(SecondsToMilliseconds(2.4), 2400);
}

}  // namespace record_rules_test
}  // namespace editing
