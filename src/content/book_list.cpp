#include "content/book_list.h"

namespace content {

std::vector<std::string_view> MarkedEntries(std::string_view text) {
    std::vector<std::string_view> entries;
    // "^" is found by byte search exactly: no byte of a multi-byte character equals it.
    for (std::size_t begin = text.starts_with('^') ? 1 : 0, end = text.find('^', begin); end != std::string_view::npos;
         begin = end + 1, end = text.find('^', begin))
        entries.push_back(text.substr(begin, end - begin));
    return entries;
}

std::vector<std::string> ParseBookList(std::string_view text) {
    const std::vector<std::string_view> entries = MarkedEntries(text);
    return {entries.begin(), entries.end()};
}

}  // namespace content
