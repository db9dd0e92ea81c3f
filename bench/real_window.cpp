/*
 * Starts a program on a copied demo folder, shows it on an X display and drives and measures it
 * from outside the process. A display is opened first, and each program then keeps its own X
 * connection, used to find the window by process id and to read its size and pixels. Input goes
 * another way, through short-lived xdotool processes, while memory, threads and processor time
 * come from /proc. WaitForWindow has to succeed before Grab, Click or ClientSize give anything,
 * because it stores the window id they share. The display must outlive the programs on it, since
 * they keep a reference to it.
 */
#include "real_window.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/build_paths.h"
#include "support/window_manager.h"
#include "support/xvfb_server.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

long ElapsedMs(Clock::time_point since) {
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// Empty PATH entries are skipped. Without a PATH the two usual system folders are searched.
bool OnPath(const char* tool) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((fs::path(dir) / tool).c_str(), X_OK) == 0) return true;
    return false;
}

// Runs `argv` on `display` with its output to `log` (nothing when empty); the child's pid.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& display, const fs::path& log = {},
            const std::vector<std::pair<std::string, std::string>>& env = {}) {
    // The parent returns at once, with the child's pid or with -1 when the fork failed. Everything
    // after that runs in the child, so the environment changes below leave the caller's own
    // environment alone.
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int out = log.empty() ? open("/dev/null", O_WRONLY) : open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out >= 0) {
        // Both streams share one descriptor opened for appending, so errors and normal output land
        // in the log in the order they are written.
        dup2(out, 1);
        dup2(out, 2);
    }
    const int in = open("/dev/null", O_RDONLY);
    if (in >= 0) dup2(in, 0);
    setenv("DISPLAY", display.c_str(), 1);
    for (const auto& [name, value] : env) {
        // An empty value removes the variable instead of setting it to an empty string.
        if (value.empty()) unsetenv(name.c_str());
        else setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> args;
    // The pointers borrow the strings of `argv`, which stay alive until the exec. The list must
    // end with a null pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when the exec failed. _exit skips the exit handlers and stdio buffers inherited
    // from the parent, which would otherwise run or be written twice. RunToEnd sees the 127 as a
    // failure, so a missing tool gives false.
    _exit(127);
}

