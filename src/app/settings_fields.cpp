#include "app/settings_fields.h"

#include <string>

#include "app/main_form.h"
#include "base/calendar.h"
#include "platform/services.h"

namespace app::settings {

namespace {

// Fields 45, 47 and 118 are kept free: always "0", never read.
void RestoreReserved(MainForm&, std::string_view) {}
std::string SourceReserved(const MainForm&) { return "0"; }

// --- Statistics: the word-play total, the day the today-values belong to, the today-values
// (put back only on that same day, else from zero) and the first day of use. ---

std::string WholeNumberText(std::string_view text) { return NumberText(AsNumber(text)); }
bool SavedOnThisDay(const MainForm& m) { return m.StatDateLabel.Caption() == m.LastDate; }

void RestoreWordReadsTotal(MainForm& m, std::string_view t) { m.StatWordReadsTotal.SetCaption(WholeNumberText(t)); }
std::string SourceWordReadsTotal(const MainForm& m) { return m.StatWordReadsTotal.Caption(); }

// A new day starts the today-values from zero; on the saved day the fields after this one
// bring them back.
void RestoreStatDate(MainForm& m, std::string_view t) {
    m.StatDateLabel.SetCaption(t);
    if (SavedOnThisDay(m)) return;
    for (ui::Label* today : {&m.StatNewSenToday, &m.StatSenReadsToday, &m.StatNewWordsToday, &m.StatWordReadsToday})
        today->SetCaption("0");
    m.TodayStudyTime = 0;
    m.TodaySpokenTime = 0;
    m.StatSpokenTimeToday.SetCaption("0");
}
std::string SourceStatDate(const MainForm& m) { return m.LastDate; }

void RestoreTodayCounter(MainForm& m, ui::Label& counter, std::string_view t) {
    if (SavedOnThisDay(m)) counter.SetCaption(WholeNumberText(t));
}
void RestoreNewSenToday(MainForm& m, std::string_view t) { RestoreTodayCounter(m, m.StatNewSenToday, t); }
std::string SourceNewSenToday(const MainForm& m) { return m.StatNewSenToday.Caption(); }
void RestoreSenReadsToday(MainForm& m, std::string_view t) { RestoreTodayCounter(m, m.StatSenReadsToday, t); }
std::string SourceSenReadsToday(const MainForm& m) { return m.StatSenReadsToday.Caption(); }
void RestoreNewWordsToday(MainForm& m, std::string_view t) { RestoreTodayCounter(m, m.StatNewWordsToday, t); }
std::string SourceNewWordsToday(const MainForm& m) { return m.StatNewWordsToday.Caption(); }
void RestoreWordReadsToday(MainForm& m, std::string_view t) { RestoreTodayCounter(m, m.StatWordReadsToday, t); }
std::string SourceWordReadsToday(const MainForm& m) { return m.StatWordReadsToday.Caption(); }

template <long long MainForm::*clock>
void RestoreTodayClock(MainForm& m, std::string_view t) {
    if (SavedOnThisDay(m)) m.*clock = static_cast<long long>(AsNumber(t));
}
template <long long MainForm::*clock>
std::string SourceTodayClock(const MainForm& m) {
    return NumberText(double(m.*clock));
}
constexpr auto RestoreStudyTimeToday = RestoreTodayClock<&MainForm::TodayStudyTime>;
constexpr auto SourceStudyTimeToday = SourceTodayClock<&MainForm::TodayStudyTime>;
constexpr auto RestoreSpokenTimeToday = RestoreTodayClock<&MainForm::TodaySpokenTime>;
constexpr auto SourceSpokenTimeToday = SourceTodayClock<&MainForm::TodaySpokenTime>;

// Stored with "-" for "/"; "0" until the first run has set it to that day.
void RestoreFirstDay(MainForm& m, std::string_view t) {
    std::string day(t);
    for (char& c : day)
        if (c == '-') c = '/';
    m.FristDay = day == "0" ? base::ShortDateText(m.services.calendar->Today()) : day;
}
std::string SourceFirstDay(const MainForm& m) { return DateText(m.FristDay); }

constexpr FieldRow kRows[kFieldCount] = {
    {"NodeIndex", nullptr, nullptr},  // 0
    {"SenIndex", nullptr, nullptr},  // 1
    {"ModeIndex", nullptr, nullptr},  // 2
    {"MainPicture.Top", nullptr, nullptr},  // 3
    {"MoveImage.Top", nullptr, nullptr},  // 4
    {"WindowsMode", nullptr, nullptr},  // 5
    {"AllChineseCheck", nullptr, nullptr},  // 6
    {"ClickMode", nullptr, nullptr},  // 7
    {"SetFraction", nullptr, nullptr},  // 8
    {"SenReadCount", nullptr, nullptr},  // 9
    {"Timer3Interval", nullptr, nullptr},  // 10
    {"WriteReadCount", nullptr, nullptr},  // 11
    {"Timer4Interval", nullptr, nullptr},  // 12
    {"AllReadCount", nullptr, nullptr},  // 13
    {"Timer5Interval", nullptr, nullptr},  // 14
    {"ClickReadCount", nullptr, nullptr},  // 15
    {"Timer6Interval", nullptr, nullptr},  // 16
    {"PenReadCount", nullptr, nullptr},  // 17
    {"Timer7Interval", nullptr, nullptr},  // 18
    {"SenChineseCheck", nullptr, nullptr},  // 19
    {"ClickChineseCheck", nullptr, nullptr},  // 20
    {"WordChineseCheck", nullptr, nullptr},  // 21
    {"WriteEnglishCheck", nullptr, nullptr},  // 22
    {"WriteChineseCheck", nullptr, nullptr},  // 23
    {"PlayMode", nullptr, nullptr},  // 24
    {"VideoEnglishCheck", nullptr, nullptr},  // 25
    {"VideoChineseCheck", nullptr, nullptr},  // 26
    {"WordColor", nullptr, nullptr},  // 27
    {"CurrentWordChinese ticked", nullptr, nullptr},  // 28
    {"CurrentWordPron ticked", nullptr, nullptr},  // 29
    {"CurrentWordEnglish ticked", nullptr, nullptr},  // 30
    {"CurrentWordRead ticked", nullptr, nullptr},  // 31
    {"WriteMode", nullptr, nullptr},  // 32
    {"PlayEngine", nullptr, nullptr},  // 33
    {"ShowSenNum", nullptr, nullptr},  // 34
    {"OrderReadCount", nullptr, nullptr},  // 35
    {"Timer9Interval", nullptr, nullptr},  // 36
    {"BackReadCount", nullptr, nullptr},  // 37
    {"Timer10Interval", nullptr, nullptr},  // 38
    {"SenColor", nullptr, nullptr},  // 39
    {"KeySenOnly", nullptr, nullptr},  // 40
    {"WriteTestMode", nullptr, nullptr},  // 41
    {"MiniReadCount", nullptr, nullptr},  // 42
    {"Timer12Interval", nullptr, nullptr},  // 43
    {"MiniShowChinese", nullptr, nullptr},  // 44
    {"reserved", RestoreReserved, SourceReserved},  // 45
    {"RunCount", nullptr, nullptr},  // 46
    {"reserved", RestoreReserved, SourceReserved},  // 47
    {"MiniNextLesson", nullptr, nullptr},  // 48
    {"RecordMode", nullptr, nullptr},  // 49
    {"CueChinese ticked", nullptr, nullptr},  // 50
    {"CueFrist ticked", nullptr, nullptr},  // 51
    {"CueRead ticked", nullptr, nullptr},  // 52
    {"CuePron ticked", nullptr, nullptr},  // 53
    {"CueWord ticked", nullptr, nullptr},  // 54
    {"AutoCueMode", nullptr, nullptr},  // 55
    {"CurrentWordFrist ticked", nullptr, nullptr},  // 56
    {"NoteBookIndex", nullptr, nullptr},  // 57
    {"GetChineseCheck", nullptr, nullptr},  // 58
    {"OrderChineseCheck", nullptr, nullptr},  // 59
    {"BackChineseCheck", nullptr, nullptr},  // 60
    {"CueOrderMode", nullptr, nullptr},  // 61
    {"WordStudyIndex", nullptr, nullptr},  // 62
    {"CloseWord", nullptr, nullptr},  // 63
    {"WriteReadWord ticked", nullptr, nullptr},  // 64
    {"BackReadWord ticked", nullptr, nullptr},  // 65
    {"WordAutoMode", nullptr, nullptr},  // 66
    {"WordReadCount", nullptr, nullptr},  // 67
    {"RecordWordTimer.Interval", nullptr, nullptr},  // 68
    {"RecordReadCount", nullptr, nullptr},  // 69
    {"RecordInterval", nullptr, nullptr},  // 70
    {"WordLate ticked", nullptr, nullptr},  // 71
    {"AutoNextLesson ticked", nullptr, nullptr},  // 72
    {"StudyTime", nullptr, nullptr},  // 73
    {"SpokenTime", nullptr, nullptr},  // 74
    {"SpokenNum", nullptr, nullptr},  // 75
    {"WordOrderTab(0) ticked", nullptr, nullptr},  // 76
    {"ReadWordSen ticked", nullptr, nullptr},  // 77
    {"StatWordReadsTotal", RestoreWordReadsTotal, SourceWordReadsTotal},  // 78
    {"LastDate", RestoreStatDate, SourceStatDate},  // 79
    {"StatNewSenToday", RestoreNewSenToday, SourceNewSenToday},  // 80
    {"StatSenReadsToday", RestoreSenReadsToday, SourceSenReadsToday},  // 81
    {"StatNewWordsToday", RestoreNewWordsToday, SourceNewWordsToday},  // 82
    {"StatWordReadsToday", RestoreWordReadsToday, SourceWordReadsToday},  // 83
    {"TodayStudyTime", RestoreStudyTimeToday, SourceStudyTimeToday},  // 84
    {"TodaySpokenTime", RestoreSpokenTimeToday, SourceSpokenTimeToday},  // 85
    {"FristDay", RestoreFirstDay, SourceFirstDay},  // 86
    {"AllWordTextPicture.BackColor", nullptr, nullptr},  // 87
    {"AllWordTextLabel(0) font size", nullptr, nullptr},  // 88
    {"AllWordTextLabel(0) font name", nullptr, nullptr},  // 89
    {"AllChineseLabel(0) font size", nullptr, nullptr},  // 90
    {"AllChineseLabel(0) font name", nullptr, nullptr},  // 91
    {"SenWordLabel(0) font name", nullptr, nullptr},  // 92
    {"SenWordLabel(0) font size", nullptr, nullptr},  // 93
    {"SenChineseLabel font size", nullptr, nullptr},  // 94
    {"SenChineseLabel font name", nullptr, nullptr},  // 95
    {"Form15.Label1(0) font size", nullptr, nullptr},  // 96
    {"Form15.Label1(0) font name", nullptr, nullptr},  // 97
    {"Form15.Label2 font size", nullptr, nullptr},  // 98
    {"Form15.Label2 font name", nullptr, nullptr},  // 99
    {"MiniEnglishTextLabel(0) font size", nullptr, nullptr},  // 100
    {"MiniEnglishTextLabel(0) font name", nullptr, nullptr},  // 101
    {"MiniChineseTextLabel font size", nullptr, nullptr},  // 102
    {"MiniChineseTextLabel font name", nullptr, nullptr},  // 103
    {"ToolColor", nullptr, nullptr},  // 104
    {"CurrentVideoSize", nullptr, nullptr},  // 105
    {"EnglishCoverColorLabel.BackColor", nullptr, nullptr},  // 106
    {"ChineseCoverColorLabel.BackColor", nullptr, nullptr},  // 107
    {"DicIndex", nullptr, nullptr},  // 108
    {"GraLesson", nullptr, nullptr},  // 109
    {"TM1", nullptr, nullptr},  // 110
    {"TM2", nullptr, nullptr},  // 111
    {"TM3", nullptr, nullptr},  // 112
    {"TM4", nullptr, nullptr},  // 113
    {"TM5", nullptr, nullptr},  // 114
    {"TM6", nullptr, nullptr},  // 115
    {"TM7", nullptr, nullptr},  // 116
    {"TM8", nullptr, nullptr},  // 117
    {"reserved", RestoreReserved, SourceReserved},  // 118
    {"TM10", nullptr, nullptr},  // 119
    {"TM11", nullptr, nullptr},  // 120
    {"TM12", nullptr, nullptr},  // 121
    {"TM13", nullptr, nullptr},  // 122
    {"TM14", nullptr, nullptr},  // 123
    {"TM15", nullptr, nullptr},  // 124
    {"TM16", nullptr, nullptr},  // 125
    {"TM17", nullptr, nullptr},  // 126
    {"TM18", nullptr, nullptr},  // 127
    {"TM19", nullptr, nullptr},  // 128
    {"TM20", nullptr, nullptr},  // 129
    {"TM21", nullptr, nullptr},  // 130
    {"TM22", nullptr, nullptr},  // 131
    {"TM23", nullptr, nullptr},  // 132
    {"TM24", nullptr, nullptr},  // 133
    {"TM25", nullptr, nullptr},  // 134
    {"TM26", nullptr, nullptr},  // 135
    {"TM27", nullptr, nullptr},  // 136
    {"TM28", nullptr, nullptr},  // 137
    {"TM29", nullptr, nullptr},  // 138
    {"TM30", nullptr, nullptr},  // 139
    {"TM31", nullptr, nullptr},  // 140
    {"TM32", nullptr, nullptr},  // 141
    {"TM33", nullptr, nullptr},  // 142
    {"TM34", nullptr, nullptr},  // 143
    {"TM35", nullptr, nullptr},  // 144
    {"TM36", nullptr, nullptr},  // 145
    {"TM37", nullptr, nullptr},  // 146
    {"TM38", nullptr, nullptr},  // 147
    {"TM39", nullptr, nullptr},  // 148
    {"TM40", nullptr, nullptr},  // 149
    {"TM41", nullptr, nullptr},  // 150
    {"TM42", nullptr, nullptr},  // 151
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

const std::string& DefaultSettingsText() {
    static const std::string text = [] {
        std::string line;
        for (std::string_view value : kDefaults) (line += value) += '/';
        return line;
    }();
    return text;
}

}  // namespace app::settings
