#pragma once
// The largest file of each kind the program reads. A file beyond its bound is refused
// unread, with a message: each is several times what a learner's real file of that kind
// holds, so what is refused is a runaway or damaged file, never a real one, and a file at
// its bound still loads in a few tens of megabytes of memory.
#include <cstdint>

#include "base/stored_file.h"
#include "content/lesson_size.h"

namespace app {

// Lessons and notebooks: one bound, since a notebook is studied as a lesson.
inline constexpr std::uintmax_t kLessonFileBound = content::kMaxLessonFileBytes;
inline constexpr std::uintmax_t kNoteBookFileBound = content::kMaxLessonFileBytes;
// A course's results: a few dozen bytes a lesson.
inline constexpr std::uintmax_t kResultsFileBound = 4 * base::kMiB;
// A course list and the custom books' lists: a title a lesson.
inline constexpr std::uintmax_t kCourseListBound = 1 * base::kMiB;
// The word dictionary (SETTING\lib.dll): the largest real ones are about ten megabytes.
inline constexpr std::uintmax_t kDictionaryFileBound = 32 * base::kMiB;
// SETTING\SetFile.dat: one line of about a hundred fields.
inline constexpr std::uintmax_t kSettingsFileBound = 1 * base::kMiB;
// SETTING\StudyData.dat and WordData.dat: a short key for every sentence or word studied.
inline constexpr std::uintmax_t kStudyDataFileBound = 16 * base::kMiB;
inline constexpr std::uintmax_t kWordDataFileBound = 16 * base::kMiB;
// The grammar tutorial's texts.
inline constexpr std::uintmax_t kGrammarTextBound = 4 * base::kMiB;
// The help pages: documents that may hold pictures.
inline constexpr std::uintmax_t kHelpPageBound = 16 * base::kMiB;

}  // namespace app
