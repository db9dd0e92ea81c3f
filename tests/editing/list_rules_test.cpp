// The course list writer, the results list, the bulk import's lines, the phrase marking.
#include <gtest/gtest.h>

#include "content/book_list.h"
#include "editing/book_list_rules.h"
#include "editing/bulk_rules.h"
#include "editing/phrase_rules.h"

namespace editing {
namespace list_rules_test {

// A list of n titles is written with n + 1 marks, so one empty title is "^^" and stays distinct
// from no titles at all, which is the empty text.
TEST(BookList, WriterAndReaderAgree) {
    const std::vector<std::vector<std::string>> lists = {{}, {""}, {"Unit 1", "Unit 10"}, {"", "a", ""}, {"第1课"}};
    for (const auto& titles : lists) EXPECT_EQ(content::ParseBookList(BookListText(titles)), titles);
    EXPECT_EQ(BookListText({"a", "b"}), "^a^b^");
    EXPECT_EQ(BookListText({""}), "^^");
    EXPECT_EQ(BookListText({}), "");
}

// k counts from 1 and picks by position, not by text: "Unit 1" stands twice in the list and also
// begins "Unit 10", yet one entry changes. A title counts once a mark closes it, so "^a^b" holds
// one title and k = 2 gives nothing, as do 0 and a k past the end.
TEST(BookList, ReplaceAtKTouchesThatTitleAlone) {
    struct Case {
        const char* list;
        int k;
        std::optional<std::string> result;
    };
    const Case cases[] = {
        {"^Unit 1^Unit 10^Unit 1^", 1, "^Greetings^Unit 10^Unit 1^"},
        {"^Unit 1^Unit 10^Unit 1^", 3, "^Unit 1^Unit 10^Greetings^"},
        {"^a^^c^", 2, "^a^Greetings^c^"},
        // Text after the last mark is no title, but it stays as it stands: a title a hand
        // edit left without its closing mark.
        {"^a^b^junk after", 2, "^a^Greetings^junk after"},
        {"^a^b", 1, "^Greetings^b"},
        {"^a^b", 2, std::nullopt},
        {"^a^b^", 3, std::nullopt},
        {"^a^b^", 0, std::nullopt},
        {"", 1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(WithTitleAt(c.list, c.k, "Greetings"), c.result) << c.list << " " << c.k;
}

// The star in front of an entry is not part of its title: the new title goes in behind it, and an
// entry without a star gets none. In the first case "Review" stands twice, and position 3 changes
// the second one.
TEST(BookList, ResultsEntryKeepsItsStar) {
    EXPECT_EQ(WithResultsTitleAt("^★Review^☆Day 2^☆Review^", 3, "Test"), "^★Review^☆Day 2^☆Test^");
    EXPECT_EQ(WithResultsTitleAt("^★Review^☆Day 2^", 1, "Test"), "^★Test^☆Day 2^");
    EXPECT_EQ(WithResultsTitleAt("^plain^", 1, "Test"), "^Test^");
    EXPECT_FALSE(WithResultsTitleAt("^★a^", 2, "Test"));
    // A results text that lost its opening "^" keeps its first lesson's star.
    EXPECT_EQ(WithResultsTitleAt("☆Day 1^★Day 2^", 1, "Test"), "^☆Test^★Day 2^");
    // The missing opening mark does not shift the count: "☆Day 1" is still entry 1, so 2 means
    // "Day 2". The result gets its opening "^" back.
    EXPECT_EQ(WithResultsTitleAt("☆Day 1^★Day 2^", 2, "Test"), "^☆Day 1^★Test^");
    // An entry left without its closing mark stays as it stands, after the entries.
    EXPECT_EQ(WithResultsTitleAt("^★Day 1^☆Day 2^☆外加", 2, "Test"), "^★Day 1^☆Test^☆外加");
    // The unclosed "☆外加" is not counted, so this list has one entry and position 2 does not exist.
    EXPECT_FALSE(WithResultsTitleAt("^★Day 1^☆外加", 2, "Test"));
}

// Works in two steps: NormaliseBulkText turns line breaks into "*" separators, with one before and
// one after the whole text, and BulkLines cuts the result at them. A "*" typed inside a line is
// therefore a cut like any other, and blank lines vanish because neighbouring separators are
// merged.
TEST(BulkLines, Normalisation) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"pairs with a blank line and a final break",
         "Hello\r\n你好\r\n\r\nGood night\r\n晚安\r\n",
         {"Hello", "你好", "Good night", "晚安"}},
        {"spaces at the text's ends only", "  Hi  \r\n  你好  ", {"Hi  ", "  你好"}},
        {"a star inside a line cuts it", "a*b\r\nc", {"a", "b", "c"}},
        {"a lone line feed is a break too", "a\nb\rc", {"a", "b", "c"}},
        {"only breaks", "\r\n\r\n  ", {}},
        {"tabs at the ends stay", "\ta\r\nb\t", {"\ta", "b\t"}},
    };
    for (const Case& c : cases) EXPECT_EQ(BulkLines(NormaliseBulkText(c.text)), c.lines) << c.what;
    EXPECT_TRUE(HasLineBreak("a\r\n"));
    EXPECT_FALSE(HasLineBreak("one line"));
}

// The bound is exact: a run of 1838 stars still shrinks to one separator, while one star more
// leaves BulkLines with a third line between "a" and "b".
TEST(BulkLines, SeparatorRunsUpTo1838BecomeOne) {
    for (int run : {1, 2, 5, 6, 17, 100, 1838}) {
        const std::string text = "a" + std::string(static_cast<size_t>(run), '*') + "b";
        EXPECT_EQ(NormaliseBulkText(text), "*a*b*") << run;
    }
    EXPECT_EQ(BulkLines(NormaliseBulkText("a" + std::string(1839, '*') + "b")).size(), 3u);
}

TEST(BulkLines, TenThousandLines) {
    std::string text;
    for (int i = 0; i < 10000; ++i) text += (i % 2 ? "中文" : "English ") + std::to_string(i) + "\r\n";
    const auto lines = BulkLines(NormaliseBulkText(text));
    // Stops the test on a wrong count, since the next line reads index 9999. That line has an odd
    // number, hence the Chinese text.
    ASSERT_EQ(lines.size(), 10000u);
    EXPECT_EQ(lines[9999], "中文9999");
}

// A text gets a single message even when several would fit: with no brackets at all, it is the
// missing "[" that is named. The first "]" is the one that counts, so "]first [x]" is refused
// although a complete pair follows.
TEST(PhraseMarking, RefusalsInTheirOrder) {
    struct Case {
        const char* text;
        const char* refused;
    };
    const Case cases[] = {
        {"no brackets", "请在需要添加的词组前面输入“[”"},
        {"no [close", "请在需要添加的词组后面输入“]”"},
        {"a] before [b", "“]”需要在“[”之后，请把词组放在“[”和“]”之间"},
        {"]first [x]", "“]”需要在“[”之后，请把词组放在“[”和“]”之间"},
        {"empty [] pair", "“[”和“]”之间没有词组"},
        {"[ look after]", "“[”之后不能有空格"},
        {"[look after ]", "“]”之前不能有空格"},
        {"[a b c d]", "添加词组中的单词不能大于3个"},
    };
    for (const Case& c : cases) {
        const auto r = ReadPhraseMarking(c.text);
        // The result holds either the refusal or the parts, and std::get throws on the wrong one,
        // so the kind is checked first.
        ASSERT_TRUE(std::holds_alternative<std::string_view>(r)) << c.text;
        EXPECT_EQ(std::get<std::string_view>(r), c.refused) << c.text;
    }
}

// The brackets go, and the blanks outside them stay with the text before and after. The first pair
// alone is taken: in "[x-y] and [z]" the second pair stays in `after`, brackets included.
TEST(PhraseMarking, ThePartsAroundThePhrase) {
    struct Case {
        const char* text;
        MarkedPhrase parts;
    };
    const Case cases[] = {
        {"He [looks after] it.", {"He ", "looks after", " it."}},
        {"[Look after] it", {"", "Look after", " it"}},
        {"it [a  b]", {"it ", "a  b", ""}},  // two blanks count two: accepted
        {"[x-y] and [z]", {"", "x-y", " and [z]"}},
    };
    for (const Case& c : cases) {
        const auto r = ReadPhraseMarking(c.text);
        ASSERT_TRUE(std::holds_alternative<MarkedPhrase>(r)) << c.text;
        const auto& p = std::get<MarkedPhrase>(r);
        EXPECT_EQ(p.before, c.parts.before) << c.text;
        EXPECT_EQ(p.phrase, c.parts.phrase) << c.text;
        EXPECT_EQ(p.after, c.parts.after) << c.text;
    }
    // The whole phrase becomes one token, blank included, and is written twice, as a word is with
    // its base form.
    EXPECT_EQ(PhraseToken("look after"), "look after$look after$$$$$");
}

}  // namespace list_rules_test
}  // namespace editing
