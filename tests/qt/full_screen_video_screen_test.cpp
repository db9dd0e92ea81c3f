// Full-screen video under a stacking window manager beside a desktop panel (xfwm4 with
// xfce4-panel along the bottom or the top edge; fluxbox with its own toolbar at the bottom):
// the normal and the maximised window keep to the work area the panel leaves; full screen is
// the window manager's full-screen state on the main window (_NET_WM_STATE_FULLSCREEN), and the
// program's windows stand over the panel's band, which a window of the screen's size alone does
// not: a panel stands over every other window. They stay over it while the program settles in
// full screen (its full-screen timer lays the video out again, the player and the subtitles go
// back over their owner), the window in the state throughout, and after a click on the
// player. Left again, the state goes and the window is back in the work area.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "app/controls/loader_timers.h"
#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "content/face.h"
#include "demo_window.h"
#include "layout/face.h"
#include "modes/mode_index.h"
#include "qt/x11_connection.h"
#include "screen_picture.h"
#include "server_clicks.h"
#include "support/desktop_panel.h"
#include "video/face.h"
#include "video/subtitle_window.h"
#include "video/video_form.h"
#include "x11_geometry_probe.h"
#include "x11_stacking_probe.h"

namespace qt_test {
namespace full_screen_video_screen_test {

constexpr const char* kVideoCourse = "实用英语情景会话";

struct Desktop {
    const char* name;
    support::WindowManagerKind manager;
    bool xfcePanel;  // else the window manager's own toolbar (fluxbox, at the bottom)
    support::DesktopPanel::Edge edge = support::DesktopPanel::Edge::kBottom;
};

void PrintTo(const Desktop& d, std::ostream* os) { *os << d.name; }

const Desktop kDesktops[] = {
    {"xfwm4_with_xfce4_panel", support::WindowManagerKind::kXfwm4, true},
    {"xfwm4_with_xfce4_panel_at_the_top", support::WindowManagerKind::kXfwm4, true, support::DesktopPanel::Edge::kTop},
    {"fluxbox_with_its_toolbar", support::WindowManagerKind::kFluxbox, false},
};

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// The window manager's work area of the first desktop (_NET_WORKAREA); empty without one.
QRect WorkAreaOnServer() {
    xcb_connection_t* c = qt::X11Connection();
    if (!c) return {};
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, Root(c), Atom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, 0, 4), nullptr);
    QRect area;
    if (r && xcb_get_property_value_length(r) >= 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        area = QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
    }
    std::free(r);
    return area;
}

// Whether `window` carries _NET_WM_STATE_FULLSCREEN among its window manager states.
bool FullScreenOnServer(const QWidget& window) {
    xcb_connection_t* c = qt::X11Connection();
    if (!c) return false;
    const xcb_atom_t fullScreen = Atom(c, "_NET_WM_STATE_FULLSCREEN");
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window.winId()), Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32),
        nullptr);
    bool on = false;
    if (r && r->format == 32) {
        const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i) on = on || states[i] == fullScreen;
    }
    std::free(r);
    return on;
}

// The child of the root that holds `w`: its frame, or itself when it has none.
xcb_window_t TopLevelOf(xcb_connection_t* c, xcb_window_t w) {
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!tree) return w;
        const xcb_window_t parent = tree->parent, root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE) return w;
        w = parent;
    }
}

// The uppermost shown child of the root at `at` on the screen: what the screen shows there.
xcb_window_t UppermostAt(const QPoint& at) {
    xcb_connection_t* c = qt::X11Connection();
    if (!c) return XCB_WINDOW_NONE;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, Root(c)), nullptr);
    if (!tree) return XCB_WINDOW_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const std::vector<xcb_window_t> order(children, children + xcb_query_tree_children_length(tree));  // bottom first
    std::free(tree);
    for (auto i = order.rbegin(); i != order.rend(); ++i) {
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, *i), nullptr);
        const bool drawn = a && a->map_state == XCB_MAP_STATE_VIEWABLE && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
        std::free(a);
        if (!drawn) continue;
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, *i), nullptr);
        const bool over =
            g && QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width).contains(at);
        std::free(g);
        if (over) return *i;
    }
    return XCB_WINDOW_NONE;
}

