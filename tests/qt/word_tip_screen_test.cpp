// The word tip window on the real front end: a borderless topmost window drawn above the
// main window at its model place, with the looked-up word in it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>

#include "app/main_form.h"
#include "demo_window.h"
#include "dictionary/face.h"
#include "dictionary/word_tip_form.h"
#include "qt/colors.h"
#include "reading/face.h"

namespace qt_test {
namespace word_tip_screen_test {

class WordTipScreen : public DemoWindow {};

TEST_F(WordTipScreen, TheTipShowsOnTopOfTheMainWindowWithTheWord) {
    app::MainForm& m = session->Form();
    dictionary::Form3& tip = m.dictionary.Form3;
    m.dictionary.CurrentWord = "morning";
    m.dictionary.FindCurrentWord();
    m.dictionary.WordPictureSet();
    m.reading.FillWordTip();
    // In the middle of the main window, so that it can only be seen when it lies above it.
    tip.Move(m.Left() + m.Width() / 3, m.Top() + m.Height() / 2);
    tip.Show(false, &m);

    qt::FormWindow* window = env->Front().WindowOf(tip);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(SettleUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }))
        << "the X server never showed the tip";
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(tip.TopMost());
    const qt::TwipScale& s = env->scale;
    EXPECT_EQ(window->geometry().topLeft(), QPoint(s.ToPixels(tip.Left()), s.ToPixels(tip.Top())));

    // On the desktop picture the tip's own background covers the main window there.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect box = window->geometry();
    const QPoint inTip = box.topLeft() + QPoint(box.width() - 4, box.height() / 2);
    const QColor back = qt::ToQColor(tip.BackColor());
    QImage desktop;
    EXPECT_TRUE(SettleUntil([&] {
        desktop = screen->grabWindow(0).toImage();
        return desktop.pixelColor(inTip) == back;
    })) << "the tip never reached the screen above the main window";
    int ink = 0;
    for (int y = box.top() + 2; y < box.bottom() - 2; ++y)
        for (int x = box.left() + 2; x < box.right() - 2; ++x)
            if (desktop.valid(x, y) && qGray(desktop.pixel(x, y)) < 100) ++ink;
    EXPECT_GT(ink, 20) << "no word drawn in the tip";
    ASSERT_TRUE(desktop.save(QString::fromStdString((ArtifactFolder() / "qt-word-tip.png").string())));
    tip.Hide();
}

}  // namespace word_tip_screen_test
}  // namespace qt_test
