#include "content/results_count.h"

#include "base/text.h"

namespace content {

namespace {

constexpr std::string_view kDoneStar = "★";
constexpr std::string_view kUndoneStar = "☆";

}  // namespace

int ResultsLessonCount(std::string_view results) {
    if (results.empty()) return 0;
    // The separator before the first entry is the text's first character, whatever it is:
    // the walk goes on from that character's last byte.
    std::size_t previous = base::Left(results, 1).size() - 1;
    int count = 0;
    for (std::size_t next = results.find('^', previous + 1); next != std::string_view::npos;
         next = results.find('^', previous + 1)) {
        const std::string_view entry = results.substr(previous + 1, next - previous - 1);
        if (entry.starts_with(kDoneStar) || entry.starts_with(kUndoneStar)) ++count;
        previous = next;
    }
    return count;
}

}  // namespace content
