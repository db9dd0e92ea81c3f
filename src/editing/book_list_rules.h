#pragma once
// Writing a course list ("^" title "^" title "^" ... "^") and the results list of a
// course ("^" star title "^" ..., the star "★" or "☆"), one entry at a time. Reading the
// titles is content's ParseBookList, the one reader of the course list, and reading the
// results entries content's ResultsEntries.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editing {

// "^" title "^" ... "^"; no titles give the empty text.
std::string BookListText(const std::vector<std::string>& titles);
// The list with title k (from 1) replaced and every other title as it was, and the text
// after the last "^" (a title left without its closing mark) kept as it stands; nothing
// when the list has no title k.
std::optional<std::string> WithTitleAt(std::string_view listText, int k, std::string_view title);
// The results list with entry k's title replaced and its star kept, the text after the
// last "^" likewise; nothing when the list has no entry k.
std::optional<std::string> WithResultsTitleAt(std::string_view resultsText, int k, std::string_view title);

}  // namespace editing
