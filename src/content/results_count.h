#pragma once
// The entries and the number of lessons of a course as its dictation results text lists
// them.
#include <cstddef>
#include <string_view>
#include <vector>

namespace content {

// The results text is the course's lesson titles between "^" marks, each entry starting
// with "★" (dictation finished) or "☆". An entry is the text up to a "^": the first
// begins after the opening "^", or at the first character of a text that lost it, so that
// no lesson is dropped; text after the last mark is no entry.
std::vector<std::string_view> ResultsEntries(std::string_view results);
// Where the first entry begins: 1 after an opening "^", 0 without one.
std::size_t FirstResultsEntryStart(std::string_view results);

// The number of entries that start with either star. An empty text counts 0.
int ResultsLessonCount(std::string_view results);

}  // namespace content
