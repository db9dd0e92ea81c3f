#pragma once
// The X tools the real-window tests drive the program with (xdotool, xclip), run as a
// learner's input arrives: through the X server.
#include <string>
#include <utility>
#include <vector>

#include "platform/media_fixture.h"

namespace qt_test {

// A tool run to its end; whether it succeeded.
inline bool Tool(std::vector<std::string> args) { return platform::testing::detail::Run(std::move(args)); }

// Whether xdotool can be run here (the tests that need it skip without it).
inline bool HasXdotool() { return Tool({"sh", "-c", "command -v xdotool >/dev/null"}); }

}  // namespace qt_test
