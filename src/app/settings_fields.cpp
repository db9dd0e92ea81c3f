#include "app/settings_fields.h"

#include <string>

#include "app/field_kinds.h"
#include "app/field_targets.h"
#include "app/main_form.h"
#include "app/special_fields.h"
#include "modes/mode_index.h"
#include "base/calendar.h"
#include "platform/services.h"
#include "scores/scores.h"
#include "scores/stat_counter_controls.h"

namespace app::settings {

namespace {

// Fields 45, 47 and 118 are kept free: always "0", never read.
void RestoreReserved(MainForm&, std::string_view) {}
std::string SourceReserved(const MainForm&) { return "0"; }

// --- Statistics: the word-play total, the day the today-values belong to, the today-values
// (put back only on that same day, else from zero) and the first day of use. ---

std::string WholeNumberText(std::string_view text) { return NumberText(AsNumber(text)); }
bool SavedOnThisDay(const MainForm& m) { return m.statCounters.StatDateLabel.Caption() == m.LastDate; }

void RestoreWordReadsTotal(MainForm& m, std::string_view t) { m.statCounters.StatWordReadsTotal.SetCaption(WholeNumberText(t)); }
std::string SourceWordReadsTotal(const MainForm& m) { return m.statCounters.StatWordReadsTotal.Caption(); }

// A new day starts the today-values from zero; on the saved day the fields after this one
// bring them back.
void RestoreStatDate(MainForm& m, std::string_view t) {
    m.statCounters.StatDateLabel.SetCaption(t);
    if (SavedOnThisDay(m)) return;
    for (ui::Label* today : {&m.statCounters.StatNewSenToday, &m.statCounters.StatSenReadsToday, &m.statCounters.StatNewWordsToday, &m.statCounters.StatWordReadsToday})
        today->SetCaption("0");
    m.scores.TodayStudyTime = 0;
    m.scores.TodaySpokenTime = 0;
    m.statCounters.StatSpokenTimeToday.SetCaption("0");
}
std::string SourceStatDate(const MainForm& m) { return m.LastDate; }

void RestoreTodayCounter(MainForm& m, ui::Label& counter, std::string_view t) {
    if (SavedOnThisDay(m)) counter.SetCaption(WholeNumberText(t));
}
void RestoreNewSenToday(MainForm& m, std::string_view t) { RestoreTodayCounter(m, m.statCounters.StatNewSenToday, t); }
std::string SourceNewSenToday(const MainForm& m) { return m.statCounters.StatNewSenToday.Caption(); }
void RestoreSenReadsToday(MainForm& m, std::string_view t) { RestoreTodayCounter(m, m.statCounters.StatSenReadsToday, t); }
std::string SourceSenReadsToday(const MainForm& m) { return m.statCounters.StatSenReadsToday.Caption(); }
void RestoreNewWordsToday(MainForm& m, std::string_view t) { RestoreTodayCounter(m, m.statCounters.StatNewWordsToday, t); }
std::string SourceNewWordsToday(const MainForm& m) { return m.statCounters.StatNewWordsToday.Caption(); }
void RestoreWordReadsToday(MainForm& m, std::string_view t) { RestoreTodayCounter(m, m.statCounters.StatWordReadsToday, t); }
std::string SourceWordReadsToday(const MainForm& m) { return m.statCounters.StatWordReadsToday.Caption(); }

template <long long scores::Scores::*clock>
void RestoreTodayClock(MainForm& m, std::string_view t) {
    if (SavedOnThisDay(m)) m.scores.*clock = static_cast<long long>(AsNumber(t));
}
template <long long scores::Scores::*clock>
std::string SourceTodayClock(const MainForm& m) {
    return NumberText(double(m.scores.*clock));
}
constexpr auto RestoreStudyTimeToday = RestoreTodayClock<&scores::Scores::TodayStudyTime>;
constexpr auto SourceStudyTimeToday = SourceTodayClock<&scores::Scores::TodayStudyTime>;
constexpr auto RestoreSpokenTimeToday = RestoreTodayClock<&scores::Scores::TodaySpokenTime>;
constexpr auto SourceSpokenTimeToday = SourceTodayClock<&scores::Scores::TodaySpokenTime>;

// Stored with "-" for "/"; "0" until the first run has set it to that day.
void RestoreFirstDay(MainForm& m, std::string_view t) {
    std::string day(t);
    for (char& c : day)
        if (c == '-') c = '/';
    m.FirstDay = day == "0" ? base::ShortDateText(m.services.calendar->Today()) : day;
}
std::string SourceFirstDay(const MainForm& m) { return DateText(m.FirstDay); }

// 2: a mode that has a panel to open. The mini player is entered from a mode and returns
// to it: leaving the program in it saves that mode, which the next start opens whole.
bool TakesStudyMode(std::string_view t) {
    const auto mode = TakesWhole(t) ? AsWhole(t) : std::nullopt;
    return mode && *mode >= modes::ModeAll && *mode < modes::ModeMini;
}
std::string SourceStudyMode(const MainForm& m) {
    return NumberText(m.ModeIndex == modes::ModeMini ? m.reading.ModeBeforeMini : m.ModeIndex);
}

// 5: the window laid out maximised ("1") or normal ("0"); the full-text page is laid out
// for one of the two, so any other text would leave it empty.
bool TakesWindowState(std::string_view t) { return t == "0" || t == "1"; }
// 63: the word list hidden (1) or shown (0); the page is laid out for one of the two.
bool TakesSwitch(std::string_view t) {
    const auto v = TakesWhole(t) ? AsWhole(t) : std::nullopt;
    return v && (*v == 0 || *v == 1);
}

using namespace target;

constexpr FieldRow kRows[kFieldCount] = {
    WholeRow<NodeIndex>("NodeIndex"),  // 0
    WholeRow<CurrentSentence>("SenIndex"),  // 1
    {"ModeIndex", RestoreWhole<ModeIndex>, SourceStudyMode, TakesStudyMode},  // 2
    TopRow<MainPicture>("MainPicture.Top"),  // 3
    TopRow<MoveImage>("MoveImage.Top"),  // 4
    {"WindowsMode", RestoreText<WindowsMode>, SourceText<WindowsMode>, TakesWindowState},  // 5
    TextRow<AllChineseCheck>("AllChineseCheck"),  // 6
    WholeRow<ClickMode>("ClickMode"),  // 7
    WholeRow<SetFraction>("SetFraction"),  // 8
    NumberRow<SenReadCount>("SenReadCount"),  // 9
    NumberRow<Timer3Interval>("Timer3Interval"),  // 10
    NumberRow<WriteReadCount>("WriteReadCount"),  // 11
    NumberRow<Timer4Interval>("Timer4Interval"),  // 12
    NumberRow<AllReadCount>("AllReadCount"),  // 13
    NumberRow<Timer5Interval>("Timer5Interval"),  // 14
    NumberRow<ClickReadCount>("ClickReadCount"),  // 15
    NumberRow<Timer6Interval>("Timer6Interval"),  // 16
    NumberRow<PenReadCount>("PenReadCount"),  // 17
    NumberRow<Timer7Interval>("Timer7Interval"),  // 18
    WholeRow<SenChineseCheck>("SenChineseCheck"),  // 19
    WholeRow<ClickChineseCheck>("ClickChineseCheck"),  // 20
    WholeRow<WordChineseCheck>("WordChineseCheck"),  // 21
    WholeRow<WriteEnglishCheck>("WriteEnglishCheck"),  // 22
    WholeRow<WriteChineseCheck>("WriteChineseCheck"),  // 23
    WholeRow<PlayMode>("PlayMode"),  // 24
    WholeRow<VideoEnglishCheck>("VideoEnglishCheck"),  // 25
    WholeRow<VideoChineseCheck>("VideoChineseCheck"),  // 26
    ColourRow<WordColor>("WordColor"),  // 27
    TickRow<CurrentWordChinese>("CurrentWordChinese ticked"),  // 28
    TickRow<CurrentWordPron>("CurrentWordPron ticked"),  // 29
    TickRow<CurrentWordEnglish>("CurrentWordEnglish ticked"),  // 30
    TickRow<CurrentWordRead>("CurrentWordRead ticked"),  // 31
    WholeRow<WriteMode>("WriteMode"),  // 32
    {"PlayEngine", RestorePlayEngine, SourcePlayEngine},  // 33
    WholeRow<ShowSenNum>("ShowSenNum"),  // 34
    NumberRow<OrderReadCount>("OrderReadCount"),  // 35
    NumberRow<Timer9Interval>("Timer9Interval"),  // 36
    NumberRow<BackReadCount>("BackReadCount"),  // 37
    NumberRow<Timer10Interval>("Timer10Interval"),  // 38
    ColourRow<SenColor>("SenColor"),  // 39
    WholeRow<KeySenOnly>("KeySenOnly"),  // 40
    {"WriteTestMode", RestoreWriteTestMode, SourceWriteTestMode, TakesNumber},  // 41
    NumberRow<MiniReadCount>("MiniReadCount"),  // 42
    NumberRow<Timer12Interval>("Timer12Interval"),  // 43
    WholeRow<MiniShowChinese>("MiniShowChinese"),  // 44
    {"reserved", RestoreReserved, SourceReserved},  // 45
    {"RunCount", RestoreRunCount, SourceRunCount, TakesWhole},  // 46
    {"reserved", RestoreReserved, SourceReserved},  // 47
    NumberRow<MiniNextLesson>("MiniNextLesson"),  // 48
    WholeRow<RecordMode>("RecordMode"),  // 49
    TickRow<CueChinese>("CueChinese ticked"),  // 50
    TickRow<CueFrist>("CueFrist ticked"),  // 51
    TickRow<CueRead>("CueRead ticked"),  // 52
    TickRow<CuePron>("CuePron ticked"),  // 53
    TickRow<CueWord>("CueWord ticked"),  // 54
    {"AutoCueMode", RestoreAutoCueMode, SourceAutoCueMode, TakesNumber},  // 55
    TickRow<CurrentWordFrist>("CurrentWordFrist ticked"),  // 56
    {"NoteBookIndex", RestoreNoteBookIndex, SourceNoteBookIndex, TakesNumber},  // 57
    WholeRow<GetChineseCheck>("GetChineseCheck"),  // 58
    WholeRow<OrderChineseCheck>("OrderChineseCheck"),  // 59
    WholeRow<BackChineseCheck>("BackChineseCheck"),  // 60
    WholeRow<CueOrderMode>("CueOrderMode"),  // 61
    WholeRow<WordStudyIndex>("WordStudyIndex"),  // 62
    {"CloseWord", RestoreWhole<CloseWord>, SourceWhole<CloseWord>, TakesSwitch},  // 63
    TickRow<WriteReadWord>("WriteReadWord ticked"),  // 64
    TickRow<BackReadWord>("BackReadWord ticked"),  // 65
    {"WordAutoMode", RestoreWordAutoMode, SourceWordAutoMode, TakesTruth},  // 66
    WholeRow<WordReadCount>("WordReadCount"),  // 67
    {"RecordWordTimer.Interval", RestoreRecordWordInterval, SourceRecordWordInterval, TakesRecordWordInterval},  // 68
    NumberRow<RecordReadCount>("RecordReadCount"),  // 69
    NumberRow<RecordInterval>("RecordInterval"),  // 70
    TickRow<WordLate>("WordLate ticked"),  // 71
    TickRow<AutoNextLesson>("AutoNextLesson ticked"),  // 72
    {"StudyTime", RestoreStudyTime, SourceStudyTime, TakesCount},  // 73
    {"SpokenTime", RestoreSpokenTime, SourceSpokenTime, TakesCount},  // 74
    {"SpokenNum", RestoreSpokenNum, SourceSpokenNum, TakesCount},  // 75
    TickRow<WordOrderTab0>("WordOrderTab(0) ticked"),  // 76
    TickRow<ReadWordSen>("ReadWordSen ticked"),  // 77
    {"StatWordReadsTotal", RestoreWordReadsTotal, SourceWordReadsTotal, TakesNumber},  // 78
    {"LastDate", RestoreStatDate, SourceStatDate},  // 79
    {"StatNewSenToday", RestoreNewSenToday, SourceNewSenToday, TakesNumber},  // 80
    {"StatSenReadsToday", RestoreSenReadsToday, SourceSenReadsToday, TakesNumber},  // 81
    {"StatNewWordsToday", RestoreNewWordsToday, SourceNewWordsToday, TakesNumber},  // 82
    {"StatWordReadsToday", RestoreWordReadsToday, SourceWordReadsToday, TakesNumber},  // 83
    {"TodayStudyTime", RestoreStudyTimeToday, SourceStudyTimeToday, TakesCount},  // 84
    {"TodaySpokenTime", RestoreSpokenTimeToday, SourceSpokenTimeToday, TakesCount},  // 85
    {"FristDay", RestoreFirstDay, SourceFirstDay},  // 86
    BackColourRow<AllWordTextPicture>("AllWordTextPicture.BackColor"),  // 87
    FontSizeRow<AllWordTextLabel0>("AllWordTextLabel(0) font size"),  // 88
    FontNameRow<AllWordTextLabel0>("AllWordTextLabel(0) font name"),  // 89
    FontSizeRow<AllChineseLabel0>("AllChineseLabel(0) font size"),  // 90
    FontNameRow<AllChineseLabel0>("AllChineseLabel(0) font name"),  // 91
    FontNameRow<SenWordLabel0>("SenWordLabel(0) font name"),  // 92
    FontSizeRow<SenWordLabel0>("SenWordLabel(0) font size"),  // 93
    FontSizeRow<SenChineseLabel>("SenChineseLabel font size"),  // 94
    FontNameRow<SenChineseLabel>("SenChineseLabel font name"),  // 95
    FontSizeRow<SubtitleWords>("Form15.Label1(0) font size"),  // 96
    FontNameRow<SubtitleWords>("Form15.Label1(0) font name"),  // 97
    FontSizeRow<SubtitleChinese>("Form15.Label2 font size"),  // 98
    FontNameRow<SubtitleChinese>("Form15.Label2 font name"),  // 99
    FontSizeRow<MiniEnglishTextLabel0>("MiniEnglishTextLabel(0) font size"),  // 100
    FontNameRow<MiniEnglishTextLabel0>("MiniEnglishTextLabel(0) font name"),  // 101
    FontSizeRow<MiniChineseTextLabel>("MiniChineseTextLabel font size"),  // 102
    FontNameRow<MiniChineseTextLabel>("MiniChineseTextLabel font name"),  // 103
    TextRow<ToolColor>("ToolColor"),  // 104
    {"CurrentVideoSize", RestoreVideoSize, SourceVideoSize, TakesVideoSize},  // 105
    WholeBackColourRow<EnglishCoverColorLabel>("EnglishCoverColorLabel.BackColor"),  // 106
    WholeBackColourRow<ChineseCoverColorLabel>("ChineseCoverColorLabel.BackColor"),  // 107
    WholeRow<DicIndex>("DicIndex"),  // 108
    TextRow<GraLesson>("GraLesson"),  // 109
    {"TM1", RestoreSlot<1>, SourceSlot<1>, TakesCustomBookLesson},  // 110
    {"TM2", RestoreSlot<2>, SourceSlot<2>},  // 111
    {"TM3", RestoreSlot<3>, SourceSlot<3>},  // 112
    {"TM4", RestoreSlot<4>, SourceSlot<4>},  // 113
    {"TM5", RestoreSlot<5>, SourceSlot<5>},  // 114
    {"TM6", RestoreSlot<6>, SourceSlot<6>},  // 115
    {"TM7", RestoreSlot<7>, SourceSlot<7>},  // 116
    {"TM8", RestoreSlot<8>, SourceSlot<8>},  // 117
    {"reserved", RestoreReserved, SourceReserved},  // 118
    {"TM10", RestoreSlot<10>, SourceSlot<10>},  // 119
    {"TM11", RestoreSlot<11>, SourceSlot<11>},  // 120
    {"TM12", RestoreSlot<12>, SourceSlot<12>},  // 121
    {"TM13", RestoreSlot<13>, SourceSlot<13>},  // 122
    {"TM14", RestoreSlot<14>, SourceSlot<14>},  // 123
    {"TM15", RestoreSlot<15>, SourceSlot<15>},  // 124
    {"TM16", RestoreSlot<16>, SourceSlot<16>},  // 125
    {"TM17", RestoreSlot<17>, SourceSlot<17>},  // 126
    {"TM18", RestoreSlot<18>, SourceSlot<18>},  // 127
    {"TM19", RestoreSlot<19>, SourceSlot<19>},  // 128
    {"TM20", RestoreSlot<20>, SourceSlot<20>},  // 129
    {"TM21", RestoreSlot<21>, SourceSlot<21>},  // 130
    {"TM22", RestoreSlot<22>, SourceSlot<22>},  // 131
    {"TM23", RestoreSlot<23>, SourceSlot<23>},  // 132
    {"TM24", RestoreSlot<24>, SourceSlot<24>},  // 133
    {"TM25", RestoreSlot<25>, SourceSlot<25>},  // 134
    {"TM26", RestoreSlot<26>, SourceSlot<26>},  // 135
    {"TM27", RestoreSlot<27>, SourceSlot<27>},  // 136
    {"TM28", RestoreSlot<28>, SourceSlot<28>},  // 137
    {"TM29", RestoreSlot<29>, SourceSlot<29>},  // 138
    {"TM30", RestoreSlot<30>, SourceSlot<30>},  // 139
    {"TM31", RestoreSlot<31>, SourceSlot<31>},  // 140
    {"TM32", RestoreSlot<32>, SourceSlot<32>},  // 141
    {"TM33", RestoreSlot<33>, SourceSlot<33>},  // 142
    {"TM34", RestoreSlot<34>, SourceSlot<34>},  // 143
    {"TM35", RestoreSlot<35>, SourceSlot<35>},  // 144
    {"TM36", RestoreSlot<36>, SourceSlot<36>},  // 145
    {"TM37", RestoreSlot<37>, SourceSlot<37>},  // 146
    {"TM38", RestoreSlot<38>, SourceSlot<38>},  // 147
    {"TM39", RestoreSlot<39>, SourceSlot<39>},  // 148
    {"TM40", RestoreSlot<40>, SourceSlot<40>},  // 149
    {"TM41", RestoreSlot<41>, SourceSlot<41>},  // 150
    {"TM42", RestoreSlot<42>, SourceSlot<42>},  // 151
};

constexpr std::string_view kDefaults[] = {
    "2", "1", "1", "0", "255", "0", "1", "1", "60", "1", "10", "1", "10", "1", "10", "1", "10", "1",
    "10", "1", "1", "1", "0", "1", "0", "1", "1", "255", "True", "True", "True", "True", "2", "2",
    "0", "1", "10", "1", "10", "13434879", "0", "0", "1", "10", "0", "0", "0", "0", "0", "1",
    "False", "False", "False", "False", "False", "0", "False", "1", "1", "1", "1", "1", "0", "0",
    "True", "True", "True", "1", "1000", "1", "10", "False", "True", "0", "0", "0", "True", "True",
    "0", "0", "0", "0", "0", "0", "0", "0", "0", "16777215", "14.25", "Times New Roman", "10.5",
    "新宋体", "新宋体", "18", "10.5", "新宋体", "36", "Arial", "24", "新宋体", "14.25", "宋体", "10.5", "新宋体",
    "255", "2", "15790320", "15461355", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
    "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
    "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
};
static_assert(std::size(kDefaults) == kFieldCount);

}  // namespace

std::span<const FieldRow, kFieldCount> FieldTable() { return std::span<const FieldRow, kFieldCount>(kRows); }

std::string_view DefaultField(int k) { return kDefaults[std::size_t(k)]; }

const std::string& DefaultSettingsText() {
    static const std::string text = [] {
        std::string line;
        for (std::string_view value : kDefaults) (line += value) += '/';
        return line;
    }();
    return text;
}

}  // namespace app::settings
