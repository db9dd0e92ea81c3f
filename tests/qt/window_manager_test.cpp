// The real window under a window manager (openbox), as a learner's desktop shows it: the
// main window keeps no frame of the system's, so its client area lies where the program
// put it and the windows it floats over it (the player window) land on their panes; the
// mini player and full screen give the window back its size and place. Screenshots go to
// test-artifacts.
#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "demo_window.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "places_seen.h"
#include "qt/x11_connection.h"
#include "reading/mini_player_menu.h"
#include "server_clicks.h"
#include "support/build_paths.h"
#include "support/window_manager.h"
#include "tutorials/face.h"
#include "tutorials/grammar_form.h"
#include "video/face.h"
#include "video/menu_entries.h"
#include "video/video_bar_controls.h"
#include "video/video_form.h"
#include "x11_geometry_probe.h"
#include "x11_stacking_probe.h"

namespace qt_test {
namespace window_manager_test {

struct Place {
    double left, top, width, height;
};
// Each round asks for three places in a row, with no event handled between them.
constexpr Place kRounds[][3] = {
    {{1200, 900, 5000, 3500}, {600, 600, 4000, 3000}, {900, 1500, 4500, 2500}},
    {{3000, 600, 6000, 4000}, {600, 3000, 3000, 2000}, {2400, 2400, 5400, 3600}},
    {{1500, 1500, 3600, 2400}, {1500, 1500, 7200, 4800}, {1500, 1500, 3600, 2400}},
    {{4500, 300, 3600, 2400}, {300, 4500, 3600, 2400}, {4500, 300, 3600, 2400}},
};

class UnderWindowManager : public DemoWindow {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display);
        ASSERT_TRUE(wm.Start(display)) << "openbox did not take the display (scripts/install-deps.sh installs it): "
                                       << wm.Why();
        DemoWindow::SetUp();
    }
    void TearDown() override {
        if (probe) probe->Hide();
        probe.reset();
        session.reset();
        env.reset();
        wm.Stop();
    }

    // Where the model asks the window's client area to be, in pixels.
    QRect ModelRect(const ui::Form& f) const {
        const qt::TwipScale& s = env->scale;
        return {s.ToPixels(f.Left()), s.ToPixels(f.Top()), s.ToPixels(f.ScaleWidth()), s.ToPixels(f.ScaleHeight())};
    }
    // The window's client area, and its frame's, as the front end has them from the window
    // manager's answers.
    static QRect OnServer(const QWidget* window) {
        const QWindow* handle = window ? window->windowHandle() : nullptr;
        return handle ? handle->geometry() : QRect();
    }
    static QRect FrameOnServer(const QWidget* window) {
        const QWindow* handle = window ? window->windowHandle() : nullptr;
        return handle ? handle->frameGeometry() : QRect();
    }
    // A control's rectangle on the screen, as its window draws it.
    QRect OnScreen(const ui::Control& c) const { return RectOnScreen(*w, c); }
    // The window where the model puts it, with no frame around it.
    bool InPlaceBorderless(const QWidget* window, const ui::Form& f) const {
        return window && window->isVisible() && OnServer(window) == ModelRect(f) &&
               FrameOnServer(window) == OnServer(window);
    }
    std::string Describe(const QWidget* window, const ui::Form& f) const {
        return "model " + RectText(ModelRect(f)) + ", client " + RectText(OnServer(window)) + ", frame " +
               RectText(FrameOnServer(window));
    }
    void Shot(const char* name) const {
        Settle(100);
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(
            QString::fromStdString((ArtifactFolder() / name).string()));
    }

    static std::string SizeText(const QSize& s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }
    static std::string RectText(const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + SizeText(r.size());
    }

