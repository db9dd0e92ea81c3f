// The real window on the demo folder, measured with the real fonts: the screen audit walked
// through every study mode in both window states with input sent as the window system
// sends it, a screenshot kept at every stop; and the statistics page opened and closed by
// each of its buttons.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>
#include <cctype>
#include <string>
#include <vector>

#include <QWindow>
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/controls/popup_buttons.h"
#include "app/controls/spoken_text.h"
#include "app/controls/tabs.h"
#include "app/controls/window_frame.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/audio_elements.h"
#include "audio/face.h"
#include "content/menu_entries.h"
#include "demo_window.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "fillin/fill_in_entry_controls.h"
#include "fonts/menu_entries.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "modes/modes_elements.h"
#include "platform/media_fixture.h"
#include "presenter/face.h"
#include "qt/key_codes.h"
#include "reading/mini_player_menu.h"
#include "scores/menu_entries.h"
#include "scores/scores_elements.h"
#include "screen_actor.h"
#include "screen_picture.h"
#include "server_clicks.h"
#include "support/audit_walk.h"
#include "support/screen_audit.h"
#include "video/face.h"
#include "video/menu_entries.h"
#include "video/subtitle_window.h"
#include "video/video_bar_controls.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"
#include "x11_geometry_probe.h"
#include "x11_stacking_probe.h"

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
        if (m.ModeIndex == modes::ModeMini) m.form2.miniPlayer.MiniExit.Click(1);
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
    ui::PictureBox& page = m.scoresElements.StatPicture();
    auto open = [&] {
        m.form2.scores.HelpTool.Click(4);
        return SettleUntil([&] {
            const QWidget* shown = w->WidgetOf(page);
            return shown && shown->isVisible();
        });
    };
    for (int close : {audio::AudioElements::kStatCloseCommands[0], audio::AudioElements::kStatCloseCommands[1]}) {
        SCOPED_TRACE(close);
        ASSERT_TRUE(open()) << "the page never showed";
        const QWidget* button = w->WidgetOf(m.popupButtons.Command12[close]);
        ASSERT_TRUE(button && button->isVisible()) << "the close button is not on the screen";
        w->grab().toImage().save(QString::fromStdString(
            (ArtifactFolder() / ("statistics-page-" + std::to_string(close) + ".png")).string()));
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
    actor.Click(m.popupButtons.Command12[audio::AudioElements::kScoreRuleCommand], ui::button::Left);
    EXPECT_TRUE(SettleUntil([&] { return !title.isEmpty(); })) << "no points rule box";
    EXPECT_EQ(title.toStdString(), "计分标准");
    EXPECT_TRUE(page.Visible());
    actor.Click(m.popupButtons.Command12[audio::AudioElements::kStatCloseCommands[0]], ui::button::Left);
    EXPECT_TRUE(SettleUntil([&] { return !page.Visible(); }));
}

// A click on word fill-in's "更多" opens its key help; once the box is closed the letters
// typed go on into the answer box, as before the click.
TEST_F(AuditOnScreen, TypingGoesOnIntoTheAnswerBoxAfterTheKeyHelpBoxCloses) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    actor.Click(m.tabs.TabImage[modes::ModeCurrentWord], ui::button::Left);
    ASSERT_TRUE(SettleUntil([&] {
        return m.ModeIndex == modes::ModeCurrentWord && m.ActiveControl() == &m.fillInEntry.CurrentWordWriteText;
    })) << "the answer box never took the focus";
    actor.Type("m");
    bool opened = false;
    WhenModalOpens([&](QWidget* box) {
        opened = true;
        box->close();
    });
    // Through the X server, as a learner's click comes: the window system's focus rules apply.
    const ui::Control& more = m.Label1[modes::ModesElements::kMoreHelpLabels[1]];
    const QPoint at =
        w->mapToGlobal(w->ClientPosition(more) + w->PixelRect(more).center() - w->PixelRect(more).topLeft());
    if (!platform::testing::detail::Run(
            {"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"}))
        GTEST_SKIP() << "xdotool is not installed: no click through the X server";
    ASSERT_TRUE(SettleUntil([&] { return opened; })) << "no key help box";
    Settle(100);
    EXPECT_EQ(m.ActiveControl(), &m.fillInEntry.CurrentWordWriteText);
    actor.Type("o");
    EXPECT_EQ(m.fillInEntry.CurrentWordWriteText.Text(), "mo");
}

