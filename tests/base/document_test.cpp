#include "base/document.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "base/atomic_file.h"
#include "base/encoding.h"
#include "base/temp_folder.h"
#include "support/build_paths.h"

namespace document_test {

using namespace base;
namespace fs = std::filesystem;

const fs::path kData = testing_support::TestDataDir() / "base";

std::string Read(const fs::path& p) { return ReadWholeFile(p).value_or("<missing>"); }

TEST(RtfReaderTest, ReadsADocumentAsTheRichTextControlWritesIt) {
    const auto text = ReadDocumentText(kData / "control_lesson.rtf");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, Read(kData / "control_lesson.txt"));
}

// A lesson as a word processor saves it: a Western document code page, Chinese runs
// marked as double-byte text in a font of charset 134 (\dbch with \f or \af), runs in
// Big5 and Shift-JIS fonts, a right-to-left font named beside every run, \uc2.
TEST(RtfReaderTest, ReadsALessonAsAWordProcessorSavesIt) {
    const auto text = ReadDocumentText(kData / "word_processor_lesson.rtf");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, Read(kData / "word_processor_lesson.txt"));
}

// Bytes of \'hh escapes are decoded in the code page of the font in force for their
// kind of text: \loch, \hich or \dbch names the kind, \f sets the font of the kind
// named last and \af after a kind sets that kind's font.
TEST(RtfReaderTest, FontsOfTheKindsOfText) {
    const std::string fonts = "{\\fonttbl{\\f0\\fcharset0 T;}{\\f13\\fcharset134 S;}{\\f14\\fcharset136 M;}"
                              "{\\f15\\fcharset128 J;}{\\f39\\fcharset178 A;}}";
    const std::string western = "{\\rtf1\\ansi\\ansicpg1252\\deff0" + fonts;
    struct Case {
        const char* name;
        std::string rtf, text;
    };
    const Case cases[] = {
        {"double-byte font by \\af", western + "\\loch\\f0\\hich\\af0\\dbch\\af13 \\'c4\\'e3}", "你"},
        {"double-byte font by \\f", western + "\\loch\\af0\\hich\\af0\\dbch\\f13 \\'c4\\'e3}", "你"},
        {"high-ANSI run", western + "\\hich\\af0\\dbch\\af13\\loch\\f0 caf\\hich\\f0 \\'e9}", "café"},
        {"high bytes after \\loch are double-byte", western + "\\hich\\af0\\dbch\\af13\\loch\\f0 \\'c4\\'e3}", "你"},
        {"a Chinese font named for ASCII", western + "\\loch\\f13 \\'c4\\'e3}", "你"},
        {"right-to-left font",
         western + "\\loch\\af0\\hich\\af0\\dbch\\af13 {\\rtlch\\fcs1 \\af39 "
                   "\\ltrch\\fcs0 \\'c4\\'e3}}",
         "你"},
        {"kinds end with the group", western + "{\\dbch\\f13 \\'c4\\'e3}\\'e9}", "你é"},
        {"plain drops the kinds", western + "\\dbch\\f13 \\plain\\'e9}", "é"},
        {"big5 run", western + "\\loch\\af14\\hich\\af14\\dbch\\f14 \\'a4\\'a4}", "中"},
        {"shift-jis run", western + "\\loch\\af15\\hich\\af15\\dbch\\f15 \\'82\\'a0}", "あ"},
        {"charset 0 in a Chinese document",
         "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0\\'c4\\'e3}", "你"},
        {"charset 1 in a Western document", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset1 X;}}\\f0\\'e9}", "é"},
        {"charset 1 in a Chinese document", "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset1 X;}}\\f0\\'c4\\'e3}",
         "你"},
    };
    for (const auto& c : cases) {
        const auto text = ParseRtf(c.rtf);
        ASSERT_TRUE(text.has_value()) << c.name;
        EXPECT_EQ(*text, c.text) << c.name;
    }
}

