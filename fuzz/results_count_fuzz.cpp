// Fuzz target for the entries and the lesson count of a results text: the count never
// passes the number of entries (the "^" marks after the first character) nor the number
// of stars, a text that lost its opening "^" counts as it would with it, and a text made
// of counted entries alone is counted whole.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.h"
#include "content/results_count.h"
#include "fuzz_input.h"

namespace {

std::size_t Occurrences(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const int count = content::ResultsLessonCount(text);
    FUZZ_REQUIRE(count >= 0);
    const std::string afterOpening = base::Mid(text, 2);
    FUZZ_REQUIRE(std::size_t(count) <= std::size_t(std::count(afterOpening.begin(), afterOpening.end(), '^')));
    FUZZ_REQUIRE(std::size_t(count) <= Occurrences(text, "★") + Occurrences(text, "☆"));
    // Every "^" closes an entry but an opening one, and a text that lost its opening "^"
    // loses no lesson by it.
    const std::size_t marks = std::size_t(std::count(text.begin(), text.end(), '^'));
    FUZZ_REQUIRE(content::ResultsEntries(text).size() == marks - (text.starts_with('^') ? 1 : 0));
    if (!text.starts_with('^')) FUZZ_REQUIRE(content::ResultsLessonCount("^" + std::string(text)) == count);
    // The same number of entries written as a clean list counts the same.
    std::string clean = "^";
    for (int i = 0; i < count; ++i) clean += "★^";
    FUZZ_REQUIRE(content::ResultsLessonCount(clean) == count);
    return 0;
}
