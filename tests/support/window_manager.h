#pragma once
// A window manager on an X display, as a learner's desktop has one: openbox (by default), which
// frames, places and focuses the windows that ask for it; i3, which tiles them; xfwm4; fluxbox;
// mutter, which keeps a window from taking the keyboard unless the learner's last action asked
// for it; or kwin_x11, which does so too and marks a window it refused as asking for attention.
//
//   support::WindowManager wm;                       // or wm(support::WindowManagerKind::kI3)
//   if (!wm.Start(display)) ...   // not installed, or it never took the display
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>

#include "desktop_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

enum class WindowManagerKind { kOpenbox, kI3, kXfwm4, kFluxbox, kMutter, kKwin };

inline const char* NameOf(WindowManagerKind kind) {
    switch (kind) {
        case WindowManagerKind::kI3: return "i3";
        case WindowManagerKind::kXfwm4: return "xfwm4";
        case WindowManagerKind::kFluxbox: return "fluxbox";
        case WindowManagerKind::kMutter: return "mutter";
        case WindowManagerKind::kKwin: return "kwin_x11";
        default: return "openbox";
    }
}

inline void PrintTo(WindowManagerKind kind, std::ostream* os) { *os << NameOf(kind); }

class WindowManager {
public:
    explicit WindowManager(WindowManagerKind kind = WindowManagerKind::kOpenbox) : kind_(kind) {}
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    ~WindowManager() {
        Stop();
        if (!config_.empty()) unlink(config_.c_str());
    }

    const char* Name() const { return NameOf(kind_); }
    // The window manager the next Start starts.
    void Use(WindowManagerKind kind) { kind_ = kind; }
    // Fluxbox with its toolbar along the bottom edge, as its desktop has it (started without
    // one unless asked).
    void ShowFluxboxToolbar() { fluxboxToolbar_ = true; }

    // Starts the window manager on `display` and waits (up to `deadlineMs`) until it manages
    // the screen; false when it is not installed or never does.
    bool Start(const std::string& display, int deadlineMs = 20'000) {
        why_.clear();
        // A server just started may turn the first client away; the window manager then ends at once.
        // It is started once the server answers, and again when it ended all the same. The
        // fixture stays connected meanwhile: a server whose last client leaves resets itself,
        // and drops a client that was connecting then (the window manager, whose start then fails).
        xcb_connection_t* c = WaitForServer(display, deadlineMs);
        if (!c) {
            why_ = "the X server " + display + " did not answer within " + std::to_string(deadlineMs) + " ms";
            return false;
        }
        bool managed = false;
        for (int attempt = 0; attempt < 3 && !managed; ++attempt) managed = Launch(c, display, deadlineMs);
        xcb_disconnect(c);
        return managed;
    }

    // Starts the window manager on `display` and returns at once, while it is still starting: for the
    // program's windows shown as a window manager starts, as at the start of a desktop session.
    bool StartWithoutWaiting(const std::string& display) { return Fork(display, -1); }

    // Why the last Start failed: how each attempt ended and what it wrote on its error output.
    const std::string& Why() const { return why_; }

    // Holds the window manager still and lets it go on: what the program asks of it meanwhile
    // waits in the server, and is carried out late, as by a window manager on a loaded machine.
    // (The signals go to the window manager's own process group: xfwm4 runs with its settings
    // daemon and a message bus of their own.)
    bool Pause() { return pid_ > 0 && kill(-pid_, SIGSTOP) == 0; }
    void Resume() {
        if (pid_ > 0) kill(-pid_, SIGCONT);
    }

