// The reading modes on the real front end: the mini player's strip as a topmost window of
// its own size and place, the full-text copy on the desktop's clipboard, and the page with
// sentence numbers and Chinese lines on the screen.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QWindow>

#include "app/controls/lesson_texts.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "demo_window.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "reading/clipboard_texts.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"
#include "reading/mini_player_menu.h"

namespace qt_test {
namespace reading_window_test {

// Drives the mini player, the full-text copy and the full-text page through the form's controls,
// then checks the outcome outside the model: in the native window's geometry, on the clipboard and
// in the pixels of a grab. The tests use the session, scale and window held by the base fixture.
// They act on the form first, read what the model now wants, and poll with SettleUntil where the
// desktop may answer later.
class ReadingWindow : public DemoWindow {
protected:
    // The window's place and client size on the X server, in pixels, as the model asks.
    QRect ModelRect() const {
        const app::MainForm& m = session->Form();
        const qt::TwipScale& s = env->scale;
        return {s.ToPixels(m.Left()), s.ToPixels(m.Top()), s.ToPixels(m.Width()), s.ToPixels(m.Height())};
    }
    // False while there is no native window, so a poll on it goes on. The match is exact: one
    // pixel off in place or size is a miss.
    bool OnServerAt(const QRect& r) const {
        const QWindow* handle = w->windowHandle();
        return handle && handle->geometry() == r;
    }
    // Dark pixels inside a control's rectangle on a grab of the window.
    int InkIn(const QImage& shot, const ui::Control& c) const {
        const QRect box(w->ClientPosition(c), w->PixelRect(c).size());
        int dark = 0;
        // Both ends are included because QRect's bottom() is top() + height() - 1: a box at 10
        // with height 4 covers rows 10 to 13. Points outside the grab are skipped.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (shot.valid(x, y) && qGray(shot.pixel(x, y)) < 128) ++dark;
        return dark;
    }
};

TEST_F(ReadingWindow, TheMiniStripIsATopmostWindowOfItsSizeAtItsPlaceUntilItIsLeft) {
    app::MainForm& m = session->Form();
    const QRect before = w->windowHandle()->geometry();
    m.windowLayout.MiniLabel.MouseDown(1, 0, 0, 0);
    m.windowLayout.MiniLabel.MouseUp(1, 0, 0, 0);
    ASSERT_EQ(m.ModeIndex, modes::ModeMini);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QRect strip = ModelRect();
    // Positions are in twips: at 15 twips to the pixel and a ratio of 1, 90 twips put the strip 6
    // pixels from the left and top.
    EXPECT_EQ(strip.topLeft(), QPoint(env->scale.ToPixels(90 * m.DpiRatio), env->scale.ToPixels(90 * m.DpiRatio)));
    EXPECT_LT(strip.height(), before.height() / 2);
    EXPECT_TRUE(SettleUntil([&] { return OnServerAt(strip); }))
        << "the X server holds the window at " << w->windowHandle()->geometry().x() << ","
        << w->windowHandle()->geometry().y() << " " << w->windowHandle()->geometry().width() << "x"
        << w->windowHandle()->geometry().height();
    EXPECT_TRUE(w->isVisible());

    // The next sentence lays the strip out again; it stays on top where it was.
    m.form2.miniPlayer.MiniNext.Click();
    Settle(100);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(ModelRect().topLeft(), strip.topLeft());
    // The rectangle is read again at each poll, because the new sentence may change the strip's
    // size; only its corner has to match the first one.
    EXPECT_TRUE(SettleUntil([&] { return OnServerAt(ModelRect()); }));
    QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(
        QString::fromStdString((ArtifactFolder() / "qt-mini-strip.png").string()));

    m.form2.miniPlayer.MiniExit[1].Click();
    EXPECT_NE(m.ModeIndex, modes::ModeMini);
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt's setWindowFlags hides a widget until it is shown again, so visibility is checked along
    // with the geometry.
    EXPECT_TRUE(SettleUntil([&] { return w->isVisible() && OnServerAt(ModelRect()); }));
    EXPECT_GT(w->windowHandle()->geometry().height(), strip.height());
}

TEST_F(ReadingWindow, TheFullTextCopyReachesTheDesktopClipboard) {
    app::MainForm& m = session->Form();
    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    m.form2.fullText.bms.Click(0);
    // The expected text is rebuilt from the lesson's labels; a sentence without a number label
    // gets its index, so the third becomes "3.".
    std::vector<reading::SentenceTexts> texts;
    for (int i = 1; i <= m.AllSenCount; ++i)
        texts.push_back(
            {m.lessonTexts.SenNumLabel.Exists(i) ? m.lessonTexts.SenNumLabel[i].Caption() : std::to_string(i) + ".",
             m.lessonTexts.EnglishTextLabel[i].Caption(), m.lessonTexts.ChineseTextLabel[i].Caption()});
    ASSERT_FALSE(texts.empty());
    // The caption names what the next click does, so the one for hiding means the numbers are on
    // now.
    const bool numbers = m.form2.fullText.ShowIndex.Caption() == reading::kHideNumbersCaption;
    const std::string expected = reading::FullTextCopy(texts, m.reading.AllChineseCheck != "0", numbers);
    EXPECT_TRUE(SettleUntil([&] { return QGuiApplication::clipboard()->text().toStdString() == expected; }))
        << QGuiApplication::clipboard()->text().toStdString();
}

TEST_F(ReadingWindow, ThePageShowsItsSentenceNumbersAndChineseLines) {
    app::MainForm& m = session->Form();
    ASSERT_EQ(m.ModeIndex, modes::ModeAll);
    m.reading.AllChineseCheck = "1";
    // A click toggles the numbers, so it is made only when they are off.
    if (m.form2.fullText.ShowIndex.Caption() != reading::kHideNumbersCaption) m.form2.fullText.ShowIndex.Click();
    ASSERT_EQ(m.form2.fullText.ShowIndex.Caption(), reading::kHideNumbersCaption);
    m.reading.SetEnglishMode();
    ASSERT_TRUE(SettleUntil([&] {
        return m.lessonTexts.SenNumLabel.Exists(1) && m.lessonTexts.AllChineseLabel.Exists(1) &&
               m.lessonTexts.SenNumLabel[1].IsShown() && m.lessonTexts.AllChineseLabel[1].IsShown();
    })) << "the page never showed its numbers and Chinese lines";
    ASSERT_TRUE(m.lessonTexts.SenNumLabel.Exists(1));
    ASSERT_TRUE(m.lessonTexts.AllChineseLabel.Exists(1));
    EXPECT_TRUE(m.lessonTexts.SenNumLabel[1].IsShown());
    EXPECT_FALSE(m.lessonTexts.AllVoiceImage.Exists(1) && m.lessonTexts.AllVoiceImage[1].IsShown())
        << "the speaker stands where the number does";
    EXPECT_TRUE(m.lessonTexts.AllChineseLabel[1].IsShown());
    const QImage shot = w->grab().toImage();
    shot.save(QString::fromStdString((ArtifactFolder() / "qt-full-text-numbers.png").string()));
    // The floors are low, 4 dark pixels for the number and 11 for the Chinese line: they tell
    // drawn from blank without depending on the font.
    EXPECT_GT(InkIn(shot, m.lessonTexts.SenNumLabel[1]), 3) << "no number drawn";
    EXPECT_GT(InkIn(shot, m.lessonTexts.AllChineseLabel[1]), 10) << "no Chinese line drawn";
}

}  // namespace reading_window_test
}  // namespace qt_test
