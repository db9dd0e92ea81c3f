/*
 * Counts the labels a lesson text would need, compares the counts with the window's bounds, and
 * words the refusal of an edit that exceeds them.
 */
#include "content/lesson_size.h"

#include <algorithm>

#include "content/lesson_record.h"

namespace content {

LessonSize MeasureLesson(std::string_view lessonText) {
    LessonSize size;
    for (const auto record : SplitRecords(lessonText)) {
        const int tokens = TokenCount(record);
        ++size.sentences;
        // A record without tokens still adds one; sentences of 3 and 5 tokens give 4 + 6 = 10
        // labels.
        size.wordLabels += tokens + 1;
        size.longestSentence = std::max(size.longestSentence, tokens);
    }
    return size;
}

bool FitsTheWindow(const LessonSize& size) {
    // Both bounds are inclusive, so a sentence of exactly 5,000 tokens still fits.
    return size.wordLabels <= kMaxLessonWordLabels && size.longestSentence <= kMaxSentenceTokens;
}

std::string TooLongFigures(const LessonSize& size) {
    return "共" + std::to_string(size.sentences) + "句、" + std::to_string(size.wordLabels) +
           "个词和标点，最长的一句有" + std::to_string(size.longestSentence) + "个；一课最多" +
           std::to_string(kMaxLessonWordLabels) + "个，一句最多" + std::to_string(kMaxSentenceTokens) + "个。";
}

std::optional<std::string> UnloadableEditNotice(std::string_view lessonText, std::uintmax_t fileBytes) {
    constexpr std::string_view kKept = "这次修改没有保存，课文文件保持原样。";
    // Tested first, so an oversized text is refused without being split into records.
    if (fileBytes > kMaxLessonFileBytes) {
        return "这样修改后，课文文件将超过4 MB，软件无法再载入这一课。" + std::string(kKept);
    }
    const LessonSize size = MeasureLesson(lessonText);
    if (FitsTheWindow(size)) return std::nullopt;
    return "这样修改后，课文太长，软件无法再载入这一课：" + TooLongFigures(size) + std::string(kKept);
}

}  // namespace content
