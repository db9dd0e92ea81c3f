/*
 * Looks up a hint's cost by kind and by band of blanks.
 */
#include "fillin/hint_costs.h"

namespace fillin {

int HintCostPoints(HintCost hint, int blankCount) {
    const int band = blankCount <= 5 ? 0 : blankCount <= 10 ? 1 : 2;
    // Rows follow HintCost's order: Word with 7 blanks is row 1, band 1, so 10.
    static constexpr int kPoints[5][3] = {{3, 2, 1}, {15, 10, 5}, {70, 50, 30}, {10, 5, 3}, {10, 10, 10}};
    return kPoints[static_cast<int>(hint)][band];
}

}  // namespace fillin
