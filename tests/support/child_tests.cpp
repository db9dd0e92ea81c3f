#include "support/child_tests.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace testing_support {

ChildRun RunTestsInChild(const std::string& filter, const std::vector<std::pair<std::string, std::string>>& variables,
                         std::chrono::seconds deadline) {
    ChildRun run;
    const pid_t child = ::fork();
    if (child < 0) return run;
    if (child == 0) {
        for (const auto& [name, value] : variables) ::setenv(name.c_str(), value.c_str(), 1);
        // Under the sanitizers LeakSanitizer's tracer crashes at the exit of many short
        // children, after they have passed; the parent's run keeps the leak check.
        if (const char* options = std::getenv("ASAN_OPTIONS"))
            ::setenv("ASAN_OPTIONS", (std::string(options) + ":detect_leaks=0").c_str(), 1);
        const std::string argument = "--gtest_filter=" + filter;
        ::execl("/proc/self/exe", "child-tests", argument.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto end = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    pid_t done = 0;
    while (std::chrono::steady_clock::now() < end) {
        done = ::waitpid(child, &status, WNOHANG);
        if (done < 0 && errno == EINTR) continue;
        if (done != 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (done == 0) {
        run.pastDeadline = true;
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    } else if (done != child) {
        return run;
    }
    run.status = status;
    return run;
}

long PeakResidentKbSinceStart() {
    // The high-water mark of the memory map the program got when it started.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
    return 0;
}

}  // namespace testing_support
