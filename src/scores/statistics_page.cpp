// The statistics page: its table of today's, per-day and total figures, the study points
// and the three rows of stars with their tips, opened from the tools submenu.
#include <algorithm>
#include <filesystem>

#include "app/controls/loader_timers.h"
#include "app/controls/popup_buttons.h"
#include "app/main_form.h"
#include "app/panel_design.h"
#include "audio/audio_elements.h"
#include "audio/face.h"
#include "base/number.h"
#include "editing/add_sentence_form.h"
#include "editing/face.h"
#include "scores/menu_entries.h"
#include "scores/scores.h"
#include "scores/scores_elements.h"
#include "scores/stat_counter_controls.h"
#include "scores/stat_page_controls.h"
#include "scores/study_counts.h"
#include "tutorials/face.h"
#include "tutorials/phonetic_chart.h"
#include "ui/guarded.h"

namespace scores {

namespace {

using M = app::MainControls;

// Both frames take this colour too, so they blend into the page; change it here and not on one of
// them.
constexpr long kPageBack = ui::RGB(240, 247, 255);
constexpr long kDailyHeadColor = ui::RGB(128, 0, 0);
constexpr double kPageWidth = 5250, kPageHeight = 6420, kCornerCloseWidth = 675;
constexpr int kOverviewFrame = 1, kStarsFrame = 2;
// These numbers are the element indices the HelpTool menu array passes to its Click handler, so
// they have to follow the order of the submenu's rows.
constexpr int kEditSentenceItem = 0, kVoiceAdjustItem = 1, kPhoneticsItem = 2, kGrammarItem = 3, kStatisticsItem = 4,
              kCustomBookItem = 5;

// The per-day cells by row (StatDailyLabels), from new sentences to study time.
enum DailyRow { kNewSenDaily = 1, kSenReadsDaily, kNewWordsDaily, kWordReadsDaily, kSpokenDaily, kStudyDaily };

// The first icon of each star row, the row's place in its frame, its caption and its stars.
struct StarRow {
    // The row owns five consecutive IconImage elements from this index on, so 44 stands for 44 to
    // 48.
    int firstIcon;
    double top;
    const char* caption;
    // Refers to one of the namespace-scope threshold arrays, which live as long as the program; a
    // temporary bound here would dangle.
    const StarThresholds& thresholds;
};
// Together the rows cover icons 39 to 53 without gap or overlap, which RowOfStar relies on.
// StudyStar picks rows by position (0 today, 1 per day, 2 total), so reordering this table means
// changing it there as well.
constexpr StarRow kStarRows[] = {
    {44, 300, "今日积分：", kDayStars},
    {39, 720, "每日积分：", kDayStars},
    {49, 1155, "全部积分：", kTotalStars},
};

// Finds the row by range: icon 46 lies in 44 to 48 and gives today's row, while 54 gives null. The
// pointer goes into the static table and stays valid.
const StarRow* RowOfStar(int icon) {
    for (const StarRow& row : kStarRows)
        if (icon >= row.firstIcon && icon < row.firstIcon + 5) return &row;
    return nullptr;
}

// The counters are kept as label captions, so this reads a figure back from its text. It suits
// whole-number cells only: the clock cells hold hh:mm:ss, which is why the times below come from
// the second counts instead.
double Num(const ui::Label& cell) { return base::Val(cell.Caption()); }

// Drops the fraction before making the text: 17 sentences over 5 days is 3.4 and shows as "3".
std::string Whole(double v) { return base::NumText(base::Int(v)); }

}  // namespace

// InsideOf casts back to Inside without a check, so the object made here must stay of that type.
std::unique_ptr<Scores> MakeScores(app::MainForm& form) { return std::make_unique<Inside>(form); }

// The handlers capture this object, so it has to outlive any event the window can still raise. The
// page is designed here as well, so that its controls exist before the submenu can open it.
void Inside::BindHandlers() {
    ScoresMenusOf(m.form2).HelpTool.Click = [this](int i) { HelpTool_Click(i); };
    m.GotFocus = [this] { Form_GotFocus(); };
    m.LostFocus = [this] { Form_LostFocus(); };
    DesignStatPage();
}

void Inside::DesignStatPage() {
    ui::PictureBox& page = m.scoresElements.StatPicture();
    page.SetVisible(false);
    page.SetWidth(kPageWidth);
    page.SetHeight(kPageHeight);
    page.SetBackColor(kPageBack);
    const ui::Font font{"新宋体", 9};
    // Fixed texts are numbered in order of creation: the band takes 1, the title 2 and the table's
    // texts go on from 3. A text inserted in between shifts the index of every later one.
    int text = 0;
    auto fixedText = [&](ui::Control& in, double left, double top, const char* caption) -> ui::Label& {
        return app::PlaceCaption(m.statPage.StatTextLabel.LoadIfMissing(++text), in, left, top, caption, font);
    };
    ui::Label& band = m.statPage.StatTextLabel.LoadIfMissing(++text);
    app::PlaceTitleStrip(page, band, m.statPage.StatTextLabel.LoadIfMissing(++text), "统计信息", font);

    ui::Frame& overview = m.statPage.Frame1.LoadIfMissing(kOverviewFrame);
    ui::Frame& stars = m.statPage.Frame1.LoadIfMissing(kStarsFrame);
    app::PlaceIn(overview, page, 120, 600);
    overview.Move(120, 600, 4995, 3480);
    overview.SetCaption("学习概况");
    app::PlaceIn(stars, page, 105, 4155);
    stars.Move(105, 4155, 5025, 1725);
    stars.SetCaption("积分评级");
    for (ui::Frame* f : {&overview, &stars}) f->SetBackColor(kPageBack);

    // The table: a head row, then seven rows of a row head and three cells.
    constexpr double kColumns[] = {1357, 2455, 3906};
    fixedText(overview, kColumns[0], 240, "今天");
    app::PlaceIn(m.statPage.StatDailyHead, overview, kColumns[1], 240);
    m.statPage.StatDailyHead.SetAutoSize(true);
    m.statPage.StatDailyHead.SetBackStyle(0);
    m.statPage.StatDailyHead.SetForeColor(kDailyHeadColor);
    m.statPage.StatDailyHead.SetCaption("平均每天");
    fixedText(overview, kColumns[2], 240, "合计");
    // A daily value of 0 marks the points row, whose per-day cell is a label of its own and not an
    // element of StatDailyLabels.
    struct Row {
        const char* head;
        ui::Label& today;
        int daily;
        ui::Label& total;
    };
    ui::Label& pointsDaily = m.statPage.StatPointsDaily;
    const Row rows[] = {
        {"新学句子：", m.statCounters.StatNewSenToday, kNewSenDaily, m.statCounters.StatNewSenTotal},
        {"学习次数：", m.statCounters.StatSenReadsToday, kSenReadsDaily, m.statCounters.StatSenReadsTotal},
        {"新学单词：", m.statCounters.StatNewWordsToday, kNewWordsDaily, m.statCounters.StatNewWordsTotal},
        {"学习次数：", m.statCounters.StatWordReadsToday, kWordReadsDaily, m.statCounters.StatWordReadsTotal},
        {"朗读时间：", m.statCounters.StatSpokenTimeToday, kSpokenDaily, m.statPage.StatSpokenTimeTotal},
        {"学习时间：", m.statPage.StatStudyTimeToday, kStudyDaily, m.statPage.StatStudyTimeTotal},
        {"学习积分：", m.statPage.StatPointsToday, 0, m.statPage.StatPointsTotal},
    };
    // Seven rows at steps of 417 put the last at 588 + 6 * 417 = 3090, which still fits the
    // frame's height of 3480. An eighth would start at 3507, below the frame.
    double top = 588;
    for (const Row& row : rows) {
        fixedText(overview, 300, top, row.head);
        ui::Label& daily = row.daily ? m.statPage.StatDailyLabels.LoadIfMissing(row.daily) : pointsDaily;
        ui::Label* cells[] = {&row.today, &daily, &row.total};
        for (int k = 0; k < 3; ++k) {
            app::PlaceIn(*cells[k], overview, kColumns[k], top);
            cells[k]->SetAutoSize(true);
            cells[k]->SetBackStyle(0);
            cells[k]->SetFont({"新宋体", 9});
        }
        top += 417;
    }

    for (const StarRow& row : kStarRows) {
        fixedText(stars, 300, row.top, row.caption);
        // Stars are 300 wide at steps of 375, leaving 75 between them: the lefts run 1365, 1740,
        // 2115, 2490, 2865. StarIcon_MouseMove reads these positions back to place the tip.
        for (int k = 0; k < 5; ++k) {
            ui::Image& star = m.IconImage.LoadIfMissing(row.firstIcon + k);
            app::PlaceIn(star, stars, 1365 + 375 * k, row.top);
            star.Move(star.Left(), star.Top(), 300, 285);
        }
    }

    // The two buttons stand side by side under the stars frame: the first ends at 2490 + 1290 =
    // 3780, and the second begins 30 further on.
    const struct {
        int element;
        double left, top, width, height;
    } buttons[] = {{audio::AudioElements::kStatCloseCommands[0], 2490, 5940, 1290, 360},
                   {audio::AudioElements::kScoreRuleCommand, 3810, 5940, 1290, 360}};
    for (const auto& b : buttons) {
        ui::Button& button = m.popupButtons.Command12.LoadIfMissing(b.element);
        button.SetContainer(&page);
        button.Move(b.left, b.top, b.width, b.height);
        // A loaded element starts hidden: these stand on the page and show with it.
        button.SetVisible(true);
    }
    // The corner button stands in the title band, at the page's right end.
    app::PlaceCloseButton(page, m.popupButtons.Command12.LoadIfMissing(audio::AudioElements::kStatCloseCommands[1]),
                          kCornerCloseWidth);

    // The tip belongs to the page and not to the stars frame, so it can reach past the frame's
    // lower edge. Its top must therefore be given in page coordinates.
    ui::PictureBox& tip = m.Picture7.LoadIfMissing(scores::ScoresElements::kStarTip);
    tip.SetContainer(&page);
    tip.SetBackColor(ui::color::White);
    tip.SetVisible(false);
    ui::Label& tipText = m.Label1.LoadIfMissing(scores::ScoresElements::kStarTipLabel);
    app::PlaceIn(tipText, tip, 60, 45);
    tipText.SetAutoSize(true);
    tip.SetHeight(285);

    // A move over the frame itself means the mouse has left the stars, so the tip goes;
    // StarIcon_MouseMove brings it back. Moves over the overview frame leave it alone.
    m.statPage.Frame1.MouseMove = [this](int index, int, int, double, double) {
        if (index == kStarsFrame) m.scoresElements.StarTip().SetVisible(false);
    };
}

void Inside::HelpTool_Click(int index) {
    switch (index) {
        case kEditSentenceItem: break;  // a submenu of its own
        case kVoiceAdjustItem: m.audioElements.VoiceAdjustPicture().SetVisible(true); break;
        case kPhoneticsItem: ui::Guarded([&] { m.tutorials.Form19.Show(false, &m); }); break;
        case kGrammarItem: ui::Guarded([&] { m.tutorials.ShowGrammarTutorial(); }); break;
        case kStatisticsItem: OpenStatPage(); break;
        case kCustomBookItem: ui::Guarded([&] { m.editing.Form8().Show(false, &m); }); break;
        default: break;
    }
}

// The order matters: the last second is counted before the clocks stop, and the figures are
// written after that, so they stand still while being read. Nothing in this method starts the
// clocks again.
void Inside::OpenStatPage() {
    ui::Guarded([&] { CountStudySecond(); });
    ui::Guarded([&] { CountSpokenSecond(); });
    m.loaderTimers.StudyClockTimer().SetEnabled(false);
    m.loaderTimers.SpokenClockTimer().SetEnabled(false);
    ui::Guarded([&] {
        ui::PictureBox& page = m.scoresElements.StatPicture();
        PlaceStatPageInTheMiddle();
        page.SetVisible(true);
        page.ZOrder(0);
    });
    ui::Guarded([&] { FillStatFigures(); });
    // Has to follow FillStatFigures, because the stars are worked out from the three points
    // captions written there.
    ui::Guarded([&] { StudyStar(); });
    ui::Guarded([&] { m.audio.VoicePause(); });
}

// Each length is rounded to a whole number and halved separately. With a window 12001 wide, a page
// of 5250 and a ratio of 1, left is 6000 - 2625 + 760 = 4135. The 760, scaled by the ratio, moves
// the page right of the true middle; the vertical place has no such shift.
void Inside::PlaceStatPageInTheMiddle() {
    ui::PictureBox& page = m.scoresElements.StatPicture();
    auto whole = [](double v) { return base::RoundHalfEven(v); };
    page.SetLeft(static_cast<double>(base::IntDiv(whole(m.Width()), 2) - base::IntDiv(whole(page.Width()), 2)) +
                 760 * m.DpiRatio);
    page.SetTop(static_cast<double>(base::IntDiv(whole(m.Height()), 2) - base::IntDiv(whole(page.Height()), 2)));
}

// Placed once when it opens, the page would keep the old window's middle: off the middle of
// the maximised window, or partly outside the window restored.
void Inside::CentreStatPage() {
    // A hidden page needs no placing, since OpenStatPage places it before showing it.
    if (m.scoresElements.StatPicture().Visible()) PlaceStatPageInTheMiddle();
}

void Inside::FillStatFigures() {
    // A day number below 1 (the clock set back) counts as the first day.
    const int days = std::max(1, StudyDate);
    // Comes first because the per-day points below are read from this caption. For example 3600
    // seconds, 10 new sentences, 40 plays, 20 new words and 30 word sounds give 360 + 100 + 200 +
    // 40 + 30 = 730.
    m.statPage.StatPointsTotal.SetCaption(std::to_string(StudyPoints(
        {static_cast<double>(m.StudyTime), Num(m.statCounters.StatNewSenTotal), Num(m.statCounters.StatSenReadsTotal),
         Num(m.statCounters.StatNewWordsTotal), Num(m.statCounters.StatWordReadsTotal)})));
    const struct {
        int row;
        const ui::Label& total;
    } counts[] = {{kNewSenDaily, m.statCounters.StatNewSenTotal},
                  {kSenReadsDaily, m.statCounters.StatSenReadsTotal},
                  {kNewWordsDaily, m.statCounters.StatNewWordsTotal},
                  {kWordReadsDaily, m.statCounters.StatWordReadsTotal}};
    for (const auto& c : counts) m.statPage.StatDailyLabels.LoadIfMissing(c.row).SetCaption(Whole(Num(c.total) / days));
    // Averages in seconds first and formats afterwards: 1000 seconds over 3 days is 333, shown as
    // "00:05:33".
    m.statPage.StatDailyLabels.LoadIfMissing(kSpokenDaily)
        .SetCaption(ClockText(static_cast<long long>(base::Int(static_cast<double>(SpokenTime) / days))));
    m.statPage.StatDailyLabels.LoadIfMissing(kStudyDaily)
        .SetCaption(ClockText(static_cast<long long>(base::Int(static_cast<double>(m.StudyTime) / days))));
    // Divides the total points already rounded down; 730 over 5 days gives 146.
    m.statPage.StatPointsDaily.SetCaption(Whole(Num(m.statPage.StatPointsTotal) / days));
    m.statPage.StatPointsToday.SetCaption(
        std::to_string(StudyPoints({static_cast<double>(TodayStudyTime), Num(m.statCounters.StatNewSenToday),
                                    Num(m.statCounters.StatSenReadsToday), Num(m.statCounters.StatNewWordsToday),
                                    Num(m.statCounters.StatWordReadsToday)})));
    // With 5 days the head reads "5天平均". On day one it keeps the text DesignStatPage gave it, and
    // the cells are filled from the totals instead.
    if (days != 1) {
        m.statPage.StatDailyHead.SetCaption(std::to_string(days) + "天平均");
        return;
    }
    // On the first day of use today is the whole: both columns show the totals.
    const struct {
        ui::Label& today;
        ui::Label& daily;
        const ui::Label& total;
    } firstDay[] = {
        {m.statPage.StatPointsToday, m.statPage.StatPointsDaily, m.statPage.StatPointsTotal},
        {m.statPage.StatStudyTimeToday, m.statPage.StatDailyLabels[kStudyDaily], m.statPage.StatStudyTimeTotal},
        {m.statCounters.StatSpokenTimeToday, m.statPage.StatDailyLabels[kSpokenDaily], m.statPage.StatSpokenTimeTotal},
        {m.statCounters.StatWordReadsToday, m.statPage.StatDailyLabels[kWordReadsDaily],
         m.statCounters.StatWordReadsTotal},
        {m.statCounters.StatNewWordsToday, m.statPage.StatDailyLabels[kNewWordsDaily],
         m.statCounters.StatNewWordsTotal},
        {m.statCounters.StatSenReadsToday, m.statPage.StatDailyLabels[kSenReadsDaily],
         m.statCounters.StatSenReadsTotal},
        {m.statCounters.StatNewSenToday, m.statPage.StatDailyLabels[kNewSenDaily], m.statCounters.StatNewSenTotal},
    };
    // Overwrites the averages and today's points just worked out. The today counters are
    // themselves kept in these captions, so this changes the counts and not merely what is shown.
    // The two total clock texts are not written in this method and must be filled beforehand.
    for (const auto& row : firstDay) {
        row.today.SetCaption(row.total.Caption());
        row.daily.SetCaption(row.total.Caption());
    }
}

// Sets a picture on every star of a row, lit or unlit, so stars from an earlier opening do not
// linger. Since a missing picture ends the whole method, the order of the rows decides which are
// still updated: per day, today, total.
void Inside::StudyStar() {
    const struct {
        const StarRow& row;
        const ui::Label& value;
    } order[] = {{kStarRows[1], m.statPage.StatPointsDaily},
                 {kStarRows[0], m.statPage.StatPointsToday},
                 {kStarRows[2], m.statPage.StatPointsTotal}};
    for (const auto& o : order) {
        const double value = Num(o.value);
        // A negative value leaves that row's pictures as they were and goes on to the next row.
        if (value < 0) continue;
        // A per-day value of 3500 reaches 1000, 2000 and 3000, so three stars are lit; exactly
        // 3000 lights the third as well.
        const auto lit = LitStars(value, o.row.thresholds);
        for (int k = 0; k < 5; ++k) {
            const std::filesystem::path file = m.programFolder.Resolve(
                lit[static_cast<std::size_t>(k)] ? "\\Bitmap\\Star_1.jpg" : "\\Bitmap\\Star_0.jpg");
            std::error_code ec;
            // A picture that cannot be loaded ends the stars there; the rest keep theirs.
            if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
            m.IconImage.LoadIfMissing(o.row.firstIcon + k).SetPicture(file.string());
        }
    }
}

bool Scores::IsStarIcon(int index) { return RowOfStar(index) != nullptr; }

void Inside::StarIcon_MouseMove(int index) {
    const StarRow* row = RowOfStar(index);
    // IconImage is shared with other pictures, so an index outside the star rows is ignored.
    if (!row) return;
    const double r = m.DpiRatio;
    const ui::Image& star = m.IconImage[index];
    ui::PictureBox& tip = m.scoresElements.StarTip();
    // A star's top is relative to its frame, so the frame's own top is added to reach page
    // coordinates. Unscaled, a star of today's row gives 300 + 285 + 30 + 4155 = 4770, just below
    // the star.
    tip.Move(star.Left() + 150 * r, star.Top() + star.Height() + 30 * r + m.statPage.Frame1[kStarsFrame].Top());
    tip.SetVisible(true);
    tip.ZOrder(0);
    ui::Label& text = m.scoresElements.StarTipLabel();
    // The star's place in its row picks the threshold: icon 46 is 2 past 44, so the tip reads
    // ">=3000分".
    text.SetCaption(">=" + std::to_string(row->thresholds[static_cast<std::size_t>(index - row->firstIcon)]) + "分");
    // Follows the new caption because the label sizes itself to its text. Unscaled, the 138 covers
    // the label's left offset of 60 and leaves 78 on the right.
    tip.SetWidth(text.Width() + 138 * r);
}

}  // namespace scores
