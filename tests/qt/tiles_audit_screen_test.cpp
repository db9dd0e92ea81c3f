// The real window tiled by i3 beside a bar and another program's window: the window is laid
// out at the size of its tile, or, in a tile smaller than its least layout, floats at that
// layout; its title strip stands whole in it, and in every study mode the screen audit finds
// every text whole and apart on it; the screen shows what the window draws, with nothing of an earlier layout
// left. Screenshots of the whole screen go to test-artifacts/tiles/<tile>-<mode>.png.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "demo_window.h"
#include "layout/face.h"
#include "layout/layout_elements.h"
#include "layout/window_rect.h"
#include "modes/mode_index.h"
#include "qt/x11_connection.h"
#include "screen_actor.h"
#include "screen_picture.h"
#include "server_clicks.h"
#include "support/audit_walk.h"
#include "support/screen_audit.h"
#include "x11_geometry_probe.h"
#include "x11_tile_neighbours.h"

namespace qt_test {
namespace tiles_audit_screen_test {

struct Tile {
    const char* name;
    QSize size;     // on the test's screen of 1280 x 1024
    bool beside;    // shares the width with another window
    int percent;    // of the width i3 is told to give the window beside the other; 0 for half
    QSize laidOut;  // the window's layout: the tile, but no smaller than the least laid-out size
    bool floats;    // the least layout does not fit the tile: the window floats at it (or larger) instead
};

void PrintTo(const Tile& t, std::ostream* os) { *os << t.name; }

const Tile kTiles[] = {
    {"three_quarters_beside_another_window", {960, 780}, true, 75, {960, 780}, false},
    {"the_whole_width_under_a_bar", {1280, 748}, false, 0, {1280, 748}, false},
    // Narrower or lower than the least laid-out size: cut at the tile's edge, the window would
    // leave its caption buttons out of sight; it floats at its least layout.
    {"half_the_screen_under_a_bar", {640, 780}, true, 0, {840, 780}, true},
    {"half_the_screen_under_a_tall_bar", {640, 400}, true, 0, {840, 460}, true},
    {"the_whole_width_under_a_tall_bar", {1280, 400}, false, 0, {1280, 460}, true},
};

std::string Text(const QSize& s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

// Pixels of `window`'s place on the screen that differ from what the window draws now.
int PixelsNotAsDrawn(qt::FormWindow& window, const QRect& onScreen) {
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = ScreenPicture().copy(onScreen).convertToFormat(QImage::Format_RGB32);
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!drawn.valid(x, y) || drawn.pixel(x, y) != shown.pixel(x, y)) ++differ;
    return differ;
}

// The least size the window asks of the window manager (WM_NORMAL_HINTS); empty without one.
QSize MinimumSizeHint(const QWidget& window) {
    xcb_connection_t* c = qt::X11Connection();
    if (!c) return {};
    constexpr uint32_t kMinimumSizeGiven = 1 << 4;  // PMinSize
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window.winId()), XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_ANY, 0, 18),
        nullptr);
    QSize least;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 7 * 4) {
        const auto* hints = static_cast<const uint32_t*>(xcb_get_property_value(r));
        if (hints[0] & kMinimumSizeGiven) least = QSize(int(hints[5]), int(hints[6]));
    }
    std::free(r);
    return least;
}

// Whether i3 floats `window` (i3 marks the floating windows for compositors).
bool FloatingUnderI3(const QWidget& window) {
    xcb_connection_t* c = qt::X11Connection();
    if (!c) return false;
    const char* name = "I3_FLOATING_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
    bool floating = false;
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, xcb_window_t(window.winId()), atom->atom, XCB_ATOM_ANY, 0, 1), nullptr);
        floating = r && xcb_get_property_value_length(r) > 0;
        std::free(r);
    }
    std::free(atom);
    return floating;
}

