// The desktop services on real dialogs: answers come back as the classic
// numbers, and the program's timers keep running while a box is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "ui/ui.h"

namespace qt_test {
namespace services_test {

// Each test builds its own QtEnvironment and calls the desktop services on it. A call that opens a
// dialog does not return until the dialog closes, so the test first hands WhenModalOpens a handler
// and then makes the call. The handler reads the open dialog, stores what it finds in the test's
// locals and closes the dialog, and the checks on those locals follow once the call is back. The
// modal form test closes its form with a timer in place of a handler, and the last test compares
// plain facts with what Qt reports.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before windows or screens are used, so this comes ahead
        // of the environment.
        App();
        env = std::make_unique<qt::QtEnvironment>();
    }
    void TearDown() override {
        // The environment goes first and the short settle after it, so that events left over from
        // its end run here and not in the next test.
        env.reset();
        Settle(10);
    }
    std::unique_ptr<qt::QtEnvironment> env;
};

TEST_F(ServicesTest, MessageBoxAnswersAsClassicNumbersWhileTimersRun) {
    // The form refers to the environment. As a local it is destroyed at the end of the test body,
    // before TearDown resets the environment.
    ui::Form owner(*env, "Owner");
    ui::Timer& t = owner.Add<ui::Timer>("T");
    int ticks = 0;
    t.Tick = [&] { ++ticks; };
    t.SetInterval(15);
    t.Start();
    QString shownText;
    int buttons = 0;
    int ticksAtOpen = 0;
    WhenModalOpens([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        buttons = int(box->buttons().size());
        // Ticks from before the box opened must not count. If two had passed by now, No is pressed
        // once the count reaches five.
        ticksAtOpen = ticks;
        // Answer No once the timer has ticked a few times with the box open (or, should it
        // never tick, at the deadline, and the check below fails).
        auto* wait = new QTimer(box);
        QElapsedTimer open;
        open.start();
        // The box, the poll timer and the clock are captured by copy because they are the
        // handler's own locals, gone by the first timeout. The tick counts belong to the test,
        // which is still waiting in MsgBox, so references to them hold.
        QObject::connect(wait, &QTimer::timeout, box, [&, box, wait, open] {
            if (ticks < ticksAtOpen + 3 && open.elapsed() < kSettleDeadlineMs) return;
            // Stopped before the click, so that no later timeout presses a button on a box that is
            // closing.
            wait->stop();
            box->button(QMessageBox::No)->click();
        });
        wait->start(10);
    });
    const int answer = env->services.MsgBox("保存修改吗？", ui::mb::YesNoCancel | ui::mb::Question, "提示");
    EXPECT_EQ(answer, ui::mb::No);
    EXPECT_EQ(shownText, QStringLiteral("保存修改吗？"));
    EXPECT_EQ(buttons, 3);
    EXPECT_GE(ticks - ticksAtOpen, 3) << "timers fire while the box is open";
    // Escape on a box with Cancel answers Cancel.
    WhenModalOpens([](QWidget* w) { static_cast<QMessageBox*>(w)->reject(); });
    // C++ takes default arguments from the static type of the object, so the call goes through a
    // reference to the interface to use the ones declared there.
    ui::Services& desk = env->services;  // the defaults are the interface's
    EXPECT_EQ(desk.MsgBox("继续？", ui::mb::OkCancel), ui::mb::Cancel);
}

