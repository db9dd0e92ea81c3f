#include "own_screen.h"

#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QProcess>
#include <cstdlib>

#include "support/thread_stacks.h"
#include "support/xvfb_server.h"

namespace qt_test {
namespace {

// A walk takes under two minutes sanitized; CTest's timeout is ten.
constexpr int kChildDeadlineMs = 480'000;

// The desktop's font resolution, as a desktop session announces it in the X resources: the
// one Qt takes as the screen's logical resolution. The connection stays open while the
// screen is used, since a server left without clients resets its resources.
class AnnouncedResolution {
public:
    AnnouncedResolution(const std::string& display, int dpi) : c_(xcb_connect(display.c_str(), nullptr)) {
        if (!Ok()) return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const std::string resources = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8,
                            uint32_t(resources.size()), resources.data());
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));  // the change is made
    }
    ~AnnouncedResolution() {
        if (c_) xcb_disconnect(c_);
    }
    AnnouncedResolution(const AnnouncedResolution&) = delete;
    AnnouncedResolution& operator=(const AnnouncedResolution&) = delete;
    bool Ok() const { return c_ && !xcb_connection_has_error(c_); }

private:
    xcb_connection_t* c_;
};

}  // namespace

std::string RunOnOwnScreen(const OwnScreen& screen, const std::string& filter, const QProcessEnvironment& env) {
    support::XvfbServer server;
    if (!server.Start(screen.screen, screen.dpi)) return "could not start Xvfb";
    std::optional<support::WindowManager> wm;
    if (screen.windowManager) {
        wm.emplace(*screen.windowManager);
        if (!wm->Start(server.Display())) return std::string(wm->Name()) + " did not take the display: " + wm->Why();
    }
    const AnnouncedResolution resolution(server.Display(), screen.dpi);
    if (!resolution.Ok()) return "could not announce the resolution";
    QProcess child;
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    all.insert(env);
    all.insert(QStringLiteral("DISPLAY"), QString::fromStdString(server.Display()));
    child.setProcessEnvironment(all);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromStdString("--gtest_filter=" + filter)});
    // Ends before CTest's timeout, so that a process that hangs says where it stands.
    if (!child.waitForFinished(kChildDeadlineMs)) {
        const std::string stacks = testing_support::ThreadStacksOf(static_cast<pid_t>(child.processId()));
        child.kill();
        child.waitForFinished();
        return "the screen's process did not end in " + std::to_string(kChildDeadlineMs / 1000) +
               " s; its output:\n" + QString::fromUtf8(child.readAll()).toStdString() + "\nits threads then:\n" + stacks;
    }
    const QString output = QString::fromUtf8(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        return output.toStdString();
    return {};
}

}  // namespace qt_test
