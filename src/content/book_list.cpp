#include "content/book_list.h"

#include "base/text.h"

namespace content {

std::vector<std::string> ParseBookList(std::string_view text) {
    std::vector<std::string> titles;
    if (text.empty()) return titles;
    // The opening mark is the first character, whatever it holds: a list that does not
    // begin with "^" loses that character, cut by the text helpers so that no byte of a
    // longer character is left behind. Every later mark is a "^", which byte search finds
    // exactly (no byte of a multi-byte character equals it).
    size_t open = 0;
    for (;;) {
        const size_t next = text.find('^', open + 1);
        if (next == std::string_view::npos) break;
        if (open == 0) {
            titles.push_back(base::Mid(text.substr(0, next), 2));
        } else {
            titles.emplace_back(text.substr(open + 1, next - open - 1));
        }
        if (next + 1 == text.size()) break;
        open = next;
    }
    return titles;
}

}  // namespace content