TEST_F(ServicesTest, InputBoxGivesTheTextOrNothingWhenCancelled) {
    WhenModalOpens([](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textValue(), QStringLiteral("我的课程"));
        dialog->setTextValue(QStringLiteral("新课程"));
        dialog->accept();
    });
    EXPECT_EQ(env->services.InputBox("课程名称：", "新建", "我的课程"), "新课程");
    WhenModalOpens([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    // Cancel gives an empty string and not the proposed text, so a caller cannot tell it from an
    // emptied field.
    EXPECT_EQ(env->services.InputBox("课程名称：", "新建", "我的课程"), "");
}

TEST_F(ServicesTest, TheFontDialogShowsNoEffectsOffersHelpAndKeepsAFaceLeftAsItOpened) {
    // Help asked for and no effects: the effects box hidden, a Help button that closes nothing,
    // and the sample as tall as its text.
    bool effectsShown = true, help = false;
    int sampleHeight = 0, sampleTextHeight = 0;
    WhenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<QFontDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // The sample is found by the object name Qt gives it. If no such field exists, both
        // heights stay 0 and the check that the text height is above 0 fails; without that check,
        // 0 >= 0 would pass.
        if (auto* sample = dialog->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
            sampleHeight = sample->contentsRect().height();
            sampleTextHeight = sample->fontMetrics().height();
        }
        dialog->grab().save(QString::fromStdString((ArtifactFolder() / "qt-font-dialog.png").string()));
        // It starts out true, so the test fails if the handler never gets this far. The effects
        // box is recognised by the check boxes inside it, not by its title.
        effectsShown = false;
        for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
            if (!box->findChildren<QCheckBox*>().isEmpty() && box->isVisible()) effectsShown = true;
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>()) {
            if (QPushButton* b = buttons->button(QDialogButtonBox::Help)) {
                help = true;
                // Help is pressed while the dialog still has to take a new size and be accepted,
                // so a Help button that closed it would spoil the result.
                b->click();
            }
        }
        // The size changed, the face left as the dialog opened on it.
        QFont f = dialog->currentFont();
        f.setPointSizeF(20);
        dialog->setCurrentFont(f);
        dialog->accept();
    });
    const auto chosen = env->services.ChooseFont({"新宋体", 10.5}, ui::cdl::ScreenFonts | ui::cdl::ShowHelp);
    ASSERT_TRUE(chosen) << "Help closed the dialog";
    EXPECT_FALSE(effectsShown);
    EXPECT_GT(sampleTextHeight, 0) << "the dialog has no sample";
    EXPECT_GE(sampleHeight, sampleTextHeight) << "the sample is squashed";
    EXPECT_TRUE(help);
    EXPECT_EQ(chosen->Name, "新宋体") << "the face the settings gave, not its stand-in";
    EXPECT_DOUBLE_EQ(chosen->Size, 20);
    // A face chosen in the dialog comes back as chosen; Cancel gives nothing.
    WhenModalOpens([](QWidget* w) {
        auto* dialog = static_cast<QFontDialog*>(w);
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPointSizeF(16);
        dialog->setCurrentFont(f);
        dialog->accept();
    });
    const auto serif = env->services.ChooseFont({"Arial", 18}, ui::cdl::ScreenFonts | ui::cdl::ShowHelp);
    ASSERT_TRUE(serif);
    EXPECT_EQ(serif->Name, "DejaVu Serif");
    WhenModalOpens([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(env->services.ChooseFont({"Arial", 18}, 5), std::nullopt);
}

// The dialog speaks the program's language and opens on the face and size in force, in the
// face's plain style, whatever face (a stand-in's or an installed one) draws it.
TEST_F(ServicesTest, TheFontDialogSpeaksChineseAndOpensOnTheFontInForce) {
    const struct {
        const char* face;
        double size;
        const char* drawnBy;
    } cases[] = {
        {"Times New Roman", 12, "DejaVu Serif"},
        {"Arial", 26.25, "DejaVu Sans"},
        {"新宋体", 10.5, "Noto Serif CJK SC"},
        {"DejaVu Serif", 9, "DejaVu Serif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        QString title, family, style;
        double size = 0;
        // Starts out true so that a handler that never ran cannot pass the check for an upright
        // face.
        bool italic = true;
        WhenModalOpens([&](QWidget* w) {
            auto* dialog = qobject_cast<QFontDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            const QFont f = dialog->currentFont();
            family = f.family();
            style = f.styleName();
            size = f.pointSizeF();
            italic = f.italic();
            dialog->reject();
        });
        env->services.ChooseFont({c.face, c.size}, ui::cdl::ScreenFonts | ui::cdl::ShowHelp);
        EXPECT_EQ(title, QStringLiteral("选择字体"));
        EXPECT_EQ(family, QString::fromUtf8(c.drawnBy));
        // The tolerance covers rounding to whole points: 26.25 shown as 26 is off by 0.25, and
        // 10.5 is off by exactly 0.5 whichever way it goes, which still passes.
        EXPECT_NEAR(size, c.size, 0.5) << "the dialog shows whole points";
        EXPECT_FALSE(italic) << style.toStdString();
        // A condensed style can sit under the right family name, so the family check alone would
        // not notice it.
        EXPECT_FALSE(style.contains(QStringLiteral("Condensed"))) << style.toStdString();
    }
}

TEST_F(ServicesTest, AModalFormBlocksItsCallerUntilHiddenAndTimersGoOn) {
    ui::Form dialog(*env, "Dialog");
    ui::Timer& close = dialog.Add<ui::Timer>("CloseTimer");
    close.SetInterval(80);
    close.Tick = [&] {
        close.Stop();
        dialog.Hide();
    };
    // The timer has to run before Show(true), which does not return until the tick hides the form.
    close.Start();
    const auto start = env->NowMs();
    dialog.Show(true);
    // The clock is read after the timer was started, so the measured time can fall a little short
    // of 80 ms; 70 leaves room for that.
    EXPECT_GE(env->NowMs() - start, 70);
    EXPECT_FALSE(dialog.Visible());
    // The form's own state and the real window are checked separately. Hiding keeps the window, so
    // it can still be looked up here.
    EXPECT_FALSE(env->Front().WindowOf(dialog)->isVisible());
}

TEST_F(ServicesTest, ScreenFactsClipboardAndCursor) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const double tpp = env->services.TwipsPerPixel();
    // Adding 0.5 before the cut rounds to the nearest whole number: 95.9 gives 96, not 95.
    EXPECT_EQ(env->services.Dpi(), int(screen->logicalDotsPerInch() + 0.5));
    // Screen sizes come in twips, while the work area and taskbar height below are in pixels. At
    // 96 dpi a pixel is 1440 / 96 = 15 twips, so 1280 pixels make 19200.
    EXPECT_DOUBLE_EQ(env->services.ScreenWidth(), screen->geometry().width() * tpp);
    EXPECT_DOUBLE_EQ(env->services.ScreenHeight(), screen->geometry().height() * tpp);
    const ui::Rect work = env->services.WorkArea();
    EXPECT_EQ(work.Width, screen->availableGeometry().width());
    // Only space kept free at the bottom edge counts: with the screen's last row at 1023 and the
    // work area's at 983, the height is 40. A bar along the top gives 0.
    EXPECT_EQ(env->services.TaskbarHeight(), screen->geometry().bottom() - screen->availableGeometry().bottom());
    env->services.SetClipboardText("复制的句子 copied");
    EXPECT_EQ(env->services.ClipboardText(), "复制的句子 copied");
    QCursor::setPos(200, 150);
    SettleUntil([&] { return QCursor::pos() == QPoint(200, 150); });  // the X server moves it
    const ui::Point p = env->services.CursorPosition();
    EXPECT_EQ(p.X, 200);
    EXPECT_EQ(p.Y, 150);
}

}  // namespace services_test
}  // namespace qt_test
