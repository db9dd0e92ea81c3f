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

// Whether `program` can be run here (the tests that need one skip without it).
inline bool Installed(const std::string& program) {
    return Tool({"sh", "-c", "command -v " + program + " >/dev/null"});
}
inline bool HasXdotool() { return Installed("xdotool"); }

}  // namespace qt_test
