/*
 * Pins string functions that take UTF-8 text but measure it in UTF-16 units, with positions
 * counted from 1 and 0 for not found. Tables pair calls with the expected values. Arguments out of
 * range give clamped or empty results instead of errors, and malformed bytes or half a surrogate
 * pair have a fixed outcome too.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace text_test {

using namespace base;

// "𝄞" (U+1D11E) is one character but two UTF-16 units.
constexpr const char* kClef = "\xF0\x9D\x84\x9E";

// "a", the clef and "b" make 1 + 2 + 1 = 4 units, though the string holds six bytes.
TEST(TextTest, LenCountsUtf16Units) {
    struct Case {
        std::string s;
        int len;
    };
    const Case cases[] = {
        {"", 0},         {"abc", 3}, {"中文", 2}, {"◆￥＄", 3}, {std::string("a") + kClef + "b", 4},
        {"\xFF\xFE", 2},  // malformed bytes count one each
        {"\xE4\xB8", 2},  // truncated sequence
    };
    for (const auto& c : cases) EXPECT_EQ(Len(c.s), c.len) << c.s;
}

TEST(TextTest, MidLeftRightTable) {
    // Units: "a" is 1, the clef 2 and 3, "b" 4. A cut through the pair gives U+FFFD, the bytes EF
    // BF BD, for the lone half.
    const std::string clef = std::string("a") + kClef + "b";
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {Mid("Hello", 2, 3), "ell"},
        {Mid("Hello", 2), "ello"},
        {Mid("Hello", 6), ""},  // start just past the end
        {Mid("Hello", 99, 2), ""},
        {Mid("Hello", 0, 2), "He"},  // start clamps to 1
        {Mid("Hello", -5), "Hello"},
        {Mid("Hello", 4, 100), "lo"},
        {Mid("Hello", 2, 0), ""},
        {Mid("我爱英语", 2, 2), "爱英"},
        {Mid(clef, 2, 2), kClef},
        {Mid(clef, 4, 1), "b"},
        {Mid(clef, 3, 1), "\xEF\xBF\xBD"},  // second half of the pair
        {Mid(clef, 2, 1), "\xEF\xBF\xBD"},  // first half of the pair
        {Left("Hello", 2), "He"},
        {Left("Hello", 0), ""},
        {Left("Hello", -1), ""},
        {Left("Hello", 10), "Hello"},
        {Left("◆好", 1), "◆"},
        {Right("Hello", 3), "llo"},
        {Right("Hello", 0), ""},
        {Right("Hello", 9), "Hello"},
        {Right(clef, 3), std::string(kClef) + "b"},
        {Right("中文字", 2), "文字"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(TextTest, InStrTable) {
    // The clef takes units 1 and 2, so the two "#" stand at 4 and 6. A search from 5 still answers
    // 6, counted from the front of the string.
    const std::string clef = std::string(kClef) + "x#y#";
    struct Case {
        int got, want;
    };
    const Case cases[] = {
        {InStr("abcabc", "bc"), 2}, {InStr(3, "abcabc", "bc"), 5}, {InStr(6, "abcabc", "bc"), 0},
        {InStr("abc", "z"), 0},     {InStr("abc", ""), 1},  // empty needle gives start
        {InStr(3, "abc", ""), 3},   {InStr(4, "abc", ""), 4},      {InStr(5, "abc", ""), 0},
        {InStr("", ""), 0},         {InStr("", "a"), 0},           {InStr(0, "abc", "a"), 1},  // start clamps to 1
        {InStr(99, "abc", "a"), 0}, {InStr("中文#英文", "#"), 3},  {InStr(clef, "#"), 4},      // the pair counts two
        {InStr(5, clef, "#"), 6},   {InStr("*a*b*", "*"), 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(TextTest, InStrRevTable) {
    struct Case {
        int got, want;
    };
    // In "abcabc" the last "bc" covers units 5 and 6, so a start of 5 shuts it out and the match
    // at 2 is found. A start beyond the length gives 0.
    const Case cases[] = {
        {InStrRev("abcabc", "bc"), 5},
        {InStrRev("abcabc", "bc", 5), 2},  // a match must end within start
        {InStrRev("abcabc", "bc", 6), 5},
        {InStrRev("abcabc", "a", 1), 1},
        {InStrRev("abcabc", "z"), 0},
        {InStrRev("abc", ""), 3},
        {InStrRev("abc", "", 2), 2},
        {InStrRev("abc", "a", 4), 0},
        {InStrRev("", "a"), 0},
        {InStrRev("中\\文\\x", "\\"), 4},
        {InStrRev(std::string(kClef) + "#", "#"), 3},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(TextTest, TrimTouchesBlanksOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a  "), "a  ");
    EXPECT_EQ(RTrim("  a  "), "  a");
    EXPECT_EQ(Trim("\ta\r\n"), "\ta\r\n");
    EXPECT_EQ(Trim("　中　"), "　中　");  // the ideographic space is not a blank
    EXPECT_EQ(Trim("    "), "");
    EXPECT_EQ(Trim(""), "");
}

TEST(TextTest, CaseMapping) {
    EXPECT_EQ(UCase("Hello, wörld ａｂ 中文"), "HELLO, WÖRLD ＡＢ 中文");
    EXPECT_EQ(LCase("HELLO ÀÉ ΑΒ АБ Ｚ"), "hello àé αβ аб ｚ");
    EXPECT_EQ(UCase("\xFFx"), "\xFFX");  // malformed bytes pass through
}

TEST(TextTest, ReplaceAndSplit) {
    EXPECT_EQ(Replace("a#b#c", "#", "##"), "a##b##c");
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third stays.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Replace("◆词◆", "◆", ""), "词");
    EXPECT_EQ(Split("a,b,,c", ","), (std::vector<std::string>{"a", "b", "", "c"}));
    // Delimiters at the ends give empty parts, so "x" has index 1. Empty text, by contrast, gives
    // no parts at all.
    EXPECT_EQ(Split("*x*", "*"), (std::vector<std::string>{"", "x", ""}));
    EXPECT_EQ(Split("a$$b", "$$"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Split("", ",").empty());
    EXPECT_EQ(Split("abc", ""), (std::vector<std::string>{"abc"}));
}

TEST(TextTest, CharacterHelpersAndUtf16) {
    EXPECT_EQ(ChrW(0x4E2D), "中");
    EXPECT_EQ(ChrW(0x1D11E), kClef);
    EXPECT_EQ(ChrW(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(AscW("A"), 65);
    EXPECT_EQ(AscW("中"), 0x4E2D);
    // AscW gives the first unit alone: 0x1D11E less 0x10000 is 0xD11E, whose top ten bits, 0x34,
    // added to 0xD800 make 0xD834.
    EXPECT_EQ(AscW(kClef), 0xD834);
    EXPECT_EQ(AscW(""), 0);
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(-1), "");
    const std::string mixed = std::string("a中") + kClef;
    EXPECT_EQ(ToUtf16(mixed).size(), 4u);
    EXPECT_EQ(FromUtf16(ToUtf16(mixed)), mixed);
    // A low surrogate without its partner has no UTF-8 form, so it becomes U+FFFD.
    EXPECT_EQ(FromUtf16(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

}  // namespace text_test
