// The sentence edit dialog "句子修改" opened from its menu item in the real window under
// openbox, in both window states, the first time and again after its close button put it away
// (leaving nothing of it on the screen): every place the window system gives it on its way to
// the screen lies inside the screen, and it stands where the program put it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "demo_window.h"
#include "editing/face.h"
#include "editing/sentence_edit_form.h"
#include "layout/face.h"
#include "places_seen.h"
#include "x11_geometry_probe.h"

namespace qt_test {
namespace sentence_edit_place_screen_test {

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class SentenceEditPlace : public DemoWindow {
protected:
    SentenceEditPlace() { withWindowManager = true; }
};

TEST_F(SentenceEditPlace, TheDialogOpensInsideTheScreenInEitherWindowStateFirstAndAfterItWasParked) {
    app::MainForm& m = session->Form();
    editing::SentenceEditForm& dialog = m.editing.Form6();
    qt::FormWindow* const shown = env->Front().WindowOf(dialog);
    ASSERT_NE(shown, nullptr) << "the presenter loads the dialog at the first sentence";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const qt::TwipScale& s = env->scale;
    int opening = 0;
    for (const bool maximised : {false, true, false}) {
        if (maximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        for (const bool parkedFirst : {false, true}) {
            SCOPED_TRACE(std::string(maximised ? "maximised" : "normal") +
                         (parkedFirst ? ", parked by its close button" : ""));
            if (parkedFirst) {
                dialog.ExitCommand.RaiseClick();
                // Nothing of it stays on the screen: a window manager keeps a shown window from
                // leaving it wholly.
                EXPECT_TRUE(SettleUntil([&] { return !shown->isVisible(); }))
                    << "the close button left it at " << Text(shown->frameGeometry());
            } else if (dialog.Visible()) {
                dialog.Command2.RaiseClick();  // "取消": unloaded, loaded again by the menu item
                ASSERT_TRUE(SettleUntil([&] { return !shown->isVisible(); }));
            }
            PlacesSeen seen(*shown);
            m.editing.SenEdit_Click(0);  // "修改句子"
            ASSERT_EQ(env->Front().WindowOf(dialog), shown) << "the dialog's window was made anew";
            const QRect asked(s.ToPixels(dialog.Left()), s.ToPixels(dialog.Top()), s.ToPixels(dialog.Width()),
                              s.ToPixels(dialog.Height()));
            EXPECT_TRUE(screen.contains(asked)) << "the program puts it at " << Text(asked);
            EXPECT_TRUE(SettleUntil([&] {
                return shown->isVisible() && shown->windowHandle()->isExposed() && shown->frameGeometry() == asked;
            })) << "it stands at "
                << Text(shown->frameGeometry()) << ", put at " << Text(asked);
            Settle(200);  // answers still on their way
            const QRect kept(s.ToPixels(dialog.Left()), s.ToPixels(dialog.Top()), s.ToPixels(dialog.Width()),
                             s.ToPixels(dialog.Height()));
            EXPECT_EQ(Text(kept), Text(asked)) << "the dialog was moved from where the program put it";
            // The X server's word; the front end's own idea of a window the window manager has
            // just framed can be a place it never had, for as long as it takes to ask again.
            const QPoint frameToClient = shown->geometry().topLeft() - shown->frameGeometry().topLeft();
            EXPECT_EQ(Text(ServerGeometryOf(*shown)), Text(QRect(asked.topLeft() + frameToClient, shown->size())));
            EXPECT_TRUE(SettleUntil([&] { return shown->frameGeometry() == asked; }))
                << "the front end has it at " << Text(shown->frameGeometry()) << ", put at " << Text(asked);
            for (const QRect& place : seen.places)
                EXPECT_TRUE(screen.contains(place)) << "on its way it stood at " << Text(place);
            ScreenPicture().save(QString::fromStdString(
                (ArtifactFolder() / ("sentence-edit-opened-" + std::to_string(++opening) + ".png")).string()));
        }
    }
}

}  // namespace sentence_edit_place_screen_test
}  // namespace qt_test