bool RunToEnd(const std::vector<std::string>& argv, const std::string& display) {
    const pid_t pid = Spawn(argv, display);
    if (pid < 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void End(pid_t pid) {
    // kill() with 0 or a negative pid addresses whole groups of processes, so a program that was
    // not started (-1) has to stop here.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Leaves the process 200 waits of 10 ms, about 2 seconds, to close by itself before it is
    // killed. The waitpid calls also collect the child, so that no zombie stays behind.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        SleepMs(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    // The 0 asks the server to create the atom when it does not exist yet, so a name nobody has
    // used still gives a valid atom, and reading that property simply finds nothing.
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

// Gives an empty list when the property is absent, of another type or not made of 32-bit items.
// The read is limited to 4096 items.
std::vector<std::uint32_t> Property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    std::vector<std::uint32_t> values;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 4096), nullptr);
    if (r && r->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        // The length is in bytes: a reply of 12 bytes holds 3 values.
        values.assign(data, data + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return values;
}

}  // namespace

// ---- the display ------------------------------------------------------------------

struct RealDisplay::Server {
    support::XvfbServer xvfb;
    support::WindowManager windowManager;
};

std::unique_ptr<RealDisplay> RealDisplay::Open(std::string& why) {
    std::unique_ptr<RealDisplay> d(new RealDisplay);
    d->server_ = std::make_unique<Server>();
    // When Xvfb is installed but does not start, the caller's DISPLAY is tried as well.
    if (OnPath("Xvfb") && d->server_->xvfb.Start()) {
        d->name_ = d->server_->xvfb.Display();
    } else if (const char* own = std::getenv("DISPLAY"); own && *own) {
        d->name_ = own;
    } else {
        why = "no X display: Xvfb is not installed and DISPLAY is not set";
        return nullptr;
    }
    xcb_connection_t* c = xcb_connect(d->name_.c_str(), nullptr);
    // A failed connection is reported through its error state and not by a null pointer, and it
    // still has to be disconnected.
    const bool reachable = c && !xcb_connection_has_error(c);
    if (!reachable) {
        if (c) xcb_disconnect(c);
        why = "no X display: " + d->name_ + " cannot be reached";
        return nullptr;
    }
    xcb_disconnect(c);
    // A learner has a window manager, which places, frames and focuses the windows.
    if (d->server_->xvfb.Display() == d->name_ && OnPath("openbox"))
        d->windowManager_ = d->server_->windowManager.Start(d->name_);
    return d;
}

RealDisplay::~RealDisplay() {
    // The window manager is a client of the X server, so it is stopped while the server still
    // runs.
    server_->windowManager.Stop();
    server_->xvfb.Stop();
}

// ---- the program ------------------------------------------------------------------

struct RealProgram::Connection {
    explicit Connection(const std::string& display) : c(xcb_connect(display.c_str(), nullptr)) {
        // A failed connection has no setup to read the root window from. The constructor of
        // RealProgram checks Ok() before it starts anything.
        if (xcb_connection_has_error(c)) return;
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        clientList = Atom(c, "_NET_CLIENT_LIST");
        pidAtom = Atom(c, "_NET_WM_PID");
    }
    ~Connection() { xcb_disconnect(c); }
    bool Ok() const { return !xcb_connection_has_error(c); }

    // Top-level windows: the window manager's list, or the root's children without one.
    std::vector<xcb_window_t> TopLevels() const {
        std::vector<std::uint32_t> listed = Property32(c, root, clientList, XCB_ATOM_WINDOW);
        if (!listed.empty()) return {listed.begin(), listed.end()};
        std::vector<xcb_window_t> children;
        if (xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
            const xcb_window_t* w = xcb_query_tree_children(t);
            children.assign(w, w + xcb_query_tree_children_length(t));
            std::free(t);
        }
        return children;
    }
    bool Viewable(xcb_window_t w) const {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
        // Viewable means that the window and all its ancestors are mapped, so a window inside an
        // unmapped frame does not count as shown.
        const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return shown;
    }
    std::pair<int, int> Size(xcb_window_t w) const {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        const std::pair<int, int> size = g ? std::pair<int, int>(g->width, g->height) : std::pair<int, int>(0, 0);
        std::free(g);
        return size;
    }
    // The largest shown window of process `pid`: its main window.
    xcb_window_t MainWindowOf(pid_t pid) const {
        // Stays 0 when no shown window carries the pid, which WaitForWindow takes as "not yet". Of
        // two windows with equal area the first listed wins.
        xcb_window_t best = 0;
        long bestArea = 0;
        for (xcb_window_t w : TopLevels()) {
            const std::vector<std::uint32_t> owner = Property32(c, w, pidAtom, XCB_ATOM_CARDINAL);
            if (owner.empty() || pid_t(owner[0]) != pid || !Viewable(w)) continue;
            const auto [width, height] = Size(w);
            if (long(width) * height > bestArea) {
                bestArea = long(width) * height;
                best = w;
            }
        }
        return best;
    }

    xcb_connection_t* c;
    xcb_window_t root = 0;
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t pidAtom = XCB_ATOM_NONE;
};

RealProgram::RealProgram(const RealDisplay& display, const std::function<void(const fs::path&)>& prepare)
    : display_(display) {
    // The counter keeps several programs of one run apart and the pid keeps runs apart: the second
    // program of process 4321 gets a folder ending in "-4321-2".
    static int made = 0;
    root_ =
        fs::temp_directory_path() / ("tavrilo-bench-real-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    fs::remove_all(root_);
    const fs::path folder = root_ / "demo";
    std::error_code error;
    fs::create_directories(root_ / "config", error);
    fs::copy(testing_support::BinaryDir() / "demo", folder, fs::copy_options::recursive, error);
    // Returning early here, or when the display cannot be reached, leaves pid_ at -1, so Started()
    // is false.
    if (error) return;
    if (prepare) prepare(folder);
    x_ = std::make_unique<Connection>(display.Name());
    if (!x_->Ok()) return;
    const char* other = std::getenv("TAVRILO_BENCH_PROGRAM");
    const fs::path program = other && *other ? fs::path(other) : testing_support::BinaryDir() / "tavrilo";
    // Taken before the fork, so times measured from it include creating the process and loading
    // the executable.
    startedAt_ = Clock::now();
    pid_ = Spawn({program.string(), "--program-folder", folder.string()}, display.Name(), root_ / "output.txt",
                 {{"TAVRILO_NULL_AUDIO", "1"},  // a bench machine has no sound card
                  {"XDG_CONFIG_HOME", (root_ / "config").string()},
                  {"QT_IM_MODULE", ""}});  // an input method would take the keys
}

RealProgram::~RealProgram() {
    // The program is ended before its folder is removed, so it no longer works in it. The error
    // code keeps a failed removal from throwing out of the destructor.
    End(pid_);
    x_.reset();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

// waitpid gives 0 while the child runs. After its exit it gives the pid once and then -1, so the
// answer stays false.
bool RealProgram::Alive() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

bool RealProgram::WaitForWindow(int deadlineMs) {
    if (!Started()) return false;
    const auto since = Clock::now();
    while (ElapsedMs(since) < deadlineMs && Alive()) {
        // A pid above 0 implies that x_ exists, because the constructor connects before it starts
        // the program.
        window_ = x_->MainWindowOf(pid_);
        if (window_) return true;
        SleepMs(2);
    }
    return false;
}

Frame RealProgram::Grab() const {
    Frame f;
    if (!window_) return f;
    const auto [width, height] = x_->Size(window_);
    if (width <= 0 || height <= 0) return f;
    xcb_get_image_reply_t* r = xcb_get_image_reply(x_->c,
                                                   xcb_get_image(x_->c, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, 0, 0,
                                                                 std::uint16_t(width), std::uint16_t(height), ~0u),
                                                   nullptr);
    // Accepts only replies with 4 bytes for each pixel; otherwise the frame stays empty.
    if (r && xcb_get_image_data_length(r) >= width * height * 4) {
        const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(r));
        f.width = width;
        f.height = height;
        f.pixels.resize(std::size_t(width) * height);
        // The top byte carries no colour. Clearing it keeps it from making two equal pictures
        // compare as different.
        std::transform(data, data + f.pixels.size(), f.pixels.begin(), [](std::uint32_t p) { return p & 0xffffffu; });
    }
    std::free(r);
    return f;
}

std::vector<std::pair<double, Frame>> RealProgram::Watch(int untilMs) const {
    std::vector<std::pair<double, Frame>> looks;
    while (ElapsedMs(startedAt_) < untilMs) {
        Frame f = Grab();
        const double at = std::chrono::duration<double, std::milli>(Clock::now() - startedAt_).count();
        // Each picture is compared with the last one kept only, so a change from A to B and back
        // to A gives three entries. The time is taken after the read, so it includes the time the
        // read took.
        if (!f.pixels.empty() && (looks.empty() || !(looks.back().second == f))) looks.emplace_back(at, std::move(f));
    }
    return looks;
}

namespace {
// A number field of /proc/<pid>/status ("VmRSS:", "Threads:"); 0 when it cannot be read.
long StatusField(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // atol skips the blanks after the name and stops at the unit, so "VmRSS:   51200 kB" gives
    // 51200.
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
    return 0;
}
}  // namespace

long RealProgram::ResidentKb() const { return StatusField(pid_, "VmRSS:"); }

int RealProgram::Threads() const { return int(StatusField(pid_, "Threads:")); }

namespace {
// User and system time of a process, in clock ticks.
long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');  // the name may hold spaces
    if (close == std::string::npos) return -1;
    // Skips the bracket and the space after it. The next word is field 3 of the line, which is why
    // the count below starts at 3 and meets user time at 14 and system time at 15.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::atol(field.c_str());
        if (i == 15) stime = std::atol(field.c_str());
    }
    return utime + stime;
}
}  // namespace

