#pragma once
// A popup menu's items chosen as a learner chooses them, through the X server: the settings
// icon of the mode shown clicked with the mouse, each submenu opened from the keyboard, the last
// item clicked.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "modes/mode_index.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "x_tools.h"

namespace qt_test {

// Follows a caption path through the popup menus as they open: each submenu is opened from
// the keyboard, the last item is clicked through the X server, as a learner clicks it; a click
// that a loaded server lost (its menu still open a while later) is made again. A popup menu
// runs in its own loop inside the handler that opened it: a timer finds each menu there. Done
// once the menus have closed on the last item.
class MenuPathClicker {
    static constexpr qint64 kGiveUpMs = 30'000, kClickAgainMs = 3'000;

public:
    explicit MenuPathClicker(std::vector<std::string> path) : path_(std::move(path)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(20);
        clock_.start();
    }
    // The menus closed on the last item, or an item was not offered.
    bool Done() const { return done_; }
    // The caption not offered where the path needed it; empty when every item was there.
    const std::string& Missing() const { return missing_; }

private:
    void Poll() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (clicked_) Stop();
            else if (clock_.elapsed() > kGiveUpMs) GiveUp("(no menu opened)");
            return;
        }
        if (clock_.elapsed() > kGiveUpMs) return GiveUp(path_[std::min(depth_, path_.size() - 1)]);
        if (!menu->isVisible() || !menu->windowHandle() || !menu->windowHandle()->isExposed()) return;
        if (menu == last_ && (!clicked_ || sinceClick_.elapsed() < kClickAgainMs)) return;
        const QString caption = QString::fromStdString(path_[depth_]);
        QAction* action = nullptr;
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->isEnabled() && a->text().remove(QLatin1Char('&')) == caption) action = a;
        if (!action) return GiveUp(path_[depth_]);
        last_ = menu;
        if (depth_ + 1 < path_.size()) {
            ++depth_;
            menu->setActiveAction(action);
            Press(*menu, Qt::Key_Right);
            return;
        }
        clicked_ = true;
        sinceClick_.start();
        const QPoint at = menu->mapToGlobal(menu->actionGeometry(action).center());
        Tool({"xdotool", "mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
    }
    static void Press(QWidget& w, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &up);
    }
    void GiveUp(const std::string& caption) {
        missing_ = caption;
        Stop();
        while (QWidget* open = QApplication::activePopupWidget()) open->close();
    }
    void Stop() {
        done_ = true;
        poll_.stop();
    }

    std::vector<std::string> path_;
    std::size_t depth_ = 0;  // the item of the path looked for in the next menu
    bool clicked_ = false;   // the last item was clicked
    const QMenu* last_ = nullptr;
    QTimer poll_;
    QElapsedTimer clock_, sinceClick_;
    bool done_ = false;
    std::string missing_;
};

// A click of `button` (1 the left, 3 the right) on `c` of `form` through the X server, once it
// is shown; whether it was made.
inline bool ClickThroughServer(qt::QtEnvironment& env, ui::Form& form, ui::Control& c, int button = 1) {
    qt::FormWindow* fw = env.Front().WindowOf(form);
    EXPECT_NE(fw, nullptr);
    if (!fw) return false;
    QWidget* widget = fw->WidgetOf(c);
    const bool shown =
        SettleUntil([&] { return (widget ? widget->isVisible() : c.IsShown()) && fw->windowHandle()->isExposed(); });
    EXPECT_TRUE(shown) << c.Name() << " is not shown";
    if (!shown) return false;
    // A drawn control (a picture, a label) has no widget: its place in the window counts.
    const QRect rect = fw->PixelRect(c);
    const QPoint at = widget ? widget->mapToGlobal(widget->rect().center())
                             : fw->mapToGlobal(fw->ClientPosition(c) + QPoint(rect.width() / 2, rect.height() / 2));
    const bool clicked = Tool({"xdotool", "mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()),
                               "click", std::to_string(button)});
    EXPECT_TRUE(clicked) << "xdotool failed";
    return clicked;
}

// The item at `path` of the menu that `opener` of the main window pops up, chosen with the
// mouse: the opener clicked, then each item down the path. Whether it was chosen.
inline bool ChooseFromAMenu(qt::QtEnvironment& env, app::MainForm& m, ui::Control& opener,
                            const std::vector<std::string>& path) {
    MenuPathClicker clicker(path);
    if (!ClickThroughServer(env, m, opener)) return false;
    const bool done = SettleUntil([&] { return clicker.Done(); }, 40'000);
    EXPECT_TRUE(done) << "the menu never opened";
    EXPECT_EQ(clicker.Missing(), "") << "the menu offers no such item";
    return done && clicker.Missing().empty();
}

// The item at `path` of the settings menu of the mode shown, chosen with the mouse: the
// settings icon clicked, then each item down the path. Whether it was chosen.
inline bool ChooseFromTheSettingsMenu(qt::QtEnvironment& env, app::MainForm& m, const std::vector<std::string>& path) {
    // Translation practice opens its menu by its option button, the others by their icon.
    ui::Control* opener = nullptr;
    if (m.ModeIndex == modes::ModeText) {
        opener = &m.windowLayout.OptionCommand;
    } else {
        auto& icons = m.windowLayout.Image10;
        for (int k = 0; k <= icons.UBound() && !opener; ++k)
            if (icons.Exists(k) && icons[k].IsShown()) opener = &icons[k];
    }
    EXPECT_NE(opener, nullptr) << "no settings icon is shown";
    if (!opener) return false;
    return ChooseFromAMenu(env, m, *opener, path);
}

}  // namespace qt_test
