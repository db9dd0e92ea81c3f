/*
 * Converts dates to day numbers and short text, and parses such text strictly. ParseDate trims the
 * text, lets Digits move one shared position through year, month and day, and checks the calendar
 * last. DayNumber and ShortDateText check nothing, so their callers must pass a real date.
 */
#include "base/calendar.h"

#include <cctype>

namespace base {

namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int MonthLength(int y, int m) {
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kLengths[m - 1];
}

// Reads 1 to `maxDigits` digits at `pos`; nothing when there are none or more.
std::optional<int> Digits(std::string_view s, std::size_t& pos, int maxDigits) {
    int value = 0, count = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        // A number that is too long fails here instead of being split, which also keeps `value`
        // from overflowing.
        if (++count > maxDigits) return std::nullopt;
        value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    if (count == 0) return std::nullopt;
    return value;
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

// The days-from-civil rule of the Gregorian calendar, with years counted from March.
long long DayNumber(const Date& d) {
    const long long y = d.month <= 2 ? d.year - 1LL : d.year;
    // Division truncates toward zero, so negative years are shifted to round down: -1 gives era -1
    // and yearOfEra 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // March 1 gives 0 and January 1 gives 306, so a leap day falls at the year's end.
    const long long dayOfYear = (153LL * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1970-01-01 gives 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

std::string ShortDateText(const Date& d) {
    return std::to_string(d.year) + "/" + std::to_string(d.month) + "/" + std::to_string(d.day);
}

std::optional<Date> ParseDate(std::string_view text) {
    const std::string_view s = Trimmed(text);
    std::size_t pos = 0;
    const auto year = Digits(s, pos, 4);
    if (!year || pos >= s.size() || (s[pos] != '/' && s[pos] != '-')) return std::nullopt;
    // The second separator must match this one: "2024/5-6" is refused.
    const char separator = s[pos++];
    const auto month = Digits(s, pos, 2);
    if (!month || pos >= s.size() || s[pos] != separator) return std::nullopt;
    ++pos;
    const auto day = Digits(s, pos, 2);
    if (!day || pos != s.size()) return std::nullopt;
    // The month's range is tested before MonthLength uses it as an array index.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > MonthLength(*year, *month)) return std::nullopt;
    return Date{*year, *month, *day};
}

}  // namespace base
