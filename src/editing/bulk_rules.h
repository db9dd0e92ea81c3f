#pragma once
// The bulk import's reading of a pasted text: its lines, blank lines dropped, "*" cutting a
// line like a line break, spaces at the whole text's two ends removed.
#include <string>
#include <string_view>
#include <vector>

namespace editing {

// Whether the text holds a line break at all (a one-line text is no import).
bool HasLineBreak(std::string_view text);
// The text as the import stores it: "*" before, between and after its lines, every run of
// separators one "*" (a run longer than 1838 leaves an empty line).
std::string NormaliseBulkText(std::string_view text);
// The lines between the "*" of a normalised text.
std::vector<std::string> BulkLines(std::string_view normalised);

}  // namespace editing
