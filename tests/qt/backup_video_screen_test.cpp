// The backup engine's video in the maximised window on a laptop's screen of its own
// (1280 x 800, 1366 x 768): the video picture keeps its size in the larger video area, and
// the subtitles stand on the picture, their white text over the video's darker colours and
// not over the area's light grey round it, and a long line keeps clear of the picture's sides.
// Each screen is a CTest case of its own: its parent starts the screen and a fresh process of
// this binary plays the video there.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "content/menu_entries.h"
#include "demo_window.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "own_screen.h"
#include "screen_actor.h"
#include "screen_picture.h"
#include "support/screen_audit.h"
#include "video/face.h"
#include "video/subtitle_window.h"
#include "video/video_bar_controls.h"
#include "video/video_output_controls.h"
#include "video/video_tool_controls.h"
#include "x11_geometry_probe.h"

namespace qt_test {
namespace backup_video_screen_test {

constexpr const char* kScreenVariable = "TAVRILO_BACKUP_VIDEO_SCREEN";

struct ScreenCase {
    const char* name;
    const char* screen;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
const ScreenCase kScreens[] = {{"1280x800", "1280x800x24"}, {"1366x768", "1366x768x24"}};

class BackupVideoOnThisScreen : public DemoWindow {
protected:
    BackupVideoOnThisScreen() {
        withVideo = true;
        onCopy = true;
    }
    void SetUp() override {
        if (!std::getenv(kScreenVariable)) GTEST_SKIP() << "played by BackupVideoOnItsOwnScreen on a screen of its own";
        DemoWindow::SetUp();  // the parent's window manager runs already
    }
};

double Luminance(QRgb c) { return (0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c)) / 255; }
bool White(QRgb c) { return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 250; }

// What stands behind the subtitles' white letters: of the pixels a few pixels left and right
// of each letter pixel that are not letters themselves, the share that is light (where white
// text cannot be read). The letters' own soft edges make a few of them light over any colour.
struct Behind {
    int letters = 0, beside = 0, light = 0;
    double LightShare() const { return beside ? double(light) / beside : 1; }
};
Behind BehindTheLetters(const QImage& shot, const QRect& r) {
    Behind b;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!shot.valid(x, y) || !White(shot.pixel(x, y))) continue;
            ++b.letters;
            for (int dx : {-4, 4}) {
                if (!r.contains(x + dx, y) || !shot.valid(x + dx, y) || White(shot.pixel(x + dx, y))) continue;
                ++b.beside;
                if (Luminance(shot.pixel(x + dx, y)) > 0.75) ++b.light;
            }
        }
    return b;
}

// The outermost columns of the subtitles' white letters within r (left > right: none).
struct Columns {
    int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
};
Columns LetterColumns(const QImage& shot, const QRect& r) {
    Columns c;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shot.valid(x, y) && White(shot.pixel(x, y))) {
                c.left = std::min(c.left, x);
                c.right = std::max(c.right, x);
            }
    return c;
}

// Room kept between the letters and the picture's sides, in pixels at 96 dpi.
constexpr int kLettersClearOfTheSides = 6;

