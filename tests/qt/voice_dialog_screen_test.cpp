// The two voice settings dialogs in the real window under openbox, opened as their menus
// open them: centred on the screen, the window audit clean with the real fonts, and hidden
// by the close button's click. A shot of each is kept in test-artifacts/voice-dialogs/.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <filesystem>
#include <functional>

#include "audio/menu_entries.h"
#include "audio/voice_windows.h"
#include "demo_window.h"
#include "editing/face.h"
#include "menus/form2.h"
#include "screen_actor.h"
#include "support/screen_audit.h"

namespace qt_test {
namespace voice_dialog_screen_test {

constexpr int kChineseSettingsItem = 3;  // of the Chinese reading menu

class VoiceDialogsOnScreen : public DemoWindow {
protected:
    VoiceDialogsOnScreen() { withWindowManager = true; }
};

TEST_F(VoiceDialogsOnScreen, EachOpensCentredAsDesignedAndHidesByItsCloseButton) {
    app::MainForm& m = session->Form();
    struct Case {
        const char* what;
        audio::VoiceDialog& dialog;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"english", m.audio.Form7, [&] { m.editing.ShowEnglishVoiceSettings(); }},
        {"chinese", m.audio.Form16, [&] { m.form2.audio.bjk.Click(kChineseSettingsItem); }},
    };
    const std::filesystem::path shots = ArtifactFolder() / "voice-dialogs";
    std::filesystem::create_directories(shots);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        qt::FormWindow* window = env->Front().WindowOf(c.dialog);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(SettleUntil([&] { return window->isVisible(); }, 5000)) << "the dialog never showed";
        Settle(60);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect at = window->frameGeometry();
        EXPECT_TRUE(screen.contains(at));
        // Centred to a pixel or two of rounding.
        EXPECT_LE(std::abs(at.center().x() - screen.center().x()), 2);
        EXPECT_LE(std::abs(at.center().y() - screen.center().y()), 2);
        EXPECT_EQ(testing_support::AuditReport(testing_support::AuditWindow(c.dialog)), "");
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(
            QString::fromStdString((shots / (std::string(c.what) + ".png")).string()));
        ScreenActor(*window).Click(c.dialog.ExitCommand, ui::button::Left);
        EXPECT_TRUE(SettleUntil([&] { return !window->isVisible() && !c.dialog.Visible(); }, 3000))
            << "the close button did not hide the dialog";
        EXPECT_TRUE(c.dialog.IsLoaded());
    }
}

}  // namespace voice_dialog_screen_test
}  // namespace qt_test
