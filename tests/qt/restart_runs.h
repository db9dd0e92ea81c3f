// The pieces of a restart test: a copy of the demo folder without saved state, the first run
// in a child process (this test binary again, on the same X server, running one test), and
// the program started again in this process on the folder that run left.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/program_session.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"

namespace qt_test {

struct RunningProgram {
    std::unique_ptr<qt::QtEnvironment> env;
    std::unique_ptr<program::Session> session;
    qt::FormWindow* window = nullptr;
};

std::filesystem::path DemoFolder();

// A copy of the demo folder named `name` in the temporary folder, without settings, study
// data or word data, so that its first run starts as a first start does.
std::filesystem::path FreshDemoCopy(const std::string& name);

// Starts the program's window on `folder` and waits until the X server shows it.
RunningProgram StartProgram(const std::filesystem::path& folder);

// Runs the tests matching `filter` in a child process with `variables` set, and gives the
// child's wait status.
int RunInChild(const std::string& filter, const std::vector<std::pair<std::string, std::string>>& variables);

}  // namespace qt_test
