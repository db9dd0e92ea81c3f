// The subtitle overlay in video mode: its words laid out over the bottom of the video,
// the word click with its tip, clicks that fall through onto the video, the English and
// Chinese switches, and the sentence strip under the video.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/controls/audio_timers.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/word_rows.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "content/content_elements.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_tip_form.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/sentence_chinese_controls.h"
#include "support/backup_picture.h"
#include "support/study_window.h"
#include "video/menu_entries.h"
#include "video/subtitle_check_controls.h"
#include "video/subtitle_window.h"
#include "video/video.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"
#include "video/video_timer_controls.h"

namespace video {
namespace subtitles_test {

using testing_support::StudyWindow;

double Right(const ui::Control& c) { return c.Left() + c.Width(); }
double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

// Video mode on the default engine with the player over the video area; sentence 1 ("Say
// word 1.": tokens Say, space, word, space, 1, full stop) shown.
class Subtitles : public testing::Test {
protected:
    Subtitles() {
        for (const char* name :
             {"EnglishCheck_0.jpg", "EnglishCheck_1.jpg", "ChineseCheck_0.jpg", "ChineseCheck_1.jpg"})
            w.fx.WriteBytes(std::string("\\Bitmap\\") + name, "picture");
        w.StopPlayback();
        m.Move(1500, 1200);
        m.ModeIndex = modes::ModeVideo;
        m.video.SetMovieSize();
        Show(1);
    }
    void Show(int f) {
        m.CurrentSentence = f;
        m.presenter.ShowCurrentSen();
    }
    ui::Label& Word(int i) { return m.Form15.Label1[i]; }
    dictionary::Form3& Tip() { return m.dictionary.Form3; }
    // The pointer on a screen point given in twips (the screen is at 96 dpi).
    void PointAt(double x, double y) { w.fx.env.services.cursor = {x / 15, y / 15}; }
    // A point inside subtitle word i, dx and dy twips from its top left corner.
    void PointAtWord(int i, double dx = 30, double dy = 30) {
        PointAt(m.Form15.Left() + Word(i).Left() + dx, m.Form15.Top() + Word(i).Top() + dy);
    }
    double BarBottom() { return m.Form15.Top() + m.Form15.Height(); }
    std::string Picture(const char* name) { return w.fx.Path(std::string("\\Bitmap\\") + name).string(); }

