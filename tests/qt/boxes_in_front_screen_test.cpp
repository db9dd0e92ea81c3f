// Message boxes in the real window, with openbox and with no window manager at all: each box
// stands in front of the window it was opened from (the X server's stacking order) and has
// the keyboard, so that Return pressed on the X server answers it. The bulk add shows its
// boxes while it minimises the main window and keeps its own windows up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "content/face.h"
#include "demo_window.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/editing.h"
#include "platform/media_fixture.h"
#include "x11_stacking_probe.h"
#include "x_tools.h"

namespace qt_test {
namespace boxes_in_front_screen_test {

// How long a box is given to come in front with the keyboard, and to go on Return.
constexpr qint64 kBoxDeadlineMs = 10'000;

// What became of one message box.
struct SeenBox {
    std::string text;
    bool inFront = false;      // over the window it was opened from, on the X server
    bool hadKeyboard = false;  // the active window
    bool answeredReturn = false;
    std::string stacking;
};

// Answers every message box that opens with Return pressed on the X server, once the box
// stands over `opener` with the keyboard or its deadline has passed; a box Return does not
// close is closed by hand, so that the test goes on.
class BoxWatcher {
    static constexpr const char* kSeenMark = "boxWatcherSaw";

public:
    explicit BoxWatcher(const QWidget& opener) : opener_(opener) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
        poll_.start(20);
    }
    const std::vector<SeenBox>& Seen() const { return seen_; }

private:
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box made where the last one was has its address: a mark tells them apart.
        const bool fresh = box && !box->property(kSeenMark).toBool();
        if (open_ && (fresh || !box)) {
            // The box went: by the Return pressed, unless it was closed by hand.
            if (returned_) seen_.back().answeredReturn = true;
            open_ = false;
        }
        if (fresh) {
            box->setProperty(kSeenMark, true);
            seen_.push_back({box->text().toStdString()});
            since_.start();
            returned_ = false;
            open_ = true;
        }
        if (!open_ || !box->isVisible()) return;
        SeenBox& s = seen_.back();
        if (!returned_) {
            s.inFront = StackingPlacesOf(*box, opener_).UpperOver();
            s.hadKeyboard = box->isActiveWindow();
            if (!(s.inFront && s.hadKeyboard) && since_.elapsed() < kBoxDeadlineMs) return;
            s.stacking = StackingOf(*box, "box", opener_, "window it was opened from");
            returned_ = true;
            since_.start();
            Tool({"xdotool", "key", "--clearmodifiers", "Return"});
            return;
        }
        if (since_.elapsed() > kBoxDeadlineMs) {
            returned_ = false;  // Return went elsewhere
            box->accept();
        }
    }

    const QWidget& opener_;
    QTimer poll_;
    bool open_ = false;  // the last box seen is still open
    QElapsedTimer since_;
    bool returned_ = false;
    std::vector<SeenBox> seen_;
};

