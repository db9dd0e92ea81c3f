// The foot of the course column as the X server shows it, on screens of their own at 96, 144
// and 192 dpi and at Qt's scale factor 2, in both window states: below the course tree's
// bottom edge, the grey line between the column and the study panels shows nothing of its own;
// the window's foot there is as it is below the tree. (Longer than the tree, the line stood out
// as a light strip of three pixels, six on a screen of twice the resolution.)
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcessEnvironment>
#include <QScreen>
#include <cstdlib>
#include <ostream>
#include <string>

#include "app/controls/course.h"
#include "app/main_form.h"
#include "demo_window.h"
#include "layout/face.h"
#include "own_screen.h"
#include "screen_picture.h"
#include "server_clicks.h"
#include "video/video_elements.h"

namespace qt_test {
namespace course_tree_foot_screen_test {

// Set in the process that looks at one screen: the case's name.
constexpr const char* kCaseVariable = "TAVRILO_TREE_FOOT_SCREEN";

std::string Colour(QRgb c) {
    return std::to_string(qRed(c)) + "," + std::to_string(qGreen(c)) + "," + std::to_string(qBlue(c));
}

class CourseTreeFootOnThisScreen : public DemoWindow {
protected:
    void SetUp() override {
        if (!std::getenv(kCaseVariable)) GTEST_SKIP() << "looked at by CourseTreeFootOnItsOwnScreen";
        DemoWindow::SetUp();
    }

    // Rows of the screen's picture (in its own pixels) just below the tree's bottom edge where
    // the line stands that differ from the same rows below the tree's middle.
    std::string StripBelowTheTree() {
        app::MainForm& m = session->Form();
        const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        const auto device = [&](const QRect& r) {
            return QRect(int(r.x() * ratio), int(r.y() * ratio), int(r.width() * ratio), int(r.height() * ratio));
        };
        const QRect tree = device(RectOnScreen(*w, m.course.TreeView1));
        const QRect edge = device(RectOnScreen(*w, m.videoElements.VideoPaneEdgeLabel()));
        const QImage shot = ScreenPicture();
        const int x = edge.left() + edge.width() / 2, beside = tree.left() + tree.width() / 2;
        std::string strip;
        for (int y = tree.bottom() + 1; y <= tree.bottom() + int(6 * ratio); ++y) {
            if (!shot.valid(x, y) || !shot.valid(beside, y)) continue;
            if (shot.pixel(x, y) != shot.pixel(beside, y))
                strip += "at " + std::to_string(x) + "," + std::to_string(y) + " " + Colour(shot.pixel(x, y)) +
                         " where the foot is " + Colour(shot.pixel(beside, y)) + "; ";
        }
        return strip;
    }
};

TEST_F(CourseTreeFootOnThisScreen, TheColumnsEdgeEndsWithTheTree) {
    app::MainForm& m = session->Form();
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        if (maximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        // The window stands at its state's size, drawn as laid out.
        const qt::TwipScale& s = env->scale;
        ASSERT_TRUE(
            SettleUntil([&] { return w->size() == QSize(s.ToPixels(m.ScaleWidth()), s.ToPixels(m.ScaleHeight())); }));
        Settle(200);
        std::string strip;
        EXPECT_TRUE(SettleUntil([&] { return (strip = StripBelowTheTree()).empty(); }, 2000))
            << "the line stands out below the tree: " << strip;
        ScreenPicture().save(
            QString::fromStdString((ArtifactFolder() / ("course-tree-foot-" + std::string(std::getenv(kCaseVariable)) +
                                                        "-" + (maximised ? "maximised" : "normal") + ".png"))
                                       .string()));
    }
}

struct FootCase {
    const char* name;
    OwnScreen screen;
    const char* scaleFactor;  // QT_SCALE_FACTOR, or nullptr
};

void PrintTo(const FootCase& c, std::ostream* os) { *os << c.name; }

const FootCase kCases[] = {
    {"1280x1024_96dpi", {"1280x1024x24", 96, std::nullopt}, nullptr},
    {"2048x1536_144dpi", {"2048x1536x24", 144, std::nullopt}, nullptr},
    {"2560x1600_192dpi", {"2560x1600x24", 192, std::nullopt}, nullptr},
    {"1920x1080_scale2", {"1920x1080x24", 96, std::nullopt}, "2"},
};

class CourseTreeFootOnItsOwnScreen : public ::testing::TestWithParam<FootCase> {};

TEST_P(CourseTreeFootOnItsOwnScreen, TheColumnsEdgeEndsWithTheTreeInBothStates) {
    App();
    const FootCase& c = GetParam();
    QProcessEnvironment env;
    env.insert(QString::fromLatin1(kCaseVariable), QString::fromLatin1(c.name));
    if (c.scaleFactor) env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(c.scaleFactor));
    const std::string failed =
        RunOnOwnScreen(c.screen, "CourseTreeFootOnThisScreen.TheColumnsEdgeEndsWithTheTree", env);
    EXPECT_TRUE(failed.empty()) << failed;
}

INSTANTIATE_TEST_SUITE_P(Screens, CourseTreeFootOnItsOwnScreen, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace course_tree_foot_screen_test
}  // namespace qt_test
