// A course list: the lesson titles of one course, "^" title "^" title "^" ... "^".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// The entries of a "^"-marked list (a course list, a results list): each is the text up
// to a "^"; the first begins after the opening "^", or at the first character of a text
// that lost it, so that no entry loses a character; text after the last mark is no entry.
std::vector<std::string_view> MarkedEntries(std::string_view listText);

// The titles of a course list: its entries.
std::vector<std::string> ParseBookList(std::string_view bookListText);

}  // namespace content
