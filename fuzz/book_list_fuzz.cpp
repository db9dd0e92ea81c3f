// Fuzz target for the course lists: every "^" closes a title but an opening one, no title
// holds a "^", the titles of well-formed UTF-8 are well-formed (none starts inside a
// character), the titles are the text between the marks, a list that lost its opening "^"
// reads as it would with it, and writing the titles back as a list gives them back.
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

    const bool opened = text.starts_with('^');
    const std::size_t marks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '^'));
    FUZZ_REQUIRE(titles.size() == marks - (opened ? 1 : 0));
    if (!opened) FUZZ_REQUIRE(content::ParseBookList("^" + std::string(text)) == titles);
    const bool wellFormed = base::IsValidUtf8(text);
    std::string written = "^";
    for (const auto& title : titles) {
        FUZZ_REQUIRE(title.find('^') == std::string::npos);
        FUZZ_REQUIRE(!wellFormed || base::IsValidUtf8(title));
        written += title + "^";
    }
    if (!titles.empty()) {
        // The text up to its last mark, with its opening mark.
        FUZZ_REQUIRE(written == (opened ? "" : "^") + std::string(text.substr(0, text.rfind('^') + 1)));
    }
    FUZZ_REQUIRE(content::ParseBookList(written) == titles);
    return 0;
}