// Free spelling checked right: the banner is drawn over the input box it lies on, and the
// masked sentence shows whole in its box, with no scroll bar.
TEST_F(AuditOnScreen, FreeSpellingShowsItsBannerOverTheInputBoxAndItsSentenceWhole) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    m.form2.dictation.PenWriteModeSet.Click(testing_support::DictationSubMode(modes::ModeWrite));
    ASSERT_TRUE(
        SettleUntil([&] { return m.ModeIndex == modes::ModeWrite && w->WidgetOf(m.spelling.WriteText)->isVisible(); }));
    const auto* sentence = qobject_cast<const QAbstractScrollArea*>(w->WidgetOf(m.spellingLines.RichTextBox2));
    ASSERT_NE(sentence, nullptr);
    EXPECT_FALSE(sentence->verticalScrollBar()->isVisible()) << "the masked sentence scrolls in its box";
    EXPECT_EQ(sentence->frameShape(), QFrame::NoFrame);

    ASSERT_TRUE(SettleUntil([&] { return m.ActiveControl() == &m.spelling.WriteText; }))
        << "the input box never took the focus";
    actor.Type(m.spokenText.SenEnglishTextLabel.Caption());
    actor.Key(ui::key::Return);
    ui::PictureBox& banner = m.dictationElements.PenSenRightTip();
    ASSERT_TRUE(SettleUntil([&] { return banner.IsShown(); })) << "the check never found the sentence right";
    const QRect r = w->PixelRect(banner);
    const QPoint centre = w->ClientPosition(banner) + QPoint(r.width() / 2, r.height() / 2);
    const ui::Control* drawn = w->ControlOfWidget(w->childAt(centre));
    EXPECT_TRUE(drawn == &banner || (drawn && drawn->Container() == &banner))
        << "under the banner's middle the screen shows " << (drawn ? drawn->Path() : std::string("nothing"));
    w->grab().toImage().save(QString::fromStdString((ArtifactFolder() / "free-spelling-right.png").string()));
}

// Reverse dictation's sentence-complete banner, with the real fonts, in both window states:
// where the X server shows the input area, the banner covers it to its rim, so that no empty
// part of the old input area stands beside it.
TEST_F(AuditOnScreen, ReverseDictationsBannerCoversItsWholeInputArea) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    for (const bool maximised : {false, true}) {
        const std::string state = maximised ? "maximised" : "normal";
        SCOPED_TRACE(state);
        if (maximised) m.layout.MaxCommand_Click();
        testing_support::EnterMode(m, actor, modes::ModeBack);
        ASSERT_EQ(m.ModeIndex, modes::ModeBack);
        ASSERT_TRUE(SettleUntil([&] { return m.ActiveControl() == &m.resultsAndReverseInput.BackText; }))
            << "the input box never took the focus";
        actor.Key(ui::key::F12);  // every word covered again
        Settle(200);
        for (int i = 1; i <= m.presenter.SenWordCount; ++i) {
            const std::string word = m.wordRows.SenWordLabel[i].Caption();
            if (!word.empty() && std::isalpha(static_cast<unsigned char>(word[0]))) actor.Type(word + " ");
        }
        const ui::PictureBox& banner = m.dictationElements.BackSenDoneTip();
        ASSERT_TRUE(SettleUntil([&] { return banner.IsShown(); })) << "the sentence was never complete";
        Settle(200);
        const QWidget* areaView = w->WidgetOf(m.dictationElements.BackInputPicture());
        const QWidget* bannerView = w->WidgetOf(banner);
        ASSERT_TRUE(areaView && bannerView);
        const QRect inside = areaView->contentsRect();
        const QRect covered(bannerView->mapTo(areaView, QPoint(0, 0)), bannerView->size());
        const int rim = 4;  // pixels: the banner's inset from the area's edges, rounded
        EXPECT_LE(covered.left(), inside.left() + rim);
        EXPECT_LE(covered.top(), inside.top() + rim);
        EXPECT_GE(covered.right(), inside.right() - rim) << "the input area shows beside the banner";
        EXPECT_GE(covered.bottom(), inside.bottom() - rim) << "the input area shows under the banner";
        w->grab().toImage().save(
            QString::fromStdString((ArtifactFolder() / ("reverse-dictation-done-" + state + ".png")).string()));
    }
}

