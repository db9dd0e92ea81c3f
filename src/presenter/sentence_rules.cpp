/*
 * Cuts a sentence record into fields, splits its English field into tokens and answers the small
 * questions the panels ask about captions and line wrap. ParseSentenceRecord supplies the English
 * field, WalkTokens splits it, and the caption and letter tests then work on single tokens. No
 * state is kept between calls. The fields and tokens are views into the caller's text, so that
 * text must outlive them, while JoinEnglishFields and CoverText return strings of their own.
 */
#include "presenter/sentence_rules.h"

#include <algorithm>
#include <iterator>

#include "base/number.h"
#include "base/text.h"
#include "content/lesson_record.h"

namespace presenter {
namespace {

constexpr char kCaret = '^';
constexpr std::string_view kKeyWordMark = "◆";

// Compares plain byte ranges, so locale plays no part and the bytes of an accented or Chinese
// character in UTF-8 never match.
bool IsLatinLetter(char c) {
    const char lower = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return lower >= 'a' && lower <= 'z';
}

// The text between the (k-1)-th and the k-th "#" (k = 2 to 6); empty when either is missing.
std::string_view FieldBetween(std::string_view record, const std::array<int, 6>& pos, int k) {
    // A 1-based position of "#" is also the 0-based offset of the character after it. In
    // "^Hi$^#A#1#2#" the marks stand at 6, 8, 10 and 12, so k = 3 takes one byte from offset 8,
    // which is "1".
    const int open = pos[k - 2], close = pos[k - 1];
    if (open == 0 || close == 0) return {};
    return record.substr(size_t(open), size_t(close - open - 1));
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

SentenceRecord ParseSentenceRecord(std::string_view record) {
    SentenceRecord r;
    const content::HashPositions h = content::FindHashPositions(record);
    r.hashPos = h.pos;
    r.english = h.pos[0] ? record.substr(0, size_t(h.pos[0] - 1)) : record;
    r.start = FieldBetween(record, h.pos, 3);
    r.end = FieldBetween(record, h.pos, 4);
    r.anno = FieldBetween(record, h.pos, 5);
    r.done = FieldBetween(record, h.pos, 6);
    return r;
}

std::vector<std::string_view> WalkTokens(std::string_view field) {
    std::vector<std::string_view> tokens;
    size_t open = 0;  // the first character stands for the opening mark
    // Stops when the opening mark is the last character, so a closing "^" adds no empty token.
    // "^Hi$^ ^you$^" gives "Hi$", " " and "you$".
    while (open + 1 < field.size()) {
        const size_t close = field.find(kCaret, open + 1);
        if (close == std::string_view::npos) {
            tokens.push_back(field.substr(open + 1));
            break;
        }
        tokens.push_back(field.substr(open + 1, close - open - 1));
        open = close;
    }
    return tokens;
}

std::string_view TokenCaption(std::string_view token) { return content::TokenDisplay(token); }

bool IsKeyWord(std::string_view token) {
    return content::IsWordToken(token) && token.find(kKeyWordMark) != std::string_view::npos;
}

bool IsBlankCaption(std::string_view caption) { return !caption.empty() && IsLatinLetter(caption.front()); }

bool EndsInLetter(std::string_view caption) { return !caption.empty() && IsLatinLetter(caption.back()); }

std::optional<int> ChineseWrapLineCount(double width, double rowWidth, double dpiRatio) {
    // A row width of 0.4 rounds to 0 and is refused here, before it can become a divisor.
    const long long row = base::RoundHalfEven(rowWidth);
    if (row <= 0 || width <= rowWidth) return std::nullopt;
    return int(base::WrapLineCount(width, rowWidth, dpiRatio));
}

std::string JoinEnglishFields(std::string_view earlier, std::string_view later) {
    std::string english(earlier);
    // "^Hi$^" and "^you$^" give "^Hi$^ ^you$^". An earlier field that ends in a separator token
    // gets no extra blank.
    if (EndsWith(english, "$^")) english += " ^";
    if (!later.empty()) english.append(later.substr(1));
    return english;
}

std::string CoverText(std::string_view chinese) {
    static constexpr char16_t kKept[] = {u'\u3002', u'\uFF0C', u'\uFF01', u'\uFF1F'};
    const std::u16string units = base::ToUtf16(chinese);
    std::u16string cover;
    cover.reserve(units.size());
    for (char16_t u : units) {
        const bool kept = std::find(std::begin(kKept), std::end(kKept), u) != std::end(kKept);
        cover.push_back(kept ? u : u'\u25A0');
    }
    return base::FromUtf16(cover);
}

}  // namespace presenter
