#pragma once
// The course's dictation results text and the done marks of lesson records, as plain
// rules. The results text is "^" entry "^" entry "^" ...; an entry is "★" (the lesson's
// dictation finished) or "☆", then the lesson title exactly as the course tree shows it.
#include <string>
#include <string_view>
#include <vector>

namespace dictation {

inline constexpr std::string_view kDoneStar = "★";
inline constexpr std::string_view kUndoneStar = "☆";

// The lesson titles of the finished and of the unfinished lessons, in file order, without
// their opening stars (a star inside a title is the title's own). The entries are
// content::ResultsEntries (a text that lost its opening "^" keeps its first lesson); an
// entry that begins with neither star is neither listed nor counted.
struct ResultsLists {
    std::vector<std::string> done, undone;
    int LessonCount() const { return int(done.size() + undone.size()); }
};
ResultsLists ReadResults(std::string_view text);

// Every entry that is exactly the one star and `title` gets the other star; no entry whose
// title only begins with `title` changes. The entries are those ReadResults lists; text
// outside them (anything after the last "^") is kept as it is.
std::string MarkLesson(std::string_view text, std::string_view title, bool done);
// The entry of lesson `lesson` (the lesson-th entry of the text) gets the star of `done`
// when it holds `title`, and no other entry changes: two lessons of one title keep their own
// marks. When that entry holds another title (a file not in lesson order), every entry of
// `title` changes, as MarkLesson.
std::string MarkLessonEntry(std::string_view text, int lesson, std::string_view title, bool done);
// Every entry that opens with "★" opens with "☆" instead; nothing else changes, a "★"
// inside a title or outside the entries included.
std::string ClearAllLessons(std::string_view text);

// The record with its done field emptied; a record with fewer than six "#" stays unchanged.
std::string ClearedRecord(std::string_view record);
// A lesson text rebuilt with every record cleared: "*", then each record and "*".
std::string ClearedLessonText(std::string_view lessonText);

// Sentence lines of the results page: "n.English". The number before the first "." of a
// line, or 0 when the line starts with none.
int SentenceNumberOfLine(std::string_view line);

}  // namespace dictation
