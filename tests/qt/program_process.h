#pragma once
// The tavrilo executable in a child process on a copy of the demo folder, and a connection to
// the X server that looks at its windows and acts on them as a window manager and a mouse would.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "restart_runs.h"
#include "support/build_paths.h"
#include "support/child_environment.h"

namespace qt_test {

// A copy of the demo folder without saved state, removed afterwards.
class DemoCopy {
public:
    explicit DemoCopy(const std::string& name = "tavrilo-exit")
        : root_(FreshDemoCopy(name + "-" + std::to_string(counter_++))) {}
    ~DemoCopy() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    DemoCopy(const DemoCopy&) = delete;
    DemoCopy& operator=(const DemoCopy&) = delete;
    const std::filesystem::path& Root() const { return root_; }

private:
    static inline int counter_ = 0;
    std::filesystem::path root_;
};

// Waits for `done` with a deadline, checking every `every` (20 ms unless told).
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds deadline = std::chrono::seconds(30),
                    std::chrono::milliseconds every = std::chrono::milliseconds(20)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(every);
    }
    return true;
}

// A connection to the X server that acts as a window manager and a mouse would.
class XClient {
public:
    // On the display named (nullptr: the one of DISPLAY).
    explicit XClient(const char* display = nullptr) : c_(xcb_connect(display, nullptr)) {}
    ~XClient() { xcb_disconnect(c_); }
    bool Ok() const { return xcb_connection_has_error(c_) == 0; }

    xcb_atom_t Atom(const char* name) {
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return atom;
    }

    // The largest viewable top-level window of the process, framed by a window manager or not.
    std::optional<xcb_window_t> WindowOf(pid_t pid) {
        const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
        std::optional<xcb_window_t> best;
        int bestArea = 0;
        for (const xcb_window_t w : TopLevels()) {
            if (Card32(w, pidAtom, XCB_ATOM_CARDINAL) != std::uint32_t(pid)) continue;
            const Place place = PlaceOf(w);
            const int area = place.width * place.height;
            if (place.viewable && area > bestArea) best = w, bestArea = area;
        }
        return best;
    }

    // A viewable top-level window of the process with this title (a message box's).
    std::optional<xcb_window_t> WindowTitled(pid_t pid, const std::string& title) {
        const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
        for (const xcb_window_t w : TopLevels())
            if (Card32(w, pidAtom, XCB_ATOM_CARDINAL) == std::uint32_t(pid) && PlaceOf(w).viewable && Title(w) == title)
                return w;
        return std::nullopt;
    }

    // Where a window stands on the screen, its size, and whether it is mapped and seen.
    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
        bool viewable = false;
        bool operator==(const Place&) const = default;
    };
    Place PlaceOf(xcb_window_t w) {
        Place place;
        auto* attrs = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        place.viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attrs);
        auto* geo = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        if (geo) place.width = geo->width, place.height = geo->height;
        std::free(geo);
        auto* at = xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, Root(), 0, 0), nullptr);
        if (at) place.x = at->dst_x, place.y = at->dst_y;
        std::free(at);
        return place;
    }

    // The window's title as the desktop shows it.
    std::string Title(xcb_window_t w) {
        for (const auto& [name, type] :
             {std::pair{"_NET_WM_NAME", Atom("UTF8_STRING")}, std::pair{"WM_NAME", xcb_atom_t(XCB_ATOM_STRING)}}) {
            auto* prop = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, Atom(name), type, 0, 1024), nullptr);
            std::string title;
            if (prop)
                title.assign(static_cast<const char*>(xcb_get_property_value(prop)),
                             std::size_t(xcb_get_property_value_length(prop)));
            std::free(prop);
            if (!title.empty()) return title;
        }
        return {};
    }

    // Whether the window manager has the window minimised (ICCCM's iconic state).
    bool Iconic(xcb_window_t w) {
        const xcb_atom_t wmState = Atom("WM_STATE");
        return Card32(w, wmState, wmState) == 3u;
    }

    // What a window's minimise button asks of the window manager.
    void Minimise(xcb_window_t w) {
        constexpr std::uint32_t kIconicState = 3;
        Send(w, Root(), "WM_CHANGE_STATE", {kIconicState, 0},
             XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    }

    // The window the window manager has made the active one.
    xcb_window_t ActiveWindow() {
        return Card32(Root(), Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW).value_or(XCB_WINDOW_NONE);
    }

    // The window's picture as the X server holds it, pixel by pixel (empty when it has none).
    std::string Picture(xcb_window_t w) {
        const Place place = PlaceOf(w);
        auto* image = xcb_get_image_reply(c_,
                                          xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0,
                                                        std::uint16_t(place.width), std::uint16_t(place.height), ~0u),
                                          nullptr);
        std::string picture;
        if (image)
            picture.assign(reinterpret_cast<const char*>(xcb_get_image_data(image)),
                           std::size_t(xcb_get_image_data_length(image)));
        std::free(image);
        return picture;
    }

    int Width(xcb_window_t w) { return PlaceOf(w).width; }

    // What a window manager sends when the learner closes the window.
    void Close(xcb_window_t w) {
        Send(w, w, "WM_PROTOCOLS", {Atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME}, XCB_EVENT_MASK_NO_EVENT);
    }

    // A left click at a point of the window.
    void Click(xcb_window_t w, int x, int y) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        auto* at = xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, w, root, std::int16_t(x), std::int16_t(y)), nullptr);
        const int rootX = at ? at->dst_x : x, rootY = at ? at->dst_y : y;
        std::free(at);
        for (const std::uint8_t type : {std::uint8_t(XCB_BUTTON_PRESS), std::uint8_t(XCB_BUTTON_RELEASE)}) {
            xcb_button_press_event_t e{};
            e.response_type = type;
            e.detail = 1;
            e.root = root;
            e.event = w;
            e.child = XCB_WINDOW_NONE;
            e.root_x = std::int16_t(rootX);
            e.root_y = std::int16_t(rootY);
            e.event_x = std::int16_t(x);
            e.event_y = std::int16_t(y);
            e.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
            e.same_screen = 1;
            xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        }
        xcb_flush(c_);
    }