TEST(RtfReaderTest, Table) {
    struct Case {
        const char* name;
        std::string rtf, text;
    };
    const Case cases[] = {
        {"plain", "{\\rtf1 abc}", "abc"},
        {"unicode", "{\\rtf1 a\\u20013?b}", "a中b"},
        {"unicode skip 2", "{\\rtf1\\uc2\\u20013\\'d6\\'d0b}", "中b"},
        {"unicode skip 0", "{\\rtf1\\uc0\\u20013 b}", "中b"},
        {"negative unicode", "{\\rtf1\\u-27?}", "￥"},
        {"surrogate pair", "{\\rtf1\\u-10188?\\u-8930?}", "\xF0\x9D\x84\x9E"},
        {"lone surrogate", "{\\rtf1\\u-10188?x}", "\xEF\xBF\xBDx"},
        {"skip ends at group", "{\\rtf1\\uc3{\\u20013}ab}", "中ab"},
        {"uc is per group", "{\\rtf1{\\uc2 x}\\u20013?y}", "x中y"},
        {"nested groups", "{\\rtf1 a{\\b b{\\i c}}d}", "abcd"},
        {"escapes", "{\\rtf1 \\{x\\}\\\\y}", "{x}\\y"},
        {"breaks", "{\\rtf1 a\\tab b\\line c\\par d\\par}", "a\tb\r\nc\r\nd"},
        {"only the last par is dropped", "{\\rtf1 a\\par\\par}", "a\r\n"},
        {"par then text", "{\\rtf1 a\\par b}", "a\r\nb"},
        {"final line is kept", "{\\rtf1 a\\line}", "a\r\n"},
        {"par in a closing group", "{\\rtf1 a{\\b\\par}}", "a"},
        {"delimiter blank", "{\\rtf1\\b bold\\b0  two}", "bold two"},
        {"source line ends", "{\\rtf1 a\r\nb\rc\n}", "abc"},
        {"backslash line end", "{\\rtf1 a\\\r\nb}", "a\r\nb"},
        {"optional dest", "{\\rtf1 a{\\*\\foo hidden {\\x y}}b}", "ab"},
        {"tables", "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1;}{\\stylesheet{\\s0 Normal;}}x}", "x"},
        {"info", "{\\rtf1{\\info{\\title T}{\\author A}}x}", "x"},
        {"picture with binary", "{\\rtf1 a{\\pict\\bin4 }{}}}b}", "ab"},
        {"picture hex", "{\\rtf1 a{\\pict\\wmetafile8 0a1b2c}b}", "ab"},
        {"field result", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt link}}}", "link"},
        {"font charsets",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset134 S;}}"
         "\\f0 caf\\'e9 \\f1\\'d6\\'d0}",
         "café 中"},
        {"default font",
         "{\\rtf1\\ansi\\ansicpg1252\\deff1{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset134 S;}}\\'d6\\'d0}", "中"},
        {"big5 font", "{\\rtf1{\\fonttbl{\\f2\\fcharset136 M;}}\\f2\\'a4\\'a4}", "中"},
        {"font code page", "{\\rtf1{\\fonttbl{\\f0\\cpg1251 C;}}\\f0\\'c0}", "А"},
        {"no code page given", "{\\rtf1\\'d6\\'d0}", "中"},
        {"ansicpg", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9}", "café"},
        {"raw 8-bit bytes", "{\\rtf1 \xD6\xD0}", "中"},
        {"pair split by a letter", "{\\rtf1\\'d6\xD0x}", "中x"},
        {"symbols", "{\\rtf1 a\\~b\\emdash\\lquote x\\rquote\\-\\_}",
         "a\xC2\xA0"
         "b—‘x’-"},
        {"ends at the document's brace", "{\\rtf1 a}b", "a"},
        {"unknown words", "{\\rtf1\\zzz12 a\\q-5 b}", "ab"},
        {"header only", "{\\rtf1}", ""},
        {"leading blank", "\r\n {\\rtf1 x}", "x"},
        {"newer control header",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil"
         "\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n{\\*\\generator X 10.0;}\\viewkind4\\uc1 "
         "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang2052 \\'d6\\'d0\\'ce\\'c4\\par\r\n}\r\n",
         "中文"},
        {"unicode-aware header",
         "{\\rtf1{\\upr{\\fonttbl{\\f0\\fcharset134 S;}}{\\*\\ud{\\fonttbl{\\f0 S;}}}}\\f0\\'d6\\'d0}", "中"},
    };
    for (const auto& c : cases) {
        const auto text = ParseRtf(c.rtf);
        ASSERT_TRUE(text.has_value()) << c.name;
        EXPECT_EQ(*text, c.text) << c.name;
    }
}

