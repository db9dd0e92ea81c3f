/*
 * Checks the rules that turn a lesson record into words and rows, calling them directly with
 * strings and numbers, without a window. A record is cut at its "#" marks, its English field is
 * walked token by token, each caption is tested for Latin letters, and the width of the Chinese
 * line gives its number of rows. The cases lean towards short, empty and malformed input, where
 * each rule must still end with a defined result.
 */
#include "presenter/sentence_rules.h"

#include <gtest/gtest.h>

#include "presenter/lesson_on_screen.h"

namespace presenter {
namespace sentence_rules_test {

using presenter_test::Field;
using presenter_test::Record;
using presenter_test::Word;

// A field is an opening "^" followed by tokens that each end in "^". So "^" alone holds no token,
// while "^^" holds one empty token.
TEST(WalkTokens, EndsOnEveryFieldShape) {
    struct Case {
        std::string field;
        std::vector<std::string> tokens;
    } cases[] = {
        {Field({Word("I"), " ", Word("like", true), " ", Word("it"), "."}),
         {Word("I"), " ", Word("like", true), " ", Word("it"), "."}},
        {"", {}},
        {"^", {}},
        {"^^", {""}},
        // No closing mark: the rest is shown as the last token, and the walk ends.
        {"^" + Word("Hi") + "^ ^there", {Word("Hi"), " ", "there"}},
        {"^there", {"there"}},
        // The first character is taken as the opening mark whatever it is.
        {"xHi^", {"Hi"}},
    };
    for (const auto& c : cases) {
        const auto got = WalkTokens(c.field);
        std::vector<std::string> text(got.begin(), got.end());
        EXPECT_EQ(text, c.tokens) << c.field;
    }
}

// The two tests look at opposite ends of the caption. "it." starts with a letter, so it is a
// blank, but does not end in one; "'em" is the reverse. Letters outside the Latin A to Z, such as
// "é", fail both.
TEST(LetterTests, OnlyLatinLettersCount) {
    struct Case {
        const char* caption;
        bool blank, endsInLetter;
    } cases[] = {
        {"I", true, true},   {"Tom", true, true},  {"like", true, true}, {"TV", true, true},    {" ", false, false},
        {".", false, false}, {"3", false, false},  {"it.", true, false}, {"don't", true, true}, {"'em", false, true},
        {"", false, false},  {"中", false, false}, {"é", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsBlankCaption(c.caption), c.blank) << c.caption;
        EXPECT_EQ(EndsInLetter(c.caption), c.endsInLetter) << c.caption;
    }
}

// A line that fits, even exactly, gives no count. Otherwise the count is the whole rows in the
// width plus one: 17954 / 9000 holds one, giving 2, and 18000 / 9000 holds two, giving 3.
TEST(ChineseWrap, WholeRowsOfTheRowWidth) {
    struct Case {
        double width, row;
        std::optional<int> lines;
    } cases[] = {
        {8000, 9000, std::nullopt},
        {9000, 9000, std::nullopt},
        {18000, 9000, 3},
        {17954, 9000, 2},
        {9001, 9000, 2},
        // No room to wrap into: the line keeps its one-line size, nothing is divided by 0.
        {5000, 0, std::nullopt},
        {5000, -700, std::nullopt},
        {5000, 0.4, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ChineseWrapLineCount(c.width, c.row, 1), c.lines) << c.width;
}

// Positions count from 1 and 0 means the mark was not found: "^Hi^" is four bytes, so its "#" is
// at 5. A field after the first is filled only when its closing "#" is there, whereas the English
// is taken even from a record with no "#" at all. Spaces around the note are kept.
TEST(ParseSentenceRecord, FieldsAndShortRecords) {
    const auto r = ParseSentenceRecord("^Hi^#你好#1.5#3.25# a note #1#####");
    EXPECT_EQ(r.english, "^Hi^");
    EXPECT_EQ(r.start, "1.5");
    EXPECT_EQ(r.end, "3.25");
    EXPECT_EQ(r.anno, " a note ");
    EXPECT_EQ(r.done, "1");
    EXPECT_EQ(r.hashPos[0], 5);
    EXPECT_EQ(r.hashPos[1], 5 + 7);  // "你好" is six bytes

    const auto shortRec = ParseSentenceRecord("^Hi^#你好#2");
    EXPECT_EQ(shortRec.english, "^Hi^");
    EXPECT_EQ(shortRec.start, "");  // its closing "#" is missing
    EXPECT_EQ(shortRec.hashPos[2], 0);

    const auto none = ParseSentenceRecord("^Hi^");
    EXPECT_EQ(none.english, "^Hi^");
    EXPECT_EQ(none.hashPos[0], 0);
}

}  // namespace sentence_rules_test
}  // namespace presenter