class FullScreenVideo : public DemoWindow, public ::testing::WithParamInterface<Desktop> {
protected:
    FullScreenVideo() : panel(GetParam().edge) {
        withWindowManager = true;
        windowManagerKind = GetParam().manager;
        if (!GetParam().xfcePanel) windowManager.ShowFluxboxToolbar();
    }
    void SetUp() override {
        const std::string manager = support::NameOf(GetParam().manager);
        if (!Installed(manager)) GTEST_SKIP() << manager << " is not installed";
        if (GetParam().xfcePanel && (!Installed("xfce4-panel") || !Installed("dbus-run-session")))
            GTEST_SKIP() << "xfce4-panel or dbus-run-session is not installed";
        DemoWindow::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
        if (GetParam().xfcePanel && !panel.Start(std::getenv("DISPLAY")))
            GTEST_SKIP() << "xfce4-panel could not start: " << panel.Why();
    }

    // Whether the screen shows one of the program's windows at `at`, and a failure's account.
    bool ProgramShownAt(const QPoint& at, std::string* why = nullptr) {
        xcb_connection_t* c = qt::X11Connection();
        const xcb_window_t shown = UppermostAt(at);
        app::MainForm& m = session->Form();
        for (const ui::Form* f : {static_cast<const ui::Form*>(&m), static_cast<const ui::Form*>(&m.audio.videoForm),
                                  static_cast<const ui::Form*>(&m.Form15)})
            if (const qt::FormWindow* window = env->Front().WindowOf(*f);
                window && window->isVisible() && TopLevelOf(c, xcb_window_t(window->winId())) == shown)
                return true;
        if (why)
            *why = "the screen shows window " + std::to_string(shown) + " at " + std::to_string(at.x()) + "," +
                   std::to_string(at.y()) + ", none of the program's; the main window at " +
                   Text(ServerGeometryOf(*w)) + (FullScreenOnServer(*w) ? ", full screen" : ", not full screen") +
                   ", the keyboard in " + KeyboardWindowName();
        return false;
    }

    // Runs the event loop until `done` holds, looking every few milliseconds whether `holds`
    // still does: false, with `why` its account, when it failed at a look or `done` never came.
    static bool HoldsUntil(const std::function<bool(std::string*)>& holds, const std::function<bool()>& done,
                           std::string* why) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (!holds(why)) return false;
            if (clock.elapsed() > kSettleDeadlineMs) {
                *why = "the program did not settle in full screen";
                return false;
            }
            Settle(2);
        }
        return holds(why);
    }

    xcb_window_t WinIdOf(const ui::Form& f) {
        const qt::FormWindow* window = env->Front().WindowOf(f);
        return window ? xcb_window_t(window->winId()) : xcb_window_t(XCB_WINDOW_NONE);
    }
    // The form whose window has the keyboard, or the X window's number.
    std::string KeyboardWindowName() {
        const xcb_window_t focus = KeyboardWindow();
        for (const ui::Form* f : session->Form().Env().Forms())
            if (WinIdOf(*f) == focus) return f->Name();
        return "window " + std::to_string(focus);
    }
    static xcb_window_t KeyboardWindow() {
        xcb_connection_t* c = qt::X11Connection();
        xcb_get_input_focus_reply_t* r = c ? xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr) : nullptr;
        const xcb_window_t focus = r ? r->focus : xcb_window_t(XCB_WINDOW_NONE);
        std::free(r);
        return focus;
    }

    support::DesktopPanel panel;
};