    // The main window in its normal state, and a borderless window of its own at `made`, not
    // shown yet, to be owned by the main window as the player and the tips are, with no handler
    // of the program's that places it.
    void MakeProbe(const Place& made) {
        app::MainForm& m = session->Form();
        m.layout.NormalCommand_Click();
        ASSERT_TRUE(SettleUntil([&] { return InPlaceBorderless(w, m); })) << Describe(w, m);
        probe.emplace(*env, "Probe");
        probe->SetBorderStyle(0);
        probe->SetShowInTaskbar(false);
        probe->Move(made.left, made.top, made.width, made.height);
    }
    void ShowProbe() {
        MakeProbe({600, 600, 4000, 3000});
        if (HasFatalFailure()) return;
        probe->Show(false, &session->Form());
        shown = env->Front().WindowOf(*probe);
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(SettleUntil([&] { return InPlaceBorderless(shown, *probe); })) << Describe(shown, *probe);
    }
    QRect Pixels(const Place& p) const {
        const qt::TwipScale& s = env->scale;
        return {s.ToPixels(p.left), s.ToPixels(p.top), s.ToPixels(p.width), s.ToPixels(p.height)};
    }
    // Where the model, the front end and the X server have the window, against `asked`.
    std::string Where(const QRect& asked) const {
        return Describe(shown, *probe) + ", server " + RectText(ServerGeometryOf(*shown)) + ", asked " +
               RectText(asked);
    }
    // The front end takes a request as granted until the window manager answers: the window
    // is there once the X server has it there too.
    bool There(const QRect& asked) const {
        return InPlaceBorderless(shown, *probe) && ModelRect(*probe) == asked && ServerGeometryOf(*shown) == asked;
    }

    std::optional<ui::Form> probe;
    const qt::FormWindow* shown = nullptr;

    void OwnedWindowsStayOverTheirOwnerAfter(const std::vector<std::string>& sequences, int rounds);

    support::WindowManager wm;
};

