#include "base/calendar.h"

#include <gtest/gtest.h>

namespace base {
namespace calendar_test {

TEST(Calendar, ShortDateHasNoLeadingZeros) {
    EXPECT_EQ(ShortDateText({2024, 5, 6}), "2024/5/6");
    EXPECT_EQ(ShortDateText({2023, 12, 31}), "2023/12/31");
}

TEST(Calendar, ReadsYearMonthDayWithEitherSeparator) {
    const struct {
        const char* text;
        std::optional<Date> date;
    } cases[] = {
        {"2024/5/6", Date{2024, 5, 6}},
        {"2024-5-6", Date{2024, 5, 6}},
        {"2024-05-06", Date{2024, 5, 6}},
        {" 2024/5/6 ", Date{2024, 5, 6}},
        {"2024/2/29", Date{2024, 2, 29}},
        {"2000/2/29", Date{2000, 2, 29}},
        {"2023/2/29", std::nullopt},
        {"1900/2/29", std::nullopt},
        {"2024/13/1", std::nullopt},
        {"2024/4/31", std::nullopt},
        {"2024/0/1", std::nullopt},
        {"2024/5/0", std::nullopt},
        {"2024/5-6", std::nullopt},
        {"2024/5/6/", std::nullopt},
        {"2024/5", std::nullopt},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"garbage", std::nullopt},
        {"20245/5/6", std::nullopt},
        {"2024/5/6x", std::nullopt},
        {"-2024/5/6", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDate(c.text), c.date);
    }
}

TEST(Calendar, DayNumbersCountCalendarDays) {
    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(DayNumber({1969, 12, 31}), -1);
    EXPECT_EQ(DayNumber({2024, 3, 1}) - DayNumber({2024, 2, 28}), 2);  // a leap year
    EXPECT_EQ(DayNumber({2023, 3, 1}) - DayNumber({2023, 2, 28}), 1);
    EXPECT_EQ(DayNumber({2025, 1, 1}) - DayNumber({2024, 1, 1}), 366);
    EXPECT_EQ(DayNumber({2024, 5, 6}), 19849);
}

}  // namespace calendar_test
}  // namespace base
