/*
 * Checks the three-way merge of lesson records, from a single record up to a whole lesson text. A
 * table gives MergeLessonRecord the base, our and their version of a record and expects a merged
 * record or nothing, which stands for a refusal. The same function then serves MergeRecords as its
 * resolver for records both sides changed. The last tests cover IsOtherSentence, which tells a
 * corrected sentence from a different one, and MergeLessonText, which also gives a code for its
 * refusal.
 */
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
    // Six "#" part seven fields, and an empty field keeps its place: Record("^Go$go$$$$$^", "走",
    // "1.5", "2", "") gives "^Go$go$$$$$^#走#1.5#2###*". `further` goes in as it is, so "@#" brings
    // one more "#" and with it an eighth, empty field.
    return english + "#" + chinese + "#" + start + "#" + end + "#" + note + "#" + done + "#" + further + "*";
}
// kHow and kWho differ only in their first word, so one can pass for a correction of the other.
// These strings must stand above kBase: globals of one source file are built in the order of their
// definition, and kBase is made from kHow.
const std::string kHow = "^How$how$$$$$^ ^are$be$$$$$^?^";
const std::string kWho = "^Who$who$$$$$^ ^are$be$$$$$^?^";
const std::string kWhere = "^Where$where$$$$$^ ^is$be$$$$$^ ^the$the$$$$$^ ^station$station$$$$$^?^";

struct Case {
    const char* name;
    std::string base, ours, theirs;
    std::optional<std::string> merged;  // nothing: the record stays a conflict
};
// GoogleTest finds this through the parameter's namespace and shows the case name on a failure;
// without it the struct would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MergeLessonRecordTest : public testing::TestWithParam<Case> {};

TEST_P(MergeLessonRecordTest, MergesFieldByField) {
    const Case& c = GetParam();
    EXPECT_EQ(MergeLessonRecord(c.base, c.ours, c.theirs), c.merged);
}

const std::string kBase = Record(kHow, "你好吗？", "0.2", "1.5", "");