TEST_F(UnderWindowManager, TheMainWindowHasNoSystemFrameInEitherState) {
    app::MainForm& m = session->Form();
    for (const bool maximised : {false, true, false}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        if (maximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        EXPECT_TRUE(SettleUntil([&] { return InPlaceBorderless(w, m); })) << Describe(w, m);
        Shot(maximised ? "openbox-maximised.png" : "openbox-normal.png");
    }
}

TEST_F(UnderWindowManager, ThePlayerWindowLiesOnThePreviewPane) {
    app::MainForm& m = session->Form();
    video::VideoForm& player = m.audio.videoForm;
    ASSERT_TRUE(player.IsLoaded()) << "the default engine's player window";
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        if (maximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        ASSERT_TRUE(SettleUntil([&] { return InPlaceBorderless(w, m); })) << Describe(w, m);
        // The audio courses of the demo hide it; shown, it stands where the program puts it.
        m.video.SetVideoForm();
        player.Show(false, &m);
        const qt::FormWindow* shown = env->Front().WindowOf(player);
        ASSERT_NE(shown, nullptr);
        const QPoint pane = OnScreen(m.windowLayout.Picture6).topLeft();
        EXPECT_TRUE(SettleUntil([&] { return shown->isVisible() && OnServer(shown).topLeft() == pane; }))
            << "the player window is at " << OnServer(shown).x() << "," << OnServer(shown).y() << ", the pane at "
            << pane.x() << "," << pane.y();
        Shot(maximised ? "openbox-player-maximised.png" : "openbox-player-normal.png");
        player.Hide();
    }
}

TEST_F(UnderWindowManager, TheMiniPlayerGivesTheWindowBackItsSizeAndPlace) {
    app::MainForm& m = session->Form();
    m.layout.NormalCommand_Click();
    ASSERT_TRUE(SettleUntil([&] { return InPlaceBorderless(w, m); })) << Describe(w, m);
    const QRect before = OnServer(w);
    m.windowLayout.MiniLabel.MouseDown(1, 0, 0, 0);
    m.windowLayout.MiniLabel.MouseUp(1, 0, 0, 0);
    ASSERT_EQ(m.ModeIndex, modes::ModeMini);
    EXPECT_TRUE(SettleUntil([&] { return InPlaceBorderless(w, m); })) << "the strip: " << Describe(w, m);
    EXPECT_LT(OnServer(w).height(), before.height() / 2);
    Shot("openbox-mini-strip.png");
    m.form2.miniPlayer.MiniExit[1].Click();
    ASSERT_NE(m.ModeIndex, modes::ModeMini);
    EXPECT_TRUE(SettleUntil([&] { return InPlaceBorderless(w, m) && OnServer(w) == before; })) << Describe(w, m);
    Shot("openbox-after-mini.png");
}

TEST_F(UnderWindowManager, FullScreenCoversTheScreenWithItsToolbarAndLeavesTheWindowAsItWas) {
    app::MainForm& m = session->Form();
    video::VideoForm& player = m.audio.videoForm;
    m.layout.NormalCommand_Click();
    // The demo's courses have no video: the video panel is shown as a video lesson shows it.
    m.ModeIndex = modes::ModeVideo;
    m.videoBar.VideoModePicture.SetVisible(true);
    ASSERT_TRUE(SettleUntil([&] { return InPlaceBorderless(w, m); })) << Describe(w, m);
    const QRect before = OnServer(w);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    m.video.ToggleFullScreen();
    ASSERT_EQ(m.form2.video.AllScreen.Caption(), "退出全屏");
    EXPECT_TRUE(SettleUntil([&] { return InPlaceBorderless(w, m) && OnServer(w) == screen; })) << Describe(w, m);
    // The pointer moved: the toolbar and the exit button come.
    player.Text1.SetText("显示工具栏");
    ASSERT_TRUE(player.ExitCommand.Visible());
    EXPECT_FALSE(player.ExitCommand.Caption().empty()) << "the exit button shows what it does";
    EXPECT_TRUE(SettleUntil([&] { return screen.contains(OnScreen(m.videoBar.Picture4)); }))
        << "the toolbar reaches past the screen: " << OnScreen(m.videoBar.Picture4).y() << " + "
        << OnScreen(m.videoBar.Picture4).height();
    Shot("openbox-full-screen-toolbar.png");
    m.video.ToggleFullScreen();
    EXPECT_EQ(m.form2.video.AllScreen.Caption(), "全屏播放");
    EXPECT_EQ(m.WindowsMode, "0");
    EXPECT_TRUE(SettleUntil([&] { return InPlaceBorderless(w, m) && OnServer(w) == before; })) << Describe(w, m);
    Shot("openbox-after-full-screen.png");
}

// The window manager answers every move and resize in its own time. A window the program
// moves again before the answer to the first move came ends where it was asked last: an
// answer to a request since replaced is not a move of the learner's.
TEST_F(UnderWindowManager, AWindowMovedAgainBeforeTheAnswerCameEndsWhereItWasAskedLast) {
    ShowProbe();
    if (HasFatalFailure()) return;
    ui::Form& probe = *this->probe;
    // After the rounds, one of many places asked while the window manager is held still, as a
    // busy one answers a burst of requests (a change of the full screen asks the player for a dozen).
    std::vector<Place> burst;
    for (int k = 0; k < 12; ++k)
        burst.push_back({600.0 + 300 * k, 600.0 + 150 * (k % 5), 3000.0 + 150 * k, 2000.0 + 90 * (k % 4)});
    for (std::size_t r = 0; r <= std::size(kRounds); ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        const bool held = r == std::size(kRounds);
        if (held) {
            ASSERT_TRUE(wm.Pause());
        }
        const std::vector<Place> places =
            held ? burst : std::vector<Place>(std::begin(kRounds[r]), std::end(kRounds[r]));
        for (const Place& p : places) probe.Move(p.left, p.top, p.width, p.height);
        if (held) {
            Settle(300);
            wm.Resume();
        }
        const QRect asked = Pixels(places.back());
        // A window's handlers lay out what it holds from its size: they must never hear of a
        // size that was asked for and replaced.
        std::vector<std::string> heard;
        probe.OnResize = [&] { heard.push_back(SizeText(ModelRect(probe).size())); };
        bool modelLeft = false;
        auto thereAndWatched = [&] {
            modelLeft = modelLeft || ModelRect(probe) != asked;
            return There(asked);
        };
        EXPECT_TRUE(SettleUntil(thereAndWatched)) << Where(asked);
        // The answers still on their way must not take it elsewhere. A late one may move the
        // front end's idea of the window for a moment, until the program asks again once the
        // answers have stopped; on a loaded machine the window manager's answers come late.
        constexpr int kAnswersStillComingMs = 300;
        Settle(kAnswersStillComingMs);
        EXPECT_TRUE(SettleUntil(thereAndWatched)) << Where(asked);
        EXPECT_FALSE(modelLeft) << "the form was moved or sized by an answer to a request since replaced";
        probe.OnResize = nullptr;
        for (const std::string& size : heard)
            EXPECT_EQ(size, SizeText(asked.size())) << "the window's handlers heard of a size since replaced";
    }
}

// Asked for one place after another while the window manager's answers to the earlier ones
// still come in between, the form hears of no place or size but the ones it asked for last.
TEST_F(UnderWindowManager, AWindowMovedOnWhileTheAnswersComeInBetweenHearsOfNoneButTheLatest) {
    ShowProbe();
    if (HasFatalFailure()) return;
    ui::Form& probe = *this->probe;
    std::vector<Place> places;
    for (const auto& round : kRounds) places.insert(places.end(), std::begin(round), std::end(round));
    // Milliseconds of events handled after each request, in turn: answers come between requests.
    constexpr int kPauses[] = {0, 3, 0, 10, 1, 25, 0, 5};
    QRect asked;
    std::vector<std::string> strayed;
    probe.OnResize = [&] {
        if (ModelRect(probe).size() != asked.size())
            strayed.push_back("heard size " + SizeText(ModelRect(probe).size()));
    };
    constexpr int kRequests = 48;
    for (int k = 0; k < kRequests; ++k) {
        const Place& p = places[(k * 5) % places.size()];
        asked = Pixels(p);
        probe.Move(p.left, p.top, p.width, p.height);
        const int pause = kPauses[k % std::size(kPauses)];
        if (pause > 0) {
            SettleUntil(
                [&] {
                    if (ModelRect(probe) != asked)
                        strayed.push_back("request " + std::to_string(k) + ": " + Where(asked));
                    return false;
                },
                pause);
        }
    }
    EXPECT_TRUE(SettleUntil([&] { return There(asked); })) << Where(asked);
    probe.OnResize = nullptr;
    EXPECT_TRUE(strayed.empty()) << strayed.size() << " times the form left the place asked last, first: "
                                 << (strayed.empty() ? "" : strayed.front());
}

// A dialog is shown where it was made, above the screen, and placed on it at once: the window
// manager puts the window it is shown on the screen first, its own change, and then answers
// the request. The window ends where it was asked last.
TEST_F(UnderWindowManager, AWindowShownAboveTheScreenAndPlacedAtOnceEndsWhereItWasAskedLast) {
    const Place made{0, -8565, 6450, 4005}, asked{3255, 2550, 6450, 4005};
    MakeProbe(made);
    if (HasFatalFailure()) return;
    probe->Show(false, &session->Form());
    probe->Move(asked.left, asked.top);
    shown = env->Front().WindowOf(*probe);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(SettleUntil([&] { return There(Pixels(asked)); })) << Where(Pixels(asked));
}

// Qt can report a window just taken by the window manager at a place it never had, and no
// later report puts that right. A report the X server contradicts is no move: the form stays
// where it was asked, and the front end learns where the window really stands. A move the
// server has made, asked by another client (a pager), is the learner's: the form follows it.
TEST_F(UnderWindowManager, AMoveReportTheServerContradictsLeavesTheFormWhereItWasAsked) {
    ShowProbe();
    if (HasFatalFailure()) return;
    xcb_connection_t* ours = qt::X11Connection();
    ASSERT_NE(ours, nullptr);
    const auto id = static_cast<xcb_window_t>(shown->winId());
    const QRect asked = ModelRect(*probe);
    struct Case {
        const char* what;
        QPoint to;
        bool byTheServer;
    };
    const Case cases[] = {
        {"a report of the screen's corner alone", {0, 0}, false},
        {"a report of another place alone", {asked.x() + 37, asked.y() + 23}, false},
        {"a move by another client", {asked.x() + 40, asked.y() + 30}, true},
    };
    // The window manager's own answers done, so that none comes between, and the window
    // framed: a place reported while it is framed is never followed.
    ASSERT_TRUE(SettleUntil([&] { return There(asked); })) << Where(asked);
    Settle(qt::FormWindow::kFramingMs + 300);
    QRect expected = asked;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlacesSeen seen(*env->Front().WindowOf(*probe));
        if (c.byTheServer) {
            // From a connection of its own, as a pager's request: the window manager makes it.
            xcb_connection_t* other = xcb_connect(nullptr, nullptr);
            ASSERT_FALSE(xcb_connection_has_error(other));
            const uint32_t values[] = {static_cast<uint32_t>(c.to.x()), static_cast<uint32_t>(c.to.y())};
            xcb_configure_window(other, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
            std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));  // sent
            xcb_disconnect(other);
            expected.moveTopLeft(c.to);
        } else {
            // What Qt takes as the window manager's word on where the window stands; sent again
            // until Qt reports it, as Qt may keep only the latest of a window's reports.
            xcb_configure_notify_event_t report{};
            report.response_type = XCB_CONFIGURE_NOTIFY;
            report.event = id;
            report.window = id;
            report.x = static_cast<int16_t>(c.to.x());
            report.y = static_cast<int16_t>(c.to.y());
            report.width = static_cast<uint16_t>(expected.width());
            report.height = static_cast<uint16_t>(expected.height());
            for (int k = 0; k < 20 && !seen.Saw(c.to); ++k) {
                xcb_send_event(ours, 0, id, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&report));
                xcb_flush(ours);
                SettleUntil([&] { return seen.Saw(c.to); }, 250);
            }
        }
        bool modelLeft = false;
        auto thereAndWatched = [&] {
            modelLeft = modelLeft || ModelRect(*probe) != expected;
            return seen.Saw(c.to) && There(expected);
        };
        EXPECT_TRUE(SettleUntil(thereAndWatched)) << Where(expected) << (seen.Saw(c.to) ? "" : ", never reported");
        Settle(300);  // answers still on their way
        EXPECT_TRUE(SettleUntil(thereAndWatched)) << "a moment later: " << Where(expected);
        if (!c.byTheServer) {
            EXPECT_FALSE(modelLeft) << "the form followed a place the window never had";
        }
    }
}

