// What a lesson text needs of the main window's arrays, and what a lesson may need.
// The loader measures a lesson before it changes anything, so a lesson is loaded whole
// or not at all.
#pragma once

#include <string_view>

namespace content {

struct LessonSize {
    int sentences = 0;        // sentence rows
    int wordLabels = 0;       // full-text word labels: every token and one end label per sentence
    int longestSentence = 0;  // tokens of the longest sentence: the sentence panels' word labels
};

// Each control costs about 650 bytes and each full-text label brings its underline, so
// these bounds keep a lesson below about 300 MB: ten times the word labels of a lesson
// of 2,000 sentences, and a sentence far longer than a page shows. What is refused is a
// runaway file, never a lesson a recording could hold.
inline constexpr int kMaxLessonWordLabels = 200'000;
inline constexpr int kMaxSentenceTokens = 5'000;

LessonSize MeasureLesson(std::string_view lessonText);

bool FitsTheWindow(const LessonSize& size);

}  // namespace content
