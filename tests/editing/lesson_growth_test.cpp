// A lesson grown record by record is judged as the loader judges the whole grown text.
#include <gtest/gtest.h>

#include <string>

#include "base/document.h"
#include "content/lesson_size.h"
#include "editing/document_files.h"
#include "editing/lesson_growth.h"

namespace editing::testing {
namespace lesson_growth_test {

// A record of `tokens` tokens whose Chinese is `fill` letters long.
std::string RecordOf(int tokens, size_t fill = 1) {
    std::string r = "^";
    for (int k = 0; k < tokens; ++k) r += "w^";
    return r + "#" + std::string(fill, 'x') + "#0#0#######";
}

// The fill that makes "*" + RecordOf(1, fill) + "*" a document of exactly `bytes` bytes.
size_t FillForDocumentOf(std::uintmax_t bytes) {
    return size_t(bytes - base::MakeRtf("*" + RecordOf(1, 0) + "*").size());
}

std::string Times(int n, const std::string& record) {
    std::string text = "*";
    for (int k = 0; k < n; ++k) text += record + "*";
    return text;
}

TEST(LessonGrowth, JudgesEachRecordAsTheLoaderJudgesTheWholeText) {
    using content::kMaxLessonWordLabels;
    using content::kMaxSentenceTokens;
    const int perRecord = kMaxSentenceTokens - 1;  // with its end label, 5,000 word labels
    const struct {
        const char* what;
        std::string lesson, record;
        bool fits;
    } cases[] = {
        {"an empty lesson", "*", RecordOf(3), true},
        {"a document of exactly 4 MB", "*", RecordOf(1, FillForDocumentOf(content::kMaxLessonFileBytes)), true},
        {"a document one byte past 4 MB", "*", RecordOf(1, FillForDocumentOf(content::kMaxLessonFileBytes + 1)), false},
        {"a sentence of the most tokens", "*", RecordOf(kMaxSentenceTokens), true},
        {"a sentence of one token more", "*", RecordOf(kMaxSentenceTokens + 1), false},
        {"word labels up to the bound", Times(kMaxLessonWordLabels / (perRecord + 1) - 1, RecordOf(perRecord)),
         RecordOf(perRecord), true},
        {"one word label past the bound", Times(kMaxLessonWordLabels / (perRecord + 1) - 1, RecordOf(perRecord)),
         RecordOf(perRecord + 1), false},
        {"Chinese text in the lesson and the record", "*^你^#好#0#0#######*", "^他^#们＊#0#0#######", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string grown = c.lesson + c.record + "*";
        ASSERT_EQ(!UnloadableLessonNotice(grown).has_value(), c.fits);
        EXPECT_EQ(LessonGrowth(c.lesson).Fits(c.record), c.fits);
    }
}

// Grown one record after another, the measure keeps up with the text.
TEST(LessonGrowth, KeepsUpWithTheGrowingText) {
    const std::string big = RecordOf(2, 400'000);
    std::string text = "*";
    LessonGrowth growth(text);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const bool fits = !UnloadableLessonNotice(text + big + "*").has_value();
        ASSERT_EQ(growth.Fits(big), fits);
        if (!fits) return;
        growth.Append(big);
        text += big + "*";
    }
    FAIL() << "the lesson never reached 4 MB";
}

}  // namespace lesson_growth_test
}  // namespace editing::testing
