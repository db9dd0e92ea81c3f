#include "content/lesson_size.h"

#include <algorithm>

#include "content/lesson_record.h"

namespace content {

LessonSize MeasureLesson(std::string_view lessonText) {
    LessonSize size;
    for (const auto record : SplitRecords(lessonText)) {
        const int tokens = TokenCount(record);
        ++size.sentences;
        size.wordLabels += tokens + 1;
        size.longestSentence = std::max(size.longestSentence, tokens);
    }
    return size;
}

bool FitsTheWindow(const LessonSize& size) {
    return size.wordLabels <= kMaxLessonWordLabels && size.longestSentence <= kMaxSentenceTokens;
}

}  // namespace content
