#include "editing/lesson_growth.h"

#include <algorithm>
#include <string>

#include "base/document.h"
#include "content/lesson_record.h"

namespace editing {
namespace {

// What a record and its closing "*" add to the document file. The document's text is
// written character by character, and the "*" before the record ends what came before,
// so the record's part of the file does not depend on the rest.
std::uintmax_t DocumentBytesOf(std::string_view record) {
    static const std::size_t emptyDocument = base::MakeRtf("").size();
    return base::MakeRtf(std::string(record) + "*").size() - emptyDocument;
}

content::LessonSize With(content::LessonSize size, std::string_view record) {
    const int tokens = content::TokenCount(record);
    ++size.sentences;
    size.wordLabels += tokens + 1;
    size.longestSentence = std::max(size.longestSentence, tokens);
    return size;
}

}  // namespace

LessonGrowth::LessonGrowth(std::string_view lessonText)
    : size_(content::MeasureLesson(lessonText)), fileBytes_(base::MakeRtf(lessonText).size()) {}

bool LessonGrowth::Fits(std::string_view record) const {
    return fileBytes_ + DocumentBytesOf(record) <= content::kMaxLessonFileBytes &&
           content::FitsTheWindow(With(size_, record));
}

void LessonGrowth::Append(std::string_view record) {
    fileBytes_ += DocumentBytesOf(record);
    size_ = With(size_, record);
}

}  // namespace editing
