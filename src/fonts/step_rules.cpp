/*
 * Picks a column's widest row and vets a font step, from the numbers passed in alone.
 */
#include "fonts/step_rules.h"

namespace fonts {

int WidestRow(std::span<const double> widths) {
    int w = 0;
    for (int i = 1; i < int(widths.size()); ++i)
        if (widths[std::size_t(i)] > widths[std::size_t(w)]) w = i;
    // Also 1 for an empty or template-only span, where no such row exists.
    return w == 0 ? 1 : w;
}

bool StepKeepsPositive(std::span<const double> sizes, double step) {
    for (double size : sizes)
        if (!(size + step > 0)) return false;
    return true;
}

}  // namespace fonts