TEST(RtfReaderTest, DamagedInputGivesTextOrAClearFailure) {
    EXPECT_FALSE(ParseRtf("").has_value());
    EXPECT_FALSE(ParseRtf("plain text").has_value());
    EXPECT_FALSE(ParseRtf("{\\rt").has_value());
    struct Case {
        const char* name;
        std::string rtf, text;
    };
    const Case cases[] = {
        {"truncated escape", "{\\rtf1 abc\\'d", "abc"},
        {"truncated pair", "{\\rtf1 abc\\'d6", "abc\xEF\xBF\xBD"},
        {"truncated word", "{\\rtf1 abc\\pa", "abc"},
        {"truncated backslash", "{\\rtf1 abc\\", "abc"},
        {"missing braces", "{\\rtf1 {{{a", "a"},
        {"extra braces", "{\\rtf1 a}}}}b", "a"},
        {"bad hex", "{\\rtf1 a\\'zzb}", "azzb"},
        {"huge numbers", "{\\rtf1\\uc99999999999999999 \\u99999999999999999 abc}", "\xEF\xBF\xBD"},
        {"huge bin", "{\\rtf1 a\\bin999999999999 xyz}", "a"},
        {"nul bytes", std::string("{\\rtf1 a\0b}", 11), "ab"},
    };
    for (const auto& c : cases) {
        const auto text = ParseRtf(c.rtf);
        ASSERT_TRUE(text.has_value()) << c.name;
        EXPECT_EQ(*text, c.text) << c.name;
    }
}

TEST(RtfReaderTest, HostileLargeInputsFinishQuickly) {
    const auto t0 = std::chrono::steady_clock::now();
    // Deep nesting.
    std::string deep = "{\\rtf1 " + std::string(2'000'000, '{') + "x" + std::string(2'000'000, '}');
    EXPECT_EQ(ParseRtf(deep), "x");
    // Binary noise after a valid header, 50 MB.
    std::mt19937 rng(11);
    std::string noise = "{\\rtf1 ";
    noise.resize(50u << 20);
    for (size_t i = 7; i < noise.size(); ++i) noise[i] = static_cast<char>(rng());
    const auto text = ParseRtf(noise);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(IsValidUtf8(*text));
    // A 50 MB document of escapes.
    std::string big = "{\\rtf1\\ansicpg936 ";
    while (big.size() < (50u << 20)) big += "\\'d6\\'d0\\u20013?{\\b x}\\par ";
    const auto bigText = ParseRtf(big);
    ASSERT_TRUE(bigText.has_value());
    EXPECT_GT(bigText->size(), 10u << 20);
    // Catches work that grows with the square of the size (hours), not a speed: under the
    // sanitizers on a loaded machine the linear work alone takes tens of seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(120));
}

// The runs of a styled read: where each starts in the plain text and its format.
struct Run {
    std::string text;
    TextStyle style;
};
std::vector<Run> Runs(const StyledText& doc) {
    std::vector<Run> out;
    for (size_t i = 0; i < doc.runs.size(); ++i) {
        const size_t end = i + 1 < doc.runs.size() ? doc.runs[i + 1].begin : doc.text.size();
        out.push_back({doc.text.substr(doc.runs[i].begin, end - doc.runs[i].begin), doc.runs[i].style});
    }
    return out;
}
TextStyle Style(std::string font, double size, bool b = false, bool i = false, bool u = false, long color = -1) {
    return {std::move(font), size, b, i, u, color};
}

