// The windows a mode needs over the main window (the video's player and its subtitles), under
// each window manager a learner runs, stacking or tiling: the video course's tab clicked through
// the X server, as the learner clicks it, the picture and the subtitles are seen in the panel,
// and stay so after another click on the main window (i3 stacks its floating windows by focus,
// and a click gives the main window the focus). They stand beside the main window: they stay
// out of a task bar and a pager and never ask for the learner's attention (kwin marks a window
// whose activation it refused so). The subtitles' frame is cut to their letters as they are.
#include <gtest/gtest.h>

#include <QImage>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "demo_window.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "qt/x11_connection.h"
#include "screen_picture.h"
#include "server_clicks.h"
#include "support/x_focus.h"
#include "video/subtitle_window.h"
#include "video/video_form.h"
#include "x11_geometry_probe.h"
#include "x11_stacking_probe.h"

namespace qt_test {
namespace owned_windows_screen_test {

// The states the window manager keeps on a window (_NET_WM_STATE), by name.
std::vector<std::string> StatesOf(const QWidget& window) {
    xcb_connection_t* c = qt::X11Connection();
    std::vector<std::string> names;
    if (!c) return names;
    auto atom = [&](const char* name) {
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    const xcb_atom_t state = atom("_NET_WM_STATE");
    auto* p = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window.winId()), state, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (p && p->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(p));
        for (int i = 0; i < xcb_get_property_value_length(p) / 4; ++i) {
            auto* n = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr);
            if (n) names.emplace_back(xcb_get_atom_name_name(n), std::size_t(xcb_get_atom_name_name_length(n)));
            std::free(n);
        }
    }
    std::free(p);
    return names;
}

bool Has(const std::vector<std::string>& states, const char* state) {
    for (const std::string& s : states)
        if (s == state) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& states) {
    std::string text;
    for (const std::string& s : states) text += (text.empty() ? "" : " ") + s;
    return text.empty() ? "none" : text;
}

// The share of the pixels of `r` (on the screen) where the screen shows something else than
// what `w` draws there itself: the picture of a window over it.
double ShareCovered(const QImage& screen, qt::FormWindow& w, const QRect& r) {
    const QImage own = w.grab().toImage();
    const QPoint origin = ServerGeometryOf(w).topLeft();
    int covered = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); y += 3)
        for (int x = r.left(); x <= r.right(); x += 3) {
            const QPoint inside = QPoint(x, y) - origin;
            if (!screen.valid(x, y) || !own.valid(inside)) continue;
            ++all;
            if (screen.pixel(x, y) != own.pixel(inside)) ++covered;
        }
    return all ? double(covered) / all : 0;
}

// Whether the window manager's frame around `window`, where it cuts its frame to a shape at all,
// has the window's own shape (placed where the window stands in it); `why` tells both shapes.
// A frame left at an older shape shows its own background where the window is cut away.
bool FrameFollowsTheShapeOf(const QWidget& window, std::string& why) {
    xcb_connection_t* c = qt::X11Connection();
    if (!c) return true;
    const auto id = static_cast<xcb_window_t>(window.winId());
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
    auto* place = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    auto* own = xcb_shape_query_extents_reply(c, xcb_shape_query_extents(c, id), nullptr);
    xcb_shape_query_extents_reply_t* frame = nullptr;
    if (tree && tree->parent != tree->root)
        frame = xcb_shape_query_extents_reply(c, xcb_shape_query_extents(c, tree->parent), nullptr);
    bool follows = true;
    if (own && frame && frame->bounding_shaped) {
        const QRect ownShape(own->bounding_shape_extents_x + (place ? place->x : 0),
                             own->bounding_shape_extents_y + (place ? place->y : 0), own->bounding_shape_extents_width,
                             own->bounding_shape_extents_height);
        const QRect frameShape(frame->bounding_shape_extents_x, frame->bounding_shape_extents_y,
                               frame->bounding_shape_extents_width, frame->bounding_shape_extents_height);
        follows = !own->bounding_shaped || frameShape == ownShape;
        auto text = [](const QRect& r) {
            return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
                   std::to_string(r.y());
        };
        why = "the frame's shape " + text(frameShape) + ", the window's " + text(ownShape);
    }
    std::free(tree);
    std::free(place);
    std::free(own);
    std::free(frame);
    return follows;
}

class VideoOverTheMainWindow : public DemoWindowUnder {
protected:
    VideoOverTheMainWindow() { withVideo = true; }