// A window like the player and one it owns like the subtitles, both borderless and out of
// the taskbar, shown over the normal main window; then each sequence of steps run on them, after
// which the owned window must come back over its owner on the X server. The steps: h hides the
// owner, s shows it, p holds the window manager still, r lets it go on, a number handles that
// many milliseconds of events.
void UnderWindowManager::OwnedWindowsStayOverTheirOwnerAfter(const std::vector<std::string>& sequences, int rounds) {
    app::MainForm& m = session->Form();
    m.layout.NormalCommand_Click();
    ASSERT_TRUE(SettleUntil([&] { return InPlaceBorderless(w, m); })) << Describe(w, m);
    auto borderless = [&](ui::Form& f, double left, double top, double width, double height) {
        f.SetBorderStyle(0);
        f.SetShowInTaskbar(false);
        f.Move(left, top, width, height);
    };
    ui::Form player(*env, "PlayerLike");
    borderless(player, 3000, 2400, 6000, 4500);
    player.Show(false, &m);
    ui::Form subtitles(*env, "SubtitlesLike");
    borderless(subtitles, 3000, 5700, 6000, 1200);
    subtitles.Show(false, &player);
    const qt::FormWindow* under = env->Front().WindowOf(player);
    const qt::FormWindow* over = env->Front().WindowOf(subtitles);
    ASSERT_TRUE(under && over);
    auto stacked = [&] {
        return under->isVisible() && over->isVisible() && StackingPlacesOf(*over, *under).UpperOver();
    };
    ASSERT_TRUE(SettleUntil(stacked)) << StackingOf(*over, "owned window", *under, "owner");
    for (int round = 0; round < rounds; ++round) {
        for (const std::string& steps : sequences) {
            SCOPED_TRACE("round " + std::to_string(round) + ": " + steps);
            std::istringstream in(steps);
            for (std::string step; in >> step;) {
                if (step == "h") player.Hide();
                else if (step == "s") player.Show(false, &m);
                else if (step == "p") ASSERT_TRUE(wm.Pause());
                else if (step == "r") wm.Resume();
                else Settle(std::stoi(step));
            }
            EXPECT_TRUE(SettleUntil(stacked, 3000)) << StackingOf(*over, "owned window", *under, "owner");
            // The window manager's late work done, the order holds.
            Settle(300);
            EXPECT_TRUE(stacked()) << "a moment later: " << StackingOf(*over, "owned window", *under, "owner");
        }
    }
    subtitles.Hide();
    player.Hide();
}