// A field changed on one side takes that side's value, and the same change on both sides counts
// once. Two different changes of one field are refused, except in the note, where both are kept
// whole: "旧，他的" and "旧，我的" give "旧，他的 / 旧，我的", the old part twice. If one side emptied the note
// and the other rewrote it, the rewritten text stands. A record without all its fields or its
// closing "*" is refused even when the two sides changed different fields.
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
        Case{"NotClosedByARecordMark", "a#b#c#d#e#f#", "a#b#c#d#E#f#", "A#b#c#d#e#f#", std::nullopt},
        // English and Chinese both other: another sentence stands there, whatever else changed.
        Case{"NoteHereSentenceReplacedOutside", kBase, Record(kHow, "你好吗？", "0.2", "1.5", "问候"),
             Record(kWhere, "车站在哪里？", "5", "7", ""), std::nullopt},
        Case{"NoteHereSentenceReplacedTimesKept", kBase, Record(kHow, "你好吗？", "0.2", "1.5", "问候"),
             Record(kWhere, "车站在哪里？", "0.2", "1.5", ""), std::nullopt},
        Case{"PassHereSentenceReplacedOutside", kBase, Record(kHow, "你好吗？", "0.2", "1.5", "", "1"),
             Record(kWhere, "车站在哪里？", "5", "7", ""), std::nullopt},
        Case{"KeyMarkHereSentenceReplacedWithItsNote", kBase, Record(kHow, "你好吗？", "0.2", "1.5", "", "", "@#"),
             Record(kWhere, "车站在哪里？", "5", "7", "他的"), std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Through the merge of whole lesson texts: the resolver settles a record both sides changed,
// and what it cannot settle, or a change that is not one record for one record, stays refused.
TEST(MergeLessonRecord, SettlesConflictsInsideAWholeLesson) {
    const std::string other = Record("^Go$go$$$$$^", "走", "1.5", "2", "");
    const std::string base = "*" + kBase + other;
    const std::string ours = "*" + Record(kHow, "你好吗？", "0.2", "1.5", "我的") + other;
    // The first record differs on both sides and goes to the resolver, which takes their English
    // and joins the notes. The record they appended is new on one side only, so it is taken over
    // without being a conflict.
    EXPECT_EQ(MergeRecords(base, ours, "*" + Record(kWho, "你好吗？", "0.2", "1.5", "他的") + other + "外加#*", {},
                           MergeLessonRecord),
              "*" + Record(kWho, "你好吗？", "0.2", "1.5", "他的 / 我的") + other + "外加#*");
    // Without the resolver the same texts are a conflict.
    EXPECT_EQ(MergeRecords(base, ours, "*" + Record(kWho, "你好吗？", "0.2", "1.5", "") + other), std::nullopt);
    // The record removed outside, or another one put beside it in the same change.
    EXPECT_EQ(MergeRecords(base, ours, "*" + other, {}, MergeLessonRecord), std::nullopt);
    // Two of their records stand where ours has one, so there is no pair to hand to the resolver
    // and the whole merge gives nothing.
    EXPECT_EQ(MergeRecords(base, ours, "*" + Record(kWho, "你好吗？", "0.2", "1.5", "") + "新#*" + other, {},
                           MergeLessonRecord),
              std::nullopt);
    // Dictionary entries are no lesson records: a conflict there stays one.
    EXPECT_EQ(MergeRecords("$a[1]x$b[2]y$", "$a[1]X$b[2]y$", "$a[1]Z$b[2]y$", {}, MergeLessonRecord), std::nullopt);
}

// Times and note do not count: the first check keeps both times and still finds another sentence,
// while the two corrected records have new times and stay the same sentence. The short text
// differs in English and Chinese but has too few fields, so the answer is false.
TEST(IsOtherSentence, OnlyWhenEnglishAndChineseBothDiffer) {
    EXPECT_TRUE(IsOtherSentence(kBase, Record(kWhere, "车站在哪里？", "0.2", "1.5", "")));
    EXPECT_FALSE(IsOtherSentence(kBase, Record(kWho, "你好吗？", "3", "4", "他的"))) << "the English corrected";
    EXPECT_FALSE(IsOtherSentence(kBase, Record(kHow, "您好吗？", "3", "4", ""))) << "the Chinese corrected";
    EXPECT_FALSE(IsOtherSentence(kBase, kBase));
    EXPECT_FALSE(IsOtherSentence(kBase, "Where#车站#*")) << "no lesson record";
}

// A whole lesson whose record ours changed was changed outside: why a merge that cannot be is
// refused, the other side's sentences never taking the learner's change.
TEST(MergeLessonText, SaysWhyItRefuses) {
    const std::string go = Record("^Go$go$$$$$^", "走", "1.5", "2", "");
    const std::string base = "*" + kBase + go;
    const std::string ours = "*" + Record(kHow, "你好吗？", "0.2", "1.5", "ournote") + go;
    const MergeBase read = MakeMergeBase(base);
    const std::string where = Record(kWhere, "车站在哪里？", "5", "7", "");
    const std::string menu = Record("^Menu$menu$$$$$^", "菜单", "0", "1", "");
    struct Row {
        const char* what;
        std::string theirs;
        int refusal;
    };
    // A refusal of 0 means merged. The codes follow from what is left of the base: with the "走"
    // record still there, one sentence was replaced; with other sentences in place of both, it is
    // another lesson. A record that is gone with nothing in its place is a plain change on disk,
    // and so is the emptied text.
    const Row rows[] = {
        {"the sentence replaced wholly", "*" + where + go, kErrorSentenceReplaced},
        {"another lesson, as many sentences", "*" + where + menu, kErrorLessonReplaced},
        {"another lesson, more sentences", "*" + where + menu + Record("^Tea$tea$$$$$^", "茶", "2", "3", ""),
         kErrorLessonReplaced},
        {"another lesson, one sentence", "*" + menu, kErrorLessonReplaced},
        {"the sentence removed", "*" + go, kErrorChangedOnDisk},
        {"its English corrected and a note added outside", "*" + Record(kWho, "你好吗？", "0.2", "1.5", "他的") + go,
         0},
        {"emptied", "*", kErrorChangedOnDisk},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const LessonMerge merged = MergeLessonText(read, ours, row.theirs);
        EXPECT_EQ(merged.refusal, row.refusal);
        // Text and code must agree: there is a text exactly when the code is 0.
        EXPECT_EQ(merged.text.has_value(), row.refusal == 0);
        if (merged.text) EXPECT_NE(merged.text->find("他的 / ournote"), std::string::npos) << *merged.text;
    }
    // A sentence replaced outside that ours left alone is theirs to have.
    const LessonMerge other =
        MergeLessonText(read, "*" + kBase + Record("^Go$go$$$$$^", "走", "1.5", "2", "mine"), "*" + where + go);
    // Ours changed the second record and theirs replaced the first, so no record was changed
    // twice. A replaced sentence is a reason to refuse only where our own change would land on it.
    EXPECT_EQ(other.text, "*" + where + Record("^Go$go$$$$$^", "走", "1.5", "2", "mine"));
}

}  // namespace lesson_record_merge_test
