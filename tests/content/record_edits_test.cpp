/*
 * Checks the edits made to a single lesson record held as text, where fields are closed by "#" and
 * the English field is split into tokens by "^". An edit returns a new string and leaves its input
 * alone; those that need a certain number of fields, or a word to mark, return nothing when it is
 * not there. Fields are found by counting "#", so an edit must keep the empty ones, and typed text
 * must be cleaned of marks before it is stored. The key-sentence mark "@#" is the exception: it is
 * known by standing last.
 */
#include "content/record_edits.h"

#include <gtest/gtest.h>

#include <string>

#include "content/lesson_record.h"

namespace content {
namespace record_edits_test {

// "Good morning." with a note, a passed dictation and a key-sentence mark.
const std::string kKeyRecord = "^Good$good$$$$$^ ^morning$morning$$$$$^.^#早上好。#0.5#1.8#old#1#x#@#";

// Marks are swapped one for one for look-alikes, so the learner's text keeps its length in
// characters. Square brackets are changed for the dictionary only; a record keeps them.
TEST(CleanFieldText, NoTypedMarkCanChangeARecord) {
    const struct {
        const char* typed;
        FieldUse use;
        const char* stored;
    } cases[] = {
        {"plain text 你好", FieldUse::Record, "plain text 你好"},
        {"a#b*c^d$e◆f@g~h", FieldUse::Record, "a＃b＊c＾d＄e◇f＠g～h"},
        {"[k]", FieldUse::Record, "[k]"},
        {"[k]", FieldUse::Dictionary, "［k］"},
        {"$word[", FieldUse::Dictionary, "＄word［"},
        {"", FieldUse::Record, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CleanFieldText(c.typed, c.use), c.stored) << c.typed;
}

TEST(RecordEdits, NoteReplacesOnlyTheFifthField) {
    EXPECT_EQ(WithNote(kKeyRecord, "new"), "^Good$good$$$$$^ ^morning$morning$$$$$^.^#早上好。#0.5#1.8#new#1#x#@#");
    // An emptied note keeps its closing "#", giving "1.8##1", so the fields behind it stay in
    // place.
    EXPECT_EQ(WithNote(kKeyRecord, ""), "^Good$good$$$$$^ ^morning$morning$$$$$^.^#早上好。#0.5#1.8##1#x#@#");
    // Under six "#": nothing to store into.
    EXPECT_FALSE(WithNote("a#b#c#d#e#", "n"));
    EXPECT_FALSE(WithNote("", "n"));
}

TEST(RecordEdits, TimesReplaceFieldsByPositionNotBySearch) {
    // The old end "1" also stands in the DoneField: only the fourth field changes.
    const std::string r = "^A$a$$$$$^#甲#1#1#n#1#@#";
    EXPECT_EQ(WithTimes(r, "1", "2.5"), "^A$a$$$$$^#甲#1#2.5#n#1#@#");
    // Four "#" are enough here, since the end time is the fourth field; a note needs six.
    EXPECT_EQ(WithTimes("e#c#0#0#", "0.01", "3"), "e#c#0.01#3#");
    EXPECT_FALSE(WithTimes("e#c#0#", "1", "2"));
}

TEST(RecordEdits, KeySentenceToggleGivesTheRecordBack) {
    const std::string plain = "^A$a$$$$$^#甲#0#0#####";
    EXPECT_EQ(ToggledKeySentence(plain), plain + "@#");
    EXPECT_EQ(ToggledKeySentence(ToggledKeySentence(plain)), plain);
    // An "@#" ending decides, whatever the labels show.
    EXPECT_EQ(ToggledKeySentence(kKeyRecord), "^Good$good$$$$$^ ^morning$morning$$$$$^.^#早上好。#0.5#1.8#old#1#x#");
}

TEST(RecordEdits, KeyWordMarkGoesAfterTheHeadWordOfThatTokenOnly) {
    const std::string r = "^Good$good$$$$$^ ^morning$morning$$$$$^.^#早上好。#0#0#####";
    // The tokens are "Good", a blank, "morning" and ".", so the third is "morning". Its position
    // is taken from the unmarked record and still holds afterwards, because the "◆" goes in behind
    // the token's start.
    const int second = FindTokenWord(r, 3).tokenPos;
    const auto marked = WithKeyWordMark(r, second);
    ASSERT_TRUE(marked);
    EXPECT_EQ(*marked, "^Good$good$$$$$^ ^morning$morning$◆$$$$^.^#早上好。#0#0#####");
    EXPECT_TRUE(TokenIsMarked(*marked, second));
    EXPECT_FALSE(TokenIsMarked(*marked, FindTokenWord(r, 1).tokenPos));
    EXPECT_EQ(WithoutKeyWordMark(*marked, second), r);
    // Only a "◆" is ever taken out; a separator token has no head word to mark.
    EXPECT_FALSE(WithoutKeyWordMark(r, second));
    EXPECT_FALSE(WithKeyWordMark(r, FindTokenWord(r, 4).tokenPos));
    EXPECT_FALSE(WithKeyWordMark(r, 0));
    EXPECT_FALSE(WithKeyWordMark(r, 10000));
}

TEST(NoteRecord, CarriesItsSourceAndMovesTheKeyMarkBehindIt) {
    const struct {
        std::string record;
        const char* course;
        int lesson;
        std::string note;
    } cases[] = {
        {"e#c#0#1#n#1#", "英语900句", 3, "e#c#0#1#n#1##英语900句~3#"},
        {"e#c#0#1#n#1#@#", "英语900句", 12, "e#c#0#1#n#1##英语900句~12#@#"},
        {"e#c#0#1#####", "[自建]课本1", 100, "e#c#0#1######[自建]课本1~100#"},
    };
    // The source is added as "#course~lesson#" after the record. For lesson 12 the "@#" is first
    // taken off, then put back last, so that the ending still decides whether it is a key
    // sentence.
    for (const auto& c : cases) {
        const std::string note = NoteRecordOf(c.record, c.course, c.lesson);
        EXPECT_EQ(note, c.note);
        EXPECT_EQ(NoteSourceOf(note), std::string(c.course) + "~" + std::to_string(c.lesson));
        EXPECT_EQ(EndsWithKeySenMark(note), EndsWithKeySenMark(c.record));
    }
    EXPECT_FALSE(NoteSourceOf("e#c#0#1#####"));
}

TEST(MergedRecord, NineFieldsFromBothSentences) {
    const struct {
        const char* name;
        std::string a, b, merged;
    } cases[] = {
        {"word then word: one blank token between", "^Hi$hi$$$$$^#嗨#0.5#1#甲#1#x#@#",
         "^Tom$Tom$$$$$^.^#汤姆。#1.2#2#乙#1#", "^Hi$hi$$$$$^ ^Tom$Tom$$$$$^.^#嗨 汤姆。#0.5#2#甲乙#####"},
        {"punctuation then word: the marks join", "^Hi$hi$$$$$^.^#嗨。#0#1###", "^Go$go$$$$$^#走#1#2###",
         "^Hi$hi$$$$$^.^Go$go$$$$$^#嗨。 走#0#2######"},
    };
    // Start comes from the first sentence and end from the second: 0.5 to 1 and 1.2 to 2 give 0.5
    // to 2. Notes join without a gap, translations with a blank, and the done and key marks are
    // dropped.
    for (const auto& c : cases) {
        const auto merged = MergedRecord(c.a, c.b);
        ASSERT_TRUE(merged) << c.name;
        EXPECT_EQ(*merged, c.merged) << c.name;
        EXPECT_EQ(CountOccurrences(*merged, "#"), 9) << c.name;
    }
    // The first record has only four "#", so it has no note field to join, and nothing is merged.
    EXPECT_FALSE(MergedRecord("a#b#c#d#", "a#b#c#d#e#"));
}

TEST(MergedRecord, ANotebookMergeKeepsTheEarlierSource) {
    const std::string a = NoteRecordOf("^A$a$$$$$^#甲#0#1#####", "英语900句", 2);
    const std::string b = NoteRecordOf("^B$b$$$$$^#乙#3#4#####", "出国实用英语会话", 1);
    // The caller chooses the source to keep. It goes behind the nine closed fields as "#source#",
    // which makes eleven "#", so NoteSourceOf cannot rely on a fixed field number.
    const auto merged = MergedRecord(a, b, NoteSourceOf(a));
    ASSERT_TRUE(merged);
    EXPECT_EQ(*merged, "^A$a$$$$$^ ^B$b$$$$$^#甲 乙#0#4#######英语900句~2#");
    EXPECT_EQ(NoteSourceOf(*merged), "英语900句~2");
}

}  // namespace record_edits_test
}  // namespace content
