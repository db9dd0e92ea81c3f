#include "app/field_takes.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/settings_file.h"

namespace app::settings {

// As the number read skips them: blanks, and a sign or a decimal point before the first digit.
bool StartsWithNumber(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    auto digitOf = [](char c, int radix) {
        const int d = std::isdigit(static_cast<unsigned char>(c))    ? c - '0'
                      : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                                     : radix;
        return d < radix;
    };
    std::size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    if (i < s.size() && s[i] == '&') {
        for (++i; i < s.size() && blank(s[i]);) ++i;
        if (i >= s.size()) return false;
        const int radix = s[i] == 'H' || s[i] == 'h' ? 16 : s[i] == 'O' || s[i] == 'o' ? 8 : 0;
        for (++i; radix && i < s.size() && blank(s[i]);) ++i;
        return radix && i < s.size() && digitOf(s[i], radix);
    }
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (blank(s[i])) continue;
        if (s[i] == '.' && !point) {
            point = true;
            continue;
        }
        return digitOf(s[i], 10);
    }
    return false;
}

// A number past the range of a double reads as none (0, or an infinity that is written as
// a text no number read takes back): the field cannot hold it.
bool TakesNumber(std::string_view field) {
    if (!StartsWithNumber(field) || !std::isfinite(AsNumber(field))) return false;
    return std::isfinite(std::strtod(std::string(field).c_str(), nullptr));
}

bool TakesWhole(std::string_view field) { return TakesNumber(field) && AsWhole(field).has_value(); }

bool TakesColourNumber(std::string_view field) {
    return TakesNumber(field) && ColourValue(AsNumber(field)).has_value();
}

bool TakesTruth(std::string_view field) { return AsTruth(field).has_value(); }

bool TakesColour(std::string_view field) { return AsColour(field).has_value(); }

}  // namespace app::settings