class BoxesInFront : public DemoWindow, public ::testing::WithParamInterface<bool> {
protected:
    BoxesInFront() {
        onCopy = true;
        withWindowManager = GetParam();
    }
    void SetUp() override {
        DemoWindow::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        if (!HasXdotool()) GTEST_SKIP() << "xdotool is not installed";
    }
    // A left click on `c` of `form` through the X server.
    void ClickOnScreen(ui::Form& form, ui::Control& c) {
        qt::FormWindow* fw = env->Front().WindowOf(form);
        ASSERT_NE(fw, nullptr);
        QWidget* widget = fw->WidgetOf(c);
        ASSERT_TRUE(SettleUntil([&] {
            return (widget ? widget->isVisible() : c.IsShown()) && fw->windowHandle()->isExposed();
        }));
        // A drawn control (a picture, a label) has no widget: its place in the window counts.
        const QRect rect = fw->PixelRect(c);
        const QPoint at = widget ? widget->mapToGlobal(widget->rect().center())
                                 : fw->mapToGlobal(fw->ClientPosition(c) + QPoint(rect.width() / 2, rect.height() / 2));
        ASSERT_TRUE(Tool({"xdotool", "mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()), "click", "1"}));
    }
};

void ExpectEachInFrontAndAnswered(const std::vector<SeenBox>& seen) {
    for (const SeenBox& s : seen) {
        SCOPED_TRACE("the box '" + s.text + "'");
        EXPECT_TRUE(s.inFront) << s.stacking;
        EXPECT_TRUE(s.hadKeyboard) << "the box never had the keyboard";
        EXPECT_TRUE(s.answeredReturn) << "Return did not answer it";
    }
}

// The bulk add of one pair: the wait notice and then the completion box, each in front of
// the bulk-add window with the keyboard, answered by Return; the pair is added.
TEST_P(BoxesInFront, TheBulkAddsBoxesStandInFrontAndAnswerReturn) {
    app::MainForm& m = session->Form();
    m.PickBook = "[自建]课本1";
    m.content.PickIndex = 1;
    editing::AddSentenceForm& add = m.editing.Form8();
    if (!add.Visible()) add.Show(false, &m);
    ClickOnScreen(add, add.Command2);  // "批量添加"
    editing::BulkImportForm& bulk = m.editing.Form10();
    ASSERT_TRUE(SettleUntil([&] { return bulk.Visible(); })) << "the bulk add never opened";
    qt::FormWindow* bulkWindow = env->Front().WindowOf(bulk);
    ASSERT_NE(bulkWindow, nullptr);
    ASSERT_TRUE(SettleUntil([&] { return bulkWindow->windowHandle() && bulkWindow->windowHandle()->isExposed(); }));
    bulk.Option1.SetValue(true);  // English first
    bulk.Text1.SetText("This is one.\r\n这是一。\r\n");

    BoxWatcher watcher(*bulkWindow);
    ClickOnScreen(bulk, bulk.Command1);  // "确定"
    ASSERT_TRUE(SettleUntil([&] { return !bulk.Visible(); }, 60'000)) << "the bulk add never ended";
    Settle(100);  // the watcher sees the last box gone
    const std::vector<SeenBox>& seen = watcher.Seen();
    ASSERT_EQ(seen.size(), 2u) << "the wait notice and the completion box";
    EXPECT_NE(seen.back().text.find("批量添加句子完成"), std::string::npos) << seen.back().text;
    ExpectEachInFrontAndAnswered(seen);
}

// The first notice of a session, opened from a popup menu chosen with the mouse: the settings
// icon's "将当前句设为重点句" tells that the sentence is marked. The notice has the keyboard
// at once, in front of the main window, and Return answers it.
TEST_P(BoxesInFront, TheFirstNoticeOfASessionFromASettingsMenuHasTheKeyboard) {
    app::MainForm& m = session->Form();
    ui::Image* icon = nullptr;
    auto& icons = m.windowLayout.Image10;
    for (int k = 0; k <= icons.UBound() && !icon; ++k)
        if (icons.Exists(k) && icons[k].IsShown()) icon = &icons[k];
    ASSERT_NE(icon, nullptr) << "no settings icon is shown";
    qt::FormWindow* mainWindow = env->Front().WindowOf(m);
    ASSERT_NE(mainWindow, nullptr);
    BoxWatcher watcher(*mainWindow);
    // The menu runs in its own loop inside the click's handler: a timer finds it there and
    // clicks its item through the X server.
    bool offered = true, clicked = false;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || clicked) return;
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->text().remove(QLatin1Char('&')) == QStringLiteral("将当前句设为重点句")) item = a;
        clicked = true;
        chooser.stop();
        if (!item) {
            offered = false;
            menu->close();
            return;
        }
        const QPoint at = menu->mapToGlobal(menu->actionGeometry(item).center());
        Tool({"xdotool", "mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
    });
    chooser.start(20);
    ClickOnScreen(m, *icon);
    ASSERT_TRUE(SettleUntil([&] { return clicked; })) << "the settings menu never opened";
    ASSERT_TRUE(offered) << "the menu offers no \"将当前句设为重点句\"";
    ASSERT_TRUE(SettleUntil([&] { return !watcher.Seen().empty() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); }, 60'000))
        << "the notice never opened, or never closed";
    Settle(100);  // the watcher sees the box gone
    const std::vector<SeenBox>& seen = watcher.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen.front().text.find("已将当前句子设为重点句"), std::string::npos) << seen.front().text;
    ExpectEachInFrontAndAnswered(seen);
}

INSTANTIATE_TEST_SUITE_P(WindowManager, BoxesInFront, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "UnderOpenbox" : "WithoutWindowManager"; });

}  // namespace boxes_in_front_screen_test
}  // namespace qt_test
