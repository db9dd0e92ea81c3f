/*
 * Prepares a demo folder of its own for a run, starts the program on a folder in this process, or
 * runs chosen tests in a child process.
 */
#include "restart_runs.h"

#include <gtest/gtest.h>

#include <QWindow>

#include <unistd.h>

#include "app/main_form.h"
#include "qt_test_app.h"
#include "support/build_paths.h"
#include "support/child_tests.h"

namespace qt_test {

namespace fs = std::filesystem;

fs::path DemoFolder() { return testing_support::BinaryDir() / "demo"; }

fs::path FreshDemoCopy(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    // A leftover folder goes first, since fs::copy without an overwrite option fails on files
    // already there.
    fs::remove_all(folder);
    fs::copy(DemoFolder(), folder, fs::copy_options::recursive);
    for (const char* file : {"SetFile.dat", "StudyData.dat", "WordData.dat"}) fs::remove(folder / "SETTING" / file);
    return folder;
}

RunningProgram StartProgram(const fs::path& folder) {
    RunningProgram r;
    r.env = std::make_unique<qt::QtEnvironment>();
    std::string error;
    r.session = program::Session::Start(*r.env, folder, error);
    EXPECT_NE(r.session, nullptr) << error;
    // After a failed start both the session and the window are null, so callers must check the
    // session before they use either.
    if (!r.session) return r;
    r.window = r.env->Front().WindowOf(r.session->Form());
    EXPECT_TRUE(SettleUntil([&] {
        return r.window && r.window->windowHandle() && r.window->windowHandle()->isExposed();
    })) << "the X server never showed the window";
    return r;
}

int RunInChild(const std::string& filter, const std::vector<std::pair<std::string, std::string>>& variables) {
    return testing_support::RunTestsInChild(filter, variables).status;
}

}  // namespace qt_test
