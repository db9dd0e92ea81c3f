// The line rule of the subtitle words and the fit of the Chinese line, on plain figures.
#include "video/subtitle_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace video {
namespace subtitle_layout_test {

// Words of the given widths, 100 high, on one row from 0 at top -15 as the presenter
// leaves them; a width written negative is a separator (a space or punctuation).
std::vector<SubtitleWord> Row(const std::vector<double>& widths) {
    std::vector<SubtitleWord> words;
    double left = 0;
    for (double w : widths) {
        const double width = w < 0 ? -w : w;
        words.push_back({left, -15, width, 100, w > 0});
        left += width;
    }
    return words;
}

double RowWidth(const std::vector<SubtitleWord>& words) {
    return words.back().left + words.back().width - words.front().left;
}

// Which line each word stands on, counted from 0 by its top.
std::vector<int> Lines(const std::vector<SubtitleWord>& words) {
    std::vector<int> lines;
    for (const SubtitleWord& w : words) lines.push_back(int((w.top + 15) / 100));
    return lines;
}

TEST(SubtitleLines, TheWordsBreakIntoLinesOfAboutEqualLength) {
    const struct {
        const char* what;
        std::vector<double> widths;
        double bar;
        std::vector<int> lines;
        double firstLeft;
    } cases[] = {
        {"narrower than the bar: one line, centred", {300, -100, 400}, 1000, {0, 0, 0}, 1000 / 2.0 - 800 / 2.0},
        // n = 2: a line may reach (1000 + width) / 2 right of the first left edge.
        {"exactly as wide as the bar: two lines", {250, 250, 250, 250}, 1000, {0, 0, 1, 1}, 500 - 250},
        // V = 2.5 W: n = 3, each line up to (2500 + width) / 3; centred for 2500 / 3, the first
        // line of two words would end 83 past the bar: the lines start at the bar's edge.
        {"two and a half bars: three lines", {500, 500, 500, 500, 500}, 1000, {0, 0, 1, 1, 2}, 0},
        // V = 1.2 W: n = 2; centred for 600 at 200, the first line of 200 + 800 would end at 1200.
        {"a line past the bar's edge moves the lines left", {200, 800, 200}, 1000, {0, 0, 1}, 0},
        // The wide space would overflow the first line and stays on it.
        {"a separator never starts a line", {600, -500, 400}, 1000, {0, 0, 1}, 500 - 1500 / 2.0 / 2},
        {"a punctuation mark stays after its word", {600, 400, -200}, 1000, {0, 1, 1}, 500 - 600 / 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SubtitleWord> words = Row(c.widths);
        const double v = RowWidth(words);
        LayOutSubtitleWords(words, c.bar, v, 0);
        EXPECT_EQ(Lines(words), c.lines);
        EXPECT_NEAR(words[0].left, c.firstLeft, 1e-9);
        EXPECT_DOUBLE_EQ(words[0].top, -15) << "the first line keeps the presenter's top";
        for (std::size_t i = 1; i < words.size(); ++i) {
            const bool newLine = words[i].top != words[i - 1].top;
            EXPECT_DOUBLE_EQ(words[i].left, newLine ? words[0].left : words[i - 1].left + words[i - 1].width) << i;
        }
        for (const SubtitleWord& w : words)
            if (w.endsInLetter) EXPECT_LE(w.left + w.width, c.bar) << "every word over the bar";
    }
}

// The words keep a margin from both sides of the bar: a line that fits the bar but not the
// room inside the margins wraps, and the lines that wrap move left only as far as the margin.
TEST(SubtitleLines, TheWordsKeepTheMarginFromTheBarsSides) {
    const struct {
        const char* what;
        std::vector<double> widths;
        double bar, margin;
        std::vector<int> lines;
        double firstLeft;
    } cases[] = {
        {"within the room: one line, centred", {300, -100, 450}, 1000, 50, {0, 0, 0}, 75},
        // 950 fits the bar but not its room of 900: n = 2.
        {"wider than the room: two lines", {450, 50, 450}, 1000, 50, {0, 0, 1}, 500 - 950 / 2.0 / 2},
        // V = 1.2 W: n = 2; centred for 600 at 200, the first line of 200 + 800 ends at 1200;
        // the block moves to the left margin.
        {"a line past the margin moves the lines to the left margin", {200, 800, 200}, 1000, 50, {0, 0, 1}, 50},
        // A bar of under four margins keeps none: the line stays one and centred.
        {"too narrow a bar for its margins", {150, 150}, 350, 100, {0, 0}, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SubtitleWord> words = Row(c.widths);
        LayOutSubtitleWords(words, c.bar, RowWidth(words), c.margin);
        EXPECT_EQ(Lines(words), c.lines);
        EXPECT_NEAR(words[0].left, c.firstLeft, 1e-9);
    }
}

TEST(SubtitleLines, TheRoomIsTheBarLessItsMargins) {
    EXPECT_DOUBLE_EQ(SubtitleRoom(1000, 50), 900);
    EXPECT_DOUBLE_EQ(SubtitleRoom(400, 100), 400) << "four margins wide: none kept";
    EXPECT_DOUBLE_EQ(SubtitleRoom(1000, 0), 1000);
}

// A token ending in a capital letter starts a line like any word; one ending in a digit or
// an apostrophe never does.
TEST(SubtitleLines, OnlyATokenEndingInALetterStartsALine) {
    for (const bool endsInLetter : {true, false}) {
        std::vector<SubtitleWord> words = Row({600, 600});
        words[1].endsInLetter = endsInLetter;
        LayOutSubtitleWords(words, 1000, 1200, 0);
        EXPECT_EQ(Lines(words), (std::vector<int>{0, endsInLetter ? 1 : 0})) << endsInLetter;
    }
}

TEST(SubtitleLines, ABarWithoutWidthLaysNothingOut) {
    for (const double bar : {0.0, 0.4}) {
        std::vector<SubtitleWord> words = Row({300, 300});
        LayOutSubtitleWords(words, bar, 600, 0);
        EXPECT_DOUBLE_EQ(words[0].left, 0) << bar;
        EXPECT_DOUBLE_EQ(words[1].left, 300) << bar;
    }
    std::vector<SubtitleWord> none;
    LayOutSubtitleWords(none, 1000, 0, 50);
    EXPECT_TRUE(none.empty());
}

TEST(ChineseSubtitleLine, AWiderLineWrapsIntoTheLinesItSpans) {
    const struct {
        double width, bar;
        bool wrapped;
        double boxWidth, boxHeight;
    } cases[] = {
        {900, 1000, false, 900, 300},
        {1000, 1000, false, 1000, 300},  // exactly as wide: one line
        {1001, 1000, true, (1001 + 60) / 2.0, 2 * 250},
        {2500, 1000, true, (2500 + 60) / 3.0, 3 * 250},
        {2500, 0, false, 2500, 300},  // no bar to wrap into
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " in " << c.bar);
        const ChineseLineBox box = FitChineseLine(c.width, 300, c.bar, 60, 250);
        EXPECT_EQ(box.wrapped, c.wrapped);
        EXPECT_DOUBLE_EQ(box.width, c.boxWidth);
        EXPECT_DOUBLE_EQ(box.height, c.boxHeight);
    }
}

}  // namespace subtitle_layout_test
}  // namespace video