TEST_P(FullScreenVideo, CoversThePanelInTheWindowManagersStateAndKeepsToTheWorkAreaOtherwise) {
    app::MainForm& m = session->Form();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QRect area;
    const bool atTop = GetParam().edge == support::DesktopPanel::Edge::kTop;
    ASSERT_TRUE(SettleUntil([&] {
        area = WorkAreaOnServer();
        return area.isValid() && (atTop ? area.top() > screen.top() : area.bottom() < screen.bottom());
    })) << "the work area "
        << Text(WorkAreaOnServer()) << " leaves no band for the panel";
    // The middle of the panel's band along its edge.
    const QPoint band(screen.width() / 2,
                      atTop ? (screen.top() + area.top()) / 2 : (area.bottom() + 1 + screen.bottom()) / 2);
    ASSERT_TRUE(SettleUntil([&] { return !ProgramShownAt(band); })) << "the panel is not on the screen";

    m.layout.NormalCommand_Click();
    EXPECT_TRUE(SettleUntil([&] { return area.contains(ServerGeometryOf(*w)); }))
        << "the normal window at " << Text(ServerGeometryOf(*w)) << " is out of the work area " << Text(area);
    // "□" clicked through the X server, as the learner maximises.
    ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(*w, m.windowFrame.MaxCommand)));
    ASSERT_TRUE(SettleUntil([&] { return m.WindowsMode == "1"; })) << "the click did not maximise";
    EXPECT_TRUE(SettleUntil([&] { return ServerGeometryOf(*w) == area; }))
        << "the maximised window at " << Text(ServerGeometryOf(*w)) << " does not fill the work area " << Text(area);

    m.CurrentBook = kVideoCourse;
    m.LessonIndex = 1;
    m.ModeIndex = modes::ModeVideo;
    m.content.LoadData();
    ASSERT_EQ(m.ModeIndex, modes::ModeVideo);
    // The learner's double-click on the video, or the menu's command.
    qt::FormWindow* player = env->Front().WindowOf(m.audio.videoForm);
    ASSERT_TRUE(player);
    ASSERT_TRUE(SettleUntil([&] { return player->isVisible() && !m.loaderTimers.VideoSetupTimer().Enabled(); }));
    m.video.ToggleFullScreen();
    ASSERT_TRUE(m.FullScreen());
    EXPECT_TRUE(SettleUntil([&] { return FullScreenOnServer(*w); }))
        << "the window manager was not asked for the full-screen state";
    std::string why;
    EXPECT_TRUE(SettleUntil([&] { return ServerGeometryOf(*w) == screen; }))
        << "the full-screen window at " << Text(ServerGeometryOf(*w));
    EXPECT_TRUE(SettleUntil([&] { return ProgramShownAt(band, &why); })) << why;
    // Once over the panel, the program stays over it in the full-screen state while it settles:
    // the full-screen timer lays the video out again (a move or a resize asked of Qt would take
    // the window out of the state) and the player and the subtitles go back over their owner
    // (xfwm4 gives a plainly raised window the keyboard, and a full-screen window that loses it
    // leaves its layer over the panels).
    const qt::FormWindow* subtitles = env->Front().WindowOf(m.Form15);
    ASSERT_TRUE(subtitles);
    const bool held = HoldsUntil(
        [&](std::string* account) {
            if (!FullScreenOnServer(*w)) {
                *account = "the window left the full-screen state, at " + Text(ServerGeometryOf(*w));
                return false;
            }
            return ProgramShownAt(band, account);
        },
        [&] {
            return !m.loaderTimers.FullScreenTimer().Enabled() && StackingPlacesOf(*player, *w).UpperOver() &&
                   StackingPlacesOf(*subtitles, *player).UpperOver();
        },
        &why);
    EXPECT_TRUE(held) << why << "; " << StackingOf(*player, "player", *w, "main window") << "; "
                      << StackingOf(*subtitles, "subtitles", *player, "player") << "; the keyboard in "
                      << KeyboardWindowName();
    // A click through a gap of the subtitles lands on the player, which the window manager
    // raises over the windows its owner owns: the subtitles come back over it, the panel still
    // covered. Left of the words the subtitles' window lets the mouse through.
    {
        const QRect subtitlesOnScreen(subtitles->mapToGlobal(QPoint(0, 0)), subtitles->size());
        ClicksSeen clicks;
        ASSERT_TRUE(ClickThroughServer(QPoint(subtitlesOnScreen.left() + 10, subtitlesOnScreen.center().y())));
        ASSERT_TRUE(SettleUntil([&] { return clicks.presses > 0; })) << "the click did not reach the program";
        EXPECT_TRUE(SettleUntil([&] {
            return FullScreenOnServer(*w) && ProgramShownAt(band) && StackingPlacesOf(*subtitles, *player).UpperOver();
        })) << "after a click on the player: "
            << StackingOf(*subtitles, "subtitles", *player, "player") << "; "
            << (ProgramShownAt(band, &why) ? "" : why);
    }
    ScreenPicture().save(QString::fromStdString(
        (ArtifactFolder() / ("full-screen-video-" + std::string(GetParam().name) + ".png")).string()));

    ASSERT_TRUE(SettleUntil([&] { return !m.loaderTimers.FullScreenTimer().Enabled(); }));
    m.video.ToggleFullScreen();
    ASSERT_FALSE(m.FullScreen());
    EXPECT_TRUE(SettleUntil([&] { return !FullScreenOnServer(*w); })) << "the full-screen state stayed";
    EXPECT_TRUE(SettleUntil([&] { return ServerGeometryOf(*w) == area && !ProgramShownAt(band); }))
        << "out of full screen the window stands at " << Text(ServerGeometryOf(*w)) << ", the work area is "
        << Text(area);
}

INSTANTIATE_TEST_SUITE_P(Desktops, FullScreenVideo, ::testing::ValuesIn(kDesktops),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace full_screen_video_screen_test
}  // namespace qt_test
