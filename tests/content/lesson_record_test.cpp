/*
 * Checks the readers of the lesson text format, first against fixed tables and then against random
 * text. A lesson text is cut into records at its stars, a record into fields at its first six "#"
 * marks, and the English field into tokens at its "^" marks; the tests follow these levels
 * downwards. The tables lean on the edges, such as empty texts, unclosed records and too few
 * marks, where a reader has to give an empty answer. The last test ties the readers to one another
 * by comparing their answers on the same text.
 */
#include "content/lesson_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace content {
namespace lesson_record_test {

// "Hello, Tom's friends." as the editing dialogs encode it.
constexpr std::string_view kEnglish = "^Hello$hello$$$$$^,^ ^Tom's$Tom's$◆$$$$^ ^friends$friend$$$$$^.^";
// Six "#" marks, each closing one field: the English, the Chinese, start 1.5, end 3.25, the note,
// and the "1" that DoneField reads. That last field exists only because a "#" follows it.
const std::string kRecord = std::string(kEnglish) + "#你好，汤姆的朋友们。#1.5#3.25#a note#1#";

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> records;
};

// A record is what lies between two neighbouring stars, so n stars make n - 1 records and text
// outside the outermost stars is dropped. "*a#*b#*c#" has three stars and gives "a#" and "b#"; the
// unclosed "c#" is lost. "**" gives one empty record, while "*" gives none.
TEST(LessonText, CutsRecordsBetweenStars) {
    const std::vector<SplitCase> cases = {
        {"empty lesson", "*", {}},
        {"no star at all", "abc", {}},
        {"empty text", "", {}},
        {"one empty record", "**", {""}},
        {"two records", "*a#*b#*", {"a#", "b#"}},
        {"line break after last star", "*a#*b#*\r\n", {"a#", "b#"}},
        {"blank after last star", "*a#*b#* ", {"a#", "b#"}},
        {"truncated last record", "*a#*b#*c#", {"a#", "b#"}},
        {"text before the first star", "x*a#*", {"a#"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = SplitRecords(c.text);
        // Fatal, because the loop below indexes both lists by the size of the first.
        ASSERT_EQ(got.size(), c.records.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.records[i]);
        EXPECT_EQ(CountSentences(c.text), static_cast<int>(c.records.size()));
    }
}

// Neighbouring records share one star, so three records make four stars. The empty record comes
// last on purpose: the text then ends in "**", and the split has to give that record back instead
// of dropping it.
TEST(LessonText, JoinIsTheInverseOfSplit) {
    const std::vector<std::string> records = {kRecord, "^Hi$hi$$$$$^#嗨#0#0#######", ""};
    const std::string text = JoinRecords(records);
    EXPECT_EQ(text.front(), '*');
    EXPECT_EQ(text.back(), '*');
    const auto back = SplitRecords(text);
    ASSERT_EQ(back.size(), records.size());
    for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i], records[i]);
    EXPECT_EQ(JoinRecords({}), "*");
}

// A full-width "？" or "。" changes only when it stands alone between two "^"; the same mark in the
// Chinese field stays. The "￥" row differs, since there the change falls in the Chinese field. In
// "^？^？^" the first match uses up the middle "^", so the second mark has no opening "^" left and
// is kept.
TEST(LessonText, NormalisationReplacesFullWidthMarksInTokensOnly) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"*^Why$why$$$$$^？^#为什么？#0#0#####*", "*^Why$why$$$$$^?^#为什么？#0#0#####*"},
        {"*^End$end$$$$$^。^#结束。#0#0#####*", "*^End$end$$$$$^.^#结束。#0#0#####*"},
        {"*^a$a$$$$$^#价格￥5#0#0#####*", "*^a$a$$$$$^#价格＄5#0#0#####*"},
        {"*^？^？^#x#*", "*^?^？^#x#*"},  // overlapping marks: the first pair is taken
        {"*plain*", "*plain*"},
    };
    for (const auto& c : cases) EXPECT_EQ(NormaliseLessonText(c.in), c.out) << c.in;
}

// Field k is the text that ends at the k-th "#". The numbers run from 1 to 6, so 0 and 7 give no
// value rather than an empty one.
TEST(LessonRecord, FindsSixFieldsByTheFirstSixHashes) {
    EXPECT_EQ(*EnglishField(kRecord), kEnglish);
    EXPECT_EQ(*ChineseField(kRecord), "你好，汤姆的朋友们。");
    EXPECT_EQ(*StartField(kRecord), "1.5");
    EXPECT_EQ(*EndField(kRecord), "3.25");
    EXPECT_EQ(*AnnoField(kRecord), "a note");
    EXPECT_EQ(*DoneField(kRecord), "1");
    EXPECT_FALSE(RecordField(kRecord, 7));
    EXPECT_FALSE(RecordField(kRecord, 0));

    // Fields after the last "#" are missing, not empty.
    const std::string shortRecord = "^a$a$$$$$^#啊#2#";
    // This record has three "#" marks: the third closes the start time "2", and nothing closes an
    // end time or a note.
    EXPECT_EQ(*StartField(shortRecord), "2");
    EXPECT_FALSE(EndField(shortRecord));
    EXPECT_FALSE(AnnoField(shortRecord));
    EXPECT_FALSE(EnglishField("no hash at all"));

    // Positions count from 1, and the search stops at six: the marks at 13 and 15 are not
    // reported. The neighbours at 4 and 5 enclose an empty field, which still counts.
    const HashPositions h = FindHashPositions("a#b##c#d#e#f#g#");
    EXPECT_EQ(h.found, 6);
    EXPECT_EQ(h.pos, (std::array<int, 6>{2, 4, 5, 7, 9, 11}));
}

