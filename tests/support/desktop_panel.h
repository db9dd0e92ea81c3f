#pragma once
// A desktop panel along the bottom or the top edge of an X display, as an Xfce desktop has one
// (a fresh one puts it at the top): xfce4-panel, 30 pixels high across the whole width, holding one separator, which keeps its strut of the
// screen (the window manager leaves it out of the work area). Its settings come from xfconfd,
// which answers on a session bus: one of its own, reading a configuration folder of its own, so
// that neither the learner's settings nor a first-start question come into it.
//
//   support::DesktopPanel panel;  // or panel(support::DesktopPanel::Edge::kTop)
//   if (!panel.Start(display)) ...  // not installed, or the work area never left room for it
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "desktop_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

class DesktopPanel {
public:
    static constexpr int kHeight = 30;
    enum class Edge { kBottom, kTop };

    explicit DesktopPanel(Edge edge = Edge::kBottom) : edge_(edge) {}
    DesktopPanel(const DesktopPanel&) = delete;
    DesktopPanel& operator=(const DesktopPanel&) = delete;
    ~DesktopPanel() {
        Stop();
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    // Starts the panel on `display`, where a window manager runs, and waits (up to `deadlineMs`)
    // until the window manager's work area leaves the panel's band out; false when it does not.
    bool Start(const std::string& display, int deadlineMs = 20'000) {
        if (!WriteConfiguration()) {
            why_ = "no configuration folder could be written";
            return false;
        }
        char errors[] = "/tmp/tavrilo-panel-XXXXXX";
        const int errorFd = mkstemp(errors);
        if (errorFd >= 0) unlink(errors);
        ChildEnvironment environment({{"DISPLAY", display}, {"XDG_CONFIG_HOME", folder_}, {"NO_AT_BRIDGE", "1"}});
        char** env = environment.Get();
        pid_ = fork();
        if (pid_ < 0) {
            why_ = "could not fork";
            return false;
        }
        if (pid_ == 0) {
            BecomeADesktopProcess(errorFd);
            RunWith(env, {"dbus-run-session", "--", "xfce4-panel", "--sm-client-disable"});
        }
        setpgid(pid_, pid_);
        const bool started = WaitForWorkArea(display, edge_, deadlineMs);
        if (!started) {
            why_ = "the work area never left out a panel of " + std::to_string(kHeight) + " pixels within " +
                   std::to_string(deadlineMs) + " ms";
            const std::string said = errorFd >= 0 ? ReadAllFromStart(errorFd) : std::string();
            why_ += said.empty() ? std::string(", xfce4-panel saying nothing") : ", xfce4-panel saying: " + said;
            Stop();
        }
        if (errorFd >= 0) close(errorFd);
        return started;
    }

    const std::string& Why() const { return why_; }

    void Stop() { EndProcessGroup(pid_); }

private:
    bool WriteConfiguration() {
        if (!folder_.empty()) return true;
        char path[] = "/tmp/tavrilo-panel-config-XXXXXX";
        if (!mkdtemp(path)) return false;
        folder_ = path;
        const std::filesystem::path channels = std::filesystem::path(folder_) / "xfce4/xfconf/xfce-perchannel-xml";
        std::error_code ec;
        std::filesystem::create_directories(channels, ec);
        std::ofstream out(channels / "xfce4-panel.xml");
        // p=10: along the bottom edge, p=6: along the top; the length in per cent of the screen's width.
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<channel name=\"xfce4-panel\" version=\"1.0\">\n"
               "  <property name=\"configver\" type=\"int\" value=\"2\"/>\n"
               "  <property name=\"panels\" type=\"array\">\n"
               "    <value type=\"int\" value=\"1\"/>\n"
               "    <property name=\"panel-1\" type=\"empty\">\n"
               "      <property name=\"position\" type=\"string\" value=\""
            << (edge_ == Edge::kTop ? "p=6" : "p=10")
            << ";x=0;y=0\"/>\n"
               "      <property name=\"length\" type=\"uint\" value=\"100\"/>\n"
               "      <property name=\"position-locked\" type=\"bool\" value=\"true\"/>\n"
               "      <property name=\"size\" type=\"uint\" value=\""
            << kHeight
            << "\"/>\n"
               "      <property name=\"plugin-ids\" type=\"array\">\n"
               "        <value type=\"int\" value=\"1\"/>\n"
               "      </property>\n"
               "    </property>\n"
               "  </property>\n"
               "  <property name=\"plugins\" type=\"empty\">\n"
               "    <property name=\"plugin-1\" type=\"string\" value=\"separator\"/>\n"
               "  </property>\n"
               "</channel>\n";
        return bool(out);
    }

    // Whether the window manager's work area (_NET_WORKAREA of the first desktop) ends above the
    // screen's bottom edge (or starts below its top edge) by the panel's height or more.
    static bool WaitForWorkArea(const std::string& display, Edge edge, int deadlineMs) {
        xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return false;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const char* name = "_NET_WORKAREA";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t workArea = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(atom);
        bool left = false;
        const auto since = std::chrono::steady_clock::now();
        while (!left && std::chrono::steady_clock::now() - since < std::chrono::milliseconds(deadlineMs)) {
            xcb_get_property_reply_t* r = xcb_get_property_reply(
                c, xcb_get_property(c, 0, screen->root, workArea, XCB_ATOM_CARDINAL, 0, 4), nullptr);
            if (r && xcb_get_property_value_length(r) >= 16) {
                const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
                left =
                    edge == Edge::kTop ? v[1] >= uint32_t(kHeight) : v[1] + v[3] + kHeight <= screen->height_in_pixels;
            }
            std::free(r);
            if (!left) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        xcb_disconnect(c);
        return left;
    }

    Edge edge_;
    pid_t pid_ = -1;
    std::string folder_;
    std::string why_;
};

}  // namespace support
