#include "base/lesson_record_merge.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/record_merge.h"

namespace lesson_record_merge_test {

using namespace base;

// A record of a lesson as the merge of its text cuts it: the fields, then its closing "*".
std::string Record(const std::string& english, const std::string& chinese, const std::string& start,
                   const std::string& end, const std::string& note, const std::string& done = "",
                   const std::string& further = "") {
    return english + "#" + chinese + "#" + start + "#" + end + "#" + note + "#" + done + "#" + further + "*";
}
const std::string kHow = "^How$how$$$$$^ ^are$be$$$$$^?^";
const std::string kWho = "^Who$who$$$$$^ ^are$be$$$$$^?^";

struct Case {
    const char* name;
    std::string base, ours, theirs;
    std::optional<std::string> merged;  // nothing: the record stays a conflict
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MergeLessonRecordTest : public testing::TestWithParam<Case> {};

TEST_P(MergeLessonRecordTest, MergesFieldByField) {
    const Case& c = GetParam();
    EXPECT_EQ(MergeLessonRecord(c.base, c.ours, c.theirs), c.merged);
}

const std::string kBase = Record(kHow, "你好吗？", "0.2", "1.5", "");

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeLessonRecordTest,
    testing::Values(
        Case{"NoteHereEnglishOutside", kBase, Record(kHow, "你好吗？", "0.2", "1.5", "问候"),
             Record(kWho, "你好吗？", "0.2", "1.5", ""), Record(kWho, "你好吗？", "0.2", "1.5", "问候")},
        Case{"NoteHereChineseOutside", kBase, Record(kHow, "你好吗？", "0.2", "1.5", "问候"),
             Record(kHow, "你好吗!", "0.2", "1.5", ""), Record(kHow, "你好吗!", "0.2", "1.5", "问候")},
        Case{"NoteHereTimingOutside", kBase, Record(kHow, "你好吗？", "0.2", "1.5", "问候"),
             Record(kHow, "你好吗？", "0.3", "1.7", ""), Record(kHow, "你好吗？", "0.3", "1.7", "问候")},
        Case{"EnglishHereNoteOutside", kBase, Record(kWho, "你好吗？", "0.2", "1.5", ""),
             Record(kHow, "你好吗？", "0.2", "1.5", "他的"), Record(kWho, "你好吗？", "0.2", "1.5", "他的")},
        Case{"BothNotesTheirsFirst", kBase, Record(kHow, "你好吗？", "0.2", "1.5", "我的"),
             Record(kHow, "你好吗？", "0.2", "1.5", "他的"), Record(kHow, "你好吗？", "0.2", "1.5", "他的 / 我的")},
        Case{"BothChangedAnOldNote", Record(kHow, "你好吗？", "0.2", "1.5", "旧"),
             Record(kHow, "你好吗？", "0.2", "1.5", "旧，我的"), Record(kHow, "你好吗？", "0.2", "1.5", "旧，他的"),
             Record(kHow, "你好吗？", "0.2", "1.5", "旧，他的 / 旧，我的")},
        Case{"NoteEmptiedHereChangedOutside", Record(kHow, "你好吗？", "0.2", "1.5", "旧"),
             Record(kHow, "你好吗？", "0.2", "1.5", ""), Record(kHow, "你好吗？", "0.2", "1.5", "他的"),
             Record(kHow, "你好吗？", "0.2", "1.5", "他的")},
        Case{"NoteChangedHereEmptiedOutside", Record(kHow, "你好吗？", "0.2", "1.5", "旧"),
             Record(kHow, "你好吗？", "0.2", "1.5", "我的"), Record(kHow, "你好吗？", "0.2", "1.5", ""),
             Record(kHow, "你好吗？", "0.2", "1.5", "我的")},
        Case{"KeyMarkHereNoteAndPassOutside", kBase, Record(kHow, "你好吗？", "0.2", "1.5", "", "", "@#"),
             Record(kHow, "你好吗？", "0.2", "1.5", "他的", "1"),
             Record(kHow, "你好吗？", "0.2", "1.5", "他的", "1", "@#")},
        Case{"SameNoteBothSidesOnce", kBase, Record(kHow, "你好吗？", "0.2", "1.5", "同"),
             Record(kWho, "你好吗？", "0.2", "1.5", "同"), Record(kWho, "你好吗？", "0.2", "1.5", "同")},
        Case{"EnglishChangedBothWays", kBase, Record("^Hou$hou$$$$$^", "你好吗？", "0.2", "1.5", ""),
             Record(kWho, "你好吗？", "0.2", "1.5", ""), std::nullopt},
        Case{"NoteHereButChineseBothWays", kBase, Record(kHow, "你好", "0.2", "1.5", "我的"),
             Record(kHow, "您好", "0.2", "1.5", ""), std::nullopt},
        Case{"KeyMarksBothWays", kBase, Record(kHow, "你好吗？", "0.2", "1.5", "", "", "@#"),
             Record(kHow, "你好吗？", "0.2", "1.5", "", "", "x#"), std::nullopt},
        Case{"OutsideRecordCutShort", kBase, Record(kHow, "你好吗？", "0.2", "1.5", "我的"), kHow + "#你好吗！#0.2*",
             std::nullopt},
        Case{"NotClosedByARecordMark", "a#b#c#d#e#f#", "a#b#c#d#E#f#", "A#b#c#d#e#f#", std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Through the merge of whole lesson texts: the resolver settles a record both sides changed,
// and what it cannot settle, or a change that is not one record for one record, stays refused.
TEST(MergeLessonRecord, SettlesConflictsInsideAWholeLesson) {
    const std::string other = Record("^Go$go$$$$$^", "走", "1.5", "2", "");
    const std::string base = "*" + kBase + other;
    const std::string ours = "*" + Record(kHow, "你好吗？", "0.2", "1.5", "我的") + other;
    EXPECT_EQ(MergeRecords(base, ours, "*" + Record(kWho, "你好吗？", "0.2", "1.5", "他的") + other + "外加#*", {},
                           MergeLessonRecord),
              "*" + Record(kWho, "你好吗？", "0.2", "1.5", "他的 / 我的") + other + "外加#*");
    // Without the resolver the same texts are a conflict.
    EXPECT_EQ(MergeRecords(base, ours, "*" + Record(kWho, "你好吗？", "0.2", "1.5", "") + other), std::nullopt);
    // The record removed outside, or another one put beside it in the same change.
    EXPECT_EQ(MergeRecords(base, ours, "*" + other, {}, MergeLessonRecord), std::nullopt);
    EXPECT_EQ(MergeRecords(base, ours, "*" + Record(kWho, "你好吗？", "0.2", "1.5", "") + "新#*" + other, {},
                           MergeLessonRecord),
              std::nullopt);
    // Dictionary entries are no lesson records: a conflict there stays one.
    EXPECT_EQ(MergeRecords("$a[1]x$b[2]y$", "$a[1]X$b[2]y$", "$a[1]Z$b[2]y$", {}, MergeLessonRecord), std::nullopt);
}

}  // namespace lesson_record_merge_test
