#pragma once
// A lesson whose sentences carry notes, and the ways text reaches a note box, for the tests
// of sentence notes (headless and in the real window).
//
//   w.OpenLessonText(testing_support::NoteLessonText());
//   EXPECT_EQ(testing_support::NotesOf(w.fx.ReadRecords(kNoteLessonPath)), ...);
#include <string>
#include <vector>

#include "content/lesson_record.h"
#include "support/study_window.h"

namespace testing_support {

inline constexpr const char* kNoteLessonPath = "\\Book\\英语口语8000句\\1.dat";

// Six sentences of one second each; 2, 4 and 5 are key sentences, 3 has the note "旧".
inline constexpr int kNoteLessonSentences = 6;
inline bool IsNoteLessonKeySentence(int i) { return i == 2 || i == 4 || i == 5; }
inline std::string NoteLessonRecord(int i) {
    std::string record = SentenceRecord(i);
    if (i == 3) record.replace(record.find("####"), 4, "#旧###");
    if (IsNoteLessonKeySentence(i)) record += "@#";
    return record;
}
inline std::string NoteLessonText() {
    std::vector<std::string> records;
    for (int i = 1; i <= kNoteLessonSentences; ++i) records.push_back(NoteLessonRecord(i));
    return content::JoinRecords(records);
}
// The notes the lesson starts with, by record (element 0 unused).
inline std::vector<std::string> NoteLessonNotes() {
    std::vector<std::string> notes(kNoteLessonSentences + 1);
    notes[3] = "旧";
    return notes;
}

// The note of each record (element 0 unused; "?" for a record without its note field).
inline std::vector<std::string> NotesOf(const std::vector<std::string>& records) {
    std::vector<std::string> notes{""};
    for (const std::string& r : records) notes.emplace_back(content::AnnoField(r).value_or("?"));
    return notes;
}

}  // namespace testing_support
