// Fuzz target for the course lists: every "^" after the first character closes a
// title, no title holds a "^", the titles of well-formed UTF-8 are well-formed
// (none starts inside a character), the titles after the first are the text
// between the marks, and writing the titles back as a list
// gives them back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/encoding.h"
#include "content/book_list.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const std::vector<std::string> titles = content::ParseBookList(text);

    // The opening mark is never a "^" searched for, whatever character it is.
    const std::string_view afterOpening = text.empty() ? text : text.substr(1);
    FUZZ_REQUIRE(titles.size() == static_cast<std::size_t>(std::count(afterOpening.begin(), afterOpening.end(), '^')));
    const bool wellFormed = base::IsValidUtf8(text);
    std::string written = "^";
    for (const auto& title : titles) {
        FUZZ_REQUIRE(title.find('^') == std::string::npos);
        FUZZ_REQUIRE(!wellFormed || base::IsValidUtf8(title));
        written += title + "^";
    }
    if (!titles.empty()) {
        const std::size_t first = text.find('^', 1), last = text.rfind('^');
        if (static_cast<unsigned char>(text.front()) < 0x80) FUZZ_REQUIRE(titles[0] == text.substr(1, first - 1));
        std::string rest = "^";
        for (std::size_t i = 1; i < titles.size(); ++i) rest += titles[i] + "^";
        FUZZ_REQUIRE(rest == text.substr(first, last - first + 1));
    }
    FUZZ_REQUIRE(content::ParseBookList(written) == titles);
    return 0;
}
