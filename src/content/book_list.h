// A course list: the lesson titles of one course, "^" title "^" title "^" ... "^".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// Titles between consecutive "^" marks, counting from the text's first character as
// the opening mark; text after the last "^" is ignored.
std::vector<std::string> ParseBookList(std::string_view bookListText);

}  // namespace content
