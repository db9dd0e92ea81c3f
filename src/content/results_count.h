#pragma once
// The number of lessons of a course as its dictation results text lists them.
#include <string_view>

namespace content {

// The results text is the course's lesson titles between "^" marks, each entry starting
// with "★" (dictation finished) or "☆". The count is the number of entries that start
// with either star; the text is taken to open with a mark, so its first character never
// begins an entry, and text after the last mark is no entry. An empty text counts 0.
int ResultsLessonCount(std::string_view results);

}  // namespace content