    StudyWindow w{3};
    app::MainForm& m = w.m;
    video::VideoForm& player = m.audio.videoForm;
};

TEST_F(Subtitles, TheOverlayIsSeeThroughOnItsBlue) {
    const Form15& bar = m.Form15;
    EXPECT_TRUE(bar.IsLoaded());
    EXPECT_EQ(bar.TransparentColor(), ui::RGB(0, 0, 255));
    EXPECT_EQ(bar.BackColor(), ui::RGB(0, 0, 255));
    EXPECT_EQ(bar.BorderStyle(), 0);
    EXPECT_FALSE(bar.ShowInTaskbar());
    EXPECT_EQ(bar.Label1[0].ForeColor(), ui::RGB(255, 255, 255));
    EXPECT_EQ(bar.Label1[0].MousePointer(), 99);
}

// A sentence narrower than the overlay is one centred line; the overlay stands on the
// bottom edge of the video with the Chinese line 160 above it and the words 30 above that.
TEST_F(Subtitles, OneCentredLineOverTheBottomOfTheVideo) {
    const double v = m.presenter.VideoWordWidth;
    const double width = m.Form15.Width();
    ASSERT_LT(v, width);
    EXPECT_DOUBLE_EQ(Word(1).Left(), width / 2 - v / 2);
    for (int i = 2; i <= 6; ++i) {
        EXPECT_DOUBLE_EQ(Word(i).Top(), Word(1).Top()) << i;
        EXPECT_DOUBLE_EQ(Word(i).Left(), Right(Word(i - 1))) << i;
        EXPECT_TRUE(Word(i).Visible()) << i;
    }
    const ui::Label& chinese = m.Form15.Label2;
    EXPECT_EQ(chinese.Caption(), "第1句。");
    EXPECT_DOUBLE_EQ(chinese.Left(), width / 2 - chinese.Width() / 2);
    EXPECT_DOUBLE_EQ(chinese.Top(), Bottom(Word(6)) + 30);
    EXPECT_DOUBLE_EQ(m.Form15.Height(), Bottom(chinese) + 160);
    EXPECT_DOUBLE_EQ(m.Form15.Left(), player.Left());
    EXPECT_DOUBLE_EQ(BarBottom(), player.Top() + player.Height());
}

// Bars as wide as the sentence and narrower: the words wrap, every line starting under
// the first; a bar without width leaves them in their row.
TEST_F(Subtitles, ANarrowOverlayWrapsTheWords) {
    const double v = m.presenter.VideoWordWidth;
    const double oneRow = Word(3).Left() - Word(1).Left();
    for (const double width : {v, v / 2.5}) {
        SCOPED_TRACE(width);
        m.Form15.SetWidth(width);
        Show(1);
        int lines = 1;
        for (int i = 2; i <= 6; ++i) {
            if (Word(i).Top() == Word(i - 1).Top()) continue;
            ++lines;
            EXPECT_DOUBLE_EQ(Word(i).Top(), Bottom(Word(i - 1)));
            EXPECT_DOUBLE_EQ(Word(i).Left(), Word(1).Left());
        }
        EXPECT_GT(lines, 1);
        EXPECT_DOUBLE_EQ(m.Form15.Label2.Top(), Bottom(Word(6)) + 30) << "under the last line";
        EXPECT_DOUBLE_EQ(BarBottom(), player.Top() + player.Height());
    }
    m.Form15.SetWidth(0);
    Show(1);
    EXPECT_DOUBLE_EQ(Word(3).Left() - Word(1).Left(), oneRow);
    EXPECT_DOUBLE_EQ(BarBottom(), player.Top() + player.Height());
}

TEST_F(Subtitles, AChineseLineWiderThanTheOverlayWraps) {
    ui::Label& chinese = m.Form15.Label2;
    const ui::Label& measure = m.videoElements.SubtitleMeasureLabel();
    const double width = m.Form15.Width();
    std::string wide;
    for (int i = 0; i < 40; ++i) wide += "中";
    chinese.SetCaption(wide);
    const double oneLine = chinese.Width();
    ASSERT_GT(oneLine, width);
    m.video.LayOutSubtitles();
    const double lines = double(std::llround(oneLine) / std::llround(width) + 1);
    EXPECT_DOUBLE_EQ(chinese.Width(), (oneLine + measure.Width()) / lines);
    EXPECT_DOUBLE_EQ(chinese.Height(), lines * measure.Height());
    EXPECT_DOUBLE_EQ(chinese.Left(), width / 2 - chinese.Width() / 2);
    EXPECT_DOUBLE_EQ(m.Form15.Height(), Bottom(chinese) + 160);
    // The next sentence is one line again.
    Show(2);
    EXPECT_TRUE(chinese.AutoSize());
    EXPECT_LT(chinese.Width(), width);
}

// A click on a word looks it up and shows the tip beside the pointer, the video playing on;
// a click on a separator does nothing.
TEST_F(Subtitles, AWordClickShowsTheWordTipAtThePointer) {
    m.video.VideoReadCommand_Click();
    PointAt(3000, 4500);
    w.d.Click(Word(3));
    EXPECT_EQ(m.Form15.VideoIndex, 3);
    EXPECT_TRUE(Tip().Visible());
    EXPECT_EQ(Tip().Owner(), &m);
    EXPECT_EQ(Tip().Label1.Caption(), "word");
    EXPECT_EQ(Tip().Label1.Caption(), m.wordPanel.WordEnglishTextLabel.Caption());
    EXPECT_EQ(Tip().Label2.Caption(), "[" + m.wordPanel.WordPronTextLabel.Caption() + "]");
    EXPECT_EQ(Tip().Label3.Caption(), m.wordPanel.WordChineseTextLabel.Caption());
    EXPECT_DOUBLE_EQ(Tip().Left(), 3000 + 150);
    EXPECT_DOUBLE_EQ(Tip().Top(), 4500 + 150);
    EXPECT_EQ(m.dictionary.CurrentWord, "word");
    EXPECT_TRUE(w.Playing()) << "a word click does not pause";
    EXPECT_FALSE(m.wordPanel.WordPicture.Visible()) << "the word panel stays closed in video mode";

    Tip().Hide();
    w.d.Click(Word(2));
    EXPECT_EQ(m.Form15.VideoIndex, 2);
    EXPECT_FALSE(Tip().Visible()) << "a space is no dictionary word";
}

TEST_F(Subtitles, NearTheScreensRightEdgeTheTipMovesLeft) {
    const double screen = m.env.Desktop().ScreenWidth();
    PointAt(screen - 150, 4500);
    w.d.Click(Word(1));
    EXPECT_DOUBLE_EQ(Tip().Left() + Tip().Width(), screen);
}

// A release on the video picks the first word whose right and bottom edges lie beyond the
// pointer; beyond every word, or with no sentence, nothing.
TEST_F(Subtitles, AReleaseOnTheVideoReachesTheWordUnderThePointer) {
    const struct {
        const char* what;
        int word;  // the word pointed at; 0 for a place given below
        double x, y;
        int picked;
        bool tip;
    } cases[] = {
        {"on a word", 3, 0, 0, 3, true},
        {"on a space", 2, 0, 0, 2, false},
        {"above and left of the words", 0, -1000, -1000, 1, true},
        {"right of the last word", 0, 1e6, 0, 0, false},
        {"below the words", 0, 0, 1e6, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tip().Hide();
        m.Form15.VideoIndex = 0;
        if (c.word) PointAtWord(c.word);
        else PointAt(m.Form15.Left() + Word(1).Left() + c.x, m.Form15.Top() + Word(1).Top() + c.y);
        m.videoOutputs.Picture8.MouseUp(1, 0, 0, 0);
        EXPECT_EQ(m.Form15.VideoIndex, c.picked);
        EXPECT_EQ(Tip().Visible(), c.tip);
    }
    m.presenter.SenWordCount = 0;
    PointAtWord(3);
    m.videoOutputs.Picture8.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(m.Form15.VideoIndex, 0) << "no sentence: the release is outside the words";
    EXPECT_EQ(InsideOf(m.video).InSubtitleWordBox(InsideOf(m.video).PointerTwips()), std::nullopt);
}

TEST_F(Subtitles, TheTipStaysOnlyWhileThePointerStaysByTheWords) {
    const double lastBottom = m.Form15.Top() + Bottom(Word(6));
    const double lastRight = m.Form15.Left() + Right(Word(6));
    const struct {
        const char* what;
        double x, y;
        bool kept;
    } cases[] = {
        {"inside the words", m.Form15.Left() + Word(3).Left() + 10, m.Form15.Top() + Word(3).Top() + 10, true},
        {"90 twips below the last line", lastRight - 10, lastBottom + 90, true},
        {"further below", lastRight - 10, lastBottom + 105, false},
        {"right of the last word", lastRight + 15, lastBottom - 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PointAtWord(3);
        w.d.Click(Word(3));
        m.videoElements.VideoSenTipPicture().SetVisible(true);
        PointAt(c.x, c.y);
        m.videoOutputs.Picture8.MouseMove(0, 0, 0, 0);
        EXPECT_EQ(Tip().Visible(), c.kept);
        EXPECT_FALSE(m.videoElements.VideoSenTipPicture().Visible()) << "the strip's tip goes in any case";
    }
    // Over the clicked word the tip stays; over another word it goes.
    w.d.Click(Word(3));
    w.d.MouseMove(Word(3));
    EXPECT_TRUE(Tip().Visible());
    w.d.MouseMove(Word(1));
    EXPECT_FALSE(Tip().Visible());
}

TEST_F(Subtitles, TheToolbarClosesTheTipsAndTheWordPanel) {
    w.d.Click(Word(3));
    m.wordPanel.WordPicture.SetVisible(true);
    m.videoBar.Picture4.MouseDown(1, 0, 0, 0);
    EXPECT_FALSE(Tip().Visible());
    EXPECT_FALSE(m.wordPanel.WordPicture.Visible());
    for (ui::PictureBox* tip :
         {&m.contentElements.NextLessonTip(), &m.videoElements.SubtitleTip(), &m.videoElements.VideoSenTipPicture()})
        tip->SetVisible(true);
    m.videoBar.Picture4.MouseMove(0, 0, 0, 0);
    for (ui::PictureBox* tip :
         {&m.contentElements.NextLessonTip(), &m.videoElements.SubtitleTip(), &m.videoElements.VideoSenTipPicture()})
        EXPECT_FALSE(tip->Visible()) << tip->Path();
}

// The icons act on the flag and set the menu caption; the menu items leave the icons.
TEST_F(Subtitles, TheSwitchesShowAndHideTheEnglishWordsAndTheChineseLine) {
    ui::Label& chinese = m.Form15.Label2;
    const double chineseAboveBottom = BarBottom() - (m.Form15.Top() + Bottom(chinese));
    const auto englishShown = [&] {
        for (int i = 1; i <= 6; ++i)
            if (!Word(i).Visible()) return false;
        return true;
    };
    const double wordsLeft = Word(1).Left();

    m.subtitleChecks.Image12.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(m.video.VideoEnglishCheck, 0);
    EXPECT_EQ(m.subtitleChecks.Image12.Picture(), Picture("EnglishCheck_0.jpg"));
    EXPECT_EQ(m.form2.video.VideoSetEnglish.Caption(), "显示英文字幕");
    EXPECT_FALSE(Word(1).Visible() || Word(6).Visible());
    EXPECT_DOUBLE_EQ(Word(1).Left(), wordsLeft) << "hidden words keep their places";
    EXPECT_DOUBLE_EQ(BarBottom() - (m.Form15.Top() + Bottom(chinese)), chineseAboveBottom)
        << "the Chinese line stands where it stood";
    Show(2);
    EXPECT_FALSE(Word(1).Visible()) << "the next sentence's words stay hidden";

    m.form2.video.VideoSetEnglish.Click();
    EXPECT_EQ(m.video.VideoEnglishCheck, 1);
    EXPECT_EQ(m.form2.video.VideoSetEnglish.Caption(), "关闭英文字幕");
    EXPECT_TRUE(englishShown());
    EXPECT_EQ(m.subtitleChecks.Image12.Picture(), Picture("EnglishCheck_0.jpg")) << "the menu leaves the icon";
    m.subtitleChecks.Image12.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(m.video.VideoEnglishCheck, 0) << "the icon acts on the flag, not on its picture";
    m.subtitleChecks.Image12.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(m.subtitleChecks.Image12.Picture(), Picture("EnglishCheck_1.jpg"));
    EXPECT_TRUE(englishShown());

    m.subtitleChecks.Image13.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(m.video.VideoChineseCheck, 0);
    EXPECT_EQ(m.subtitleChecks.Image13.Picture(), Picture("ChineseCheck_0.jpg"));
    EXPECT_EQ(m.form2.video.VideoSetChinese.Caption(), "显示中文字幕");
    EXPECT_FALSE(chinese.Visible());
    EXPECT_DOUBLE_EQ(m.Form15.Height(), Bottom(Word(6)) + 235);
    EXPECT_DOUBLE_EQ(BarBottom(), player.Top() + player.Height());

    m.form2.video.VideoSetChinese.Click();
    EXPECT_EQ(m.video.VideoChineseCheck, 1);
    EXPECT_EQ(m.form2.video.VideoSetChinese.Caption(), "关闭中文字幕");
    EXPECT_TRUE(chinese.Visible());
    EXPECT_DOUBLE_EQ(m.Form15.Height(), Bottom(chinese) + 160);
    EXPECT_EQ(m.subtitleChecks.Image13.Picture(), Picture("ChineseCheck_0.jpg"));
    m.subtitleChecks.Image13.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(m.video.VideoChineseCheck, 0);
    m.subtitleChecks.Image13.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(m.subtitleChecks.Image13.Picture(), Picture("ChineseCheck_1.jpg"));
}

TEST_F(Subtitles, TheBackupEngineStandsTheOverlayOnTheVideoPicture) {
    m.engine.Option3.SetValue(true);
    m.engine.Option4.SetValue(false);
    m.audio.PlayEngine = 1;
    m.video.SetMovieSize();
    testing_support::ExpectSubtitleBarOnBackupPicture(m);
}

// The backup engine's picture keeps its size in the maximised window's larger video area:
// the subtitles stand on the picture's foot, their words inside its width, and not on the
// bare area round it.
TEST_F(Subtitles, TheBackupEngineKeepsTheSubtitlesOnItsPictureInEveryWindowState) {
    m.engine.Option3.SetValue(true);
    m.engine.Option4.SetValue(false);
    m.audio.PlayEngine = 1;
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        if (maximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        m.video.SetMovieSize();
        Show(2);
        const testing_support::ScreenSpan picture = testing_support::BackupPictureOnScreen(m);
        if (maximised) ASSERT_LT(picture.right - picture.left, m.videoOutputs.Picture8.ScaleWidth() - 1000);
        testing_support::ExpectSubtitleBarOnBackupPicture(m);
        for (int i = 1; i <= m.presenter.SenWordCount; ++i)
            EXPECT_LE(Word(i).Left() + Word(i).Width(), m.Form15.Width()) << Word(i).Caption();
    }
}

// Clicking a segment plays on from its sentence; hovering shows its English, kept inside
// the panel, rebuilt only for another segment.
TEST_F(Subtitles, TheSentenceStripPlaysFromASentenceAndShowsItsEnglish) {
    ASSERT_TRUE(m.lessonTexts.Label3.Exists(3));
    m.audioTimers.ReadTimer.SetEnabled(true);
    m.lessonTexts.Label3.Click(2);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_TRUE(w.Playing());
    EXPECT_NEAR(m.audio.LessonMediaPlayer()->CurrentPosition(), 1.2, 1e-9);
    EXPECT_TRUE(m.videoBar.VideoPauseCommand.Visible());
    EXPECT_FALSE(m.videoBar.VideoReadCommand.Visible());
    EXPECT_TRUE(m.videoTimer.VideoTimer.Enabled());
    EXPECT_FALSE(m.audioTimers.ReadTimer.Enabled());
    w.d.Advance(850);
    EXPECT_EQ(m.CurrentSentence, 3) << "the sentence follows the video";

    ui::PictureBox& tip = m.videoElements.VideoSenTipPicture();
    ui::Label& text = m.videoElements.VideoSenTipLabel();
    const double panel = m.videoBar.VideoModePicture.Width();
    m.lessonTexts.Label3.MouseMove(1, 0, 0, 0, 0);
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(text.Caption(), m.lessonTexts.EnglishTextLabel[1].Caption());
    EXPECT_DOUBLE_EQ(tip.Width(), text.Width() + 210);
    EXPECT_DOUBLE_EQ(tip.Left(), m.lessonTexts.Label3[1].Left());
    m.lessonTexts.EnglishTextLabel[3].SetCaption(std::string(60, 'w'));
    m.lessonTexts.Label3.MouseMove(3, 0, 0, 0, 0);
    EXPECT_EQ(text.Caption(), m.lessonTexts.EnglishTextLabel[3].Caption());
    EXPECT_DOUBLE_EQ(tip.Left(), panel - tip.Width() - 60) << "pulled in at the panel's right edge";
    // Hovering the same segment again only shows the tip.
    m.lessonTexts.EnglishTextLabel[3].SetCaption("Changed.");
    tip.SetVisible(false);
    m.lessonTexts.Label3.MouseMove(3, 0, 0, 0, 0);
    EXPECT_TRUE(tip.Visible());
    EXPECT_NE(text.Caption(), "Changed.");
    // A tip wider than the panel stands at its left edge.
    m.lessonTexts.EnglishTextLabel[2].SetCaption(std::string(400, 'w'));
    m.lessonTexts.Label3.MouseMove(2, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(tip.Left(), 0);
}

// The engine switch makes the overlay's words again, hidden, in one row, with the Chinese.
TEST_F(Subtitles, TheWordsAreMadeAgainAfterTheEngineSwitch) {
    Show(2);
    m.audio.ChangePlayMode();
    const Form15& bar = m.Form15;
    EXPECT_TRUE(bar.IsLoaded());
    EXPECT_FALSE(bar.Visible());
    const int n = m.wordRows.SenWordLabel.UBound();
    ASSERT_GE(n, 6);
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(bar.Label1.Exists(i));
        EXPECT_EQ(Word(i).Caption(), m.wordRows.SenWordLabel[i].Caption());
        EXPECT_FALSE(Word(i).Visible());
        EXPECT_DOUBLE_EQ(Word(i).Left(), Right(Word(i - 1)));
        EXPECT_DOUBLE_EQ(Word(i).Top(), Word(0).Top());
    }
    EXPECT_EQ(bar.Label2.Caption(), m.sentenceChinese.SenChineseLabel.Caption());
}

// A lesson load makes as many words as the lesson's longest sentence has tokens.
TEST_F(Subtitles, ALessonLoadGrowsTheWordsToTheLongestSentence) {
    std::string record = "^";
    for (int i = 0; i < 12; ++i) record += "go$go$$$$$^ ^";
    record += "end$end$$$$$^#长句。#1.2#2#####";
    w.OpenLessonText("*" + testing_support::SentenceRecord(1) + "*" + record + "*", 2);
    EXPECT_EQ(m.LessonIndex, 2);
    EXPECT_EQ(m.CurrentSentence, 1) << "the short sentence is shown";
    EXPECT_TRUE(m.Form15.Label1.Exists(25));
}

}  // namespace subtitles_test
}  // namespace video