bool RealProgram::WaitUntilIdle(int deadlineMs) const {
    constexpr int kWindowMs = 300;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    // A tenth of the window in ticks, but at least one: at 100 ticks a second, 100 * 300 / 1000 /
    // 10 allows 3 of the 30 ticks in a window.
    const long allowed = std::max(1L, ticksPerSecond * kWindowMs / 1000 / 10);
    const auto since = Clock::now();
    long before = CpuTicks(pid_);
    while (ElapsedMs(since) < deadlineMs && Alive()) {
        SleepMs(kWindowMs);
        const long now = CpuTicks(pid_);
        if (now - before <= allowed) return true;
        // Each window is measured from the end of the one before, so earlier work does not count
        // against a program that has become quiet.
        before = now;
    }
    return false;
}

bool RealProgram::Keys(const std::vector<std::string>& keys, int delayMs) const {
    std::vector<std::string> argv{"xdotool", "key", "--delay", std::to_string(delayMs)};
    argv.insert(argv.end(), keys.begin(), keys.end());
    return RunToEnd(argv, display_.Name());
}

bool RealProgram::Type(const std::string& text, int delayMs) const {
    // The "--" ends the options, so a text that begins with a dash is typed and not read as an
    // option.
    return RunToEnd({"xdotool", "type", "--delay", std::to_string(delayMs), "--", text}, display_.Name());
}

std::pair<int, int> RealProgram::ClientSize() const { return window_ ? x_->Size(window_) : std::pair<int, int>(0, 0); }

bool RealProgram::Click(int x, int y) const {
    if (!window_) return false;
    // The coordinates are relative to the main window, and --sync waits for the pointer to arrive
    // before the button is pressed.
    return RunToEnd({"xdotool", "mousemove", "--sync", "--window", std::to_string(window_), std::to_string(x),
                     std::to_string(y), "click", "1"},
                    display_.Name());
}

std::string RealProgram::Output() const {
    // Can be read while the program runs and then holds what has been written so far; a missing
    // file gives an empty string.
    std::ifstream in(root_ / "output.txt");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace bench
