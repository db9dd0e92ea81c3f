#pragma once
// Small rules of start-up and of the window, on plain values.
#include <string>
#include <string_view>

#include "base/calendar.h"
#include "ui/types.h"

namespace app {

// 1440 / dpi / 15 in single precision; 1 when there is no DPI to read (0 or less).
float DpiRatioFor(int dpi);

// A position or size in twips as the window keeps it, in single precision: 12255 twips
// times the factor of 120 dpi is 9804, not 9804.000146.
double SinglePrecision(double twips);

// The day number of use, 1 on the first day: calendar days from the first day to today
// plus 1, never below 1 (a first day after today, after the clock was set back). A first
// day that is no date counts as today.
int StudyDateFor(std::string_view firstDay, const base::Date& today);

// The strip below the work area in pixels: the screen's height in pixels less the work
// area's bottom edge, rounded halves to even. A taskbar at the top or a side, or none,
// gives 0.
short TaskbarHeight(double screenHeightTwips, double twipsPerPixel, const ui::Rect& workAreaPixels);

}  // namespace app