    // Whether the screen shows the video's picture over the panel and the subtitles over it,
    // each window over its owner in the X server's stacking; `why` tells what is missing.
    bool PictureAndSubtitlesSeen(std::string& why) {
        app::MainForm& m = session->Form();
        const qt::FormWindow* player = env->Front().WindowOf(m.audio.videoForm);
        const qt::FormWindow* bar = env->Front().WindowOf(m.Form15);
        if (!player || !bar || !player->isVisible() || !bar->isVisible()) {
            why = "the player or the subtitles are not shown";
            return false;
        }
        shot = ScreenPicture();
        const QRect video = ServerGeometryOf(*player), subtitles = ServerGeometryOf(*bar);
        const double covered = ShareCovered(shot, *w, video.adjusted(0, 0, 0, -subtitles.height()));
        const int white = WhitePixels(shot, subtitles);
        why = StackingOf(*player, "player", *w, "main window") + "; " +
              StackingOf(*bar, "subtitles", *player, "player") + "; " + std::to_string(int(covered * 100)) +
              "% of the video's place shows no main window, " + std::to_string(white) +
              " white pixels where the subtitles stand";
        return StackingPlacesOf(*player, *w).UpperOver() && StackingPlacesOf(*bar, *player).UpperOver() &&
               covered > 0.9 && white > 50;
    }

    void Save(const char* stop) {
        shot.save(QString::fromStdString(
            (ArtifactFolder() / ("owned-windows-" + std::string(windowManager.Name()) + "-" + stop + ".png"))
                .string()));
    }

    QImage shot;
};

TEST_P(VideoOverTheMainWindow, ThePictureAndTheSubtitlesAreSeenInThePanelAfterClicksOnTheMainWindow) {
    ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
    app::MainForm& m = session->Form();
    ASSERT_TRUE(OpenLessonTitled("在机场")) << "no video lesson in the demo's course tree";
    ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(*w, m.tabs.TabImage[modes::ModeVideo])));
    ASSERT_TRUE(SettleUntil([&] { return m.ModeIndex == modes::ModeVideo; })) << "the tab click entered no video mode";
    std::string why;
    EXPECT_TRUE(SettleUntil([&] { return PictureAndSubtitlesSeen(why); })) << why;
    Save("tab-clicked");
    // The subtitles are cut to their letters, and so is the frame a window manager puts them in,
    // or its background stands over the picture around them (fluxbox now and then kept the
    // shape the subtitles had as it framed them).
    const qt::FormWindow* subtitles = env->Front().WindowOf(m.Form15);
    ASSERT_TRUE(subtitles);
    std::string shapes;
    EXPECT_TRUE(SettleUntil([&] { return FrameFollowsTheShapeOf(*subtitles, shapes); })) << shapes;
    // Shown again with other words, as a lesson or a mode brings them, the shape changing as the
    // window manager frames them anew.
    for (int round = 0; round < 8 && !HasFailure(); ++round) {
        m.Form15.Hide();
        Settle(50);
        m.CurrentSentence = 1 + round % 2;  // "Where can I check in?", then a longer one
        m.presenter.ShowCurrentSen();
        m.Form15.Show();
        EXPECT_TRUE(SettleUntil([&] { return subtitles->isVisible() && FrameFollowsTheShapeOf(*subtitles, shapes); }))
            << "shown again, round " << round << ": " << shapes;
    }
    // Another click on the main window, beside the video (the tab strip's left end).
    // The press reaches the program once the window manager has handled it (brought the main
    // window up, where it stacks by focus): only then is what the screen shows its answer.
    const QRect tabs = RectOnScreen(*w, m.tabs.TabImage[modes::ModeVideo]);
    ClicksSeen clicks;
    ASSERT_TRUE(ClickThroughServer(QPoint(tabs.right() + 20, tabs.center().y())));
    ASSERT_TRUE(SettleUntil([&] { return clicks.presses > 0; })) << "the click never reached the program";
    EXPECT_TRUE(SettleUntil([&] { return PictureAndSubtitlesSeen(why); }))
        << "after a click on the main window: " << why;
    Save("main-window-clicked");

    // Beside the main window: the keyboard stays in it (the tools take none, whatever the window
    // manager's active window), no task bar entry, none in a pager, no call for attention.
    support::XFocus x;
    EXPECT_TRUE(SettleUntil([&] { return w->isActiveWindow() && x.InputFocus() == xcb_window_t(w->winId()); }))
        << "the keyboard left the main window: " << x.Describe() << ", the main window is " << w->winId();
    for (const qt::FormWindow* tool : {env->Front().WindowOf(m.audio.videoForm), env->Front().WindowOf(m.Form15)}) {
        // Asked of the window manager, the states come in its time.
        std::vector<std::string> states;
        EXPECT_TRUE(SettleUntil([&] {
            states = StatesOf(*tool);
            return Has(states, "_NET_WM_STATE_SKIP_TASKBAR") && Has(states, "_NET_WM_STATE_SKIP_PAGER");
        })) << tool->Model()->Name()
            << " has the states " << Joined(states);
        EXPECT_FALSE(Has(states, "_NET_WM_STATE_DEMANDS_ATTENTION"))
            << tool->Model()->Name() << " has the states " << Joined(states);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, VideoOverTheMainWindow, ::testing::ValuesIn(kEveryWindowManager),
                         DemoWindowUnder::CaseName);

}  // namespace owned_windows_screen_test
}  // namespace qt_test
