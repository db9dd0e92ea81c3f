#pragma once
// Calendar dates as the program writes them: the Chinese short date "yyyy/m/d", without
// leading zeros, which the settings file stores with "-" in place of "/".
#include <optional>
#include <string>
#include <string_view>

namespace base {

struct Date {
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length
    bool operator==(const Date&) const = default;
};

// Days since 1970-01-01 (negative before), on the proleptic Gregorian calendar.
long long DayNumber(const Date& d);

// "2024/5/6".
std::string ShortDateText(const Date& d);

// A date written as year, month and day separated by "/" or "-" ("2024/5/6", "2024-05-06"),
// blanks around it allowed; nothing for any other text or a day that does not exist.
std::optional<Date> ParseDate(std::string_view text);

}  // namespace base
