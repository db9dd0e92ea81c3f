/*
 * Builds and changes lesson records as plain text, finding fields by counting "#" marks. An edit
 * puts new leading fields in front of a tail copied from the old record, so later fields survive
 * byte for byte. Records with too few marks give nothing, and the caller then has nothing to
 * write.
 */
#include "editing/record_rules.h"

#include <cctype>

#include "base/number.h"
#include "base/text.h"

namespace editing {
namespace {

// The byte offset of the n-th "#" (1-based n), or npos.
size_t NthHash(std::string_view record, int n) {
    size_t at = std::string_view::npos;
    // Each search starts one past the last hit; an n of 0 skips the loop and gives npos.
    for (size_t from = 0; n > 0; --n, from = at + 1) {
        at = record.find('#', from);
        if (at == std::string_view::npos) return at;
    }
    return at;
}

// Field k lies between marks k-1 and k, without them: in "a#b#3#8#", field 3 is "3". The k-th mark
// must exist, so callers check that first.
std::string_view Field(std::string_view record, int k) {
    const size_t open = k == 1 ? 0 : NthHash(record, k - 1) + 1;
    return record.substr(open, NthHash(record, k) - open);
}

}  // namespace

std::string AddedRecord(std::string_view tokenString, std::string_view chinese) {
    std::string r(tokenString);
    r += '#';
    r += chinese.empty() ? kNoChinese : chinese;
    r += "#0#0#######";
    return r;
}

std::optional<std::string> EditedRecord(std::string_view record, std::string_view tokenString,
                                        std::string_view chinese) {
    const size_t second = NthHash(record, 2);
    if (second == std::string_view::npos) return std::nullopt;
    std::string r(tokenString);
    r += '#';
    r += chinese;
    // The tail begins with the second "#" itself, so no mark is added after the Chinese.
    r += record.substr(second);
    return r;
}

std::optional<std::pair<std::string, std::string>> SplitRecord(std::string_view record, const SplitHalves& h,
                                                               std::string_view cutTime) {
    const size_t fourth = NthHash(record, 4);
    if (fourth == std::string_view::npos) return std::nullopt;
    // These are views into the record, which must outlive them; the tail starts at the fourth "#"
    // and closes the end time.
    const std::string_view start = Field(record, 3), end = Field(record, 4), tail = record.substr(fourth);
    auto make = [&](std::string_view tokens, std::string_view chinese, std::string_view from, std::string_view to) {
        std::string r(tokens);
        r += '#';
        r += chinese;
        r += '#';
        r += from;
        r += '#';
        r += to;
        r += tail;
        return r;
    };
    // Without an end time the sentence spans nothing of a recording to cut: both parts keep
    // its times, so neither ends before it starts.
    if (base::Val(end) <= 0)
        return std::pair{make(h.tokens1, h.chinese1, start, end), make(h.tokens2, h.chinese2, start, end)};
    // With times 3 to 8 and a cut at 5.2, the parts run 3 to 5.2 and 5.2 to 8.
    return std::pair{make(h.tokens1, h.chinese1, start, cutTime), make(h.tokens2, h.chinese2, cutTime, end)};
}

std::optional<std::string> WithEnglishField(std::string_view record, std::string_view tokenString) {
    const size_t first = record.find('#');
    if (first == std::string_view::npos) return std::nullopt;
    return std::string(tokenString) + std::string(record.substr(first));
}

std::optional<double> ParseSeconds(std::string_view text) {
    const std::string t = base::Trim(text);
    bool point = false, digit = false;
    for (char c : t) {
        // A second point falls through to the digit test and is refused, as are signs and inner
        // blanks.
        if (c == '.' && !point) point = true;
        else if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
        else return std::nullopt;
    }
    // An empty text or a lone "." has no digit to read.
    if (!digit) return std::nullopt;
    return base::Val(t);
}

std::string SecondsText(double seconds) { return base::NumText(seconds); }

long long SecondsToMilliseconds(double seconds) { return base::RoundHalfEven(seconds * 1000); }

// The rounding comes first: 2.5 becomes 2 and gives 1, and 5 gives 2.
long long half(double twips) { return base::IntDiv(base::RoundHalfEven(twips), 2); }

}  // namespace editing
