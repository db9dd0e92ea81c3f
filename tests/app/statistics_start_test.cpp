// The statistics the settings file keeps: the today-values come back only on the day
// they were saved, and the day number of use counts from the first day.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "scores/face.h"
#include "scores/stat_counter_controls.h"

namespace app_test {
namespace statistics_start_test {

using testing_support::ProgramFixture;

constexpr std::string_view kSetFile = "\\SETTING\\SetFile.dat";

// Settings fields 78 to 86 as one saved record: 78 is the running total, 79 the day of the save,
// 80 to 85 the today-values and 86 the first day. The today-values are nonzero and differ from one
// another, so a reset or a swapped field shows up in the checks.
std::map<int, std::string> SavedStatistics(std::string savedDay, std::string firstDay = "2024-5-1") {
    return {{78, "40"}, {79, std::move(savedDay)}, {80, "3"}, {81, "12"}, {82, "5"}, {83, "9"}, {84, "600"},
            {85, "75"}, {86, std::move(firstDay)}};
}

TEST(StatisticsAtStartUp, TodayValuesComeBackOnlyOnTheDayTheyWereSaved) {
    // The saved day has to match today's text in the "2024-5-6" form. The third case names the
    // same day in another notation and still counts as a different day.
    const struct {
        const char* what;
        std::string savedDay;
        bool sameDay;
    } cases[] = {{"the same day", "2024-5-6", true},
                 {"the day before", "2024-5-5", false},
                 {"the same day in another form", "2024年5月6日", false},
                 {"an empty saved day", "", false},
                 {"a foreign text", "星期一", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture fx;
        fx.platform.handles.calendar->today = {2024, 5, 6};
        fx.WriteDocument(kSetFile, SettingsLineWith(SavedStatistics(c.savedDay)));
        app::MainForm& m = fx.Form();
        // Without these 77s, a 0 after loading could just be the window's initial value. With
        // them, it proves that start-up overwrote the counter.
        m.statCounters.StatNewSenToday.SetCaption("77");  // whatever the window held before
        m.scores.TodaySpokenTime = 77;
        m.Load();
        EXPECT_EQ(m.LastDate, "2024-5-6");
        EXPECT_EQ(m.statCounters.StatWordReadsTotal.Caption(), "40") << "the total comes back on any day";
        // The label keeps the saved day as stored, even when it is stale or no date, while
        // LastDate already holds today.
        EXPECT_EQ(m.statCounters.StatDateLabel.Caption(), c.savedDay);
        EXPECT_EQ(m.statCounters.StatNewSenToday.Caption(), c.sameDay ? "3" : "0");
        EXPECT_EQ(m.statCounters.StatSenReadsToday.Caption(), c.sameDay ? "12" : "0");
        EXPECT_EQ(m.statCounters.StatNewWordsToday.Caption(), c.sameDay ? "5" : "0");
        EXPECT_EQ(m.statCounters.StatWordReadsToday.Caption(), c.sameDay ? "9" : "0");
        EXPECT_EQ(m.scores.TodayStudyTime, c.sameDay ? 600 : 0);
        EXPECT_EQ(m.scores.TodaySpokenTime, c.sameDay ? 75 : 0);
        if (!c.sameDay) {
            EXPECT_EQ(m.statCounters.StatSpokenTimeToday.Caption(), "0");
        }
    }
}

TEST(StatisticsAtStartUp, EmptyCountersReadAsZeroAndNumbersAsTheirLeadingNumber) {
    ProgramFixture fx;
    fx.platform.handles.calendar->today = {2024, 5, 6};
    // Field 79 names today, so the today-fields are really read from the file. With another day
    // they would be reset, and the zeros expected for the empty fields 80 and 85 would prove
    // nothing.
    fx.WriteDocument(kSetFile, SettingsLineWith({{78, "12abc"}, {79, "2024-5-6"}, {80, ""}, {85, ""}, {84, "7.9"}}));
    app::MainForm& m = fx.Form();
    m.Load();
    EXPECT_EQ(m.statCounters.StatWordReadsTotal.Caption(), "12");
    EXPECT_EQ(m.statCounters.StatNewSenToday.Caption(), "0");
    EXPECT_EQ(m.scores.TodaySpokenTime, 0);
    EXPECT_EQ(m.scores.TodayStudyTime, 7);
}

TEST(StatisticsAtStartUp, DayNumberOfUseCountsFromTheFirstDay) {
    const struct {
        const char* firstDay;  // field 86
        int studyDate;
        const char* kept;  // FirstDay afterwards
    } cases[] = {
        {"0", 1, "2024/5/6"},  // the first run: today
        {"2024-5-6", 1, "2024/5/6"},   {"2024-5-5", 2, "2024/5/5"},  {"2024-5-1", 6, "2024/5/1"},
        {"2023-5-6", 367, "2023/5/6"}, {"2024-5-7", 1, "2024/5/7"},  // the clock was set back: never below day 1
        {"garbage", 1, "2024/5/6"},                                  // no date: counted, and kept, as today
        {"", 1, "2024/5/6"},           {"2024-2-30", 1, "2024/5/6"},
    };
    // The first day itself counts as day 1, so 2024-5-1 gives 5 days passed plus 1, which is 6.
    // From 2023-5-6 it is 366 days, as 29 February 2024 lies between, plus 1, which is 367.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstDay);
        ProgramFixture fx;
        fx.platform.handles.calendar->today = {2024, 5, 6};
        fx.WriteDocument(kSetFile, SettingsLineWith({{86, c.firstDay}}));
        app::MainForm& m = fx.Form();
        m.Load();
        EXPECT_EQ(m.scores.StudyDate, c.studyDate);
        EXPECT_EQ(m.FirstDay, c.kept);
    }
}

// What start-up put back is written back: the day of this start and the first day in the
// stored form, the counters as the statistics left them.
TEST(StatisticsAtStartUp, AreWrittenBackByTheNextSave) {
    ProgramFixture fx;
    fx.platform.handles.calendar->today = {2024, 5, 6};
    // Saved on the day before and with first day "0", so loading resets the today-values and takes
    // today as the first day.
    fx.WriteDocument(kSetFile, SettingsLineWith(SavedStatistics("2024-5-5", "0")));
    app::MainForm& m = fx.Form();
    m.Load();
    // Only these two counters change after loading. Fields 81 and 85 stay untouched, so their
    // written "0" shows the reset reaching the file in place of the saved 12 and 75.
    m.statCounters.StatNewSenToday.SetCaption("4");
    m.scores.TodayStudyTime = 31;
    m.SetDat();
    const Fields written = WrittenFields(fx);
    EXPECT_EQ(written[78], "40");
    // The saved 2024-5-5 has moved on to today, in the form start-up compares, so another start on
    // this day would bring the written today-values back.
    EXPECT_EQ(written[79], "2024-5-6");
    EXPECT_EQ(written[80], "4");
    EXPECT_EQ(written[81], "0");
    EXPECT_EQ(written[84], "31");
    EXPECT_EQ(written[85], "0");
    EXPECT_EQ(written[86], "2024-5-6");
    EXPECT_EQ(m.FirstDay, "2024-5-6") << "the writer stores the first day with \"-\" in the variable too";
}

}  // namespace statistics_start_test
}  // namespace app_test
