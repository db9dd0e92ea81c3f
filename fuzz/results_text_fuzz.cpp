// Fuzz target for the dictation results text: the lists never hold more entries than the
// text has marks, marking a lesson done and then undone again gives back the text (when
// it had no done entry of that title), a mark changes only stars, and clearing the course
// leaves no done star and as many lessons; every entry is written back, and a text that
// lost its opening "^" is read and marked as if it had it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/results_count.h"
#include "dictation/results_rules.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const dictation::ResultsLists lists = dictation::ReadResults(text);
    std::size_t marks = 0;
    for (char c : text) marks += c == '^';
    FUZZ_REQUIRE(std::size_t(lists.LessonCount()) <= marks);

    // A title taken from the text itself, or a fixed one when it lists none.
    const std::string title = lists.undone.empty() ? std::string("第1课") : lists.undone.front();
    const std::string marked = dictation::MarkLesson(text, title, true);
    FUZZ_REQUIRE(marked.size() == text.size());  // "★" and "☆" are as long in UTF-8
    FUZZ_REQUIRE(dictation::ReadResults(marked).LessonCount() == lists.LessonCount());
    if (text.find(std::string(dictation::kDoneStar) + title) == std::string_view::npos)
        FUZZ_REQUIRE(dictation::MarkLesson(marked, title, false) == text);

    // Every entry read is written back: marking keeps the entries, and a text that lost
    // its opening "^" is read and marked as it would be with it.
    FUZZ_REQUIRE(content::ResultsEntries(marked).size() == content::ResultsEntries(text).size());
    if (!text.starts_with('^')) {
        const std::string opened = "^" + std::string(text);
        const dictation::ResultsLists withMark = dictation::ReadResults(opened);
        FUZZ_REQUIRE(withMark.done == lists.done && withMark.undone == lists.undone);
        FUZZ_REQUIRE(dictation::MarkLesson(opened, title, true) == "^" + marked);
    }

    const std::string cleared = dictation::ClearAllLessons(text);
    FUZZ_REQUIRE(cleared.find(dictation::kDoneStar) == std::string::npos);
    FUZZ_REQUIRE(dictation::ReadResults(cleared).LessonCount() == lists.LessonCount());
    return 0;
}
