// The engine chooser "选择发音引擎" in the real window on a laptop's screen of its own
// (1366 x 768), under openbox: the program started maximised, the learner brings back the
// normal window and opens the chooser from the tools menu. It stands whole in the window and on
// the screen, its "×" too, and a click through the X server on the engine in use closes it.
// The parent case starts the screen; a fresh process of this binary runs the program there.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/controls/popup_buttons.h"
#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "app/settings_fields.h"
#include "app/settings_file.h"
#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "editing/menu_entries.h"
#include "menus/form2.h"
#include "own_screen.h"
#include "qt_test_app.h"
#include "restart_runs.h"
#include "screen_picture.h"
#include "server_clicks.h"
#include "support/window_manager.h"

namespace qt_test {
namespace engine_chooser_screen_test {

namespace fs = std::filesystem;

constexpr const char* kScreenVariable = "TAVRILO_ENGINE_CHOOSER_SCREEN";
constexpr int kWindowsModeField = 5;  // "1": the window starts maximised
constexpr int kEngineItem = 2;        // "选择发音引擎" of the full text's tools menu

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

TEST(EngineChooserOnThisScreen, StandsWholeInTheNormalWindowAfterAMaximisedStart) {
    if (!std::getenv(kScreenVariable)) GTEST_SKIP() << "run by EngineChooserOnItsOwnScreen on a screen of its own";
    if (!fs::exists(DemoFolder() / "Book")) GTEST_SKIP() << "no demo folder in this build";
    if (!HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    setenv("TAVRILO_NULL_MEDIA", "1", 1);
    App();
    const fs::path folder = FreshDemoCopy("tavrilo-engine-chooser");
    auto fields = app::settings::FieldsOrFallback(app::settings::DefaultSettingsText(), "");
    fields[kWindowsModeField] = "1";
    ASSERT_TRUE(
        base::AtomicWriteFile(folder / "SETTING" / "SetFile.dat", base::MakeRtf(app::settings::SettingsLine(fields))));
    RunningProgram r = StartProgram(folder);
    ASSERT_NE(r.session, nullptr);
    app::MainForm& m = r.session->Form();
    qt::FormWindow& w = *r.window;
    ASSERT_EQ(m.WindowsMode, "1") << "the window did not start maximised";

    // The learner brings back the normal window by its "❐".
    ASSERT_TRUE(SettleUntil([&] { return m.windowFrame.NormalCommand.IsShown(); }));
    ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(w, m.windowFrame.NormalCommand)));
    ASSERT_TRUE(SettleUntil([&] {
        const QRect window(w.mapToGlobal(QPoint(0, 0)), w.size());
        return m.WindowsMode == "0" && window.width() < QGuiApplication::primaryScreen()->geometry().width();
    })) << "the normal window never came back";
    Settle(300);

    editing::EditingMenusOf(m.form2).ytg.Click(kEngineItem);
    const ui::PictureBox& chooser = m.engine.EnginePicture;
    const ui::Button& close = m.popupButtons.Command12[audio::AudioElements::kEngineCloseCommand];
    ASSERT_TRUE(SettleUntil([&] {
        const QWidget* shown = w.WidgetOf(chooser);
        return chooser.IsShown() && shown && shown->isVisible();
    })) << "the chooser never showed";
    Settle(100);
    ScreenPicture().save(QString::fromStdString((ArtifactFolder() / "engine-chooser-1366x768.png").string()));
    const QRect window(w.mapToGlobal(QPoint(0, 0)), w.size());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const ui::Control* c : {static_cast<const ui::Control*>(&chooser), static_cast<const ui::Control*>(&close)}) {
        const QRect at = RectOnScreen(w, *c);
        EXPECT_TRUE(window.contains(at)) << c->Path() << " at " << Text(at) << ", the window at " << Text(window);
        EXPECT_TRUE(screen.contains(at)) << c->Path() << " at " << Text(at) << ", the screen " << Text(screen);
    }

    // The engine in use, clicked: the chooser closes.
    const ui::OptionButton& inUse = m.audio.BackupEngine() ? m.engine.Option3 : m.engine.Option4;
    ASSERT_TRUE(inUse.Value());
    ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(w, inUse)));
    EXPECT_TRUE(SettleUntil([&] {
        const QWidget* shown = w.WidgetOf(chooser);
        return !chooser.Visible() && (!shown || !shown->isVisible());
    })) << "the chooser stayed after a click on the engine in use";
    EXPECT_TRUE(inUse.Value());
    r.session.reset();
    r.env.reset();
    fs::remove_all(folder);
}

TEST(EngineChooserOnItsOwnScreen, StandsWholeInTheNormalWindowAfterAMaximisedStart) {
    App();
    QProcessEnvironment env;
    env.insert(QString::fromLatin1(kScreenVariable), QStringLiteral("1366x768"));
    const std::string failed =
        RunOnOwnScreen({"1366x768x24", 96, support::WindowManagerKind::kOpenbox},
                       "EngineChooserOnThisScreen.StandsWholeInTheNormalWindowAfterAMaximisedStart", env);
    EXPECT_TRUE(failed.empty()) << failed;
}

}  // namespace engine_chooser_screen_test
}  // namespace qt_test
