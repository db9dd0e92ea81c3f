#pragma once
// Runs some tests of this test binary again in a child process, for what a test cannot
// see in its own process: a run that ends the program, or the memory one run takes.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct ChildRun {
    int status = -1;            // the child's wait status; -1 when it could not be had
    bool pastDeadline = false;  // it was still running at the deadline, and was killed
};

// Runs the tests matching `filter` in a child, with `variables` set in its environment.
ChildRun RunTestsInChild(const std::string& filter, const std::vector<std::pair<std::string, std::string>>& variables,
                         std::chrono::seconds deadline = std::chrono::seconds(600));

// The largest resident memory of this process since it started its program, in kilobytes
// (0 when the system does not say). Unlike the system's resource usage of a child, it does
// not count the parent's memory that the child held before it started the program.
long PeakResidentKbSinceStart();

}  // namespace testing_support
