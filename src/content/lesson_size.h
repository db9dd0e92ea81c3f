// What a lesson text needs of the main window's arrays, and what a lesson may need.
// The loader measures a lesson before it changes anything, so a lesson is loaded whole
// or not at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

// A lesson file beyond this size is refused unread: the largest real lessons are a
// megabyte or two, and a runaway file must not stall the window.
inline constexpr std::uintmax_t kMaxLessonFileBytes = 4 * 1024 * 1024;

LessonSize MeasureLesson(std::string_view lessonText);

bool FitsTheWindow(const LessonSize& size);

// "共n句、w个词和标点，最长的一句有k个；一课最多…个，一句最多…个。": the figures of a lesson
// too long for the window, beside the bounds.
std::string TooLongFigures(const LessonSize& size);

// What an edit is refused with when the lesson text it would write, a file of `fileBytes`
// bytes, is one the loader would refuse; nothing when the loader opens it. An edit that
// would leave a lesson no one can open again is never written.
std::optional<std::string> UnloadableEditNotice(std::string_view lessonText, std::uintmax_t fileBytes);

}  // namespace content
