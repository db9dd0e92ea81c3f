#pragma once
// Lesson files that the program reads only in part, made from the records of a whole
// lesson as the faults of a disk or a copy leave them:
//
//   for (const auto& damage : testing_support::LessonDamages(records)) {
//       SCOPED_TRACE(damage.name);
//       fx.WriteBytes(lessonPath, damage.bytes);
//       ... open it: damage.sentencesRead sentences, the learner told ...
//   }
#include <string>
#include <vector>

#include "base/document.h"
#include "content/lesson_record.h"

namespace testing_support {

struct LessonDamage {
    const char* name;
    std::string bytes;
    int sentencesRead;
};

// The records (four or more, each opening with an ASCII token) as the program writes them,
// damaged four ways. The first three lose every sentence from the third on; the last keeps
// every sentence but loses a byte of the first.
inline std::vector<LessonDamage> LessonDamages(const std::vector<std::string>& records) {
    const std::vector<std::string> firstTwo(records.begin(), records.begin() + 2);
    const std::vector<std::string> rest(records.begin() + 2, records.end());
    const std::string whole = base::MakeRtf(content::JoinRecords(records));
    // Where the third record starts in the document: its first token is written as it is.
    const size_t third = whole.find(records[2].substr(0, 6));
    const size_t firstToken = whole.find(records[0].substr(0, 3));
    return {
        {"text after the document's closing brace",
         base::MakeRtf(content::JoinRecords(firstTwo)) + content::JoinRecords(rest).substr(1), 2},
        {"a group left open before a sentence", whole.substr(0, third) + "{\\*\\unknown " + whole.substr(third), 2},
        {"cut short inside a sentence", whole.substr(0, third + 4), 2},
        {"a byte that does not decode", whole.substr(0, firstToken + 2) + "\\'ff" + whole.substr(firstToken + 2),
         static_cast<int>(records.size())},
    };
}

// A lesson's text as the program writes it with more sentences after the document's end,
// as a copy over an older, longer file leaves it: the program reads the text, not the rest.
inline std::string LessonWithMoreAfterItsEnd(const std::string& text) {
    return base::MakeRtf(text) + "^Lost$lost$$$$$^#丢失#0#0#####*^Also$also$$$$$^#也丢失#0#0#####*";
}

}  // namespace testing_support
