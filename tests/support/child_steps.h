#pragma once
// A piece of a test run in a child process that reports back, step by step, through a
// pipe: a step that blocks (a reader opening a named pipe, a loop that never ends) fails
// the test at its deadline instead of hanging it, and the child's memory (the program's
// state, the files it keeps from writes) ends with it.
//
//   const auto run = testing_support::RunChildSteps([&](testing_support::ChildSteps& child) {
//       form.Load();
//       child.Reached("start-up");
//       if (bad) child.Problem("what went wrong");
//   }, {.stepDeadline = std::chrono::seconds(30)});
//   for (const auto& p : run.problems) ADD_FAILURE() << p;
//   if (!run.finished) ADD_FAILURE() << run.Why();
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// What the body in the child tells the parent.
class ChildSteps {
public:
    explicit ChildSteps(int fd) : fd_(fd) {}
    // A step is done: the deadline for the next one starts now.
    void Reached(std::string_view step);
    // A finding, as the test would report it.
    void Problem(std::string_view text);

private:
    void Send(char kind, std::string_view text);
    int fd_;
};

struct ChildStepOptions {
    // How long each step may take, counted from the start or the step before.
    std::chrono::milliseconds stepDeadline = std::chrono::seconds(30);
    // Run as the user "nobody" when this process is root (see unprivileged.h).
    bool unprivileged = false;
};

struct ChildStepRun {
    bool started = false;               // false: no child could be had (why says why)
    bool finished = false;              // the body returned before a deadline passed
    bool timedOut = false;              // a step passed its deadline: the child was killed
    std::vector<std::string> reached;   // the steps done, in order
    std::vector<std::string> problems;  // the findings, in order
    std::string why;                    // why not started, or how the child ended
    // Where the child stopped and why, for a failure message.
    std::string Why() const;
};

// Runs `body` in a child, waiting for each step with the deadline; the child is killed
// at a deadline passed. An exception out of the body is a problem.
ChildStepRun RunChildSteps(const std::function<void(ChildSteps&)>& body, const ChildStepOptions& options = {});

}  // namespace testing_support
