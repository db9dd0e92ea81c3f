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

namespace {

// What stands after a list's last "^": no entry to a reader, but perhaps a title that a hand
// edit left without its closing mark. A rewrite keeps it as it stands: closed, it would be
// one lesson more than the book's tree numbers.
std::string_view AfterLastMark(std::string_view listText) {
    const std::size_t last = listText.rfind('^');
    return last == std::string_view::npos ? std::string_view{} : listText.substr(last + 1);
}

std::string Rewritten(const std::vector<std::string>& entries, std::string_view listText) {
    return BookListText(entries) + std::string(AfterLastMark(listText));
}

}  // namespace

std::optional<std::string> WithTitleAt(std::string_view listText, int k, std::string_view title) {
    std::vector<std::string> titles = content::ParseBookList(listText);
    if (k < 1 || k > static_cast<int>(titles.size())) return std::nullopt;
    titles[k - 1] = title;
    return Rewritten(titles, listText);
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
    return Rewritten(entries, resultsText);
}

}  // namespace editing
