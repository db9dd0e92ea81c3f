#include "content/book_list.h"

namespace content {

std::vector<std::string> ParseBookList(std::string_view text) {
    std::vector<std::string> titles;
    if (text.empty()) return titles;
    size_t p = 0;  // the opening mark is the first character, whatever it holds
    for (;;) {
        const size_t next = text.find('^', p + 1);
        if (next == std::string_view::npos) break;
        titles.emplace_back(text.substr(p + 1, next - p - 1));
        if (next + 1 == text.size()) break;
        p = next;
    }
    return titles;
}

}  // namespace content
