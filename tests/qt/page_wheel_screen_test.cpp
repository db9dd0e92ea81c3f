// The two scrolled pages on the real front end, the full text and translation practice's
// rows: notches of the mouse wheel over the page step it as the bar's arrow button does,
// down to the last row and back to the first, and the thumb dragged by the mouse takes the
// page to either end. The grammar tree scrolls under the wheel as a tree list does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <functional>
#include <string>

#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "base/document.h"
#include "content/face.h"
#include "demo_window.h"
#include "modes/mode_index.h"
#include "practice/translation_page_controls.h"
#include "qt/surface.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "support/study_window.h"

namespace qt_test {
namespace page_wheel_screen_test {

struct Page {
    const char* name;
    int mode;
    ui::PictureBox& (*view)(app::MainForm&);
    ui::PictureBox& (*page)(app::MainForm&);
    ui::Button& (*down)(app::MainForm&);
    ui::Image& (*thumb)(app::MainForm&);
};

// A page's controls, once its mode is entered.
struct OnPage {
    ui::PictureBox& view;
    ui::PictureBox& page;
    ui::Button& down;
    ui::Image& thumb;
};

OnPage Resolve(const Page& p, app::MainForm& m) { return {p.view(m), p.page(m), p.down(m), p.thumb(m)}; }

const Page kPages[] = {
    {"full text", modes::ModeAll, [](app::MainForm& m) -> ui::PictureBox& { return m.fullTextView.AllWordTextPicture; },
     [](app::MainForm& m) -> ui::PictureBox& { return m.fullTextView.AllWordMainPicture; },
     [](app::MainForm& m) -> ui::Button& { return m.fullTextPage.AllWordDownCommand; },
     [](app::MainForm& m) -> ui::Image& { return m.fullTextView.AllWordMoveImage; }},
    {"translation rows", modes::ModeText,
     [](app::MainForm& m) -> ui::PictureBox& { return m.translationPage.TextPicture; },
     [](app::MainForm& m) -> ui::PictureBox& { return m.translationPage.MainPicture; },
     [](app::MainForm& m) -> ui::Button& { return m.windowLayout.DownCommand; },
     [](app::MainForm& m) -> ui::Image& { return m.translationPage.MoveImage; }},
};

class PageWheelOnScreen : public DemoWindow {
protected:
    PageWheelOnScreen() { onCopy = true; }

    // The lesson shown made long enough to overhang both views.
    void LongLesson() {
        app::MainForm& m = session->Form();
        const auto file = folder / "Book" / m.CurrentBook / (std::to_string(m.LessonIndex) + ".dat");
        ASSERT_TRUE(base::WriteDocumentText(file, testing_support::LessonText(80)));
        m.content.LoadData();
        ASSERT_EQ(m.AllSenCount, 80);
    }

