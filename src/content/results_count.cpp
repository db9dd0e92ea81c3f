/*
 * Counts a course's lessons by the star that opens each entry of its results text, with
 * MarkedEntries doing the splitting.
 */
#include "content/results_count.h"

#include "content/book_list.h"

namespace content {

namespace {

constexpr std::string_view kDoneStar = "★";
constexpr std::string_view kUndoneStar = "☆";

}  // namespace

std::size_t FirstResultsEntryStart(std::string_view results) { return results.starts_with('^') ? 1 : 0; }

std::vector<std::string_view> ResultsEntries(std::string_view results) { return MarkedEntries(results); }

int ResultsLessonCount(std::string_view results) {
    int count = 0;
    // Entries without a star stay in ResultsEntries, so its size can exceed this count.
    for (std::string_view entry : ResultsEntries(results))
        if (entry.starts_with(kDoneStar) || entry.starts_with(kUndoneStar)) ++count;
    return count;
}

}  // namespace content