    void Stop() { EndProcessGroup(pid_); }

private:
    // A connection to the server once it answers; nullptr when it did not by the deadline.
    static xcb_connection_t* WaitForServer(const std::string& display, int deadlineMs) {
        const auto since = std::chrono::steady_clock::now();
        for (;;) {
            xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
            if (c && !xcb_connection_has_error(c)) return c;
            if (c) xcb_disconnect(c);
            if (std::chrono::steady_clock::now() - since > std::chrono::milliseconds(deadlineMs)) return nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // A bare i3: no bar and no first-start wizard, its tiling as a desktop has it.
    bool WriteI3Config() {
        if (!config_.empty()) return true;
        char path[] = "/tmp/tavrilo-i3-XXXXXX";
        const int fd = mkstemp(path);
        if (fd < 0) return false;
        // Alt+F4 closes the focused window, as on the stacking desktops.
        const std::string text = "# i3 config file (v4)\nfont pango:DejaVu Sans 8\nbindsym Mod1+F4 kill\n";
        const bool written = write(fd, text.data(), text.size()) == ssize_t(text.size());
        close(fd);
        config_ = path;
        return written;
    }

    // The window manager on `display`, in a process group of its own, its error output into
    // `errorFd` (or nowhere when it is -1).
    bool Fork(const std::string& display, int errorFd) {
        if (kind_ == WindowManagerKind::kI3 && !WriteI3Config()) return false;
        std::vector<std::pair<std::string, std::string>> settings = {{"DISPLAY", display}};
        // xfwm4's settings come from xfconfd, which answers on a session bus: one of its own.
        if (kind_ == WindowManagerKind::kXfwm4) settings.emplace_back("NO_AT_BRIDGE", "1");
        // kwin's settings and shortcuts come from a session bus too; no compositing, which would
        // draw every window through a software renderer.
        if (kind_ == WindowManagerKind::kKwin) settings.emplace_back("KWIN_COMPOSE", "N");
        ChildEnvironment environment(settings);
        char** env = environment.Get();
        pid_ = fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            BecomeADesktopProcess(errorFd);
            switch (kind_) {
                case WindowManagerKind::kI3: RunWith(env, {"i3", "-c", config_.c_str()});
                case WindowManagerKind::kXfwm4:
                    RunWith(env, {"dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"});
                case WindowManagerKind::kFluxbox:
                    if (fluxboxToolbar_) RunWith(env, {"fluxbox", "-no-slit"});
                    RunWith(env, {"fluxbox", "-no-slit", "-no-toolbar"});
                case WindowManagerKind::kMutter:
                    // Its settings (the keys among them) come from a session bus: one of its own.
                    RunWith(env, {"dbus-run-session", "--", "mutter", "--x11", "--replace", "--sm-disable"});
                case WindowManagerKind::kKwin: RunWith(env, {"dbus-run-session", "--", "kwin_x11", "--replace"});
                default: RunWith(env, {"openbox", "--sm-disable"});
            }
        }
        setpgid(pid_, pid_);  // also here: a signal sent before the child ran its own call
        return true;
    }

    bool Launch(xcb_connection_t* c, const std::string& display, int deadlineMs) {
        char errors[] = "/tmp/tavrilo-window-manager-XXXXXX";
        const int errorFd = mkstemp(errors);
        if (errorFd >= 0) unlink(errors);
        const auto since = std::chrono::steady_clock::now();
        if (!Fork(display, errorFd)) {
            if (errorFd >= 0) close(errorFd);
            why_ += std::string(Name()) + " could not be started; ";
            return false;
        }
        auto record = [&](const std::string& how) {
            const long ms =
                long(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since)
                         .count());
            why_ += std::string(Name()) + " " + how + " after " + std::to_string(ms) + " ms";
            const std::string said = errorFd >= 0 ? ReadAllFromStart(errorFd) : std::string();
            why_ += said.empty() ? std::string(", saying nothing; ") : ", saying: " + said + "; ";
        };
        bool managed = false;
        while (!(managed = Managed(c))) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {  // it ended: not installed, or refused
                pid_ = -1;
                record(WIFEXITED(status) ? "ended with exit code " + std::to_string(WEXITSTATUS(status))
                                         : "ended by signal " + std::to_string(WTERMSIG(status)));
                break;
            }
            if (std::chrono::steady_clock::now() - since > std::chrono::milliseconds(deadlineMs)) {
                Stop();
                record("did not manage the screen");
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (errorFd >= 0) close(errorFd);
        return managed;
    }

    // Whether a window manager runs on the display and takes the windows mapped there. The
    // announcement on the root window outlives a window manager that ended (its supporting
    // window is gone, the property stays), so the supporting window must be there and name
    // itself; and a window manager still starting drops a map request that comes meanwhile,
    // so a window of the fixture's own must be taken (framed) once it asks to be mapped.
    static bool Managed(xcb_connection_t* c) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t supporting = SupportingWindow(c, screen->root);
        return supporting != XCB_WINDOW_NONE && SupportingWindow(c, supporting) == supporting &&
               TakesAWindow(c, *screen);
    }

    // The window that _NET_SUPPORTING_WM_CHECK on `w` names; none when `w` is gone or has none.
    static xcb_window_t SupportingWindow(xcb_connection_t* c, xcb_window_t w) {
        const char* name = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
        xcb_window_t named = XCB_WINDOW_NONE;
        if (atom && atom->atom != XCB_ATOM_NONE) {
            xcb_get_property_reply_t* p =
                xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            if (p && xcb_get_property_value_length(p) >= int(sizeof named))
                std::memcpy(&named, xcb_get_property_value(p), sizeof named);
            std::free(p);
        }
        std::free(atom);
        return named;
    }

    // Maps a small window of its own and waits a while for the window manager to frame it.
    static bool TakesAWindow(xcb_connection_t* c, const xcb_screen_t& screen) {
        const xcb_window_t probe = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen.root, 0, 0, 8, 8, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen.root_visual, 0, nullptr);
        xcb_map_window(c, probe);
        bool framed = false;
        const auto since = std::chrono::steady_clock::now();
        while (!framed && std::chrono::steady_clock::now() - since < std::chrono::milliseconds(500)) {
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, probe), nullptr);
            framed = tree && tree->parent != screen.root;
            std::free(tree);
            if (!framed) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        xcb_destroy_window(c, probe);
        std::free(
            xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // gone before the next test's windows
        return framed;
    }

    WindowManagerKind kind_;
    pid_t pid_ = -1;
    std::string why_;
    std::string config_;  // i3's configuration file
    bool fluxboxToolbar_ = false;
};

}  // namespace support
