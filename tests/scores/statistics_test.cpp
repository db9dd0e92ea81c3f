// The clocks, the counters and the statistics page on the main window, on the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/controls/loader_timers.h"
#include "app/controls/popup_buttons.h"
#include "app/panel_design.h"
#include "audio/audio_elements.h"
#include "dictionary/face.h"
#include "editing/add_sentence_form.h"
#include "editing/face.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "reading/face.h"
#include "scores/menu_entries.h"
#include "scores/scores.h"
#include "scores/scores_elements.h"
#include "scores/stat_counter_controls.h"
#include "scores/stat_page_controls.h"
#include "support/study_window.h"
#include "tutorials/face.h"
#include "tutorials/phonetic_chart.h"

namespace scores {
namespace statistics_test {

using M = app::MainControls;
using testing_support::StudyWindow;

// Runs the study clock, the reading clock, the counters and the statistics page on virtual time,
// so that seconds pass only when a test advances them. Plays and words are counted into the
// captions of label cells, which serve as the store the page later computes from. Opening the page
// ticks both clocks once, stops them and works out points and daily averages; closing it starts
// the study clock again. The fixture stops the playback begun at start-up, so each test starts
// with the reading clock at rest, though the part of a second already played still counts.
class Statistics : public testing::Test {
protected:
    Statistics() { w.StopPlayback(); }
    // Sets the four running totals as text, as the counters keep them. Today's cells are left
    // alone, so a test that needs them sets them itself.
    void SetCells(const char* newSen, const char* plays, const char* newWords, const char* sounds) {
        m.statCounters.StatNewSenTotal.SetCaption(newSen);
        m.statCounters.StatSenReadsTotal.SetCaption(plays);
        m.statCounters.StatNewWordsTotal.SetCaption(newWords);
        m.statCounters.StatWordReadsTotal.SetCaption(sounds);
    }
    void Open() { m.form2.scores.HelpTool.Click(4); }
    bool EndsWith(const std::string& s, const std::string& end) {
        // The length is compared first because the subtraction is unsigned: for a shorter s it
        // would wrap to a huge position and compare would throw.
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_F(Statistics, TheClocksTickEverySecondIntoTheirCells) {
    // 3720 s is 01:02:00, so five ticks give 01:02:05. Today's time is a separate count: 59 + 5 =
    // 64 s, shown as 00:01:04.
    m.StudyTime = 3720;
    m.scores.TodayStudyTime = 59;
    m.scores.SpokenTime = 0;
    m.audio.VoicePlay();
    w.d.Advance(5000);
    EXPECT_EQ(m.StudyTime, 3725);
    EXPECT_EQ(m.statPage.StatStudyTimeTotal.Caption(), "01:02:05");
    EXPECT_EQ(m.statPage.StatStudyTimeToday.Caption(), "00:01:04");
    EXPECT_EQ(m.statPage.StatSpokenTimeTotal.Caption(), "00:00:05");
}

TEST_F(Statistics, TheReadingClockRunsFromAPlayOfTheRecordingToThePause) {
    // Confirms that the clock is at rest beforehand, so the next check can credit VoicePlay with
    // starting it.
    EXPECT_FALSE(m.loaderTimers.SpokenClockTimer().Enabled());
    m.audio.VoicePlay();
    EXPECT_TRUE(m.loaderTimers.SpokenClockTimer().Enabled());
    m.audio.VoicePause();
    EXPECT_FALSE(m.loaderTimers.SpokenClockTimer().Enabled());
}

// Start-up played sentence 1 for its first 600 ms before each of these begins: that time
// counts too.
TEST_F(Statistics, TheReadingTimeIsTheTimeThePlaysLasted) {
    // The expected seconds below are worked out from these 600 ms, so a change of the constant
    // stops the test here instead of giving puzzling totals.
    ASSERT_EQ(StudyWindow::kStartUpTimersMs, 600);
    const struct {
        const char* name;
        std::vector<int> playsMs;
        // Whole seconds of 600 ms plus the plays: 600 + 400 = 1000 gives 1, 600 + 2400 = 3000
        // gives 3, 600 + 2100 = 2700 gives 2, 600 + 300 = 900 gives 0, and 600 + 11000 = 11600
        // gives 11.
        long long seconds;
    } cases[] = {
        {"a short play completes start-up's second", {400}, 1},       {"a play of 2.4 seconds", {2400}, 3},
        {"plays shorter than a second add up", {700, 700, 700}, 2},   {"still under a second", {300}, 0},
        {"ten plays of 1.1 seconds", std::vector<int>(10, 1100), 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, because the fraction of a second left by one case would
        // otherwise carry over into the next.
        StudyWindow fresh(3);
        fresh.StopPlayback();
        scores::Scores& s = fresh.m.scores;
        const long long before = s.SpokenTime, todayBefore = s.TodaySpokenTime;
        for (int ms : c.playsMs) {
            fresh.m.audio.VoicePlay();
            fresh.d.Advance(ms);
            fresh.m.audio.VoicePause();
            // Three seconds of pause would add 3 to the result if the clock ran on, or if the
            // pause were taken as part of the play.
            fresh.d.Advance(3000);  // paused: nothing counts
        }
        EXPECT_EQ(s.SpokenTime - before, c.seconds);
        EXPECT_EQ(s.TodaySpokenTime - todayBefore, c.seconds);
    }
}

TEST_F(Statistics, APlayStartedAgainWhileItRunsKeepsCounting) {
    const long long before = m.scores.SpokenTime;
    m.audio.VoicePlay();
    // Each stretch is shorter than a second. If a repeated VoicePlay threw away the running
    // fraction, no second would ever be completed; kept, 600 + 4 × 600 = 3000 ms makes 3.
    for (int i = 0; i < 4; ++i) {
        w.d.Advance(600);
        m.audio.VoicePlay();  // the player asked to play on
    }
    m.audio.VoicePause();
    EXPECT_EQ(m.scores.SpokenTime - before, 3) << "600 ms of start-up's play and 2400 ms of this one";
}

TEST_F(Statistics, ASentencePlayedThriceCountsThreePlaysAndOneNewSentence) {
    m.NodeIndex = 12;
    m.CurrentSentence = 3;
    SetCells("5", "40", "0", "0");
    // The number is held both in SpokenNum and in the cell, so both are set to 40 and both must
    // reach 43.
    m.scores.SpokenNum = 40;
    m.statCounters.StatNewSenToday.SetCaption("1");
    m.statCounters.StatSenReadsToday.SetCaption("abc");
    for (int i = 0; i < 3; ++i) m.scores.SenStudyAdd();
    EXPECT_EQ(m.scores.SpokenNum, 43);
    EXPECT_EQ(m.statCounters.StatSenReadsTotal.Caption(), "43");
    EXPECT_EQ(m.statCounters.StatSenReadsToday.Caption(), "3") << "a cell that is no number counts from 0";
    // Three plays raise the new-sentence count by one, from 5 to 6, since the first play enters
    // the sentence's key and the later ones find it there.
    EXPECT_EQ(m.statCounters.StatNewSenTotal.Caption(), "6");
    EXPECT_EQ(m.statCounters.StatNewSenToday.Caption(), "2");
    // The key is the node number followed directly by the sentence number, 12 and 3, set between
    // stars.
    EXPECT_EQ(m.scores.StudyDataText, "*123*");
    // Node 1, sentence 23 gives the same key: not new.
    m.NodeIndex = 1;
    m.CurrentSentence = 23;
    m.scores.SenStudyAdd();
    EXPECT_EQ(m.statCounters.StatNewSenTotal.Caption(), "6");
}

TEST_F(Statistics, AFinishedSentenceEndIsCountedByThePlayer) {
    const long long before = m.scores.SpokenNum;
    m.reading.SenPlayCommand_Click();
    // Long enough for exactly one sentence end to be reached, and the player itself reports it to
    // the counter.
    w.d.Advance(1500);
    EXPECT_EQ(m.scores.SpokenNum, before + 1);
}

TEST_F(Statistics, WordsCountByTheirSpellingAndAnEmptyOrStarredWordIsOnlyHeard) {
    SetCells("0", "0", "0", "0");
    m.scores.WordDataText = "*";
    // Each step hears one word, so the sounds rise by one every time. "Word" and "word" are both
    // new because case matters, and the repeated "word" is not. The empty word and "a*b" never
    // become new: the star separates the entries of WordDataText, so neither would make a usable
    // entry.
    const struct {
        const char* word;
        const char* newWords;
        const char* sounds;
    } steps[] = {{"Word", "1", "1"}, {"word", "2", "2"}, {"word", "2", "3"},
                 {"", "2", "4"},     {"a*b", "2", "5"},  {"", "2", "6"}};
    for (const auto& s : steps) {
        m.dictionary.CurrentWord = s.word;
        m.scores.WordStudyAdd();
        EXPECT_EQ(m.statCounters.StatNewWordsTotal.Caption(), s.newWords) << s.word;
        EXPECT_EQ(m.statCounters.StatWordReadsTotal.Caption(), s.sounds) << s.word;
    }
    EXPECT_EQ(m.scores.WordDataText, "*Word*word*");
}

TEST_F(Statistics, TheStudyClockStopsWhenTheWindowLosesTheFocusOutsideTheMiniPlayer) {
    m.LostFocus();
    EXPECT_FALSE(m.loaderTimers.StudyClockTimer().Enabled());
    m.GotFocus();
    EXPECT_TRUE(m.loaderTimers.StudyClockTimer().Enabled());
    // In the mini player the loss of focus must leave the clock running, so the same call now
    // gives the opposite result.
    m.ModeIndex = modes::ModeMini;
    m.LostFocus();
    EXPECT_TRUE(m.loaderTimers.StudyClockTimer().Enabled());
}

TEST_F(Statistics, OpeningTicksBothClocksStopsThemAndShowsThePointsOnTheFirstDay) {
    m.scores.StudyDate = 1;
    // One short of 1234, as opening the page ticks once; the reading time likewise goes from 99 to
    // 100.
    m.StudyTime = 1233;
    m.scores.SpokenTime = 99;
    SetCells("3", "10", "4", "7");
    m.reading.SenPlayCommand_Click();
    Open();
    EXPECT_EQ(m.StudyTime, 1234);
    EXPECT_EQ(m.scores.SpokenTime, 100);
    EXPECT_FALSE(m.loaderTimers.StudyClockTimer().Enabled());
    EXPECT_FALSE(m.loaderTimers.SpokenClockTimer().Enabled());
    EXPECT_FALSE(w.Playing());
    ui::PictureBox& page = m.scoresElements.StatPicture();
    EXPECT_TRUE(page.Visible());
    // The page is placed from the window's size: at a width of 12000, Left is 6000 - 2625 + 760 =
    // 4135. The width is cut to a whole number before it is halved.
    EXPECT_EQ(page.Left(), static_cast<long long>(m.Width()) / 2 - 5250 / 2 + 760);
    EXPECT_EQ(page.Top(), static_cast<long long>(m.Height()) / 2 - 6420 / 2);
    // A point for each 10 s of study, 10 for a new sentence, 5 for a play, 2 for a new word and 1
    // for a sound: 123 + 30 + 50 + 8 + 7 = 218.
    EXPECT_EQ(m.statPage.StatPointsTotal.Caption(), "218");
    // The first day: today and per day are the totals.
    EXPECT_EQ(m.statPage.StatPointsToday.Caption(), "218");
    EXPECT_EQ(m.statPage.StatPointsDaily.Caption(), "218");
    EXPECT_EQ(m.statCounters.StatNewSenToday.Caption(), "3");
    EXPECT_EQ(m.statPage.StatDailyLabels[1].Caption(), "3");
    EXPECT_EQ(m.statPage.StatStudyTimeToday.Caption(), "00:20:34");
    EXPECT_EQ(m.statPage.StatDailyHead.Caption(), "平均每天");
    // The clocks stand still while the page is open; the close button starts them again.
    w.d.Advance(3000);
    EXPECT_EQ(m.StudyTime, 1234);
    m.popupButtons.Command12.Click(audio::AudioElements::kStatCloseCommands[0]);
    EXPECT_FALSE(page.Visible());
    EXPECT_TRUE(m.loaderTimers.StudyClockTimer().Enabled());
    Open();
    Open();
    // The page is opened twice more with no time passing, and the second opening ticks although
    // the page is already open: 1234 + 2 = 1236.
    EXPECT_EQ(m.StudyTime, 1236) << "each opening ticks once";
}

// The open page follows the window's middle through every change of its size: maximised,
// restored, and a size the window system gave it; a closed page stays where it was.
TEST_F(Statistics, TheOpenPageStandsInTheMiddleOfTheWindowAfterEachChangeOfItsSize) {
    ui::PictureBox& page = m.scoresElements.StatPicture();
    // Reads the window's size at each call, so the same check serves after every change below.
    auto inTheMiddle = [&] {
        return page.Left() == static_cast<long long>(m.Width()) / 2 - 5250 / 2 + 760 &&
               page.Top() == static_cast<long long>(m.Height()) / 2 - 6420 / 2;
    };
    Open();
    const struct {
        const char* change;
        std::function<void()> act;
    } changes[] = {
        {"maximised", [&] { m.layout.MaxCommand_Click(); }},
        {"restored", [&] { m.layout.NormalCommand_Click(); }},
        {"sized by the window system", [&] { m.Move(m.Left(), m.Top(), m.Width() + 1500, m.Height() + 900); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.act();
        ASSERT_TRUE(page.Visible());
        EXPECT_TRUE(inTheMiddle()) << "the page at " << page.Left() << "," << page.Top() << " in a window of "
                                   << m.Width() << " x " << m.Height();
    }
    m.popupButtons.Command12.Click(audio::AudioElements::kStatCloseCommands[0]);
    // Taken after closing; the window is then maximised, which moves its middle, and the page must
    // not follow.
    const double left = page.Left();
    m.layout.MaxCommand_Click();
    EXPECT_EQ(page.Left(), left) << "a closed page is placed when it opens";
}

// The corner close button stands in the title band at the page's right end: none of it
// above the page or below the band.
TEST_F(Statistics, TheCornerCloseButtonStandsInTheTitleBandAtThePagesRightEnd) {
    Open();
    const ui::PictureBox& page = m.scoresElements.StatPicture();
    const ui::Button& close = m.popupButtons.Command12[audio::AudioElements::kStatCloseCommands[1]];
    // The page is the button's container, so the positions checked below are measured from the
    // page's own corner.
    EXPECT_EQ(close.Container(), &page);
    EXPECT_EQ(close.Top(), 0);
    EXPECT_EQ(close.Height(), app::kPanelTitleHeight);
    EXPECT_EQ(close.Left() + close.Width(), page.Width());
}

// The page's buttons show with it: the driver refuses a click on a hidden button.
TEST_F(Statistics, EachCloseButtonOfThePageClosesItAndOnlyASoundRestartsTheReadingClock) {
    const struct {
        int element;
        bool playWhileOpen;  // the learner starts a sentence while the page is open
    } cases[] = {{audio::AudioElements::kStatCloseCommands[0], false},
                 {audio::AudioElements::kStatCloseCommands[1], false},
                 {audio::AudioElements::kStatCloseCommands[0], true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.element << (c.playWhileOpen ? " after a play" : ""));
        Open();
        ui::PictureBox& page = m.scoresElements.StatPicture();
        ASSERT_TRUE(page.IsShown());
        // The two close buttons and the rule button must be showing before any is clicked,
        // whichever one this case uses.
        for (int b : {audio::AudioElements::kStatCloseCommands[0], audio::AudioElements::kStatCloseCommands[1],
                      audio::AudioElements::kScoreRuleCommand})
            EXPECT_TRUE(m.popupButtons.Command12[b].IsShown()) << "button " << b << " is hidden";
        if (c.playWhileOpen) m.reading.SenPlayCommand_Click();
        w.d.Click(m.popupButtons.Command12[c.element]);
        EXPECT_FALSE(page.Visible());
        EXPECT_TRUE(m.loaderTimers.StudyClockTimer().Enabled());
        // Opening stopped both clocks and closing restarts just the study clock, so the reading
        // clock runs here only if a sentence was started meanwhile.
        EXPECT_EQ(m.loaderTimers.SpokenClockTimer().Enabled(), c.playWhileOpen);
        if (c.playWhileOpen) {
            w.StopPlayback();
            // A sentence was played in this case, so the silent minute below does not apply to it.
            continue;
        }
        // Read after closing, because opening the page had already added a second to each clock.
        const long long spoken = m.scores.SpokenTime, study = m.StudyTime;
        w.d.Advance(60'000);
        EXPECT_EQ(m.scores.SpokenTime, spoken) << "a silent minute is no reading time";
        EXPECT_EQ(m.StudyTime, study + 60);
    }
}

TEST_F(Statistics, ThePointsRuleButtonShowsTheRuleAndLeavesThePageOpen) {
    Open();
    const std::size_t before = w.fx.env.services.boxes.size();
    w.d.Click(m.popupButtons.Command12[audio::AudioElements::kScoreRuleCommand]);
    ASSERT_EQ(w.fx.env.services.boxes.size(), before + 1);
    EXPECT_EQ(w.fx.env.services.boxes.back().title, "计分标准");
    // rfind with position 0 can match at the very start alone, so this tests the prefix and leaves
    // the rest of the wording free.
    EXPECT_EQ(w.fx.env.services.boxes.back().prompt.rfind("学习积分=新学句子数×10+", 0), 0u);
    EXPECT_TRUE(m.scoresElements.StatPicture().Visible());
}

TEST_F(Statistics, PerDayFiguresOnTheFourthDay) {
    m.scores.StudyDate = 4;
    // The opening tick rounds the times off: 10000 s of study, 400 s of reading and 600 s of study
    // today.
    m.StudyTime = 9999;
    m.scores.SpokenTime = 399;
    m.scores.TodayStudyTime = 599;
    SetCells("10", "41", "7", "9");
    m.statCounters.StatNewSenToday.SetCaption("2");
    m.statCounters.StatSenReadsToday.SetCaption("3");
    m.statCounters.StatNewWordsToday.SetCaption("1");
    m.statCounters.StatWordReadsToday.SetCaption("4");
    Open();
    EXPECT_EQ(m.statPage.StatDailyHead.Caption(), "4天平均");
    // 10000 s over 4 days is 2500 s, or 00:41:40; the reading time below is 400 / 4 = 100 s, or
    // 00:01:40.
    EXPECT_EQ(m.statPage.StatDailyLabels[6].Caption(), "00:41:40");
    EXPECT_EQ(m.statPage.StatDailyLabels[5].Caption(), "00:01:40");
    // Daily counts are shown whole: 10 / 4 = 2.5 appears as 2, and 41 / 4 = 10.25 as 10.
    EXPECT_EQ(m.statPage.StatDailyLabels[1].Caption(), "2");
    EXPECT_EQ(m.statPage.StatDailyLabels[2].Caption(), "10");
    // The terms are study time, new sentences, plays, new words and sounds; the reading time earns
    // nothing. The daily figure is 1328 / 4 = 332.
    EXPECT_EQ(m.statPage.StatPointsTotal.Caption(), "1328");  // 1000 + 100 + 205 + 14 + 9
    EXPECT_EQ(m.statPage.StatPointsDaily.Caption(), "332");
    EXPECT_EQ(m.statPage.StatPointsToday.Caption(), "101");  // 60 + 20 + 15 + 2 + 4
    EXPECT_EQ(m.statCounters.StatNewSenToday.Caption(), "2") << "not the first day: today keeps its own";
}

TEST_F(Statistics, ADayNumberBelowOneCountsAsTheFirstDay) {
    // The day number is the divisor of the averages, so 0 must be raised to 1; 8 / 1 then gives 8.
    m.scores.StudyDate = 0;
    SetCells("8", "8", "8", "8");
    Open();
    EXPECT_EQ(m.statPage.StatDailyLabels[1].Caption(), "8");
    EXPECT_EQ(m.statPage.StatDailyHead.Caption(), "平均每天");
}

TEST_F(Statistics, TheStarsLightByTheirRowsThresholds) {
    w.fx.WriteBytes("\\Bitmap\\Star_0.jpg", "0");
    w.fx.WriteBytes("\\Bitmap\\Star_1.jpg", "1");
    m.statPage.StatPointsDaily.SetCaption("3000");
    m.statPage.StatPointsToday.SetCaption("2999");
    m.statPage.StatPointsTotal.SetCaption("1000000");
    // Called directly instead of through the page, which would compute the three captions afresh
    // and overwrite the values set above.
    InsideOf(m.scores).StudyStar();
    auto lit = [&](int icon) { return EndsWith(m.IconImage[icon].Picture(), "Star_1.jpg"); };
    // 3000 lights three stars and 2999 just two, so the third threshold is met at exactly 3000.
    const bool daily[] = {true, true, true, false, false}, today[] = {true, true, false, false, false};
    for (int k = 0; k < 5; ++k) {
        // Five stars to a row: icons 39 to 43 are the daily row, 44 to 48 today's and 49 to 53 the
        // total's.
        EXPECT_EQ(lit(39 + k), daily[k]) << k;
        EXPECT_EQ(lit(44 + k), today[k]) << k;
        EXPECT_TRUE(lit(49 + k)) << k;
    }
    // Without the pictures the stars keep what they show; a negative value leaves its row.
    w.fx.Remove("\\Bitmap\\Star_0.jpg");
    w.fx.Remove("\\Bitmap\\Star_1.jpg");
    m.statPage.StatPointsDaily.SetCaption("0");
    InsideOf(m.scores).StudyStar();
    EXPECT_TRUE(lit(39));
}

TEST_F(Statistics, AStarShowsItsThresholdUnderItUntilTheMouseIsOnTheFrame) {
    m.IconImage.MouseMove(46, 0, 0, 10, 10);  // the third star of today's row
    const ui::PictureBox& tip = m.scoresElements.StarTip();
    const ui::Image& star = m.IconImage[46];
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(m.scoresElements.StarTipLabel().Caption(), ">=3000分");
    EXPECT_EQ(tip.Left(), star.Left() + 150);
    // The star's Top is counted within its frame, so the frame's own Top is added to bring the tip
    // just below it.
    EXPECT_EQ(tip.Top(), star.Top() + star.Height() + 30 + m.statPage.Frame1[2].Top());
    EXPECT_EQ(tip.Width(), m.scoresElements.StarTipLabel().Width() + 138);
    // Icon 53 is the fifth star of the total's row, 49 + 4, whose threshold differs from those in
    // the daily rows.
    m.IconImage.MouseMove(53, 0, 0, 10, 10);
    EXPECT_EQ(m.scoresElements.StarTipLabel().Caption(), ">=1000000分");
    m.statPage.Frame1.MouseMove(2, 0, 0, 10, 10);
    EXPECT_FALSE(tip.Visible());
}

TEST_F(Statistics, TheToolsMenuOpensThePanelsItNames) {
    // Hidden first, so that its being visible afterwards is the work of the menu entry.
    m.audioElements.VoiceAdjustPicture().SetVisible(false);
    m.form2.scores.HelpTool.Click(1);
    EXPECT_TRUE(m.audioElements.VoiceAdjustPicture().Visible());
    m.form2.scores.HelpTool.Click(2);
    EXPECT_TRUE(m.tutorials.Form19.Visible());
    // Both forms opened from this menu must have the main window as their owner.
    EXPECT_EQ(m.tutorials.Form19.Owner(), &m);
    m.form2.scores.HelpTool.Click(5);
    EXPECT_TRUE(m.editing.Form8().Visible());
    EXPECT_EQ(m.editing.Form8().Owner(), &m);
}

}  // namespace statistics_test
}  // namespace scores
