// The number of lessons a course's results text lists.
#include <gtest/gtest.h>

#include "content/results_count.h"

#include <string>
#include <vector>

namespace content {
namespace results_count_test {

TEST(ResultsEntries, TheTextsUpToEachMarkTheFirstWholeWithoutAnOpeningMark) {
    using Entries = std::vector<std::string_view>;
    EXPECT_EQ(ResultsEntries(""), Entries{});
    EXPECT_EQ(ResultsEntries("^"), Entries{});
    EXPECT_EQ(ResultsEntries("^★a^☆b^"), (Entries{"★a", "☆b"}));
    EXPECT_EQ(ResultsEntries("★a^☆b^"), (Entries{"★a", "☆b"}));
    // An entry counts once a mark closes it, so the unfinished "☆b" is left out.
    EXPECT_EQ(ResultsEntries("^★a^☆b"), Entries{"★a"}) << "text after the last mark";
    // Two marks in a row enclose an empty entry. It is kept in the list, though the lesson count
    // passes over it for want of a star.
    EXPECT_EQ(ResultsEntries("^^☆b^"), (Entries{"", "☆b"}));
}

TEST(ResultsLessonCount, CountsTheEntriesThatStartWithAStar) {
    // The star must be the entry's first character and one of ★ or ☆: "a★" and "✩b" don't count.
    // Without an opening mark the first entry is read from its first character, so "★a^☆b^" gives
    // 2, not 1.
    const struct {
        const char* what;
        const char* text;
        int count;
    } cases[] = {
        {"no file or an empty one", "", 0},
        {"a lone mark", "^", 0},
        {"one of each star", "^☆第一课^★第二课^", 2},
        {"an entry without a star", "^☆第一课^第二课^★第三课^", 2},
        {"an empty entry between two marks", "^★a^^☆b^", 2},
        {"a star inside the title only", "^a★^☆b^", 1},
        {"text after the last mark", "^★a^☆b^★c", 2},
        {"no closing mark at all", "^★a", 0},
        {"a text that does not open with a mark: the first entry whole", "★a^☆b^", 2},
        {"no opening mark, titles that begin alike", "☆Lesson 1^☆Lesson 10^", 2},
        {"no opening mark, a first entry without a star", "中☆a^★b^", 1},
        {"no opening mark, one entry", "☆a^", 1},
        {"other star-like signs", "^*a^✩b^☆c^", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ResultsLessonCount(c.text), c.count) << c.what;
}

TEST(ResultsLessonCount, ALongListIsCountedWhole) {
    std::string text = "^";
    // Remainders 0 and 1 get a star, 1,667 numbers each from 0 to 4,999; the other 1,666 have
    // none. That makes 3,334.
    for (int i = 0; i < 5000; ++i) text += (i % 3 == 0 ? "★" : i % 3 == 1 ? "☆" : "") + std::to_string(i) + "^";
    EXPECT_EQ(ResultsLessonCount(text), 3334);
}

}  // namespace results_count_test
}  // namespace content
