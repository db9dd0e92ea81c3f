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

// The word-label bound is five times what a lesson of 2,000 sentences needs (the most a
// two-hour recording holds). A sentence of 20 tokens costs the headless window about
// 40 KB (its row, its labels and their underlines), so a lesson at the bound takes about
// 450 MB. A sentence panel shows one sentence, and no real sentence comes near the token
// bound. What is refused is a runaway file, never a real lesson.
inline constexpr int kMaxLessonWordLabels = 200'000;
inline constexpr int kMaxSentenceTokens = 5'000;

LessonSize MeasureLesson(std::string_view lessonText);

bool FitsTheWindow(const LessonSize& size);

}  // namespace content
