#include "base/encoding.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace encoding_test {

using namespace base;

const std::string kFffd = "\xEF\xBF\xBD";

TEST(EncodingTest, GbkRoundTripTable) {
    struct Case {
        std::string utf8, gbk;
    };
    const Case cases[] = {
        {"", ""},
        {"Hello, world!", "Hello, world!"},
        {"宋体", "\xCB\xCE\xCC\xE5"},
        {"◆", "\xA1\xF4"},
        {"￥", "\xA3\xA4"},
        {"＄", "\xA1\xE7"},
        {"★☆", "\xA1\xEF\xA1\xEE"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Utf8ToGbk(cases[i].utf8), cases[i].gbk) << cases[i].utf8;
        EXPECT_EQ(GbkToUtf8(cases[i].gbk), cases[i].utf8) << cases[i].utf8;
    }
    for (const std::string text : {"我爱学英语。How are you! 暂无解释", "＄100 ￥50 ◆key★☆~", "€"}) {
        const std::string gbk = Utf8ToGbk(text);
        EXPECT_EQ(GbkToUtf8(gbk), text) << text;
        EXPECT_EQ(gbk.find('?'), std::string::npos) << text;
    }
    EXPECT_EQ(GbkToUtf8("\x80"), "€");  // the Windows code page 936 Euro sign
}

TEST(EncodingTest, FourByteSequencesAreNotLost) {
    // U+00E9 is not in GBK but has a four-byte GB18030 form (81 30 89 37 region).
    const std::string gb18030 = "\x81\x30\x89\x37";
    const std::string text = GbkToUtf8(gb18030);
    EXPECT_NE(text, kFffd);
    EXPECT_EQ(text.size(), 2u);
}

TEST(EncodingTest, UnencodableBecomesQuestionMark) {
    EXPECT_EQ(Utf8ToGbk("a\xF0\x9D\x84\x9E"
                        "b"),
              "a?b");  // U+1D11E
    EXPECT_EQ(Utf8ToGbk("a\xFF"
                        "b"),
              "a?b");  // malformed UTF-8
    std::string out;
    EXPECT_FALSE(AppendGbkChar(out, 0x1D11E));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(AppendGbkChar(out, U'中'));
    EXPECT_EQ(out, "\xD6\xD0");
}

TEST(EncodingTest, BadBytesBecomeReplacementAndReadingGoesOn) {
    struct Case {
        std::string gbk, utf8;
    };
    const Case cases[] = {
        {"\xFF", kFffd},
        {"a\xFF"
         "b",
         "a" + kFffd + "b"},
        {"\xD6", kFffd},  // lead byte cut short at the end
        {"\xD6\xD0\xD6", "中" + kFffd},
        {"\xD6 a", kFffd + " a"},  // a bad trail byte is read again as itself
        {std::string("\0x", 2), std::string("\0x", 2)},
    };
    for (const auto& c : cases) EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8);
}

TEST(EncodingTest, OtherCodePages) {
    EXPECT_EQ(CodePageToUtf8("caf\xE9", 1252), "café");
    EXPECT_EQ(CodePageToUtf8("\xA4\xA4", 950), "中");
    EXPECT_EQ(CodePageToUtf8("\xD6\xD0", 936), "中");
    EXPECT_EQ(CodePageToUtf8("caf\xE9", 12345), "café");  // unknown: 1252
    EXPECT_EQ(CodePageToUtf8("中\xFF", 65001), "中" + kFffd);
    EXPECT_TRUE(IsValidUtf8("中文 abc"));
    EXPECT_FALSE(IsValidUtf8("\xD6\xD0"));
}

TEST(EncodingTest, LargeBinaryInputDecodesWithoutStopping) {
    std::mt19937 rng(7);
    std::string bytes(50u << 20, '\0');
    for (auto& c : bytes) c = static_cast<char>(rng());
    const auto t0 = std::chrono::steady_clock::now();
    const std::string text = GbkToUtf8(bytes);
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_GE(text.size(), bytes.size() / 2);
    // Catches work that grows with the square of the size (hours), not a speed: under the
    // sanitizers on a loaded machine the linear work alone takes tens of seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(120));
}

}  // namespace encoding_test
