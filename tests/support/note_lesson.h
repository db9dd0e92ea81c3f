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
// The notes the lesson starts with, by record (element 0 unused).
inline std::vector<std::string> NoteLessonNotes() {
    std::vector<std::string> notes(kNoteLessonSentences + 1);
    notes[3] = "旧";
    return notes;
}
// The lesson with `notes` as its records' notes.
inline std::string NoteLessonText(const std::vector<std::string>& notes = NoteLessonNotes()) {
    std::vector<std::string> records;
    for (int i = 1; i <= kNoteLessonSentences; ++i) {
        std::string record = SentenceRecord(i);
        record.replace(record.find("####"), 4, "#" + notes[static_cast<size_t>(i)] + "###");
        if (IsNoteLessonKeySentence(i)) record += "@#";
        records.push_back(record);
    }
    return content::JoinRecords(records);
}

// The note of each record (element 0 unused; "?" for a record without its note field).
inline std::vector<std::string> NotesOf(const std::vector<std::string>& records) {
    std::vector<std::string> notes{""};
    for (const std::string& r : records) notes.emplace_back(content::AnnoField(r).value_or("?"));
    return notes;
}

}  // namespace testing_support
