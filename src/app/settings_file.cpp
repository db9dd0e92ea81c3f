#include "app/settings_file.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "base/number.h"

namespace app::settings {

namespace {

// `from` must not be empty: an empty one would match at the same place again and the loop would
// never move on.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start);
    return out;
}

}  // namespace

// A whole number text as a conversion to a number takes it: blanks around an optional
// sign, digits with at most one point, an optional exponent.
bool IsNumberText(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point alone, such as "-" or ".", is no number.
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t first = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        // An exponent mark needs a digit after it, so "1e" and "1e+" are refused while "1e2"
        // passes.
        if (i == first) return false;
    }
    return i == s.size();
}

SlashPositions SetSlashPos(std::string_view text) {
    SlashPositions marks{};
    std::size_t from = 0;
    for (int k = 1; k <= kFieldCount; ++k) {
        const std::size_t at = text.find('/', from);
        if (at == std::string_view::npos) break;
        // Counted from 1, a mark's position is also the index from 0 of the character after it,
        // which Field uses as the start of the next field. For "ab/c/" the marks are 3 and 5, so
        // field 1 starts at index 3 and is 5 - 3 - 1 = 1 character long.
        marks[k] = int(at) + 1;
        from = at + 1;
    }
    return marks;
}

std::optional<std::string_view> Field(std::string_view text, const SlashPositions& marks, int k) {
    if (k < 0 || k >= kFieldCount) return std::nullopt;
    const int close = marks[k + 1];
    const int open = k == 0 ? 0 : marks[k];
    if (close == 0 || (k > 0 && open == 0)) return std::nullopt;
    return text.substr(std::size_t(open), std::size_t(close - open - 1));
}

std::array<std::string, kFieldCount> FieldsOrFallback(std::string_view text, std::string_view fallback) {
    const SlashPositions marks = SetSlashPos(text);
    const SlashPositions fallbackMarks = SetSlashPos(fallback);
    std::array<std::string, kFieldCount> fields;
    for (int k = 0; k < kFieldCount; ++k) {
        auto field = Field(text, marks, k);
        // Only a missing closing mark brings in the fallback; a field that is present but empty
        // stays empty.
        if (!field) field = Field(fallback, fallbackMarks, k);
        fields[std::size_t(k)] = std::string(field.value_or(""));
    }
    return fields;
}

double AsNumber(std::string_view field) { return base::Val(field); }

std::optional<bool> AsTruth(std::string_view field) {
    if (field == "True") return true;
    if (field == "False") return false;
    if (IsNumberText(field)) return std::strtod(std::string(field).c_str(), nullptr) != 0;
    return std::nullopt;
}

std::optional<int> AsWhole(std::string_view field) {
    const double v = base::Val(field);
    // Tested before rounding, and negated so that a NaN is refused as well. The limit itself,
    // 2147483647.5, passes here but rounds to 2147483648, which the second test turns away.
    if (!(v >= -2147483648.5 && v <= 2147483647.5)) return std::nullopt;
    const long long whole = base::RoundHalfEven(v);
    if (whole < INT_MIN || whole > INT_MAX) return std::nullopt;
    return int(whole);
}

std::optional<long> ColourValue(double value) {
    if (!(value >= -0.5 && value <= 16777215.5)) return std::nullopt;
    const long long whole = base::RoundHalfEven(value);
    if (whole < 0 || whole > 0xFFFFFF) return std::nullopt;
    return long(whole);
}

std::optional<long> AsColour(std::string_view field) {
    // Unlike AsWhole, which would take the 12 from "12abc", this refuses a text with anything
    // after the number.
    if (!IsNumberText(field)) return std::nullopt;
    return ColourValue(std::strtod(std::string(field).c_str(), nullptr));
}

std::string NumberText(double value) { return base::NumText(value); }

std::string TruthText(bool value) { return value ? "True" : "False"; }

std::string ValueText(std::string_view value) { return ReplaceAll(value, "/", "／"); }

std::string DateText(std::string_view value) { return ReplaceAll(value, "/", "-"); }

std::string SettingsLine(const std::array<std::string, kFieldCount>& values) {
    std::string line;
    for (const std::string& v : values) {
        // Replacing "/" inside the value keeps one mark per value, so a value "a/b" still comes
        // back as one field.
        line += ValueText(v);
        line += '/';
    }
    return line;
}

}  // namespace app::settings
