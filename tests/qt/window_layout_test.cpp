// The real window on the demo folder in both window states: every study mode's panel in
// place, the caption buttons at the top right, the scroll bar when the page overhangs, a
// drag on the title band and a double-click on it. Screenshots go to test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "demo_window.h"
#include "dictation/face.h"
#include "layout/face.h"
#include "main/program_session.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "reading/full_text_view_controls.h"

namespace qt_test {
namespace window_layout_test {

class WindowLayout : public DemoWindow {
protected:
    // A mouse event at a point of the client area, sent to the widget there.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QWidget* target = w->childAt(at);
        if (!target) target = w;
        const QPoint local = target->mapFrom(w, at);
        QMouseEvent e(type, QPointF(local), QPointF(local), QPointF(target->mapToGlobal(local)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
};

bool Inside(const ui::Control& c, const ui::Control& panel) {
    for (const ui::Control* p = c.Container(); p; p = p->Container())
        if (p == &panel) return true;
    return false;
}

TEST_F(WindowLayout, EveryModesPanelIsInPlaceInBothStates) {
    app::MainForm& m = session->Form();
    for (const char* state : {"normal", "max"}) {
        const bool maximised = std::string_view(state) == "max";
        for (int mode = modes::ModeAll; mode <= modes::ModeBack; ++mode) {
            SCOPED_TRACE(std::string(state) + " mode " + std::to_string(mode));
            // The dictation modes share one tab; the dictation mode in force chooses among them.
            const int writeMode = mode == modes::ModeWriteWord ? 2 : mode == modes::ModeWrite ? 1 : 5;
            const bool dictation = mode == modes::ModeWriteWord || mode == modes::ModeWrite || mode == modes::ModeBack;
            if (dictation) m.dictation.WriteMode = writeMode;
            m.modes.TabImage_Click(dictation ? modes::ModeWriteWord : mode);
            // The demo's courses are audio courses: the video tab leaves them in their mode.
            if (mode == modes::ModeVideo && m.ModeIndex != mode) continue;
            if (maximised) {
                m.layout.MaxCommand_Click();
            } else {
                m.layout.NormalCommand_Click();
            }
            // The window takes the state's size in the X server's time; the panels are measured
            // against its client area.
            const qt::TwipScale& s = env->scale;
            const QSize model(s.ToPixels(m.ScaleWidth()), s.ToPixels(m.ScaleHeight()));
            ASSERT_TRUE(SettleUntil([&] { return w->isVisible() && w->size() == model; }))
                << "the window is " << w->width() << "x" << w->height() << ", the model " << model.width() << "x"
                << model.height();
            ASSERT_EQ(m.ModeIndex, mode);
            const ui::PictureBox* panel = modes::Row(mode).panel(m);
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(panel->IsShown());
            const QRect client = w->rect();
            const QRect panelRect(w->ClientPosition(*panel), w->PixelRect(*panel).size());
            EXPECT_TRUE(client.contains(panelRect)) << "the panel reaches past the window";
            // What the panel shows lies inside it.
            for (const auto& c : m.Controls()) {
                if (!c->IsShown() || !Inside(*c, *panel)) continue;
                if (c->kind() == ui::Kind::Line || c->kind() == ui::Kind::Shape) continue;
                // What a view clips (the scroll bar's long track) counts as far as it shows.
                QRect r(w->ClientPosition(*c), w->PixelRect(*c).size());
                for (const ui::Control* p = c->Container(); p && p != panel; p = p->Container())
                    r = r.intersected(QRect(w->ClientPosition(*p), w->PixelRect(*p).size()));
                if (r.isEmpty()) continue;
                EXPECT_TRUE(panelRect.adjusted(-1, -1, 1, 1).contains(r))
                    << c->Path() << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            }
            // The caption buttons at the top right.
            const QRect exit(w->ClientPosition(m.windowFrame.ExitCommand),
                             w->PixelRect(m.windowFrame.ExitCommand).size());
            EXPECT_NEAR(exit.right() + 1, client.width(), 1);
            EXPECT_EQ(exit.top(), 0);
            const ui::Button& toggle = maximised ? m.windowFrame.NormalCommand : m.windowFrame.MaxCommand;
            EXPECT_TRUE(toggle.IsShown());
            EXPECT_NEAR(w->ClientPosition(toggle).x() + w->PixelRect(toggle).width(), exit.left(), 1);
            // The full text's scroll bar when its page overhangs the view.
            if (mode == modes::ModeAll &&
                m.fullTextView.AllWordMainPicture.Height() > m.fullTextView.AllWordTextPicture.Height()) {
                EXPECT_TRUE(m.fullTextView.AllWordMoveImage.IsShown());
            }
            w->grab().toImage().save(QString::fromStdString(
                (ArtifactFolder() / ("qt-layout-" + std::to_string(mode) + "-" + state + ".png")).string()));
        }
    }
}

TEST_F(WindowLayout, ADragOnTheTitleBandMovesTheWindowAndADoubleClickMaximisesIt) {
    app::MainForm& m = session->Form();
    m.layout.NormalCommand_Click();
    ASSERT_TRUE(SettleUntil([&] { return w->isVisible(); }));
    const ui::Image& band = m.windowLayout.FaceImage[0];
    ASSERT_TRUE(band.IsShown());
    // Below the caption buttons, which stand over the band's top.
    const QPoint grab = w->ClientPosition(band) + QPoint(10, 60);
    const double left = m.Left(), top = m.Top();
    Send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, grab + QPoint(40, 20), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, grab + QPoint(40, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(SettleUntil([&] { return m.Left() != left; })) << "the window did not move";
    EXPECT_GT(m.Left(), left);
    EXPECT_GT(m.Top(), top);

    const QPoint again = w->ClientPosition(band) + QPoint(10, 60);
    Send(QEvent::MouseButtonPress, again, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, again, Qt::LeftButton, Qt::NoButton);
    Send(QEvent::MouseButtonDblClick, again, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, again, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(SettleUntil([&] { return m.WindowsMode == "1"; })) << "the double-click did not maximise";
    EXPECT_DOUBLE_EQ(m.Left(), 0);
    EXPECT_TRUE(m.windowFrame.NormalCommand.IsShown());
}

}  // namespace window_layout_test
}  // namespace qt_test