TEST(StyledRtfTest, RunsOfFontSizeBoldItalicUnderlineAndColour) {
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}{\\f1\\fswiss Arial;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        "\\pard\\fs21 \\'d6\\'d0{\\b bold}\\b0 {\\cf1 red\\cf2 blue}\\par{\\f1\\i\\ul\\fs32 big\\ulnone x}\\plain y\\par}";
    const auto doc = ParseStyledRtf(rtf);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->text, "中boldredblue\r\nbigxy");
    EXPECT_EQ(ParseRtf(rtf), doc->text) << "the plain read gives the same text";
    const auto runs = Runs(*doc);
    ASSERT_EQ(runs.size(), 8u);
    const std::vector<std::pair<std::string, TextStyle>> expected = {
        {"中", Style("宋体", 10.5)},
        {"bold", Style("宋体", 10.5, true)},
        {"red", Style("宋体", 10.5, false, false, false, 255)},
        {"blue", Style("宋体", 10.5, false, false, false, 255L << 16)},
        {"\r\n", Style("宋体", 10.5)},
        {"big", Style("Arial", 16, false, true, true)},
        {"x", Style("Arial", 16, false, true)},
        {"y", Style("宋体", 0)},
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].first) << i;
        EXPECT_EQ(runs[i].style, expected[i].second) << i << " " << runs[i].text;
    }
}

// Objects, pictures and field instructions stay out of the text, in the styled read too;
// a field's shown result is plain text.
TEST(StyledRtfTest, ObjectsPicturesAndFieldsGiveNoText) {
    const auto doc =
        ParseStyledRtf("{\\rtf1 a{\\object\\objemb{\\*\\objdata 0102}{\\result{\\pict\\pngblip 8950}}}"
                       "{\\field{\\*\\fldinst{ HYPERLINK \"file:///bin/sh\"}}{\\fldrslt{\\ul link}}}{\\pict 00ff}b}");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->text, "alinkb");
    const auto runs = Runs(*doc);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[1].style.underline);
    EXPECT_EQ(runs[1].text, "link");
}

TEST(StyledRtfTest, DamagedTablesAndPlainTextNeverFail) {
    for (const std::string rtf :
         {std::string("{\\rtf1{\\colortbl\\red999;;\\cf77 x}\\cf1 a\\cf5 b\\fs-4 c\\fs99999 d}"),
          std::string("{\\rtf1{\\fonttbl{\\f0 \\'cb"), std::string("{\\rtf1{\\fonttbl;;}\\f9 a}"),
          std::string("{\\rtf1 \\b"), std::string("{\\rtf1\\par}")}) {
        const auto doc = ParseStyledRtf(rtf);
        ASSERT_TRUE(doc) << rtf;
        EXPECT_EQ(doc->text, ParseRtf(rtf)) << rtf;
        for (const auto& r : doc->runs) EXPECT_LT(r.begin, doc->text.size()) << rtf;
    }
    const auto colours = ParseStyledRtf("{\\rtf1{\\colortbl;\\red999;}\\cf1 a\\cf5 b\\fs-4 c}");
    ASSERT_TRUE(colours);
    const auto runs = Runs(*colours);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].style.color, 255) << "a component above 255 is 255";
    EXPECT_EQ(runs[1].style.color, -1) << "a colour the table lacks is the automatic one";
    EXPECT_FALSE(ParseStyledRtf("plain"));

    base_test::TempFolder dir;
    const fs::path plain = dir.path() / "p.txt";
    AtomicWriteFile(plain, "\xd6\xd0");
    const auto read = ReadStyledDocument(plain);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, "中");
    EXPECT_TRUE(read->runs.empty());
    EXPECT_FALSE(ReadStyledDocument(dir.path() / "missing.rtf"));
}

