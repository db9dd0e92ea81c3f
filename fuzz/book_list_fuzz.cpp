// Fuzz target for the course lists: every "^" after the first character closes a
// title, no title holds a "^", and writing the titles back as a list gives the
// text they were read from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/book_list.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const std::vector<std::string> titles = content::ParseBookList(text);

    const std::string_view afterOpening = text.empty() ? text : text.substr(1);
    FUZZ_REQUIRE(titles.size() == static_cast<std::size_t>(std::count(afterOpening.begin(), afterOpening.end(), '^')));
    std::string written = "^";
    for (const auto& title : titles) {
        FUZZ_REQUIRE(title.find('^') == std::string::npos);
        written += title + "^";
    }
    if (!titles.empty()) FUZZ_REQUIRE(written.substr(1) == afterOpening.substr(0, afterOpening.rfind('^') + 1));
    FUZZ_REQUIRE(content::ParseBookList(written) == titles);
    return 0;
}
