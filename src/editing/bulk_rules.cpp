#include "editing/bulk_rules.h"

#include "base/text.h"

namespace editing {

bool HasLineBreak(std::string_view text) { return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos; }

std::string NormaliseBulkText(std::string_view text) {
    // Spaces only: other blank characters at the ends stay.
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    const std::string_view trimmed = first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
    std::string s = "*" + std::string(trimmed) + "*";
    // The platform's box gives CR LF; a lone LF or CR is a line break as well.
    s = base::Replace(s, "\r\n", "*");
    s = base::Replace(s, "\n", "*");
    s = base::Replace(s, "\r", "*");
    for (const char* run : {"*****", "****", "***"}) s = base::Replace(s, run, "*");
    for (int i = 0; i < 5; ++i) s = base::Replace(s, "**", "*");
    return s;
}

std::vector<std::string> BulkLines(std::string_view normalised) {
    std::vector<std::string> lines;
    size_t at = normalised.find('*');
    while (at != std::string_view::npos) {
        const size_t next = normalised.find('*', at + 1);
        if (next == std::string_view::npos) break;
        lines.emplace_back(normalised.substr(at + 1, next - at - 1));
        at = next;
    }
    return lines;
}

}  // namespace editing
