// The real window on the demo folder: a popup menu stays open while the program goes on, and
// what the program changes in its items meanwhile (the mini player moving to another
// sentence) shows in the open menu at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <string>

#include "app/controls/audio_timers.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "demo_window.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/mini_player_menu.h"

namespace qt_test {
namespace popup_menu_screen_test {

using PopupMenuOnScreen = DemoWindow;

TEST_F(PopupMenuOnScreen, TheMiniPlayersOpenMenuFollowsTheSentence) {
    app::MainForm& m = session->Form();
    m.windowLayout.MiniLabel.MouseDown(1, 0, 0, 0);
    m.windowLayout.MiniLabel.MouseUp(1, 0, 0, 0);
    ASSERT_EQ(m.ModeIndex, modes::ModeMini);
    m.audio.VoicePause();
    m.audioTimers.ReadTimer.SetEnabled(false);
    const int last = m.AllSenCount;
    ASSERT_GE(last, 3);

    // What the open menu shows, beside what the program holds, after each move.
    std::vector<std::string> seen, wanted;
    auto look = [&](QMenu& menu, int sentence) {
        m.CurrentSentence = sentence;
        m.presenter.ShowCurrentSen();
        QCoreApplication::processEvents();
        const QList<QAction*> items = menu.actions();
        ASSERT_GE(items.size(), 2);
        seen.push_back(std::to_string(sentence) + ": " + (items[0]->isEnabled() ? "上一句 on, " : "上一句 off, ") +
                       items[1]->text().toStdString());
        wanted.push_back(std::to_string(sentence) + ": " + (sentence > 1 ? "上一句 on, " : "上一句 off, ") +
                         (sentence < last ? "下一句" : "首句"));
    };
    bool opened = false;
    QTimer::singleShot(100, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        opened = true;
        for (int sentence : {last, 1, 2, last}) look(*menu, sentence);
        menu->grab().save(QString::fromStdString((ArtifactFolder() / "mini-menu-open.png").string()));
        menu->close();
    });
    m.CurrentSentence = 2;
    m.presenter.ShowCurrentSen();
    m.PopupMenu(m.form2.miniPlayer.MiniSet);
    ASSERT_TRUE(opened) << "the menu never opened";
    EXPECT_EQ(seen, wanted);
}

}  // namespace popup_menu_screen_test
}  // namespace qt_test