// The layouts hide the player and show it again (a lesson's layout, a change of the window's
// state), in one go, a moment later, or twice over before the window manager has answered.
// Every time it comes back on the screen, and the subtitles it owns stay over it.
TEST_F(UnderWindowManager, AWindowHiddenAndShownAgainComesBackUnderTheWindowsItOwns) {
    OwnedWindowsStayOverTheirOwnerAfter(
        {"h s", "h 0 s", "h 20 s", "h 100 s", "h s h s", "h 0 s 0 h 0 s", "h s 5 h s", "h 5 s 5 h 5 s"}, 5);
}

// On a loaded machine the window manager carries out a hide or a show long after the program
// asked, after the program's own steps that follow the show have run; held still for a while
// (shorter and longer than the program waits for it), it takes the player back late, and the
// subtitles come back over it all the same.
TEST_F(UnderWindowManager, AWindowShownAgainWhileTheWindowManagerLagsComesBackUnderTheWindowsItOwns) {
    OwnedWindowsStayOverTheirOwnerAfter({"h p s 300 r", "p h s 300 r", "h 100 p s 300 r", "p h 20 s 1500 r",
                                         "h p s 1500 r", "h 200 s p 200 r", "p h s h s 300 r"},
                                        1);
}

// The grammar tutorial's notice of a missing text is a box with the program's title on the
// window manager's title bar.
TEST_F(UnderWindowManager, TheMissingGrammarTextBoxShowsTheProgramsTitle) {
    app::MainForm& m = session->Form();
    m.tutorials.GraLesson = "";
    m.tutorials.ShowGrammarTutorial();
    tutorials::Form5& g = m.tutorials.Form5;
    ASSERT_GT(g.TreeView1.NodeCount(), 0);
    QString title;
    int titleBar = 0, titleRoom = 0;
    WhenModalOpens([&](QWidget* box) {
        title = box->windowTitle();
        // The frame comes with the window manager's answer, in the X server's time.
        SettleUntil([&] { return box->windowHandle() && box->windowHandle()->frameMargins().top() > 0; });
        titleBar = box->windowHandle() ? box->windowHandle()->frameMargins().top() : 0;
        titleRoom = box->width() - box->fontMetrics().horizontalAdvance(title);
        Shot("openbox-grammar-missing-text.png");
        box->close();
    });
    // The demo folder has no text for this item.
    ui::TreeNode* missing = nullptr;
    for (const auto& node : g.TreeView1.Nodes())
        if (node->Text() == "相互代词") missing = node.get();
    ASSERT_NE(missing, nullptr);
    ASSERT_FALSE(
        std::filesystem::exists(testing_support::BinaryDir() / "demo" / "SETTING" / "Grammar" / "相互代词.txt"));
    g.TreeView1.NodeClick(*missing);
    EXPECT_EQ(title.toStdString(), "Tavrilo");
    EXPECT_GT(titleBar, 10) << "the box has no title bar to show its title on";
    // Beside the title its bar holds the window manager's icon and three buttons.
    EXPECT_GE(titleRoom, 100) << "the title bar is too short for the title";
}

}  // namespace window_manager_test
}  // namespace qt_test
