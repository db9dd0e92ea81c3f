#include "content/results_count.h"

namespace content {

namespace {

constexpr std::string_view kDoneStar = "★";
constexpr std::string_view kUndoneStar = "☆";

}  // namespace

std::size_t FirstResultsEntryStart(std::string_view results) { return results.starts_with('^') ? 1 : 0; }

std::vector<std::string_view> ResultsEntries(std::string_view results) {
    std::vector<std::string_view> entries;
    // "^" is found by byte search exactly: no byte of a multi-byte character equals it.
    for (std::size_t begin = FirstResultsEntryStart(results), end = results.find('^', begin);
         end != std::string_view::npos; begin = end + 1, end = results.find('^', begin))
        entries.push_back(results.substr(begin, end - begin));
    return entries;
}

int ResultsLessonCount(std::string_view results) {
    int count = 0;
    for (std::string_view entry : ResultsEntries(results))
        if (entry.starts_with(kDoneStar) || entry.starts_with(kUndoneStar)) ++count;
    return count;
}

}  // namespace content
