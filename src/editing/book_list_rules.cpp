#include "editing/book_list_rules.h"

#include "content/book_list.h"
#include "content/results_count.h"

namespace editing {

std::string BookListText(const std::vector<std::string>& titles) {
    if (titles.empty()) return "";
    std::string out = "^";
    for (const std::string& t : titles) {
        out += t;
        out += '^';
    }
    return out;
}

std::optional<std::string> WithTitleAt(std::string_view listText, int k, std::string_view title) {
    std::vector<std::string> titles = content::ParseBookList(listText);
    if (k < 1 || k > static_cast<int>(titles.size())) return std::nullopt;
    titles[k - 1] = title;
    return BookListText(titles);
}

std::optional<std::string> WithResultsTitleAt(std::string_view resultsText, int k, std::string_view title) {
    std::vector<std::string> entries;
    for (std::string_view entry : content::ResultsEntries(resultsText)) entries.emplace_back(entry);
    if (k < 1 || k > static_cast<int>(entries.size())) return std::nullopt;
    std::string& entry = entries[k - 1];
    std::string star;
    for (std::string_view s : {"★", "☆"})
        if (entry.starts_with(s)) star = s;
    entry = star + std::string(title);
    return BookListText(entries);
}

}  // namespace editing