// The demo's video lesson playing under openbox, as a learner watches it: in the normal
// window, maximised by "□", in full screen by a double click on the video, and back from each. In every state the screen audit finds the
// window's texts and the subtitle overlay's whole and on the screen, and the X server's
// picture shows the subtitles' white over the video's bottom strip.
// The ends of the subtitles' font range, in points (the default English size is 26.25).
constexpr double kSmallestSubtitle = 12, kLargestSubtitle = 36;
constexpr int kDefaultFontsItem = 3;  // "恢复默认"

class VideoAuditOnScreen : public DemoWindow {
protected:
    VideoAuditOnScreen() {
        withWindowManager = true;
        withVideo = true;
        onCopy = true;
    }
};

// A double click through the X server. On a loaded machine the server may stamp its two
// presses further apart than the double-click interval, and the program rightly sees two
// single clicks: only then is it sent again. A double click the program was given counts,
// whatever it did with it.
bool DoubleClickThroughServer(const QPoint& at, std::string* receiver = nullptr) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        ClicksSeen seen;
        if (!ClickThroughServer(at, 2)) return false;
        if (!SettleUntil([&] { return seen.doubles > 0 || seen.presses >= 2; })) return false;
        if (receiver) *receiver = seen.lastDouble;
        if (seen.doubles > 0) return true;
        Settle(500);  // the second single click is not taken for the first of the next double click
    }
    return false;
}

// A point of the video clear of its subtitles, which stand over its lower part (two lines and
// the Chinese at the largest size reach above its middle): a click there is the video's own.
QPoint AboveTheSubtitles(const QWidget& player) {
    const QRect r = player.geometry();
    return {r.center().x(), r.top() + r.height() / 4};
}

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