private:
    // The first 32-bit value of a window's property; none when it has no such property.
    std::optional<std::uint32_t> Card32(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
        auto* prop = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, type, 0, 1), nullptr);
        std::optional<std::uint32_t> value;
        if (prop && prop->format == 32 && xcb_get_property_value_length(prop) >= 4)
            value = *static_cast<std::uint32_t*>(xcb_get_property_value(prop));
        std::free(prop);
        return value;
    }

    // A client message of `type` about `w`, sent to `to` with the event mask `mask`.
    void Send(xcb_window_t w, xcb_window_t to, const char* type, std::pair<std::uint32_t, std::uint32_t> data,
              std::uint32_t mask) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = Atom(type);
        e.data.data32[0] = data.first;
        e.data.data32[1] = data.second;
        xcb_send_event(c_, 0, to, mask, reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }

    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }

    // The root's children and, for those a window manager made as frames, theirs.
    std::vector<xcb_window_t> TopLevels() {
        std::vector<xcb_window_t> found;
        auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, Root()), nullptr);
        if (!tree) return found;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            found.push_back(children[i]);
            auto* inner = xcb_query_tree_reply(c_, xcb_query_tree(c_, children[i]), nullptr);
            if (!inner) continue;
            const xcb_window_t* framed = xcb_query_tree_children(inner);
            found.insert(found.end(), framed, framed + xcb_query_tree_children_length(inner));
            std::free(inner);
        }
        std::free(tree);
        return found;
    }

    xcb_connection_t* c_;
};

// What a test changes of the program's start.
struct ProgramProcessOptions {
    // Where its standard error goes ("": the test's).
    std::filesystem::path standardError;
    // More variables of its environment.
    std::vector<std::pair<std::string, std::string>> environment;
};

// The executable on a program folder, in the test's X server, silent.
class ProgramProcess {
public:
    using Options = ProgramProcessOptions;
    // On the display named ("": the one of DISPLAY).
    explicit ProgramProcess(const std::filesystem::path& folder, const std::string& display = "",
                            const Options& options = {}) {
        const std::string exe = (testing_support::BinaryDir() / "tavrilo").string();
        const std::string dir = folder.string();
        std::vector<std::pair<std::string, std::string>> settings;
        if (!display.empty()) settings.emplace_back("DISPLAY", display);
        for (const auto& [name, value] : options.environment) settings.emplace_back(name, value);
        settings.emplace_back("TAVRILO_NULL_MEDIA", "1");
        settings.emplace_back("QT_QPA_PLATFORM", "xcb");
        settings.emplace_back("QT_XCB_NO_XI2", "1");  // plain X pointer events, as the test sends them
        support::ChildEnvironment environment(settings);
        pid_ = ::fork();
        if (pid_ == 0) {
            if (!options.standardError.empty()) {
                const int fd = ::open(options.standardError.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd >= 0) ::dup2(fd, 2);
            }
            const char* const argv[] = {exe.c_str(), "--program-folder", dir.c_str(), nullptr};
            ::execve(exe.c_str(), const_cast<char* const*>(argv), environment.Get());
            ::_exit(127);
        }
    }
    ~ProgramProcess() { Kill(); }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;
    pid_t Pid() const { return pid_; }
    // Ended as a crash ends it: nothing of the program's own runs on the way out.
    void Kill() {
        if (pid_ <= 0 || exited_) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status_, 0);
        exited_ = true;
    }
    // Whether it still runs, not having ended by itself.
    bool Running() {
        if (!exited_ && ::waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
        return !exited_;
    }
    // Whether the program has ended by itself within the deadline; its exit status then.
    bool Ended(int& status) {
        return WaitFor([&] {
            if (::waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
            status = status_;
            return exited_;
        });
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool exited_ = false;
};

}  // namespace qt_test
