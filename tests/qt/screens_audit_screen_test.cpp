// The screen audit on screens of their own: 1024 x 768, 1366 x 768 (also at 144 dpi) and
// 1920 x 1080 (also at Qt's scale factor 2), under openbox and under no window manager, in
// both window states. Each case is a CTest case of its own, so that they run side by side:
// its parent starts the screen and a fresh process of this binary walks it. A case walks
// either every mode as the audit at the default fonts does, or every mode of each font menu
// in brief at the largest size the menu allows. The cases cover every screen with both walks
// and both window managers, not their whole product (which would take four times as long).
// Screenshots go to test-artifacts/screens-audit/<case>/.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QScreen>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "demo_window.h"
#include "font_menus.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "own_screen.h"
#include "reading/mini_player_menu.h"
#include "screen_actor.h"
#include "support/audit_walk.h"
#include "support/known_findings.h"
#include "support/screen_audit.h"

namespace qt_test {
namespace screens_audit_screen_test {

using support::WindowManagerKind;

// Set in the process that walks one case: the case's name.
constexpr const char* kCaseVariable = "TAVRILO_AUDIT_SCREEN";

enum class Walk { kEveryMode, kLargestFonts };

struct ScreenCase {
    const char* name;
    OwnScreen screen;
    const char* scaleFactor;  // QT_SCALE_FACTOR, or nullptr
    Walk walk;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

constexpr auto kOpenbox = WindowManagerKind::kOpenbox;
const ScreenCase kCases[] = {
    {"1024x768_openbox_every_mode", {"1024x768x24", 96, kOpenbox}, nullptr, Walk::kEveryMode},
    {"1024x768_none_largest_fonts", {"1024x768x24", 96, std::nullopt}, nullptr, Walk::kLargestFonts},
    {"1366x768_none_every_mode", {"1366x768x24", 96, std::nullopt}, nullptr, Walk::kEveryMode},
    {"1366x768_openbox_largest_fonts", {"1366x768x24", 96, kOpenbox}, nullptr, Walk::kLargestFonts},
    {"1366x768_144dpi_openbox_every_mode", {"1366x768x24", 144, kOpenbox}, nullptr, Walk::kEveryMode},
    {"1366x768_144dpi_none_largest_fonts", {"1366x768x24", 144, std::nullopt}, nullptr, Walk::kLargestFonts},
    {"1920x1080_openbox_every_mode", {"1920x1080x24", 96, kOpenbox}, nullptr, Walk::kEveryMode},
    {"1920x1080_none_largest_fonts", {"1920x1080x24", 96, std::nullopt}, nullptr, Walk::kLargestFonts},
    {"1920x1080_scale2_none_every_mode", {"1920x1080x24", 96, std::nullopt}, "2", Walk::kEveryMode},
    {"1920x1080_scale2_openbox_largest_fonts", {"1920x1080x24", 96, kOpenbox}, "2", Walk::kLargestFonts},
};

// Faults another change fixes, each with its item of the issue that names it.
const std::vector<testing_support::KnownFinding> kKnown = {
    {"", "Picture7(17)", "item 5: the end tip of word-in-sentence study and word fill-in"},
};
// Open faults of a maximised window lower than the designed normal window (a scaled screen's
// 960 x 540 or 911 x 512): at the largest sentence fonts word-in-sentence study's word, its
// sentence and their Chinese leave the copy area and the button row no room, and the row stands
// up from the panel's foot over its help line.
const std::vector<testing_support::KnownFinding> kKnownOnALowWindow = {
    {"sentence fonts at the largest size, mode 6,", "Label1(11) in VoiceModePicture",
     "word-in-sentence study's rows over its help line at the largest fonts"},
    {"sentence fonts at the largest size, mode 6,", "IconImage(2) in VoiceModePicture",
     "word-in-sentence study's rows over its help icon at the largest fonts"},
};
// The designed normal window's height in pixels: a screen lower than it has a lower window.
constexpr int kDesignedWindowPixels = 608;

const ScreenCase* CaseNamed(const std::string& name) {
    for (const ScreenCase& c : kCases)
        if (name == c.name) return &c;
    return nullptr;
}

class AuditOnThisScreen : public DemoWindow {
protected:
    void SetUp() override {
        if (!std::getenv(kCaseVariable)) GTEST_SKIP() << "walked by AuditOnItsOwnScreen on a screen of its own";
        DemoWindow::SetUp();  // the parent's window manager, if any, runs already
    }
};

TEST_F(AuditOnThisScreen, TheCaseItsParentNames) {
    const ScreenCase* c = CaseNamed(std::getenv(kCaseVariable));
    ASSERT_NE(c, nullptr) << "no case " << std::getenv(kCaseVariable);
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    const std::filesystem::path folder = ArtifactFolder() / "screens-audit" / c->name;
    std::filesystem::create_directories(folder);
    const testing_support::AuditStop shot = [&](const std::string& where) {
        Settle(100);
        w->grab().toImage().save(QString::fromStdString((folder / (FileSafe(where) + ".png")).string()));
    };
    std::vector<std::string> findings;
    if (c->walk == Walk::kLargestFonts)
        for (const FontMenuRange& range : FontMenuRanges())
            if (!SetFontSizes(range.menu(m), range.largest))
                findings.push_back(std::string(range.name) + " fonts: the font dialog never opened");
    for (const bool maximised : {false, true}) {
        if (m.ModeIndex == modes::ModeMini) m.form2.miniPlayer.MiniExit.Click(1);
        if (maximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        Settle(200);
        const std::string state = maximised ? "maximised" : "normal";
        std::vector<std::string> found;
        if (c->walk == Walk::kEveryMode) {
            for (int mode : testing_support::AuditedModes()) {
                const auto more = testing_support::WalkMode(m, actor, mode, state, shot);
                found.insert(found.end(), more.begin(), more.end());
            }
        } else {
            for (const FontMenuRange& range : FontMenuRanges())
                for (int mode : range.modes) {
                    const auto more = testing_support::WalkModeBriefly(
                        m, actor, mode, state + ", " + range.name + " fonts at the largest size", shot);
                    found.insert(found.end(), more.begin(), more.end());
                }
        }
        findings.insert(findings.end(), found.begin(), found.end());
    }
    std::vector<testing_support::KnownFinding> known = kKnown;
    if (QGuiApplication::primaryScreen()->geometry().height() < kDesignedWindowPixels)
        known.insert(known.end(), kKnownOnALowWindow.begin(), kKnownOnALowWindow.end());
    findings = testing_support::WithoutKnown(findings, known);
    EXPECT_TRUE(findings.empty()) << c->name << ": " << findings.size() << " findings:\n"
                                  << testing_support::AuditReport(findings);
}

class AuditOnItsOwnScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(AuditOnItsOwnScreen, EveryPanelStandsWholeAndApartInBothWindowStates) {
    App();
    const ScreenCase& c = GetParam();
    QProcessEnvironment env;
    env.insert(QString::fromLatin1(kCaseVariable), QString::fromLatin1(c.name));
    if (c.scaleFactor) env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(c.scaleFactor));
    const std::string failed = RunOnOwnScreen(c.screen, "AuditOnThisScreen.TheCaseItsParentNames", env);
    EXPECT_TRUE(failed.empty()) << failed;
}

INSTANTIATE_TEST_SUITE_P(Screens, AuditOnItsOwnScreen, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace screens_audit_screen_test
}  // namespace qt_test
