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

// Calls `take` with each entry of the text in order (see DataEntries).
template <typename Take>
void ForEachDataEntry(std::string_view text, Take take) {
    if (text.empty()) return;
    const char* const end = text.data() + text.size();
    for (const char* begin = text.data();;) {
        const void* mark = std::memchr(begin, '*', std::size_t(end - begin));
        const char* const stop = mark ? static_cast<const char*>(mark) : end;
        const std::string_view entry = WithoutEdgeBlanks(std::string_view(begin, std::size_t(stop - begin)));
        if (!entry.empty()) take(entry);
        if (stop == end) return;
        begin = stop + 1;
    }
}

bool IsWellFormedAtEnds(std::string_view text) { return text.starts_with('*') && text.ends_with('*'); }

// A list as the program writes it, with nothing to mend: marks at both ends, no empty
// entry, no blank or byte order mark anywhere. Checked in one quick pass, so that a long
// list read at start-up is taken as it is.
bool IsPlainWellFormed(std::string_view text) {
    if (text.size() < 2 || !IsWellFormedAtEnds(text)) return text == "*";
    bool blank = false;
    for (char c : text) blank |= IsBlankByte(c);
    return !blank && text.find("**") == std::string_view::npos && text.find(kByteOrderMark) == std::string_view::npos;
}

}  // namespace

std::string ClockText(long long t) {
    const long long h = t / 3600;
    const long long m = t / 60 - 60 * h;
    const long long s = t - 60 * (t / 60);
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

std::vector<std::string_view> DataEntries(std::string_view text) {
    std::vector<std::string_view> entries;
    ForEachDataEntry(text, [&](std::string_view entry) { entries.push_back(entry); });
    return entries;
}

std::string WellFormedDataText(std::string_view text) {
    if (IsPlainWellFormed(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('*');
    ForEachDataEntry(text, [&](std::string_view entry) { out.append(entry).push_back('*'); });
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
    return static_cast<long long>(
        base::Int(f.studySeconds / 10 + 10 * f.newSentences + 5 * f.sentencePlays + 2 * f.newWords + f.wordSounds));
}

std::array<bool, 5> LitStars(double value, const StarThresholds& thresholds) {
    std::array<bool, 5> lit{};
    for (std::size_t k = 0; k < lit.size(); ++k) lit[k] = value >= static_cast<double>(thresholds[k]);
    return lit;
}

}  // namespace scores
