// Each benchmark's goal, printed beside its figures so that a regression shows in the output.
#pragma once

#include <string_view>

namespace bench {

// The goal of the benchmark named `name` (its function's name, BM_...); a note when none is listed.
std::string_view GoalOf(std::string_view name);

}  // namespace bench
