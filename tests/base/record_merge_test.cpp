/*
 * Checks three-way merges of texts that are cut into records by marks such as "*", "$", "^" or
 * line ends. MergeRecords compares ours and theirs with the base, keeps changes that do not meet
 * and gives nothing when they do, unless a resolver settles the record. MakeMergeBase prepares the
 * base, with its text or with record hashes only, and both forms must lead to the same merge.
 * MergeKeySet and MergeFields are simpler merges that give a text in each case tested here.
 */
#include "base/record_merge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace record_merge_test {

using namespace base;

struct MergeCase {
    const char* name;
    std::string base, ours, theirs;
    std::optional<std::string> merged;  // nothing: the changes cannot both stand
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class RecordMergeTest : public testing::TestWithParam<MergeCase> {};

// No resolver is passed, so a record changed differently on both sides ends in std::nullopt.
TEST_P(RecordMergeTest, MergesBothSidesOrRefuses) {
    const MergeCase& c = GetParam();
    EXPECT_EQ(MergeRecords(c.base, c.ours, c.theirs), c.merged);
}

// The mark closes a record, so "*a*b*" is "*", "a*" and "b*", and the opening mark is a record by
// itself. Changes in neighbouring records both stand. Records put in at the same point are both
// kept, theirs first: "*a*t*b*" and "*a*m*b*" give "*a*t*m*b*". An unclosed last record gets its
// mark when another follows: "^L1^L2^Extra" with our L3 gives "^L1^L2^Extra^L3^". If the unclosed
// one is ours it is last already and stays open.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordMergeTest,
    testing::Values(
        MergeCase{"NothingChangedOutside", "*a*b*", "*a*B*", "*a*b*", "*a*B*"},
        MergeCase{"NothingChangedHere", "*a*b*", "*a*b*", "*a*b*c*", "*a*b*c*"},
        MergeCase{"DisjointChanges", "*a*b*c*d*", "*A*b*c*d*", "*a*b*c*D*", "*A*b*c*D*"},
        MergeCase{"ChangeBesideChange", "*a*b*c*", "*a*B*c*", "*a*b*C*", "*a*B*C*"},
        MergeCase{"ChangeAndRemovalElsewhere", "*a*b*c*", "*a*B*c*", "*a*b*", "*a*B*"},
        MergeCase{"SameChangeBothSides", "*a*b*c*", "*a*X*c*", "*a*X*c*", "*a*X*c*"},
        // One run of changes outside that covers a change here: not taken apart.
        MergeCase{"ChangedRunOverAChangeConflicts", "*a*b*c*", "*a*X*c*", "*a*X*C*", std::nullopt},
        MergeCase{"OverlappingChangesConflict", "*a*b*c*", "*a*ours*c*", "*a*theirs*c*", std::nullopt},
        MergeCase{"ChangeOfARecordRemovedOutside", "*a*b*c*", "*a*B*c*", "*a*c*", std::nullopt},
        MergeCase{"InsertionsAtOnePointKeepBoth", "*a*b*", "*a*b*mine*", "*a*b*theirs*", "*a*b*theirs*mine*"},
        MergeCase{"InsertionsInTheMiddle", "*a*b*", "*a*m*b*", "*a*t*b*", "*a*t*m*b*"},
        MergeCase{"SameInsertionOnce", "*a*", "*a*n*", "*a*n*", "*a*n*"},
        MergeCase{"InsertionInsideAChangeConflicts", "*a*b*c*d*", "*a*B*C*d*", "*a*b*x*c*d*", std::nullopt},
        MergeCase{"InsertionBesideAChange", "*a*b*c*", "*a*B*c*", "*a*x*b*c*", "*a*x*B*c*"},
        MergeCase{"WholeFileRemovedOutside", "*a*b*", "*a*B*", "", std::nullopt},
        MergeCase{"EmptyBaseBothFilled", "", "*mine*", "*theirs*", "*theirs*mine*"},
        MergeCase{"EmptyBaseSameText", "", "*n*", "*n*", "*n*"},
        MergeCase{"DictionaryEntries", "$a[1]x$b[2]y$", "$a[1]x$b[2]Y$", "$a[1]x$b[2]y$c[3]z$", "$a[1]x$b[2]Y$c[3]z$"},
        MergeCase{"Titles", "^a^b^c^", "^A^b^c^", "^a^b^c^d^", "^A^b^c^d^"},
        MergeCase{"LinesOfOtherText", "t1\r\nt2\r\nt3", "T1\r\nt2\r\nt3", "t1\r\nt2\r\nt3\r\nt4",
                  "T1\r\nt2\r\nt3\r\nt4"},
        // A last record left without its mark by a hand edit is not glued to the next one.
        MergeCase{"UnclosedTitleOutsideThenOneHere", "^L1^L2^", "^L1^L2^L3^", "^L1^L2^Extra", "^L1^L2^Extra^L3^"},
        MergeCase{"UnclosedLessonRecordOutside", "*a*", "*a*m*", "*a*Extra", "*a*Extra*m*"},
        MergeCase{"UnclosedDictionaryEntryOutside", "$a[1]x$", "$a[1]x$m[2]y$", "$a[1]x$e[3]z", "$a[1]x$e[3]z$m[2]y$"},
        MergeCase{"UnclosedLineOutside", "t1\r\nt2\r\n", "t1\r\nt2\r\nm\r\n", "t1\r\nt2\r\nx",
                  "t1\r\nt2\r\nx\r\nm\r\n"},
        MergeCase{"UnclosedRecordHereStaysLast", "^a^", "^a^m", "^a^t^", "^a^t^m"},
        // Lesson records hold "$" and "^": only "*" parts them.
        MergeCase{"LessonRecordsWhole", "*^Hi$hi$$^#嗨#*^Go$go$$^#走#*", "*^Hi$hi$$^#嗨#注*^Go$go$$^#走#*",
                  "*^Hi$HI$$^#嗨#*^Go$go$$^#走#*", std::nullopt}),
    [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST(RecordMerge, SplitAfterGivesTheTextBack) {
    // Each character of the second argument is a mark of its own, so "x$y\r\nz" is cut into "x$",
    // "y\r\n" and "z". Joining must restore the text byte for byte, also when it is empty or has
    // no mark at its end.
    for (const std::string text : {"", "*", "*a*b*", "a", "x$y\r\nz", "**"}) {
        std::string joined;
        for (const std::string_view record : SplitAfter(text, "*$\n")) joined += record;
        EXPECT_EQ(joined, text);
    }
    EXPECT_EQ(SplitAfter("*a*b", "*"), (std::vector<std::string_view>{"*", "a*", "b"}));
}

// A dictionary's worth of entries, one changed at each end: found by the shared head and
// tail, not by a search over the whole.
TEST(RecordMerge, LargeFileWithOneChangeEachSideIsQuick) {
    std::string base = "$";
    for (int i = 0; i < 300000; ++i) base += "word" + std::to_string(i) + "[f]meaning " + std::to_string(i) + "$";
    std::string ours = base, theirs = base;
    // Old and new text are both nine characters long, so the size check below has to allow only
    // for the entry that theirs adds.
    ours.replace(ours.find("word10[f]"), 9, "word10[g]");
    theirs += "added[x]new$";
    const auto start = std::chrono::steady_clock::now();
    const auto merged = MergeRecords(base, ours, theirs);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(merged);
    EXPECT_NE(merged->find("word10[g]"), std::string::npos);
    EXPECT_TRUE(merged->ends_with("$added[x]new$"));
    EXPECT_EQ(merged->size(), base.size() + std::string("added[x]new$").size());
    // The limit is wide enough for a slow machine, but comparing each of 300000 entries with each
    // other one would take some 90 billion steps.
    EXPECT_LT(took, std::chrono::seconds(5));
}

TEST(RecordMerge, TooManyChangesAreNotMergedBlindly) {
    std::string base = "*", ours = "*", theirs = "*";
    for (int i = 0; i < 6000; ++i) {
        base += std::to_string(i) + "*";
        ours += "o" + std::to_string(i) + "*";
    }
    // Theirs must differ from the base, or this would be the simple case of nothing changed
    // outside, where ours is taken as it is. Ours has replaced all 6000 records, and with that
    // many changes the merge gives nothing.
    theirs = base + "extra*";
    EXPECT_EQ(MergeRecords(base, ours, theirs), std::nullopt);
}

// A base kept as record hashes only merges as the text would.
TEST(RecordMerge, ALargeBaseKeepsNoCopyOfItsText) {
    std::string base = "$";
    for (int i = 0; i < 40000; ++i) base += "word" + std::to_string(i) + "[f]meaning$";
    const MergeBase kept = MakeMergeBase(base);
    EXPECT_FALSE(kept.text);
    // The 40000 entries and the opening "$" make 40001 records. Only their hashes are left to
    // compare with, so a resolver could not be shown the old text of such a base.
    EXPECT_EQ(kept.records.size(), 40001u);
    EXPECT_TRUE(MakeMergeBase("*a*b*").text);
    std::string ours = base, theirs = base;
    ours.replace(ours.find("word7[f]"), 8, "word7[g]");
    theirs.replace(theirs.find("word39000[f]"), 12, "word39000[h]");
    std::string both = ours;
    both.replace(both.find("word39000[f]"), 12, "word39000[h]");
    EXPECT_EQ(MergeRecords(kept, ours, theirs), both);
    // With one side equal to the base, the other must come back unchanged, found through the
    // hashes alone.
    EXPECT_EQ(MergeRecords(kept, ours, base), ours);
    EXPECT_EQ(MergeRecords(kept, base, theirs), theirs);
}

// One record changed on both sides goes to the resolver with the three versions of it;
// what it gives is written, nothing when it gives nothing.
TEST(RecordMerge, ARecordChangedOnBothSidesGoesToTheResolver) {
    const MergeBase base = MakeMergeBase("*a*b*c*d*");
    std::vector<std::string> seen;
    // The base version is optional because a base kept as hashes has no text to show, hence the
    // "?". Each version comes with its closing mark; ours loses it here so that "D1*" and "D2*"
    // join to "D1+D2*" with a single mark.
    const RecordConflict joinAll = [&](std::optional<std::string_view> b, std::string_view o, std::string_view t) {
        seen.push_back(std::string(b.value_or("?")) + "|" + std::string(o) + "|" + std::string(t));
        return std::optional<std::string>(std::string(o.substr(0, o.size() - 1)) + "+" + std::string(t));
    };
    EXPECT_EQ(MergeRecords(base, "*A*b*c*D1*", "*a*b*c*D2*", joinAll), "*A*b*c*D1+D2*");
    // Only the last record was asked about. The change to "A" was made on our side alone and needs
    // no decision.
    EXPECT_EQ(seen, std::vector<std::string>{"d*|D1*|D2*"});
    const RecordConflict refuse = [](auto, auto, auto) { return std::nullopt; };
    EXPECT_EQ(MergeRecords(base, "*a*b*c*D1*", "*a*b*c*D2*", refuse), std::nullopt);
    // Records both replaced one for one go to it each; a record one side removed does not.
    seen.clear();
    // Two neighbouring records changed on both sides form one run, but the counts match, so the
    // run is taken apart into the pairs B1 with B2 and C1 with C2.
    EXPECT_EQ(MergeRecords(base, "*a*B1*C1*d*", "*a*B2*C2*d*", joinAll), "*a*B1+B2*C1+C2*d*");
    EXPECT_EQ(seen, (std::vector<std::string>{"b*|B1*|B2*", "c*|C1*|C2*"}));
    // Clearing the list lets the final check prove that the resolver was not even called for a
    // removed record or for two records against one.
    seen.clear();
    EXPECT_EQ(MergeRecords(base, "*a*B1*c*d*", "*a*c*d*", joinAll), std::nullopt);
    EXPECT_EQ(MergeRecords(base, "*a*B1*C1*d*", "*a*B2*d*", joinAll), std::nullopt);
    EXPECT_TRUE(seen.empty());
}

// A lesson's text is kept at any size: a record both sides changed reaches the resolver with
// the record as it was, whichever the lesson's size.
TEST(RecordMerge, ALargeLessonKeepsTheRecordsAsTheyWereForItsConflicts) {
    std::string base = "*";
    // The loop runs until the text is over twice kBaseTextKept. The dictionary above and the key
    // set below lose their text when large; a lesson must keep it, because its resolver merges by
    // fields and needs the old record.
    for (int i = 0; base.size() <= 2 * kBaseTextKept; ++i) base += "^s" + std::to_string(i) + "^#中#0#1####*";
    const MergeBase kept = MakeMergeBase(base);
    ASSERT_TRUE(kept.text);
    const std::string record = "^s7^#中#0#1####*";
    std::string ours = base, theirs = base;
    ours.replace(ours.find(record), record.size(), "^s7^#中#0#1#mine###*");
    theirs.replace(theirs.find(record), record.size(), "^S7^#中#0#1####*");
    // This holds a view and not a copy, so what it points to must outlive the merge; `kept` lives
    // until the end of the test.
    std::optional<std::string_view> was;
    const RecordConflict look = [&](std::optional<std::string_view> b, std::string_view, std::string_view) {
        was = b;
        return std::optional<std::string>();
    };
    EXPECT_EQ(MergeRecords(kept, ours, theirs, look), std::nullopt);
    EXPECT_EQ(was, std::optional<std::string_view>(record));
}

// The result is a plain string and not an optional, as these merges settle a clash by rule instead
// of refusing. Key sets and field lists share the struct.
struct SetCase {
    const char* name;
    std::string base, ours, theirs, merged;
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class KeySetMergeTest : public testing::TestWithParam<SetCase> {};

// The result is their set in its own order, without the keys we removed since the base, followed
// by the keys we added. With base "*21*31*41*99*", our added 7 and "*21*" on disk the result is
// "*21*7*": keys missing on disk are not brought back just because ours still has them.
TEST_P(KeySetMergeTest, KeepsTheDiskAndThisSessionsChanges) {
    const SetCase& c = GetParam();
    EXPECT_EQ(MergeKeySet(c.base, c.ours, c.theirs), c.merged);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeySetMergeTest,
                         testing::Values(SetCase{"BothAdded", "*21*", "*21*24*", "*21*23*", "*21*23*24*"},
                                         SetCase{"OlderCopyPutBack", "*21*31*41*99*", "*21*31*41*99*7*", "*21*",
                                                 "*21*7*"},
                                         SetCase{"FileRemoved", "*21*31*", "*21*31*41*", "", "*41*"},
                                         SetCase{"RemovedHereStaysRemoved", "*21*31*", "*21*", "*21*31*5*", "*21*5*"},
                                         SetCase{"AddedOnBothSidesOnce", "*", "*8*", "*8*", "*8*"},
                                         SetCase{"NothingAnywhere", "", "*", "", "*"}),
                         [](const testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

// Of a key set too large to be kept whole, the hashes of its records tell its keys.
TEST(KeySetMerge, ALargeBaseMergesByItsRecordHashes) {
    std::string base = "*";
    for (int i = 0; i < 20000; ++i) base += "w" + std::to_string(i) + "*";
    const MergeBase kept = MakeMergeBase(base + "last");
    ASSERT_FALSE(kept.text);
    // Against the base, ours dropped w3 and added "mine"; theirs dropped w2 and added "theirs". So
    // w3 leaves their set, w2 stays away, and "mine" goes to the end.
    const std::string ours = "*w1*w2*last*mine*", theirs = "*w1*w3*last*theirs*";
    EXPECT_EQ(MergeKeySet(kept, ours, theirs), "*w1*last*theirs*mine*");
    EXPECT_EQ(MergeKeySet(kept, ours, theirs), MergeKeySet(base + "last", ours, theirs));
}

class FieldMergeTest : public testing::TestWithParam<SetCase> {};

// Fields are compared by position between the "/" marks: from "1/2/3/", our 9 in the second place
// and their 7 in the third give "1/9/7/". Where both changed the same field ours wins without a
// refusal, and if the text on disk has another number of fields, or is empty, ours is taken whole.
TEST_P(FieldMergeTest, ChangedFieldsWinTheRestAsOnDisk) {
    const SetCase& c = GetParam();
    EXPECT_EQ(MergeFields(c.base, c.ours, c.theirs), c.merged);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldMergeTest,
                         testing::Values(SetCase{"EachSideOneField", "1/2/3/", "1/9/3/", "1/2/7/", "1/9/7/"},
                                         SetCase{"SameFieldOursWins", "1/2/3/", "1/9/3/", "1/8/3/", "1/9/3/"},
                                         SetCase{"OtherShapeOnDisk", "1/2/3/", "1/9/3/", "x", "1/9/3/"},
                                         SetCase{"FileRemoved", "1/2/3/", "1/9/3/", "", "1/9/3/"}),
                         [](const testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

}  // namespace record_merge_test