TEST_F(BackupVideoOnThisScreen, TheSubtitlesStandOnThePictureOfTheMaximisedWindow) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    ASSERT_TRUE(OpenLessonTitled("在机场")) << "no video lesson in the demo's course tree";
    if (m.form2.content.AutoNextLesson.Checked()) m.form2.content.AutoNextLesson.RaiseClick();
    // "备用引擎" as its option's click chooses it.
    m.engine.Option3.SetValue(true);
    m.engine.Option4.SetValue(false);
    m.audio.ChangePlayMode();
    ASSERT_TRUE(m.audio.BackupEngine());
    actor.Click(m.tabs.TabImage[modes::ModeVideo], ui::button::Left);
    ASSERT_TRUE(SettleUntil([&] { return m.ModeIndex == modes::ModeVideo; }));
    m.layout.MaxCommand_Click();
    ASSERT_TRUE(SettleUntil([&] { return m.WindowsMode == "1"; }));
    if (m.videoBar.VideoReadCommand.Visible()) m.video.VideoReadCommand_Click();
    ASSERT_TRUE(SettleUntil(
        [&] { return !m.loaderTimers.VideoSetupTimer().Enabled() && !m.loaderTimers.FullScreenTimer().Enabled(); }));
    const qt::FormWindow* bar = env->Front().WindowOf(m.Form15);
    ASSERT_NE(bar, nullptr);

    const ui::Control& picture = m.videoOutputs.Picture9;
    auto pictureOnScreen = [&] {
        return QRect(ServerGeometryOf(*w).topLeft() + w->ClientPosition(picture), w->PixelRect(picture).size());
    };
    QImage shot;
    Behind behind;
    // The video draws its first card, the subtitles their words.
    const bool seen = SettleUntil([&] {
        shot = ScreenPicture();
        behind = bar->isVisible() ? BehindTheLetters(shot, ServerGeometryOf(*bar)) : Behind{};
        return behind.letters > 50 && behind.LightShare() < 0.25;
    });
    const std::string name = std::getenv(kScreenVariable);
    shot.save(QString::fromStdString((ArtifactFolder() / ("backup-video-" + name + ".png")).string()));
    const QRect overlay = ServerGeometryOf(*bar), video = pictureOnScreen();
    EXPECT_TRUE(seen) << behind.letters << " letter pixels, " << behind.light << " of " << behind.beside
                      << " pixels beside them light"
                      << "; the subtitles at " << overlay.x() << "," << overlay.y() << " " << overlay.width() << "x"
                      << overlay.height() << ", the picture at " << video.x() << "," << video.y() << " "
                      << video.width() << "x" << video.height();
    // On the picture: within its edges, their foot on its foot.
    EXPECT_GE(overlay.left(), video.left() - 1);
    EXPECT_LE(overlay.right(), video.right() + 1);
    EXPECT_NEAR(overlay.bottom(), video.bottom(), 1);
    const auto findings = testing_support::AuditSubtitleOverlay(m);
    EXPECT_TRUE(findings.empty()) << testing_support::AuditReport(findings);

    // Each sentence of the lesson keeps its letters clear of the picture's sides, the first
    // too, a line nearly as wide as the picture. The next-sentence button goes round all four.
    m.video.VideoPauseCommand_Click();
    for (int step = 0; step < 4; ++step) {
        if (step > 0) actor.Click(m.videoTools.VideoNextCommand, ui::button::Left);
        const int sentence = m.CurrentSentence;
        SCOPED_TRACE("sentence " + std::to_string(sentence));
        Columns letters;
        const bool drawn = SettleUntil([&] {
            shot = ScreenPicture();
            const QRect now = ServerGeometryOf(*bar);
            const Behind b = bar->isVisible() ? BehindTheLetters(shot, now) : Behind{};
            letters = LetterColumns(shot, now);
            return b.letters > 50 && b.LightShare() < 0.25;
        });
        shot.save(QString::fromStdString(
            (ArtifactFolder() / ("backup-video-" + name + "-sentence-" + std::to_string(sentence) + ".png")).string()));
        ASSERT_TRUE(drawn);
        const QRect picture = pictureOnScreen();
        EXPECT_GE(letters.left - picture.left(), kLettersClearOfTheSides)
            << "letters from x " << letters.left << ", the picture from x " << picture.left();
        EXPECT_GE(picture.right() - letters.right, kLettersClearOfTheSides)
            << "letters to x " << letters.right << ", the picture to x " << picture.right();
    }
}

class BackupVideoOnItsOwnScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(BackupVideoOnItsOwnScreen, TheSubtitlesStandOnThePicture) {
    App();
    const ScreenCase& c = GetParam();
    QProcessEnvironment env;
    env.insert(QString::fromLatin1(kScreenVariable), QString::fromLatin1(c.name));
    const std::string failed =
        RunOnOwnScreen({c.screen, 96, support::WindowManagerKind::kOpenbox},
                       "BackupVideoOnThisScreen.TheSubtitlesStandOnThePictureOfTheMaximisedWindow", env);
    EXPECT_TRUE(failed.empty()) << failed;
}

INSTANTIATE_TEST_SUITE_P(Screens, BackupVideoOnItsOwnScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace backup_video_screen_test
}  // namespace qt_test