// The controls of the title strip the window shows, each with a name for the failure message.
std::vector<std::pair<std::string, const ui::Control*>> TitleStrip(const app::MainForm& m) {
    std::vector<std::pair<std::string, const ui::Control*>> shown;
    const std::pair<const char*, const ui::Control*> all[] = {
        {"the settings strip", &m.layoutElements.OptionPicture()},
        {"迷你", &m.windowLayout.MiniLabel},
        {"更多", &m.windowLayout.RegLabel},
        {"—", &m.windowFrame.MiniCommand},
        {"□", &m.windowFrame.MaxCommand},
        {"❐", &m.windowFrame.NormalCommand},
        {"退出", &m.windowFrame.ExitCommand},
    };
    for (const auto& [name, c] : all) {
        bool visible = true;
        for (const ui::Control* k = c; k; k = k->Container()) visible = visible && k->Visible();
        if (visible) shown.emplace_back(name, c);
    }
    return shown;
}

class TiledWindow : public DemoWindow, public ::testing::WithParamInterface<Tile> {
protected:
    TiledWindow() {
        withWindowManager = true;
        windowManagerKind = support::WindowManagerKind::kI3;
    }
    void SetUp() override {
        if (!Installed("i3") || !Installed("i3-msg")) GTEST_SKIP() << "i3 is not installed";
        DemoWindow::SetUp();
    }

    bool TellI3(const std::string& command) {
        return Tool({"i3-msg", "-q", "[id=" + std::to_string(w->winId()) + "] " + command});
    }

    // The screen shows the window's tile as the window draws it, once the X server has its
    // latest picture: an earlier layout left standing never goes.
    bool ShowsWhatItDraws() {
        // A caret may blink between the two pictures; an earlier layout left standing is a band.
        constexpr int kBlinkPixels = 200;
        constexpr int kDeadlineMs = 5000;
        return SettleUntil([&] { return PixelsNotAsDrawn(*w, ServerGeometryOf(*w)) <= kBlinkPixels; }, kDeadlineMs);
    }

    // The window's own size, in pixels, as the program lays it out.
    QSize LaidOutSize() {
        const app::MainForm& m = session->Form();
        return {env->scale.ToPixels(m.ScaleWidth()), env->scale.ToPixels(m.ScaleHeight())};
    }
};