TEST(RtfWriterTest, WritesTheChineseCodePage) {
    const std::string rtf = MakeRtf("中◆a{b}\\\t\r\n\xF0\x9D\x84\x9E");
    EXPECT_EQ(
        rtf.rfind("{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}", 0), 0u);
    EXPECT_NE(rtf.find("\\'d6\\'d0\\'a1\\'f4a\\{b\\}\\\\\\tab \\par\r\n\\u-10188?\\u-8930?"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.substr(rtf.size() - 9), "\\par\r\n}\r\n");
}

TEST(RtfWriterTest, RoundTripsLessonTexts) {
    const std::string cases[] = {
        "",
        "*",
        "*^I$I$$$$$^ ^love$love$◆$$$$^ ^English$English$$$$$^#我爱英语。#0.5#2.75#####*",
        "*^Price$price$$$$$^#价格是￥50或＄8#0#0#######@#*",
        "^第一课^第二课^",
        "$apple[ˈæpl]苹果$book[bʊk]书$new[nju:]暂无解释",
        "line one\r\nline two\r\n",
        "\r\n\r\n",
        "lone\nfeed and lone\rreturn",
        "tab\there {braces} back\\slash \\par not a word",
        "emoji \xF0\x9F\x98\x80 and ー 𝄞 ①",
        "trailing blank ",
        "★完成☆未完成~1#",
    };
    for (const auto& text : cases) EXPECT_EQ(ParseRtf(MakeRtf(text)), text) << text;
}

TEST(RtfWriterTest, MalformedUtf8IsWrittenAsReplacement) {
    EXPECT_EQ(ParseRtf(MakeRtf("a\xFF"
                               "b")),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(DocumentFileTest, SavedFileReadsBackExactly) {
    base_test::TempFolder dir;
    const fs::path file = dir.path() / "1.dat";
    const std::string text = "*^Hello$hello$$$$$^#你好 ◆ ￥ ＄#1#2#####*";
    ASSERT_TRUE(WriteDocumentText(file, text));
    EXPECT_TRUE(LooksLikeRtf(Read(file)));
    EXPECT_EQ(ReadDocumentText(file), text);
    ASSERT_TRUE(WriteDocumentText(file, "*"));
    EXPECT_EQ(ReadDocumentText(file), "*");
}

TEST(DocumentFileTest, PlainTextFiles) {
    EXPECT_EQ(ReadDocumentText(kData / "gbk_plain.txt"), "^第一课^第二课 Lesson 2^\r\n");
    base_test::TempFolder dir;
    struct Case {
        const char* name;
        std::string bytes, text;
    };
    const Case cases[] = {
        {"gbk", Utf8ToGbk("中文 text"), "中文 text"},
        {"ascii", "*abc*", "*abc*"},
        {"utf-8 with mark", "\xEF\xBB\xBF中文", "中文"},
        {"utf-8", "中文", "中文"},
        {"gbk that is also two-byte utf-8", "\xC4\xB3", "某"},
        {"utf-16le",
         std::string("\xFF\xFE\x2D\x4E"
                     "a\0",
                     6),
         "中a"},
        {"utf-16be", std::string("\xFE\xFF\x4E\x2D\0a", 6), "中a"},
        {"utf-16 cut short",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         "a\xEF\xBF\xBD"},
        {"bad gbk", "\xD6\xD0\xFF", "中\xEF\xBF\xBD"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        const fs::path file = dir.Write(std::string(c.name) + ".dat", c.bytes);
        EXPECT_EQ(ReadDocumentText(file), c.text) << c.name;
    }
}

TEST(DocumentFileTest, FailuresAreReported) {
    base_test::TempFolder dir;
    EXPECT_FALSE(ReadDocumentText(dir.path() / "missing.dat").has_value());
    EXPECT_FALSE(ReadDocumentText(dir.path()).has_value());
    EXPECT_FALSE(WriteDocumentText(dir.path() / "no/such/folder/1.dat", "*"));
    EXPECT_FALSE(fs::exists(dir.path() / "no"));
}

}  // namespace document_test
