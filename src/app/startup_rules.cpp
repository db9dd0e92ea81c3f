/*
 * Stateless conversions between twips, pixels and dates, each guarding against unusable input, so
 * callers may use them in any order.
 */
#include "app/startup_rules.h"

#include "base/number.h"

namespace app {

// 96 dpi gives 1 and 120 dpi gives 0.8; the test also prevents division by zero.
float DpiRatioFor(int dpi) { return dpi <= 0 ? 1.0f : static_cast<float>(1440.0 / dpi / 15.0); }

double SinglePrecision(double twips) { return double(static_cast<float>(twips)); }

int StudyDateFor(std::string_view firstDay, const base::Date& today) {
    const auto first = base::ParseDate(firstDay);
    if (!first) return 1;
    const long long days = base::DayNumber(today) - base::DayNumber(*first);
    return days < 0 ? 1 : int(days + 1);
}

short TaskbarHeight(double screenHeightTwips, double twipsPerPixel, const ui::Rect& workArea) {
    if (twipsPerPixel <= 0) return 0;
    // 16200 twips at 15 per pixel is 1080; a work area ending at 1040 leaves 40.
    const double below = screenHeightTwips / twipsPerPixel - (workArea.Top + workArea.Height);
    return short(base::RoundHalfEven(below));
}

}  // namespace app
