// A long lesson's full text: 5,000 word labels on one page, laid out again
// after a font change. Prints how long the re-layout takes on screen.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>

#include "qt/demo_form.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt/surface.h"
#include "qt_test_app.h"

namespace qt_test {
namespace page_layout_test {

TEST(PageLayout, FiveThousandWordsLayOutAgainAndStayEdgeToEdge) {
    App();
    qt::QtEnvironment env;
    qt::DemoForm form(env, 5000);
    form.Show();
    qt::FormWindow* w = env.Front().WindowOf(form);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(SettleUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }))
        << "the X server never showed the window";
    ASSERT_EQ(form.WordCount(), 5000);

    double best = 1e9;
    for (double size : {16.0, 12.0, 18.0, 14.0}) {
        QElapsedTimer t;
        t.start();
        form.SetWordFontSize(size);
        w->repaint();  // the page drawn once with every label in its new place
        QApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        best = std::min(best, ms);
        std::printf("[ page      ] re-layout of 5000 labels at %.0f pt: %.1f ms\n", size, ms);
    }
    std::printf("[ page      ] best full re-layout: %.1f ms\n", best);
    RecordProperty("relayout_ms", std::to_string(best));

    // The layout holds: on each line words touch and never overlap on screen.
    const qt::TwipScale& s = env.scale;
    int lines = 1;
    for (int i = 2; i <= form.WordCount(); ++i) {
        const ui::Label& a = form.WordLabel[i - 1];
        const ui::Label& b = form.WordLabel[i];
        if (b.Top() != a.Top()) {
            ++lines;
            EXPECT_EQ(b.Left(), 0);
            continue;
        }
        ASSERT_DOUBLE_EQ(b.Left(), a.Left() + a.Width()) << i;
        ASSERT_EQ(w->PixelRect(b).left(), w->PixelRect(a).right() + 1) << i;
        ASSERT_LE(b.Left() + b.Width(), form.MainPicture.Width() + (b.Left() == 0 ? b.Width() : 0));
    }
    EXPECT_GT(lines, 100);
    EXPECT_GE(form.MainPicture.Height(), lines * form.WordLabel[0].Height());
    EXPECT_EQ(w->HomeOf(form.WordLabel[1])->DrawnCount(), 5001u);
    (void)s;
}

}  // namespace page_layout_test
}  // namespace qt_test
