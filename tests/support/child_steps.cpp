/*
 * Forks a child that runs a test body and sends messages through a pipe, while the parent gathers
 * them into a ChildStepRun. Reached and Problem both go through Send in the child, which writes
 * the frames that TakeMessages takes apart in the parent. The parent reads until the pipe closes
 * or a step's deadline passes, then waits for the child and tells from its exit status how the run
 * ended.
 */
#include "support/child_steps.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <exception>

namespace testing_support {

namespace {

// A message: its kind, four bytes of length (little-endian), then its text.
constexpr char kReached = 'R', kProblem = 'P';
// The exit status by which the child says that it could not change its user or groups; the body
// has not run then.
constexpr int kCannotDrop = 125;

bool WriteAll(int fd, const char* data, std::size_t size) {
    // One write may take only part of the data, so the loop goes on from where the last one
    // stopped.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Takes every whole message out of `buffer`.
void TakeMessages(std::string& buffer, ChildStepRun& run) {
    std::size_t at = 0;
    while (buffer.size() - at >= 5) {
        std::uint32_t length = 0;
        for (int k = 0; k < 4; ++k) length |= std::uint32_t(static_cast<unsigned char>(buffer[at + 1 + k])) << (8 * k);
        // A message not yet whole stays in the buffer for the next read: with 7 bytes held and a
        // length of 3, 7 - 5 = 2 is less than 3.
        if (buffer.size() - at - 5 < length) break;
        std::string text = buffer.substr(at + 5, length);
        (buffer[at] == kReached ? run.reached : run.problems).push_back(std::move(text));
        at += 5 + length;
    }
    buffer.erase(0, at);
}

}  // namespace

void ChildSteps::Send(char kind, std::string_view text) {
    std::string message(1, kind);
    const auto length = static_cast<std::uint32_t>(text.size());
    // A length of 300 goes out as the bytes 2C 01 00 00.
    for (int k = 0; k < 4; ++k) message.push_back(static_cast<char>((length >> (8 * k)) & 0xFF));
    message += text;
    WriteAll(fd_, message.data(), message.size());
}

void ChildSteps::Reached(std::string_view step) { Send(kReached, step); }
void ChildSteps::Problem(std::string_view text) { Send(kProblem, text); }

std::string ChildStepRun::Why() const {
    const std::string last = reached.empty() ? "none" : "\"" + reached.back() + "\"";
    return why + " (the last step done: " + last + ")";
}

ChildStepRun RunChildSteps(const std::function<void(ChildSteps&)>& body, const ChildStepOptions& options) {
    ChildStepRun run;
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    const bool drop = options.unprivileged && ::geteuid() == 0;
    if (drop) {
        const passwd* nobody = ::getpwnam("nobody");
        // A "nobody" with user id 0 would still be root, so it counts as missing.
        if (!nobody || nobody->pw_uid == 0) {
            run.why = "no unprivileged user \"nobody\" on this machine";
            return run;
        }
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    int fds[2];
    // O_CLOEXEC keeps the write end out of programs the body executes; one still running would
    // hold the pipe open and put off the end of file.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        run.why = std::string("no pipe: ") + std::strerror(errno);
        return run;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        run.why = std::string("fork failed: ") + std::strerror(errno);
        return run;
    }
    if (child == 0) {
        ::close(fds[0]);
        // The groups go first: after setuid the child is no longer root and could not change them.
        if (drop && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) ::_exit(kCannotDrop);
        ChildSteps steps(fds[1]);
        // An exception is sent as a problem, yet the child still exits with 0, so a finished run
        // can have problems.
        try {
            body(steps);
        } catch (const std::exception& e) {
            steps.Problem(std::string("an exception left the child's body: ") + e.what());
        } catch (...) {
            steps.Problem("an exception left the child's body");
        }
        ::close(fds[1]);
        ::_exit(0);  // never back into the test runner of the parent
    }
    ::close(fds[1]);
    run.started = true;
    std::string buffer;
    auto deadline = std::chrono::steady_clock::now() + options.stepDeadline;
    bool open = true;
    while (open) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Less than a millisecond left rounds down to 0 and counts as passed, so poll never gets a
        // negative timeout, which would wait without end.
        if (left.count() <= 0) {
            run.timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;  // the deadline is looked at again above
        char chunk[4096];
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            open = false;
            break;
        }
        buffer.append(chunk, static_cast<std::size_t>(n));
        const std::size_t stepsBefore = run.reached.size();
        TakeMessages(buffer, run);
        // A finished step moves the deadline; a problem alone does not.
        if (run.reached.size() != stepsBefore) deadline = std::chrono::steady_clock::now() + options.stepDeadline;
    }
    ::close(fds[0]);
    // A blocked child would keep the waitpid below from returning, so it is killed first.
    if (run.timedOut) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (run.timedOut) {
        run.why =
            "a step took longer than " + std::to_string(options.stepDeadline.count()) + " ms; the child was killed";
        return run;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop && drop) {
        run.started = false;
        run.why = "the child could not drop its privileges";
        return run;
    }
    if (WIFSIGNALED(status)) {
        run.why = "the child died of signal " + std::to_string(WTERMSIG(status));
        return run;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.why = "the child ended with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return run;
    }
    run.finished = true;
    return run;
}

}  // namespace testing_support
