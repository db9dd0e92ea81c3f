#include "editing/sentence_encoder.h"

#include <gtest/gtest.h>

#include <string>

#include "content/record_edits.h"
#include "dictionary/dictionary_text.h"

namespace editing {
namespace sentence_encoder_test {

using dictionary::DictionaryText;

std::string Dict(std::initializer_list<const char*> heads) {
    std::string text = "$";
    for (const char* h : heads) text += std::string(h) + "[]释义$";
    return text;
}

const std::string kCommon =
    Dict({"he",         "look",    "look at",    "at",        "me",           "hi",
          "hello",      "like",    "big",        "apple",     "after",        "it",
          "look after", "as well", "as well as", "as",        "well",         "get up",
          "up to",      "get",     "up",         "walk",      "work",         "i",
          "have",       "book",    "one two",    "two three", "look forward", "look forward to"});

// The display text of a token string: each piece between "^" marks, cut before its
// first "$".
std::string DisplayText(std::string_view tokens) {
    std::string out;
    std::size_t i = 1;
    while (i < tokens.size()) {
        std::size_t next = tokens.find('^', i);
        if (next == std::string_view::npos) break;
        std::string_view piece = tokens.substr(i, next - i);
        out += piece.substr(0, piece.find('$'));
        i = next + 1;
    }
    return out;
}

struct Case {
    const char* text;
    std::string dictionary;
    const char* tokens;
};

TEST(SentenceEncoder, TokenStringsByteForByte) {
    const Case cases[] = {
        // Empty text, no letters, leading and trailing separators.
        {"", kCommon, "^"},
        {"123", kCommon, "^123^"},
        {"...", kCommon, "^...^"},
        {" Hi.", kCommon, "^ ^Hi$hi$$$$$^.^"},
        {" hello", kCommon, "^ ^hello$hello$$$$$^"},
        {"hello", kCommon, "^hello$hello$$$$$^"},
        // Numbers and punctuation are separators; headwords by the ending rules.
        {"2 apples", kCommon, "^2 ^apples$apple$$$$$^"},
        {"I have 3 books.", kCommon, "^I$i$$$$$^ ^have$have$$$$$^ 3 ^books$book$$$$$^.^"},
        {"He doesn't like big apples.", kCommon,
         "^He$he$$$$$^ ^doesn$doesn$$$$$^'^t$t$$$$$^ ^like$like$$$$$^ ^big$big$$$$$^ ^apples$apple$$$$$^.^"},
        // Apostrophes and hyphens: one token only when the dictionary holds the whole.
        {"don't", kCommon, "^don$don$$$$$^'^t$t$$$$$^"},
        {"don't", Dict({"don't"}), "^don't$don't$$$$$^"},
        {"it's", kCommon, "^it$it$$$$$^'^s$s$$$$$^"},
        {"well-known", kCommon, "^well$well$$$$$^-^known$known$$$$$^"},
        {"well-known", Dict({"well-known"}), "^well-known$well-known$$$$$^"},
        // Two-word phrases by surface, then by headword.
        {"He looked at me.", kCommon, "^He$he$$$$$^ ^looked at$look at$$$$$^ ^me$me$$$$$^.^"},
        {"He looked after it.", kCommon, "^He$he$$$$$^ ^looked after$look after$$$$$^ ^it$it$$$$$^.^"},
        {"looks after", kCommon, "^looks after$look after$$$$$^"},
        {"Look After", kCommon, "^Look After$look after$$$$$^"},
        // Three-word phrases, also over an earlier two-word join; leftmost join wins.
        {"as well as", kCommon, "^as well as$as well as$$$$$^"},
        {"look forward to it", kCommon, "^look forward to$look forward to$$$$$^ ^it$it$$$$$^"},
        {"get up to", kCommon, "^get up$get up$$$$$^ ^to$to$$$$$^"},
        {"get up to", Dict({"get up", "up to", "get up to"}), "^get up to$get up to$$$$$^"},
        {"one two three", kCommon, "^one two$one two$$$$$^ ^three$three$$$$$^"},
        // A two-word join reaching across the first word hides the three-word phrase.
        {"so as well as", Dict({"so as", "as well as"}), "^so as$so as$$$$$^ ^well$well$$$$$^ ^as$as$$$$$^"},
        // Two blanks, a tab or a line break keep a phrase apart.
        {"look  after", kCommon, "^look$look$$$$$^  ^after$after$$$$$^"},
        {"look\tafter", kCommon, "^look$look$$$$$^\t^after$after$$$$$^"},
        {"look\r\nafter", kCommon, "^look$look$$$$$^\r\n^after$after$$$$$^"},
        // Capitals: no ending rule, only a direct hit.
        {"WORKING", kCommon, "^WORKING$WORKING$$$$$^"},
        {"Working", kCommon, "^Working$work$$$$$^"},
        {"WALKED", kCommon, "^WALKED$WALKED$$$$$^"},
        {"walked", kCommon, "^walked$walk$$$$$^"},
        {"apple", "$Apple[]公司$apple[]苹果$", "^apple$Apple$$$$$^"},
        // Chinese, full-width and accented characters separate.
        {"你好，Tom！", kCommon, "^你好，^Tom$Tom$$$$$^！^"},
        {"ｗｏｒｄ，你好。", kCommon, "^ｗｏｒｄ，你好。^"},
        {"café", kCommon, "^caf$caf$$$$$^é^"},
        {"\u212Aelvin", kCommon, "^\u212A^elvin$elvin$$$$$^"},
        {"Hi？", kCommon, "^Hi$hi$$$$$^？^"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DictionaryText words{c.dictionary};
        const std::string tokens = EncodeSentence(c.text, words);
        EXPECT_EQ(tokens, c.tokens);
        // No character is dropped, added or re-cased, and encoding is stable.
        EXPECT_EQ(DisplayText(tokens), c.text);
        EXPECT_EQ(EncodeSentence(DisplayText(tokens), words), tokens);
    }
}

TEST(SentenceEncoder, LeavesTheDictionaryUntouched) {
    DictionaryText words{kCommon};
    EncodeSentence("Nobody knows these words at all", words);
    EXPECT_EQ(words.Text(), kCommon);
}

TEST(SentenceEncoder, KeepsNoKeyMarkOfAnEarlierTokenString) {
    const std::string marked = "^He$he$◆$$$$^ ^likes$like$◆$$$$^ ^it$it$$$$$^";
    DictionaryText words{kCommon};
    EXPECT_EQ(EncodeSentence(DisplayText(marked), words), "^He$he$$$$$^ ^likes$like$$$$$^ ^it$it$$$$$^");
}

TEST(SentenceEncoder, ReservedMarksBecomeLookAlikesThatSeparate) {
    DictionaryText words{kCommon};
    EXPECT_EQ(EncodeSentence(content::CleanFieldText("It costs $5#"), words), "^It$it$$$$$^ ^costs$costs$$$$$^ ＄5＃^");
    EXPECT_EQ(EncodeSentence(content::CleanFieldText("tom@example.org 3~5"), words),
              "^tom$tom$$$$$^＠^example$example$$$$$^.^org$org$$$$$^ 3～5^");
}

}  // namespace sentence_encoder_test
}  // namespace editing
