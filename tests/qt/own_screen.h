#pragma once
// A screen of a test's own: a fresh Xvfb of a given size and resolution, with a window manager
// or none, and a fresh process of this test binary that runs one test on it (Qt takes its
// screen, its scale and its resolution once, when the application starts).
#include <QProcessEnvironment>
#include <optional>
#include <string>

#include "support/window_manager.h"

namespace qt_test {

struct OwnScreen {
    const char* screen = "1280x1024x24";  // Xvfb's -screen
    int dpi = 96;                         // the server's, and the desktop's font resolution
    std::optional<support::WindowManagerKind> windowManager = support::WindowManagerKind::kOpenbox;
};

// Runs test `filter` of this binary in a child process on `screen`, with `env` added to its
// environment. Empty when it passed; else why not, with what it wrote.
std::string RunOnOwnScreen(const OwnScreen& screen, const std::string& filter, const QProcessEnvironment& env);

}  // namespace qt_test