// Passed means that field 6 is exactly "1", with no blank on either side. A note has to hold
// something other than blanks. An "@" makes a key sentence wherever it stands after the first "#",
// even inside the note, but the stricter end mark needs it right before the closing "#". Times of
// 0 and 0 mean no audio, though a record cut off before its end time does not count as such.
TEST(LessonRecord, PassedNoteKeyAndNoAudioRules) {
    const struct {
        const char* record;
        bool passed, note, endsKey, key, noAudio;
    } cases[] = {
        {"^a$a$$$$$^#啊#0#0##1#", true, false, false, false, true},
        {"^a$a$$$$$^#啊#0#0## 1#", false, false, false, false, true},    // blank before "1"
        {"^a$a$$$$$^#啊#0#0##1 #", false, false, false, false, true},    // blank after "1"
        {"^a$a$$$$$^#啊#1#2#   ##", false, false, false, false, false},  // blank note
        {"^a$a$$$$$^#啊#1#2# x ##@#", false, true, true, true, false},
        {"^a$a$$$$$^#啊#1#2#note@home##", false, true, false, true, false},  // "@" in the note
        {"^a@b$a$$$$$^#啊#1#2###", false, false, false, false, false},       // "@" before the first "#"
        {"^a$a$$$$$^#啊#0#0#######", false, false, false, false, true},
        {"^a$a$$$$$^#啊#0#", false, false, false, false, false},  // too short for fields 5 and 6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(IsPassed(c.record), c.passed);
        EXPECT_EQ(HasNote(c.record), c.note);
        EXPECT_EQ(EndsWithKeySenMark(c.record), c.endsKey);
        EXPECT_EQ(IsKeySentence(c.record), c.key);
        EXPECT_EQ(HasNoAudioMark(c.record), c.noAudio);
    }
    EXPECT_EQ(RecordTail(kRecord), "#你好，汤姆的朋友们。#1.5#3.25#a note#1#");
    EXPECT_EQ(RecordTail("none"), "");
}

