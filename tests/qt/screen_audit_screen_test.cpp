// The real window on the demo folder, measured with the real fonts: the screen audit walked
// through every study mode in both window states with input sent as the window system
// sends it, a screenshot kept at every stop; and the statistics page opened and closed by
// each of its buttons.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QCursor>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWidget>
#include <cctype>
#include <string>
#include <vector>

#include "app/controls/loader_timers.h"
#include "app/controls/popup_buttons.h"
#include "app/controls/spelling.h"
#include "app/controls/spoken_text.h"
#include "app/controls/tabs.h"
#include "app/controls/typing_rows.h"
#include "app/controls/word_entry.h"
#include "app/main_form.h"
#include "demo_window.h"
#include "screen_actor.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "platform/media_fixture.h"
#include "qt/key_codes.h"
#include "support/audit_walk.h"
#include "support/screen_audit.h"

namespace qt_test {
namespace screen_audit_screen_test {

using qt_test::ScreenActor;

std::string FileSafe(std::string s) {
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
    return s;
}

using AuditOnScreen = DemoWindow;

TEST_F(AuditOnScreen, EveryModeShowsItsTextsWholeAndApartWithTheRealFonts) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    std::vector<std::string> findings;
    for (const bool maximised : {false, true}) {
        // Out of the mini player, as its menu leaves it, back to the window.
        if (m.ModeIndex == modes::ModeMini) m.form2.MiniExit.Click(1);
        if (maximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        Settle(200);
        for (int mode : testing_support::AuditedModes()) {
            const auto found = testing_support::WalkMode(
                m, actor, mode, maximised ? "maximised" : "normal", [&](const std::string& where) {
                    Settle(100);
                    w->grab().toImage().save(
                        QString::fromStdString((ArtifactFolder() / ("audit-" + FileSafe(where) + ".png")).string()));
                });
            findings.insert(findings.end(), found.begin(), found.end());
        }
    }
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << testing_support::AuditReport(findings);
}

// A real click on each of the page's buttons: the two close buttons close it, the points
// rule opens its box over the page.
TEST_F(AuditOnScreen, TheStatisticsPageClosesByEachOfItsButtons) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    ui::PictureBox& page = m.StatPicture();
    auto open = [&] {
        m.form2.HelpTool.Click(4);
        return SettleUntil([&] {
            const QWidget* shown = w->WidgetOf(page);
            return shown && shown->isVisible();
        });
    };
    for (int close : {app::MainControls::kStatCloseCommands[0], app::MainControls::kStatCloseCommands[1]}) {
        SCOPED_TRACE(close);
        ASSERT_TRUE(open()) << "the page never showed";
        const QWidget* button = w->WidgetOf(m.popupButtons.Command12[close]);
        ASSERT_TRUE(button && button->isVisible()) << "the close button is not on the screen";
        w->grab().toImage().save(
            QString::fromStdString((ArtifactFolder() / ("statistics-page-" + std::to_string(close) + ".png")).string()));
        actor.Click(m.popupButtons.Command12[close], ui::button::Left);
        EXPECT_TRUE(SettleUntil([&] { return !page.Visible() && !w->WidgetOf(page)->isVisible(); }))
            << "the page stayed open";
        EXPECT_FALSE(m.loaderTimers.SpokenClockTimer().Enabled()) << "nothing plays: no reading time";
    }
    ASSERT_TRUE(open());
    QString title;
    WhenModalOpens([&](QWidget* box) {
        title = box->windowTitle();
        box->close();
    });
    actor.Click(m.popupButtons.Command12[app::MainControls::kScoreRuleCommand], ui::button::Left);
    EXPECT_TRUE(SettleUntil([&] { return !title.isEmpty(); })) << "no points rule box";
    EXPECT_EQ(title.toStdString(), "计分标准");
    EXPECT_TRUE(page.Visible());
    actor.Click(m.popupButtons.Command12[app::MainControls::kStatCloseCommands[0]], ui::button::Left);
    EXPECT_TRUE(SettleUntil([&] { return !page.Visible(); }));
}

// A click on word fill-in's "更多" opens its key help; once the box is closed the letters
// typed go on into the answer box, as before the click.
TEST_F(AuditOnScreen, TypingGoesOnIntoTheAnswerBoxAfterTheKeyHelpBoxCloses) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    actor.Click(m.tabs.TabImage[modes::ModeCurrentWord], ui::button::Left);
    ASSERT_TRUE(SettleUntil([&] {
        return m.ModeIndex == modes::ModeCurrentWord && m.ActiveControl() == &m.wordEntry.CurrentWordWriteText;
    })) << "the answer box never took the focus";
    actor.Type("m");
    bool opened = false;
    WhenModalOpens([&](QWidget* box) {
        opened = true;
        box->close();
    });
    // Through the X server, as a learner's click comes: the window system's focus rules apply.
    const ui::Control& more = m.Label1[app::MainControls::kMoreHelpLabels[1]];
    const QPoint at = w->mapToGlobal(w->ClientPosition(more) + w->PixelRect(more).center() - w->PixelRect(more).topLeft());
    if (!platform::testing::detail::Run({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"}))
        GTEST_SKIP() << "xdotool is not installed: no click through the X server";
    ASSERT_TRUE(SettleUntil([&] { return opened; })) << "no key help box";
    Settle(100);
    EXPECT_EQ(m.ActiveControl(), &m.wordEntry.CurrentWordWriteText);
    actor.Type("o");
    EXPECT_EQ(m.wordEntry.CurrentWordWriteText.Text(), "mo");
}

// Free spelling checked right: the banner is drawn over the input box it lies on, and the
// masked sentence shows whole in its box, with no scroll bar.
TEST_F(AuditOnScreen, FreeSpellingShowsItsBannerOverTheInputBoxAndItsSentenceWhole) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    m.form2.PenWriteModeSet.Click(testing_support::DictationSubMode(modes::ModeWrite));
    ASSERT_TRUE(SettleUntil([&] { return m.ModeIndex == modes::ModeWrite && w->WidgetOf(m.spelling.WriteText)->isVisible(); }));
    const auto* sentence = qobject_cast<const QAbstractScrollArea*>(w->WidgetOf(m.typingRows.RichTextBox2));
    ASSERT_NE(sentence, nullptr);
    EXPECT_FALSE(sentence->verticalScrollBar()->isVisible()) << "the masked sentence scrolls in its box";
    EXPECT_EQ(sentence->frameShape(), QFrame::NoFrame);

    ASSERT_TRUE(SettleUntil([&] { return m.ActiveControl() == &m.spelling.WriteText; })) << "the input box never took the focus";
    actor.Type(m.spokenText.SenEnglishTextLabel.Caption());
    actor.Key(ui::key::Return);
    ui::PictureBox& banner = m.PenSenRightTip();
    ASSERT_TRUE(SettleUntil([&] { return banner.IsShown(); })) << "the check never found the sentence right";
    const QRect r = w->PixelRect(banner);
    const QPoint centre = w->ClientPosition(banner) + QPoint(r.width() / 2, r.height() / 2);
    const ui::Control* drawn = w->ControlOfWidget(w->childAt(centre));
    EXPECT_TRUE(drawn == &banner || (drawn && drawn->Container() == &banner))
        << "under the banner's middle the screen shows " << (drawn ? drawn->Path() : std::string("nothing"));
    w->grab().toImage().save(QString::fromStdString((ArtifactFolder() / "free-spelling-right.png").string()));
}

}  // namespace screen_audit_screen_test
}  // namespace qt_test
