#include "scores/study_counts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/number.h"

namespace scores {

namespace {

std::string TwoDigits(long long v) { return (v < 10 ? "0" : "") + std::to_string(v); }

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }

// The piece without the blanks, line ends, control characters and byte order marks
// at either end.
std::string_view WithoutEdgeBlanks(std::string_view s) {
    for (;;) {
        if (!s.empty() && IsBlankByte(s.front())) s.remove_prefix(1);
        else if (s.starts_with(kByteOrderMark)) s.remove_prefix(kByteOrderMark.size());
        else break;
    }
    for (;;) {
        if (!s.empty() && IsBlankByte(s.back())) s.remove_suffix(1);
        else if (s.ends_with(kByteOrderMark)) s.remove_suffix(kByteOrderMark.size());
        else break;
    }
    return s;
}

bool IsWellFormedAtEnds(std::string_view text) { return text.starts_with('*') && text.ends_with('*'); }

}  // namespace

std::string ClockText(long long t) {
    const long long h = t / 3600;
    const long long m = t / 60 - 60 * h;
    const long long s = t - 60 * (t / 60);
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

std::vector<std::string_view> DataEntries(std::string_view text) {
    std::vector<std::string_view> entries;
    for (std::size_t begin = 0; begin <= text.size();) {
        std::size_t end = text.find('*', begin);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view entry = WithoutEdgeBlanks(text.substr(begin, end - begin));
        if (!entry.empty()) entries.push_back(entry);
        begin = end + 1;
    }
    return entries;
}

std::string WellFormedDataText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('*');
    for (std::string_view entry : DataEntries(text)) out.append(entry).push_back('*');
    return out;
}

int DataKeyCount(std::string_view text) { return int(std::count(text.begin(), text.end(), '*')) - 1; }

bool AddDataEntry(std::string& text, std::string_view entry) {
    if (!IsWellFormedAtEnds(text)) text = WellFormedDataText(text);
    std::string marked;
    marked.reserve(entry.size() + 2);
    marked.append(1, '*').append(entry).append(1, '*');
    // One search of the whole text; the C library's substring search is several times
    // quicker than std::string::find on a text of short keys with a "*" every few bytes.
    if (memmem(text.data(), text.size(), marked.data(), marked.size())) return false;
    text.append(entry).append(1, '*');
    return true;
}

bool IsDataEntry(std::string_view entry) {
    return !entry.empty() && entry.find('*') == std::string_view::npos && WithoutEdgeBlanks(entry) == entry;
}

std::string StudySenKey(int node, int sentence) { return std::to_string(node) + std::to_string(sentence); }

std::string CellPlusOne(std::string_view cell) { return base::NumText(std::floor(base::Val(cell)) + 1); }

long long StudyPoints(const StudyFigures& f) {
    return static_cast<long long>(base::Int(f.studySeconds / 10 + 10 * f.newSentences + 5 * f.sentencePlays +
                                            2 * f.newWords + f.wordSounds));
}

std::array<bool, 5> LitStars(double value, const StarThresholds& thresholds) {
    std::array<bool, 5> lit{};
    for (std::size_t k = 0; k < lit.size(); ++k) lit[k] = value >= static_cast<double>(thresholds[k]);
    return lit;
}

}  // namespace scores