    quint64 stamp = 90'000;
    // One notch turned at the middle of `view`'s widget, as the window system sends it.
    void Notch(ui::Control& view, int notches) {
        QWidget* target = w->WidgetOf(view);
        ASSERT_NE(target, nullptr);
        // The event goes to the innermost widget at that point, a control on the page.
        const QPoint middle = target->rect().center();
        QWidget* under = target->childAt(middle);
        QWidget* to = under ? under : target;
        const QPointF local = QPointF(to->mapFrom(target, middle));
        QWheelEvent e(local, QPointF(to->mapToGlobal(local.toPoint())), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        e.setTimestamp(++stamp);
        QApplication::sendEvent(to, &e);
    }
    void EachPage(const std::function<void(const Page&, const OnPage&)>& body);
    void Mouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        const QPointF local(at);
        QMouseEvent e(type, local, local, QPointF(to->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
        e.setTimestamp(++stamp);
        QApplication::sendEvent(to, &e);
    }
};

// The body for each page on a long lesson, its mode entered, the page at rest.
void PageWheelOnScreen::EachPage(const std::function<void(const Page&, const OnPage&)>& body) {
    ASSERT_NO_FATAL_FAILURE(LongLesson());
    app::MainForm& m = session->Form();
    for (const Page& p : kPages) {
        SCOPED_TRACE(p.name);
        ASSERT_NO_FATAL_FAILURE(Enter(p.mode));
        const OnPage on = Resolve(p, m);
        ASSERT_TRUE(on.down.IsShown()) << "the page overhangs its view";
        on.page.SetTop(0);
        body(p, on);
    }
}

TEST_F(PageWheelOnScreen, WheelNotchesStepThePageToItsEndsAsTheArrowDoes) {
    app::MainForm& m = session->Form();
    EachPage([&](const Page& p, const OnPage& on) {
        const auto& [view, page, down, thumb] = on;
        // Three presses of the down arrow, then one notch from the same place.
        for (int i = 0; i < 3; ++i) down.RaiseClick();
        const double pressed = page.Top();
        ASSERT_LT(pressed, 0);
        page.SetTop(0);
        Notch(view, -1);
        EXPECT_DOUBLE_EQ(page.Top(), pressed);
        for (int i = 0; i < 500 && page.Top() + page.Height() > view.Height(); ++i) Notch(view, -1);
        EXPECT_DOUBLE_EQ(page.Top() + page.Height(), view.Height()) << "the last row";
        EXPECT_DOUBLE_EQ(thumb.Top() + thumb.Height(), down.Top()) << "the thumb on the down arrow";
        Settle(50);
        w->grab().toImage().save(
            QString::fromStdString((ArtifactFolder() / (std::string("wheel_end_") + p.name + ".png")).string()));
        for (int i = 0; i < 500 && page.Top() < 0; ++i) Notch(view, 1);
        EXPECT_DOUBLE_EQ(page.Top(), 0) << "the first row";
        EXPECT_DOUBLE_EQ(thumb.Top(), 255 * m.DpiRatio);
    });
}

TEST_F(PageWheelOnScreen, TheThumbDraggedTakesThePageToEitherEnd) {
    EachPage([&](const Page&, const OnPage& on) {
        // Named references, not a structured binding: the lambda below captures them.
        ui::PictureBox& view = on.view;
        ui::PictureBox& page = on.page;
        ui::Button& down = on.down;
        ui::Image& thumb = on.thumb;
        ASSERT_TRUE(thumb.IsShown());
        down.RaiseClick();  // the thumb in step with the page
        QWidget* surface = w->WidgetOf(view);
        ASSERT_NE(surface, nullptr);
        const qt::TwipScale& scale = w->Scale();
        auto at = [&](double twipsY) {
            return QPoint(scale.ToPixels(thumb.Left() + thumb.Width() / 2), scale.ToPixels(twipsY));
        };
        // Drag the thumb's middle to below the view's bottom, then above its top.
        const QPoint grab = at(thumb.Top() + thumb.Height() / 2);
        auto* onView = qobject_cast<qt::Surface*>(surface);
        ASSERT_NE(onView, nullptr);
        ASSERT_EQ(onView->DrawnAt(grab), &thumb)
            << (onView->DrawnAt(grab) ? onView->DrawnAt(grab)->Path() : std::string("none")) << " is at " << grab.x()
            << "," << grab.y();
        Mouse(surface, QEvent::MouseButtonPress, grab, Qt::LeftButton);
        for (int y = grab.y(); y <= surface->height() + 40; y += 20)
            Mouse(surface, QEvent::MouseMove, QPoint(grab.x(), y), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(page.Top() + page.Height(), view.Height()) << "dragged to the bottom";
        for (int y = surface->height() + 40; y >= -40; y -= 20)
            Mouse(surface, QEvent::MouseMove, QPoint(grab.x(), y), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(page.Top(), 0) << "dragged to the top";
        Mouse(surface, QEvent::MouseButtonRelease, QPoint(grab.x(), -40), Qt::NoButton);
    });
}

}  // namespace page_wheel_screen_test
}  // namespace qt_test
