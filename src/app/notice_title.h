#pragma once
// The title of the program's message boxes: its notices, refusals and confirmations.
#include <string_view>

namespace app {

inline constexpr std::string_view kTipTitle = "提示";

}  // namespace app
