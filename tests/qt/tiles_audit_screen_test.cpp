// The real window tiled by i3 beside a bar and another program's window: the window is laid
// out at the size of its tile, and in every study mode the screen audit finds every text whole
// and apart on it; the screen shows what the window draws, with nothing of an earlier layout
// left. Screenshots of the whole screen go to test-artifacts/tiles/<tile>-<mode>.png.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "app/main_form.h"
#include "demo_window.h"
#include "layout/face.h"
#include "modes/mode_index.h"
#include "qt/x11_connection.h"
#include "screen_actor.h"
#include "screen_picture.h"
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
    QSize laidOut;  // the window's layout: the tile, but no smaller than the least laid-out size
};

void PrintTo(const Tile& t, std::ostream* os) { *os << t.name; }

const Tile kTiles[] = {
    {"half_the_screen_under_a_bar", {640, 780}, true, {840, 780}},
    {"the_whole_width_under_a_bar", {1280, 748}, false, {1280, 748}},
    // Smaller than the least laid-out size both ways: the window keeps that least layout.
    {"half_the_screen_under_a_tall_bar", {640, 400}, true, {840, 460}},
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
    ASSERT_TRUE(TellI3("floating disable")) << "i3-msg could not reach i3";
    std::unique_ptr<X11Neighbour> other;
    if (tile.beside) other = std::make_unique<X11Neighbour>(X11Neighbour::Kind::kTiledWindow);
    ASSERT_TRUE(SettleUntil([&] { return ServerGeometryOf(*w).size() == tile.size; }))
        << "i3 tiled the window to " << Text(ServerGeometryOf(*w).size()) << ", not " << Text(tile.size);
    EXPECT_TRUE(SettleUntil([&] { return LaidOutSize() == tile.laidOut; }))
        << "the window is laid out at " << Text(LaidOutSize()) << " in its tile of " << Text(tile.size);
    EXPECT_TRUE(SettleUntil([&] { return MinimumSizeHint(*w) == tile.laidOut; }))
        << "the window manager is told a least size of " << Text(MinimumSizeHint(*w));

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

    // Restored (its button stands out of sight in a tile narrower than the layout), the window
    // asks for its normal size, which the tile refuses.
    m.layout.NormalCommand_Click();
    EXPECT_TRUE(SettleUntil([&] { return LaidOutSize() == tile.laidOut; }))
        << "restored in its tile, the window is laid out at " << Text(LaidOutSize());
    EXPECT_TRUE(ShowsWhatItDraws()) << "restored in its tile, " << PixelsNotAsDrawn(*w, ServerGeometryOf(*w))
                                    << " pixels of the tile are not what the window draws";
}

INSTANTIATE_TEST_SUITE_P(UnderI3, TiledWindow, ::testing::ValuesIn(kTiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace tiles_audit_screen_test
}  // namespace qt_test
