// The mini player's strip on a scripted screen: entering, the layout of each sentence
// (wraps, the right-edge clamp, the minimum width, the Chinese line), the grip, the word
// tip and leaving to both window states. Fixed metrics, DpiRatio 1: in 12 points an ASCII
// character is 120 twips wide, a Chinese one 240, a line 300 high.
#include <gtest/gtest.h>

#include <string>

#include "app/controls/audio_timers.h"
#include "app/controls/lesson_records.h"
#include "app/controls/mode_panels.h"
#include "app/controls/popup_buttons.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "audio/audio_elements.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_tip_form.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "presenter/face.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_player_menu.h"
#include "reading/mini_strip_controls.h"
#include "reading/reading.h"
#include "reading/reading_elements.h"
#include "support/study_window.h"
#include "video/subtitle_window.h"

namespace reading {
namespace mini_window_test {

using testing_support::StudyWindow;

constexpr double kScreenWidth = 1920 * 15, kScreenHeight = 1080 * 15;
constexpr double kLineLimit = kScreenWidth - 150;

// A record of `words` word tokens "word" with a space after each but the last, then ".".
std::string WordsRecord(int words, const std::string& chinese) {
    std::string tokens = "^";
    for (int i = 1; i <= words; ++i) tokens += std::string("word$word$$$$$^") + (i < words ? " ^" : "");
    return tokens + ".^#" + chinese + "#0.2#1#####";
}

class MiniStrip : public testing::Test {
protected:
    MiniStrip() {
        m.miniStrip.MiniEnglishTextLabel[0].SetFont({"宋体", 12});
        for (ui::Label* l : {&m.miniChinese.MiniChineseTextLabel, &m.readingElements.MiniChineseMeasureLabel()})
            l->SetFont({"新宋体", 12});
        m.readingElements.MiniChineseMeasureLabel().SetAutoSize(true);
        m.readingElements.MiniChineseMeasureLabel().SetCaption("中");
        m.form2.miniPlayer.MiniChinese.SetCaption("隐藏中文");
    }
    void Enter() {
        m.windowLayout.MiniLabel.MouseDown(1, 0, 0, 0);
        m.windowLayout.MiniLabel.MouseUp(1, 0, 0, 0);
    }
    // A lesson of one sentence, opened, and the strip laid out for it.
    void ShowSentence(const std::string& record) {
        w.OpenLessonText("*" + record + "*");
        m.reading.SetMiniMode();
    }
    ui::Label& Word(int i) { return m.miniStrip.MiniEnglishTextLabel[i]; }
    double Right(const ui::Control& c) { return c.Left() + c.Width(); }

    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_F(MiniStrip, EnteringShrinksTheWindowToAOneLineStripAtTheCornerOnTop) {
    const double labelLeft = m.windowLayout.MiniLabel.Left(), labelTop = m.windowLayout.MiniLabel.Top();
    w.StopPlayback();
    Enter();
    EXPECT_EQ(m.windowLayout.MiniLabel.Left(), labelLeft);
    EXPECT_EQ(m.windowLayout.MiniLabel.Top(), labelTop);
    EXPECT_EQ(m.ModeIndex, modes::ModeMini);
    EXPECT_EQ(m.reading.ModeBeforeMini, modes::ModeAll);
    EXPECT_TRUE(m.TopMost());
    EXPECT_TRUE(m.tabs.MiniModePicture.IsShown());
    EXPECT_TRUE(w.Playing());
    // "Say word 1." from 137: Say, space, word, space, 1, ".".
    const double lefts[] = {137, 497, 617, 1097, 1217, 1337};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(Word(i).Left(), lefts[i - 1]) << i;
        EXPECT_EQ(Word(i).Top(), 405) << i;
    }
    EXPECT_FALSE(m.miniStrip.MiniEnglishTextLabel.Exists(7));
    EXPECT_EQ(Word(1).MousePointer(), 99);
    EXPECT_EQ(Word(5).MousePointer(), 0) << "a number is no word";
    // The last right edge + 180 is below the least width.
    EXPECT_EQ(m.Left(), 90);
    EXPECT_EQ(m.Top(), 90);
    EXPECT_EQ(m.Width(), 2990);
    EXPECT_EQ(m.tabs.MiniModePicture.Width(), 2990);
    EXPECT_EQ(m.miniStrip.Image15.Width(), 2990);
    // The Chinese line under the words, the strip 90 below it.
    EXPECT_EQ(m.miniChinese.MiniChineseTextLabel.Left(), 122);
    EXPECT_EQ(m.miniChinese.MiniChineseTextLabel.Top(), 755);
    EXPECT_TRUE(m.miniChinese.MiniChineseTextLabel.IsShown());
    EXPECT_EQ(m.Height(), 1145);
    EXPECT_EQ(m.tabs.MiniModePicture.Height(), 1145);
    const ui::Button& close = m.popupButtons.Command12[audio::AudioElements::kMiniCloseCommand];
    // The close button at the strip's inside edge, under its top border: a pixel each.
    EXPECT_EQ(Right(close), 2990 - 2 * 15);
    EXPECT_EQ(close.Top(), 0);
    EXPECT_EQ(Right(m.popupButtons.Command12[audio::AudioElements::kMiniMinCommand]), close.Left());
}

TEST_F(MiniStrip, ALongSentenceWrapsBeforeAWordOnlyAndTakesTheLineLimit) {
    Enter();
    // 60 words of 480 with spaces of 120: about 48 to a line of the screen.
    ShowSentence(WordsRecord(60, "中文"));
    int lineStarts = 0;
    for (int i = 2; i <= m.presenter.SenWordCount; ++i) {
        const ui::Label& word = Word(i);
        if (word.Top() != Word(i - 1).Top()) {
            ++lineStarts;
            EXPECT_EQ(word.Caption(), "word") << i;
            EXPECT_EQ(word.Left(), 137) << i;
            EXPECT_EQ(word.Top(), Word(i - 1).Top() + 300) << i;
            EXPECT_GT(Right(Word(i - 1)) + word.Width(), kLineLimit) << i;
        } else {
            EXPECT_EQ(word.Left(), Right(Word(i - 1))) << i;
        }
        if (word.Caption() == "word") {
            EXPECT_LE(Right(word), kLineLimit) << i;
        }
    }
    EXPECT_EQ(lineStarts, 1);
    EXPECT_EQ(m.Left(), 60);
    EXPECT_EQ(m.Width(), kLineLimit);
    EXPECT_EQ(m.miniChinese.MiniChineseTextLabel.Top(), 405 + 600 + 50);
    // The next, shorter sentence leaves no label of the longer one loaded.
    ShowSentence(WordsRecord(2, "中文"));
    EXPECT_EQ(m.presenter.SenWordCount, 4);
    EXPECT_FALSE(m.miniStrip.MiniEnglishTextLabel.Exists(5));
}

TEST_F(MiniStrip, SeparatorsPastTheLimitStayOnTheirLine) {
    Enter();
    // 47 words fill the line; the trailing dashes would pass the limit but never wrap.
    std::string record = WordsRecord(47, "中文");
    record.replace(record.find(".^#"), 1, std::string(40, '-'));
    ShowSentence(record);
    const ui::Label& dashes = Word(m.presenter.SenWordCount);
    EXPECT_EQ(dashes.Top(), 405);
    EXPECT_GT(Right(dashes), kLineLimit);
    EXPECT_EQ(m.Width(), Right(dashes) + 180);
}

TEST_F(MiniStrip, AStripDraggedToTheRightEdgeIsPulledBackAndKeepsItsTop) {
    Enter();
    m.Move(27000, 4000);
    m.reading.SetMiniMode();
    EXPECT_EQ(m.Left(), kScreenWidth - 60 - 2990);
    EXPECT_EQ(m.Top(), 4000);
}

TEST_F(MiniStrip, AChineseLineWiderThanTheLimitWrapsAndWidensTheStripUnclamped) {
    Enter();
    // 130 characters of 240: 31200 wide, in rows of limit - 122.
    std::string chinese;
    for (int i = 0; i < 130; ++i) chinese += "中";
    ShowSentence(WordsRecord(1, chinese));
    const ui::Label& line = m.miniChinese.MiniChineseTextLabel;
    const double row = kLineLimit - 122;
    EXPECT_EQ(line.Width(), row);
    EXPECT_EQ(line.Height(), ((31200 + 45) / static_cast<long long>(row) + 1) * 300);
    EXPECT_EQ(m.Width(), kLineLimit);
    EXPECT_EQ(m.Left(), 90) << "the right-edge clamp is not repeated for the Chinese line";
    EXPECT_EQ(m.Height(), line.Top() + line.Height() + 90);
}

TEST_F(MiniStrip, ASentenceWithoutTokensGivesTheLeastStripWithTheChineseAtTheFirstLine) {
    Enter();
    ShowSentence("#请坐。#0.2#1#####");
    ASSERT_EQ(m.presenter.SenWordCount, 0);
    EXPECT_EQ(m.Width(), 2990);
    EXPECT_EQ(m.miniChinese.MiniChineseTextLabel.Left(), 122);
    EXPECT_EQ(m.miniChinese.MiniChineseTextLabel.Top(), 405 + 300 + 50);
}

TEST_F(MiniStrip, TheChineseItemEndsTheStripUnderTheWordsOrUnderTheChinese) {
    Enter();
    m.form2.miniPlayer.MiniChinese.Click();
    EXPECT_EQ(m.form2.miniPlayer.MiniChinese.Caption(), "显示中文");
    EXPECT_EQ(m.reading.MiniShowChinese, 1);
    EXPECT_FALSE(m.miniChinese.MiniChineseTextLabel.Visible());
    EXPECT_EQ(m.Height(), 405 + 300 + 90);
    EXPECT_EQ(m.Width(), 2990);
    // The next sentence keeps the choice.
    m.form2.miniPlayer.MiniNext.Click();
    EXPECT_EQ(m.Height(), 405 + 300 + 90);
    m.form2.miniPlayer.MiniChinese.Click();
    EXPECT_EQ(m.form2.miniPlayer.MiniChinese.Caption(), "隐藏中文");
    EXPECT_EQ(m.reading.MiniShowChinese, 0);
    EXPECT_TRUE(m.miniChinese.MiniChineseTextLabel.Visible());
    EXPECT_EQ(m.Height(), 755 + 300 + 90);
}

TEST_F(MiniStrip, TheGripDragsTheWindowAndAnotherButtonOpensTheMenu) {
    Enter();
    m.dictionary.Form3.SetTop(5000);
    m.miniStrip.Image15.MouseDown(1, 0, 100, 50);
    EXPECT_EQ(m.dictionary.Form3.Top(), -480);
    m.miniStrip.Image15.MouseMove(1, 0, 400, 80);
    EXPECT_EQ(m.Left(), 90 + 300);
    EXPECT_EQ(m.Top(), 90 + 30);
    m.miniStrip.Image15.MouseMove(0, 0, 900, 900);  // no button held: no drag
    EXPECT_EQ(m.Left(), 390);
    const std::size_t popups = w.fx.env.services.popups.size();
    m.miniStrip.Image15.MouseDown(2, 0, 10, 10);
    ASSERT_EQ(w.fx.env.services.popups.size(), popups + 1);
    EXPECT_EQ(w.fx.env.services.popups.back().menu, m.form2.miniPlayer.MiniSet.Path());
}

TEST_F(MiniStrip, ARightClickOnAWordShowsItsTipAtTheMouseKeptOnTheScreen) {
    Enter();
    dictionary::Form3& tip = m.dictionary.Form3;
    w.fx.env.services.cursor = {1000, 500};
    m.miniStrip.MiniEnglishTextLabel.MouseUp(3, 2, 0, 0, 0);  // "word"
    EXPECT_EQ(m.dictionary.CurrentWord, "word");
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(tip.Owner(), &m);
    EXPECT_EQ(tip.Label1.Caption(), m.wordPanel.WordEnglishTextLabel.Caption());
    EXPECT_EQ(tip.Label2.Caption(), "[" + m.wordPanel.WordPronTextLabel.Caption() + "]");
    EXPECT_EQ(tip.Label2.Left(), Right(tip.Label1) + 60);
    EXPECT_EQ(tip.Label3.Left(), Right(tip.Label2) + 60);
    EXPECT_EQ(tip.Width(), Right(tip.Label3) + 60);
    EXPECT_EQ(tip.Left(), 1000 * 15 + 150);
    EXPECT_EQ(tip.Top(), 500 * 15 + 150);
    // Near the right edge it ends at the edge; near the bottom it is not moved up.
    w.fx.env.services.cursor = {1915, 1075};
    m.miniStrip.MiniEnglishTextLabel.MouseUp(1, 2, 0, 0, 0);
    EXPECT_EQ(tip.Left() + tip.Width(), kScreenWidth);
    EXPECT_EQ(tip.Top(), 1075 * 15 + 150);
    // A separator looks nothing up: the tip keeps its word and place.
    const double left = tip.Left();
    const std::string word = tip.Label1.Caption();
    w.fx.env.services.cursor = {10, 10};
    m.miniStrip.MiniEnglishTextLabel.MouseUp(2, 2, 0, 0, 0);
    EXPECT_EQ(tip.Left(), left);
    EXPECT_EQ(tip.Label1.Caption(), word);
    EXPECT_TRUE(tip.Visible());
    // A left click opens the menu and puts the tip out of sight: above the screen, and hidden.
    m.miniStrip.MiniEnglishTextLabel.MouseUp(1, 1, 0, 0, 0);
    EXPECT_EQ(tip.Top(), -480);
    EXPECT_FALSE(tip.Visible());
    EXPECT_EQ(w.fx.env.services.popups.back().menu, m.form2.miniPlayer.MiniSet.Path());
}

TEST_F(MiniStrip, CtrlAndARightClickMarksTheWordAsKeyWord) {
    Enter();
    m.modes.SenSetWord = true;
    m.miniStrip.MiniEnglishTextLabel.MouseUp(3, 2, 0, 0, 0);
    EXPECT_NE(m.lessonRecords.BasicLabel[1].Caption().find("word$word$◆"), std::string::npos)
        << m.lessonRecords.BasicLabel[1].Caption();
    m.miniStrip.MiniEnglishTextLabel.MouseUp(3, 2, 0, 0, 0);
    EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption().find("◆"), std::string::npos);
}

TEST_F(MiniStrip, LeavingGivesBackTheModeAndTheWindowStateItCameFrom) {
    struct Case {
        const char* windowsMode;
        double left, top, width, height;
    } cases[] = {{"0", kScreenWidth / 2 - 6000, kScreenHeight / 2 - 4275, 12255, 9115},
                 {"1", 0, 0, kScreenWidth, kScreenHeight - 40 * 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowsMode);
        m.ModeIndex = modes::ModeSen;
        m.modes.ModeSelect();
        Enter();
        m.WindowsMode = c.windowsMode;
        m.popupButtons.Command12.Click(audio::AudioElements::kMiniCloseCommand);
        EXPECT_EQ(m.ModeIndex, modes::ModeSen);
        EXPECT_FALSE(m.tabs.MiniModePicture.Visible());
        EXPECT_FALSE(m.TopMost());
        EXPECT_FALSE(m.audioTimers.ReadTimer.Enabled());
        EXPECT_FALSE(m.audioTimers.Timer12.Enabled());
        EXPECT_FALSE(w.Playing());
        EXPECT_FALSE(m.dictionary.Form3.Visible());
        EXPECT_EQ(m.Left(), c.left);
        EXPECT_EQ(m.Top(), c.top);
        EXPECT_EQ(m.Width(), c.width);
        EXPECT_EQ(m.Height(), c.height);
        EXPECT_TRUE(m.modePanels.SenModePicture.IsShown());
    }
}

// Panels at the top or the left: the maximised window comes back inside the work area they leave.
TEST_F(MiniStrip, LeavingForTheMaximisedWindowFillsTheWorkAreaThePanelsLeave) {
    for (const ui::Rect area : {ui::Rect{0, 40, 1920, 1040}, ui::Rect{60, 0, 1860, 1080}}) {
        SCOPED_TRACE(std::to_string(area.Left) + "," + std::to_string(area.Top));
        w.fx.env.services.workAreaPx = area;
        Enter();
        m.WindowsMode = "1";
        m.popupButtons.Command12.Click(audio::AudioElements::kMiniCloseCommand);
        EXPECT_EQ(m.Left(), area.Left * 15);
        EXPECT_EQ(m.Top(), area.Top * 15);
        EXPECT_EQ(m.Width(), area.Width * 15);
        EXPECT_EQ(m.Height(), area.Height * 15);
    }
}

TEST_F(MiniStrip, TheExitItemLeavesAndOnlyTheVideoModeShowsTheSubtitleBar) {
    Enter();
    m.form2.miniPlayer.MiniExit[1].Click();
    EXPECT_EQ(m.ModeIndex, modes::ModeAll);
    EXPECT_FALSE(m.Form15.Visible());
    EXPECT_FALSE(m.TopMost());
}

}  // namespace mini_window_test
}  // namespace reading
