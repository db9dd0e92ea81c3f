#pragma once
// The real program in a real window, seen and driven from outside as a learner's desktop
// would: a private Xvfb server with the openbox window manager, the tavrilo executable
// started on a copy of the demo folder, keys and clicks sent with xdotool, the window's
// pixels read back from the X server and the process's resident memory read from /proc.
//
//   std::string why;
//   auto display = bench::RealDisplay::Open(why);   // nullptr: skip, `why` says why
//   bench::RealProgram p(*display);
//   if (!p.WaitForWindow(10'000)) ...
//   p.Keys({"Next", "Prior"});
//   long kb = p.ResidentKb();
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// A display with a window manager, on which the benchmark's programs are shown.
class RealDisplay {
public:
    // A private Xvfb server (with openbox when it is installed); the caller's own DISPLAY
    // when Xvfb is missing. nullptr, with `why` set, when no display can be had.
    static std::unique_ptr<RealDisplay> Open(std::string& why);
    ~RealDisplay();
    RealDisplay(const RealDisplay&) = delete;
    RealDisplay& operator=(const RealDisplay&) = delete;

    const std::string& Name() const { return name_; }
    bool HasWindowManager() const { return windowManager_; }

private:
    RealDisplay() = default;
    struct Server;
    std::unique_ptr<Server> server_;
    std::string name_;
    bool windowManager_ = false;
};

// A window's pixels, 0xRRGGBB each, row by row.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool operator==(const Frame&) const = default;
};

// The tavrilo executable on a fresh copy of the build's demo folder; it is ended, and the
// copy removed, when this goes. TAVRILO_BENCH_PROGRAM names another executable to start (an
// older build, to compare with).
class RealProgram {
public:
    // `prepare` may change the copied program folder before the program starts on it.
    explicit RealProgram(const RealDisplay& display,
                         const std::function<void(const std::filesystem::path&)>& prepare = {});
    ~RealProgram();
    RealProgram(const RealProgram&) = delete;
    RealProgram& operator=(const RealProgram&) = delete;

    // Whether the program could be started at all.
    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // The moment just before the program was executed.
    Clock::time_point StartedAt() const { return startedAt_; }
    // Waits until the program's main window is shown; false after `deadlineMs`.
    bool WaitForWindow(int deadlineMs);
    // The main window's contents now; empty when it cannot be read.
    Frame Grab() const;
    // The main window's distinct looks until `untilMs` after the start, each with the time
    // (ms after the start) it was first read back.
    std::vector<std::pair<double, Frame>> Watch(int untilMs) const;
    // Resident memory of the program, in KB; 0 when it has gone.
    long ResidentKb() const;
    // How many threads the program runs now; 0 when it has gone.
    int Threads() const;
    // Waits until the program has used less than 10 % of a core over 300 ms, so what was
    // sent to it has been handled; false after `deadlineMs`.
    bool WaitUntilIdle(int deadlineMs) const;
    // Keys by their X names ("Next", "Prior", "F2"), typed into the focused window.
    bool Keys(const std::vector<std::string>& keys, int delayMs = 12) const;
    // Text typed into the focused window, character by character.
    bool Type(const std::string& text, int delayMs = 12) const;
    // A left click at a point of the main window's client area, in pixels.
    bool Click(int x, int y) const;
    // The main window's width and height in pixels; zeros before it is shown.
    std::pair<int, int> ClientSize() const;
    bool Alive() const;
    // What the program printed (handler failures are reported there).
    std::string Output() const;

private:
    const RealDisplay& display_;
    std::filesystem::path root_;
    pid_t pid_ = -1;
    Clock::time_point startedAt_;
    std::uint32_t window_ = 0;
    struct Connection;
    std::unique_ptr<Connection> x_;
};

}  // namespace bench
