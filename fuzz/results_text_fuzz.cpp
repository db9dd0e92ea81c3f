// Fuzz target for the dictation results text: the lists never hold more entries than the
// text has marks, marking a lesson done and then undone again gives back the text (when
// it had no done entry of that title), a mark changes only stars, clearing the course
// changes only the mark that opens each entry, and a lesson marked in its place changes
// its own entry alone; every entry is written back, and a text that lost its opening "^"
// is read and marked as if it had it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

    // A clear changes only the mark that opens each entry: every entry keeps its title and
    // none opens with "★"; the text around the entries stays byte for byte.
    const std::string cleared = dictation::ClearAllLessons(text);
    FUZZ_REQUIRE(cleared.size() == text.size());
    const std::vector<std::string_view> before = content::ResultsEntries(text),
                                        after = content::ResultsEntries(cleared);
    FUZZ_REQUIRE(after.size() == before.size());
    std::size_t at = content::FirstResultsEntryStart(text);
    FUZZ_REQUIRE(cleared.substr(0, at) == text.substr(0, at));
    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool wasDone = before[i].starts_with(dictation::kDoneStar);
        FUZZ_REQUIRE(!after[i].starts_with(dictation::kDoneStar));
        if (wasDone) FUZZ_REQUIRE(after[i].starts_with(dictation::kUndoneStar));
        const std::size_t kept = wasDone ? dictation::kDoneStar.size() : 0;
        FUZZ_REQUIRE(after[i].substr(kept) == before[i].substr(kept));
        at += before[i].size() + 1;
    }
    FUZZ_REQUIRE(cleared.substr(at) == text.substr(at));
    const dictation::ResultsLists clearedLists = dictation::ReadResults(cleared);
    FUZZ_REQUIRE(clearedLists.done.empty() && clearedLists.LessonCount() == lists.LessonCount());

    // A lesson's own entry: marking the first listed lesson in its place changes that entry
    // alone, and back again gives the text.
    const std::vector<std::string_view> entries = content::ResultsEntries(text);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (!entries[k].starts_with(dictation::kUndoneStar)) continue;
        const std::string own(entries[k].substr(dictation::kUndoneStar.size()));
        const std::string placed = dictation::MarkLessonEntry(text, int(k + 1), own, true);
        const std::vector<std::string_view> placedEntries = content::ResultsEntries(placed);
        FUZZ_REQUIRE(placedEntries.size() == entries.size());
        for (std::size_t j = 0; j < entries.size(); ++j)
            FUZZ_REQUIRE(j == k ? placedEntries[j] == std::string(dictation::kDoneStar) + own
                                : placedEntries[j] == entries[j]);
        FUZZ_REQUIRE(dictation::MarkLessonEntry(placed, int(k + 1), own, false) == text);
        break;
    }
    return 0;
}