TEST_F(VideoAuditOnScreen, TheSubtitlesShowOverThePlayingVideoInEveryWindowState) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    // The lesson chosen in the course tree, then the video tab.
    ASSERT_TRUE(OpenLessonTitled("在机场")) << "no video lesson in the demo's course tree";
    ASSERT_EQ(m.CurrentBook, "实用英语情景会话");
    actor.Click(m.tabs.TabImage[modes::ModeVideo], ui::button::Left);
    ASSERT_EQ(m.ModeIndex, modes::ModeVideo);
    ASSERT_FALSE(m.audio.BackupEngine());
    const qt::FormWindow* player = env->Front().WindowOf(m.audio.videoForm);
    const qt::FormWindow* bar = env->Front().WindowOf(m.Form15);
    ASSERT_TRUE(player && bar);
    // The lesson stays: at its end the video stops, and its play button plays it from the first sentence.
    if (m.form2.content.AutoNextLesson.Checked()) m.form2.content.AutoNextLesson.RaiseClick();
    ASSERT_FALSE(m.form2.content.AutoNextLesson.Checked());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    auto audit = [&](const std::string& state) {
        SCOPED_TRACE(state);
        if (m.videoBar.VideoReadCommand.Visible()) m.video.VideoReadCommand_Click();
        // The layouts' one-shot video set-up has run: what stands now stays.
        ASSERT_TRUE(SettleUntil([&] {
            return !m.loaderTimers.VideoSetupTimer().Enabled() && !m.loaderTimers.FullScreenTimer().Enabled();
        }));
        QImage shot;
        std::vector<std::string> findings;
        int white = 0;
        // A lesson change hides and shows the video for a moment: the subtitles come back.
        const bool placed = SettleUntil([&] { return (findings = testing_support::AuditSubtitleOverlay(m)).empty(); });
        EXPECT_TRUE(placed) << testing_support::AuditReport(findings);
        const bool shown = SettleUntil([&] {
            shot = ScreenPicture();
            const QRect strip = bar->geometry() & player->geometry();
            white = player->isVisible() && bar->isVisible() && !strip.isEmpty() ? WhitePixels(shot, strip) : 0;
            return white > 50;
        });
        shot.save(QString::fromStdString((ArtifactFolder() / ("video-audit-" + state + ".png")).string()));
        const std::string where =
            std::to_string(white) + " white pixels over the video's bottom strip; the overlay at " +
            std::to_string(bar->geometry().x()) + "," + std::to_string(bar->geometry().y()) + " " +
            std::to_string(bar->geometry().width()) + "x" + std::to_string(bar->geometry().height()) +
            ", the video at " + std::to_string(player->geometry().x()) + "," + std::to_string(player->geometry().y()) +
            " " + std::to_string(player->geometry().width()) + "x" + std::to_string(player->geometry().height()) +
            "; " + StackingOf(*bar, "overlay", *player, "player");
        EXPECT_TRUE(shown) << where;
        // The video fills its window, outside full screen as in it.
        const ui::Form& playerForm = m.audio.videoForm;
        const ui::Control& surface = m.audio.videoForm.WindowsMediaPlayer1;
        EXPECT_TRUE(SettleUntil([&] {
            return std::abs(surface.Width() - playerForm.ScaleWidth()) <= 15 &&
                   std::abs(surface.Height() - playerForm.ScaleHeight()) <= 15;
        })) << "the video is "
            << surface.Width() << " x " << surface.Height() << " in a window of " << playerForm.ScaleWidth() << " x "
            << playerForm.ScaleHeight();
        // The video stands on its video area where the window shows that now, the window
        // manager's late answers to the layouts' earlier places notwithstanding.
        // Both as the X server has them: Qt's own idea of a window shown again after it was
        // moved while hidden can keep the place it had before.
        const ui::Control& area = m.videoOutputs.Picture8;
        auto areaOnScreen = [&] {
            return QRect(ServerGeometryOf(*w).topLeft() + w->ClientPosition(area), w->PixelRect(area).size());
        };
        auto near = [](const QRect& a, const QRect& b) {
            return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1 &&
                   std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
        };
        EXPECT_TRUE(SettleUntil([&] { return near(ServerGeometryOf(*player), areaOnScreen()); }))
            << "the video stands at " << Text(ServerGeometryOf(*player)) << ", its video area at "
            << Text(areaOnScreen());
        const auto onWindow = testing_support::AuditScreen(m);
        EXPECT_TRUE(onWindow.empty()) << onWindow.size() << " findings:\n" << testing_support::AuditReport(onWindow);
    };
    auto serverRect = [&] { return w->windowHandle()->geometry(); };

    audit("normal");
    const QRect playerNormal = player->geometry();
    // Back in the normal window the video stands where it stood there.
    auto expectPlayerAsInTheNormalWindow = [&](const std::string& state) {
        EXPECT_TRUE(SettleUntil([&] { return player->geometry() == playerNormal; }))
            << state << ": the video stands at " << player->geometry().x() << "," << player->geometry().y() << " "
            << player->geometry().width() << "x" << player->geometry().height() << ", in the normal window at "
            << playerNormal.x() << "," << playerNormal.y() << " " << playerNormal.width() << "x"
            << playerNormal.height();
    };
    // The window manager raises the main window with all it owns, as on a learner's click into
    // it: the subtitles, which the player owns, stay over the player.
    ASSERT_TRUE(platform::testing::detail::Run({"xdotool", "windowraise", std::to_string(w->winId())}));
    audit("window-raised");
    const QRect normal = serverRect();
    if (!ClickThroughServer(MiddleOnScreen(*w, m.windowFrame.MaxCommand))) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_TRUE(SettleUntil([&] { return m.WindowsMode == "1" && serverRect() != normal; }));
    audit("maximised-by-button");
    // Another mode and back to the video: the player and the course tree stand as at the first maximise.
    const QRect playerMaximised = player->geometry();
    const double treeMaximised = m.course.TreeView1.Width();
    for (int mode : {modes::ModeAll, modes::ModeVideo}) {
        actor.Click(m.tabs.TabImage[mode], ui::button::Left);
        ASSERT_TRUE(SettleUntil([&] { return m.ModeIndex == mode; }));
    }
    audit("maximised-after-another-mode");
    EXPECT_TRUE(SettleUntil([&] { return player->geometry() == playerMaximised; }))
        << "the video stands at " << player->geometry().x() << "," << player->geometry().y() << " "
        << player->geometry().width() << "x" << player->geometry().height() << ", at the first maximise at "
        << playerMaximised.x() << "," << playerMaximised.y() << " " << playerMaximised.width() << "x"
        << playerMaximised.height();
    EXPECT_EQ(m.course.TreeView1.Width(), treeMaximised) << "the course tree's width";
    ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(*w, m.windowFrame.NormalCommand)));
    ASSERT_TRUE(SettleUntil([&] { return m.WindowsMode == "0" && serverRect() == normal; }));
    audit("normal-again");
    expectPlayerAsInTheNormalWindow("normal-again");

    // The subtitles' font menu at both ends of its range, English and Chinese; full screen
    // and back follow at the largest size, where a sentence takes a line of the screen.
    for (const double size : {kSmallestSubtitle, kLargestSubtitle}) {
        for (int item : {0, 1}) {
            bool answered = false;
            AnswerTheNextFontDialog(size, answered);
            m.form2.fonts.VideoSize.Click(item);
            ASSERT_TRUE(SettleUntil([&] { return answered; })) << "no font dialog";
        }
        audit("subtitles-at-" + std::to_string(int(size)) + "-pt");
    }

    std::string receiver;
    ASSERT_TRUE(DoubleClickThroughServer(AboveTheSubtitles(*player), &receiver))
        << "no double click reached the program";
    ASSERT_TRUE(SettleUntil([&] {
        return m.form2.video.AllScreen.Caption() == "退出全屏" && player->geometry().topLeft() == QPoint(0, 0);
    })) << "the double click on "
        << receiver << " did not bring full screen: the menu reads \"" << m.form2.video.AllScreen.Caption()
        << "\", the video stands at " << player->geometry().x() << "," << player->geometry().y() << " "
        << player->geometry().width() << "x" << player->geometry().height();
    audit("full-screen");
    // The window system carries out a resize in its own time: the width the program set is waited for.
    EXPECT_TRUE(SettleUntil([&] { return bar->geometry().width() == screen.width(); }))
        << "the subtitles are " << bar->geometry().width() << " wide on a screen " << screen.width()
        << " wide (the program set " << m.Form15.Width() / 15 << ")";
    ASSERT_TRUE(DoubleClickThroughServer(AboveTheSubtitles(*player))) << "no double click reached the program";
    ASSERT_TRUE(SettleUntil([&] { return m.form2.video.AllScreen.Caption() == "全屏播放"; }))
        << "the double click did not end full screen";
    audit("after-full-screen");
    expectPlayerAsInTheNormalWindow("after-full-screen");
    // The subtitles of the sentence that plays next, laid out in the window again. A lesson
    // that plays out meanwhile stops at its end with its play button, as the learner would
    // find it: pressed, it plays from the first sentence.
    const int sentence = m.CurrentSentence;
    ASSERT_TRUE(SettleUntil(
        [&] {
            if (m.videoBar.VideoReadCommand.Visible()) m.video.VideoReadCommand_Click();
            return m.CurrentSentence != sentence;
        },
        20000))
        << "the video never went on";
    audit("the-next-sentence-after-full-screen");
    expectPlayerAsInTheNormalWindow("the-next-sentence-after-full-screen");
    m.form2.fonts.VideoSize.Click(kDefaultFontsItem);
}

}  // namespace screen_audit_screen_test
}  // namespace qt_test
