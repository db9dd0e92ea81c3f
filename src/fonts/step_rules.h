#pragma once
// Pure rules of the font steps.
#include <span>

namespace fonts {

// The row whose width sets a column of the word list: widths[0] is the template, 1 to n
// the rows. The first row strictly wider than the widest so far wins, so of equal widths
// the lowest-numbered row is taken; when no row is wider than the template, row 1.
int WidestRow(std::span<const double> widths);

// Whether every size stays above 0 after adding `step` (negative to reduce): a step that
// would take one of them to 0 or below is not taken at all.
bool StepKeepsPositive(std::span<const double> sizes, double step);

}  // namespace fonts