// Eight "^" marks enclose seven tokens, blanks and punctuation included. A word token carries "$"
// parts: the display text, the headword, then the "◆" that makes it a key word. Tokens takes the
// English field alone, TokenCount the whole record.
TEST(LessonRecord, TokensAndTheirParts) {
    const auto tokens = Tokens(kEnglish);
    ASSERT_EQ(tokens.size(), 7u);
    EXPECT_EQ(TokenCount(kRecord), 7);
    const struct {
        int index;
        bool word;
        std::string_view display;
        std::optional<std::string_view> head;
        bool key;
    } cases[] = {
        {0, true, "Hello", "hello", false}, {1, false, ",", std::nullopt, false},  {2, false, " ", std::nullopt, false},
        {3, true, "Tom's", "Tom's", true},  {5, true, "friends", "friend", false}, {6, false, ".", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const auto t = tokens[c.index];
        EXPECT_EQ(IsWordToken(t), c.word);
        EXPECT_EQ(TokenDisplay(t), c.display);
        EXPECT_EQ(TokenHeadWord(t), c.head);
        EXPECT_EQ(IsKeyWordToken(t), c.key);
    }
    EXPECT_EQ(PlainEnglish(kEnglish), "Hello, Tom's friends.");
    EXPECT_TRUE(Tokens("^").empty());
    EXPECT_TRUE(Tokens("").empty());
    // A single "^" opens a token that nothing closes, so it counts for nothing.
    EXPECT_EQ(TokenCount("^only#x#"), 0);
    EXPECT_EQ(TokenCount("no hash"), 0);
    EXPECT_EQ(PlainEnglish("^a$b$$$$$^ ^c$d$$$$$^trailing"), "a c");  // walk ends at the last "^"
}

// However short, a record is a sentence: without a "#" it is all English, and its closing
// full-text label still begins with "#", the mark every sentence count looks for.
TEST(LessonRecord, ARecordWithoutAHashIsAllEnglishAndStillClosesWithAHash) {
    const struct {
        std::string_view record;
        std::string_view english;
        int tokens;
        std::string_view endCaption;
    } cases[] = {
        {"^Hi$hi$$$$$^ ^there$there$$$$$^", "^Hi$hi$$$$$^ ^there$there$$$$$^", 3, "#"},
        {"", "", 0, "#"},
        {"cut short", "cut short", 0, "#"},
        {"^A$a$$$$$^#甲#0#1#####", "^A$a$$$$$^", 1, "#甲#0#1#####"},
        {"^A$a$$$$$^#", "^A$a$$$$$^", 1, "#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // Unlike EnglishField, which has no value without a "#", SentenceEnglish falls back to the
        // whole record.
        EXPECT_EQ(SentenceEnglish(c.record), c.english);
        EXPECT_EQ(TokenCount(c.record), c.tokens);
        EXPECT_EQ(SentenceEndCaption(c.record), c.endCaption);
    }
}

// The index counts tokens from 1, unlike the vector from Tokens, and tokenPos is the 1-based place
// of the token's opening "^". In this record the "^" marks stand at 1, 14 and 16, so token 2, the
// blank, starts at 14. Position 0 means that there is no such token.
TEST(GetTokenWordRule, ReadsTheHeadwordOfTheIndexedToken) {
    // word, separator, word whose headword differs from its surface text
    const std::string record = "^went$go$$$$$^ ^children$child$$$$$^#去#0#0#####";
    const struct {
        int index;
        int pos;
        std::optional<std::string> word;
    } cases[] = {
        {1, 1, "go"},         {2, 14, std::nullopt},  // separator: no headword, position known
        {3, 16, "child"},                             // the third "^" of the record
        {4, 0, std::nullopt},                         // the closing "^" opens no token
        {0, 0, std::nullopt}, {-3, 0, std::nullopt}, {99, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const auto r = FindTokenWord(record, c.index);
        EXPECT_EQ(r.tokenPos, c.pos);
        EXPECT_EQ(r.tokenWord, c.word);
        // Position 0 has to be kept out, as it would index in front of the string.
        if (c.pos > 0) {
            EXPECT_EQ(record[c.pos - 1], '^');
        }
    }
    // A token with one "$" only has no headword.
    EXPECT_FALSE(FindTokenWord("^odd$token^#x#", 1).tokenWord);
}

TEST(GetLonggestSenRule, TakesTheGreatestTokenCount) {
    // Words stand at even steps and blanks at odd ones. Each piece ends in the "^" that closes its
    // token and opens the next, so the number of pieces is the number of tokens.
    auto sentence = [](int tokens) {
        std::string english = "^";
        for (int i = 0; i < tokens; ++i) english += (i % 2 ? " ^" : "w$w$$$$$^");
        return english + "#中#0#0#####";
    };
    const std::string s7 = sentence(7), s9 = sentence(9), s9b = sentence(9);
    EXPECT_EQ(TokenCount(s7), 7);
    EXPECT_EQ(LongestTokenCount({s7, s9, s9b}), 9);
    EXPECT_EQ(LongestTokenCount({"#a#", "^#b#", "none"}), 0);
    EXPECT_EQ(LongestTokenCount({}), 0);
}

}  // namespace lesson_record_test
}  // namespace content

namespace content {
namespace lesson_record_test {

// Random texts made of the format's markers and a few letters: the readers never fail and
// their answers agree with one another.
TEST(LessonRecordReaders, HoldTogetherOnRandomText) {
    const std::vector<std::string> pieces = {"*", "#", "^", "$", "@", "◆", "a", "中", " ", "1"};
    // A fixed seed gives the same texts on every run, and the unsigned arithmetic wraps around
    // without undefined behaviour.
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = static_cast<int>(next() % 60);
        for (int i = 0; i < length; ++i) text += pieces[next() % pieces.size()];
        const auto records = SplitRecords(text);
        ASSERT_EQ(CountSentences(text), static_cast<int>(records.size())) << text;
        for (const auto record : records) {
            ASSERT_EQ(record.find('*'), std::string_view::npos);
            const HashPositions h = FindHashPositions(record);
            for (int k = 1; k <= 6; ++k) ASSERT_EQ(RecordField(record, k).has_value(), h.found >= k);
            const int tokens = TokenCount(record);
            // Runs one past each end of the valid indices 1 to tokens, so that the out-of-range
            // answers are tried as well.
            for (int t = 0; t <= tokens + 1; ++t) {
                const auto r = FindTokenWord(record, t);
                if (r.tokenPos > 0) {
                    ASSERT_EQ(record[r.tokenPos - 1], '^');
                }
                if (r.tokenWord) {
                    ASSERT_EQ(r.tokenWord->find('$'), std::string::npos);
                }
            }
        }
        // JoinRecords takes owned strings, so the views are copied first. No record holds a star,
        // as checked above, which is why the joined text splits into the same records again.
        const std::string joined = JoinRecords(std::vector<std::string>(records.begin(), records.end()));
        const auto again = SplitRecords(joined);
        ASSERT_EQ(std::vector<std::string_view>(again.begin(), again.end()), records);
    }
}

}  // namespace lesson_record_test
}  // namespace content