TEST_P(TiledWindow, IsLaidOutAtItsTileAndEveryModeShowsWholeOnIt) {
    ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
    const Tile& tile = GetParam();
    app::MainForm& m = session->Form();
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    X11Neighbour bar(X11Neighbour::Kind::kBottomBar, screenHeight - tile.size.height());
    ASSERT_TRUE(bar.Made());
    ASSERT_TRUE(SettleUntil([&] { return bar.Framed(); })) << "i3 never took the bar";
    std::unique_ptr<X11Neighbour> other;
    if (tile.percent) {
        // The other window comes first, while the window still floats as it starts, and the
        // window is tiled beside it at its share in one command, which i3 carries out whole:
        // tiled first at half the width, the window would rightly float out of that tile, and
        // a share asked for before i3 has taken the other window is refused (there is no
        // neighbour to take it from).
        other = std::make_unique<X11Neighbour>(X11Neighbour::Kind::kTiledWindow);
        ASSERT_TRUE(SettleUntil([&] { return other->Framed(); })) << "i3 never took the other window";
        ASSERT_TRUE(TellI3("floating disable, resize set width " + std::to_string(tile.percent) + " ppt"))
            << "i3 did not tile the window at " << tile.percent << "% beside the other";
    } else {
        ASSERT_TRUE(TellI3("floating disable")) << "i3-msg could not reach i3";
        if (tile.beside) other = std::make_unique<X11Neighbour>(X11Neighbour::Kind::kTiledWindow);
    }
    if (tile.floats) {
        // The tile comes first, then the window floats at its least layout for the tile it had
        // then: under load i3 can tile it at the whole width first, the other window coming later.
        const QSize least = tile.laidOut, screenSize = QGuiApplication::primaryScreen()->geometry().size();
        const auto floatsWhole = [&] {
            const QSize at = ServerGeometryOf(*w).size(), laidOut = LaidOutSize();
            return FloatingUnderI3(*w) && at == laidOut && at.width() >= least.width() &&
                   at.height() >= least.height() && at.width() <= screenSize.width() &&
                   at.height() <= screenSize.height() && MinimumSizeHint(*w) == laidOut;
        };
        ASSERT_TRUE(SettleUntil(floatsWhole))
            << "the window stands " << (FloatingUnderI3(*w) ? "floating" : "tiled") << " at "
            << Text(ServerGeometryOf(*w).size()) << ", laid out at " << Text(LaidOutSize()) << ", its least size "
            << Text(MinimumSizeHint(*w)) << ", in a tile of " << Text(tile.size);
    } else {
        ASSERT_TRUE(SettleUntil([&] { return ServerGeometryOf(*w).size() == tile.size; }))
            << "i3 tiled the window to " << Text(ServerGeometryOf(*w).size()) << ", not " << Text(tile.size);
        EXPECT_TRUE(SettleUntil([&] { return LaidOutSize() == tile.laidOut; }))
            << "the window is laid out at " << Text(LaidOutSize()) << " in its tile of " << Text(tile.size);
        EXPECT_TRUE(SettleUntil([&] { return MinimumSizeHint(*w) == tile.laidOut; }))
            << "the window manager is told a least size of " << Text(MinimumSizeHint(*w));
    }
    // Every control of the title strip stands whole in the window as the server shows it, and
    // on the screen, once Qt and the server agree where the window stands.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto outOfTheWindow = [&] {
        std::string out;
        const QRect window = ServerGeometryOf(*w);
        for (const auto& [name, c] : TitleStrip(m)) {
            const QRect r = RectOnScreen(*w, *c);
            if (!window.contains(r) || !screen.contains(r))
                out += name + " stands at " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                       Text(r.size()) + "; ";
        }
        if (out.empty()) return out;
        return out + "the window at " + std::to_string(window.x()) + "," + std::to_string(window.y()) + " " +
               Text(window.size()) + ", Qt has it at " + std::to_string(w->geometry().x()) + "," +
               std::to_string(w->geometry().y());
    };
    EXPECT_TRUE(SettleUntil([&] { return outOfTheWindow().empty(); })) << outOfTheWindow();

    const std::filesystem::path folder = ArtifactFolder() / "tiles";
    std::filesystem::create_directories(folder);
    ScreenActor actor(*w);
    std::vector<std::string> findings;
    for (int mode : testing_support::AuditedModes()) {
        // The mini player is a strip of its own, out of the tile.
        if (mode == modes::ModeMini) continue;
        const std::string where = std::string(tile.name) + ", mode " + std::to_string(mode);
        testing_support::EnterMode(m, actor, mode);
        Settle(200);
        for (const std::string& f : testing_support::AuditScreen(m)) findings.push_back(where + ": " + f);
        if (!ShowsWhatItDraws())
            findings.push_back(where + ": " + std::to_string(PixelsNotAsDrawn(*w, ServerGeometryOf(*w))) +
                               " pixels of the tile are not what the window draws");
        ScreenPicture().save(QString::fromStdString(
            (folder / (FileSafe(std::string(tile.name) + "-" + std::to_string(mode)) + ".png")).string()));
    }
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << testing_support::AuditReport(findings);

    // Restored, the window asks for its normal size: a tile refuses it (and is laid out again),
    // a floating window takes it.
    m.layout.NormalCommand_Click();
    const ui::Services& desktop = m.Env().Desktop();
    const layout::WindowRect normal =
        layout::NormalWindowRect(desktop.ScreenWidth(), desktop.ScreenHeight(), m.DpiRatio);
    const QSize restored =
        tile.floats ? QSize(env->scale.ToPixels(normal.width), env->scale.ToPixels(normal.height)) : tile.laidOut;
    EXPECT_TRUE(SettleUntil([&] { return LaidOutSize() == restored; }))
        << "restored, the window is laid out at " << Text(LaidOutSize()) << ", not " << Text(restored);
    EXPECT_TRUE(ShowsWhatItDraws()) << "restored, " << PixelsNotAsDrawn(*w, ServerGeometryOf(*w))
                                    << " pixels of the window are not what it draws";
}

INSTANTIATE_TEST_SUITE_P(UnderI3, TiledWindow, ::testing::ValuesIn(kTiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace tiles_audit_screen_test
}  // namespace qt_test
