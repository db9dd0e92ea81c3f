// What a lesson text needs of the window's arrays, measured before a load changes anything.
#include <gtest/gtest.h>

#include <string>

#include "content/lesson_size.h"

namespace content {
namespace lesson_size_test {

// A record whose English field has the given number of tokens.
std::string RecordOf(int tokens) {
    std::string english = "^";
    for (int k = 0; k < tokens; ++k) english += (k % 2 ? " ^" : "w$w$$$$$^");
    return english + "#中#0#0###";
}

std::string LessonOf(int sentences, int tokensEach) {
    const std::string record = RecordOf(tokensEach);
    std::string text = "*";
    for (int i = 0; i < sentences; ++i) text += record + "*";
    return text;
}

TEST(LessonSize, CountsRowsLabelsAndTheLongestSentence) {
    const struct {
        std::string text;
        int sentences, wordLabels, longest;
    } cases[] = {
        {"", 0, 0, 0},
        {"*", 0, 0, 0},
        {"**", 1, 1, 0},  // one empty record: its end label only
        {"*" + RecordOf(3) + "*" + RecordOf(5) + "*" + RecordOf(4) + "*", 3, 15, 5},
        {"*no marks at all*", 1, 1, 0},
        {"*^a$a$$$$$^ ^b$b$$$$$^*", 1, 4, 3},             // no "#": the whole record is its English
        {"*" + RecordOf(2) + "*trailing text", 1, 3, 2},  // nothing after the last "*"
        {"*^a$a$$$$$^ ^b$b$$$$$^", 0, 0, 0},              // no closing "*": no record
    };
    for (const auto& c : cases) {
        const LessonSize size = MeasureLesson(c.text);
        EXPECT_EQ(size.sentences, c.sentences) << c.text;
        EXPECT_EQ(size.wordLabels, c.wordLabels) << c.text;
        EXPECT_EQ(size.longestSentence, c.longest) << c.text;
    }
}

TEST(LessonSize, TheBoundsAreInclusive) {
    const int sentencesAtBound = kMaxLessonWordLabels / 20;  // 19 tokens and an end label each
    const struct {
        std::string text;
        bool fits;
    } cases[] = {
        {LessonOf(5000, 19), true},  // 100,000 labels, past the old 16-bit indices
        {LessonOf(sentencesAtBound, 19), true},
        {LessonOf(sentencesAtBound + 1, 19), false},
        {LessonOf(2, kMaxSentenceTokens), true},
        {LessonOf(2, kMaxSentenceTokens + 1), false},
    };
    for (const auto& c : cases) {
        const LessonSize size = MeasureLesson(c.text);
        EXPECT_EQ(FitsTheWindow(size), c.fits)
            << size.sentences << " sentences, " << size.wordLabels << " labels, longest " << size.longestSentence;
    }
}

TEST(LessonSize, AnEditIsRefusedExactlyWhenTheLoaderWouldRefuseItsLesson) {
    const struct {
        const char* what;
        std::string text;
        std::uintmax_t fileBytes;
        const char* refusalBegins;  // nullptr: the edit may be written
    } cases[] = {
        {"an ordinary lesson", LessonOf(3, 7), 2000, nullptr},
        {"a file at the size bound", LessonOf(3, 7), kMaxLessonFileBytes, nullptr},
        {"a file one byte past it", LessonOf(3, 7), kMaxLessonFileBytes + 1, "这样修改后，课文文件将超过4 MB"},
        {"a sentence at the token bound", LessonOf(1, kMaxSentenceTokens), 2000, nullptr},
        {"a sentence past it", LessonOf(2, kMaxSentenceTokens + 1), 2000,
         "这样修改后，课文太长，软件无法再载入这一课：共2句、"},
        {"too many labels", LessonOf(kMaxLessonWordLabels / 20 + 1, 19), 2000, "这样修改后，课文太长"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto notice = UnloadableEditNotice(c.text, c.fileBytes);
        ASSERT_EQ(notice.has_value(), c.refusalBegins != nullptr);
        if (!notice) continue;
        EXPECT_TRUE(notice->starts_with(c.refusalBegins)) << *notice;
        EXPECT_TRUE(notice->ends_with("这次修改没有保存，课文文件保持原样。")) << *notice;
    }
}

}  // namespace lesson_size_test
}  // namespace content
