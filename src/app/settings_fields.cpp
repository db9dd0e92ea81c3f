/*
 * Ties each position of the saved settings line to what it holds, the text a first start uses, and
 * the functions that put the value back and read it out again. Start-up restores fields by number,
 * and MainForm::BuildSettingsLine asks the sources for the texts of the next line, so a restore
 * and its source have to agree on the form of the text. The values are joined with "/", which
 * therefore cannot stand inside one. Order matters among the statistics: field 79 decides whether
 * fields 80 to 85 are taken, so it has to be restored before them.
 */
#include "app/settings_fields.h"

#include <string>

#include "app/field_kinds.h"
#include "app/field_targets.h"
#include "app/main_form.h"
#include "app/special_fields.h"
#include "base/calendar.h"
#include "modes/mode_index.h"
#include "platform/services.h"
#include "scores/face.h"
#include "scores/stat_counter_controls.h"

namespace app::settings {

namespace {

// Fields 45, 47 and 118 are kept free: always "0", never read.
void RestoreReserved(MainForm&, std::string_view) {}
// A fixed "0" and not an absent source: for a row without one, BuildSettingsLine writes back the
// text it read, so an old value would stay in the free place. The place itself has to be written,
// since the fields after it are found by position.
std::string SourceReserved(const MainForm&) { return "0"; }

// --- Statistics: the word-play total, the day the today-values belong to, the today-values
// (put back only on that same day, else from zero) and the first day of use. ---

std::string WholeNumberText(std::string_view text) { return NumberText(AsNumber(text)); }
// The label holds the day read from the file, once field 79 is restored, and LastDate stands for
// the day of this run, so LastDate has to be set before that. The two are compared as text: the
// same day written once with a leading zero and once without counts as two days, and the
// today-values would start from zero.
bool SavedOnThisDay(const MainForm& m) { return m.statCounters.StatDateLabel.Caption() == m.LastDate; }

// The total is not tied to a day, so unlike the counters below it is put back without asking
// SavedOnThisDay. The text goes through a number and back, so the label gets a number's text and
// not whatever spelling the file had.
void RestoreWordReadsTotal(MainForm& m, std::string_view t) {
    m.statCounters.StatWordReadsTotal.SetCaption(WholeNumberText(t));
}
// The label's caption is the stored value itself. Anything added to it for display, such as a
// unit, would be saved too and come back through AsNumber at the next start.
std::string SourceWordReadsTotal(const MainForm& m) { return m.statCounters.StatWordReadsTotal.Caption(); }

// A new day starts the today-values from zero; on the saved day the fields after this one
// bring them back.
void RestoreStatDate(MainForm& m, std::string_view t) {
    // This has to be the first step, because SavedOnThisDay reads this label. It keeps the saved
    // day even when that day is over, and so the restores of fields 80 to 85, which ask the same
    // question later, also find that the days differ and leave the zeros set below.
    m.statCounters.StatDateLabel.SetCaption(t);
    // On the saved day nothing is cleared here: the counters and clocks wait for their own fields
    // to fill them.
    if (SavedOnThisDay(m)) return;
    // The zeros are written here and not by the fields themselves, which do nothing on a new day.
    // A today-value added to the table needs its reset here as well, or it would begin a new day
    // with whatever its control or member held before.
    for (ui::Label* today : {&m.statCounters.StatNewSenToday, &m.statCounters.StatSenReadsToday,
                             &m.statCounters.StatNewWordsToday, &m.statCounters.StatWordReadsToday})
        today->SetCaption("0");
    // The two clocks are numbers in Scores and not captions, so they are cleared apart from the
    // labels above.
    m.scores.TodayStudyTime = 0;
    m.scores.TodaySpokenTime = 0;
    // Spoken time is kept as a clock and also shown in a label, so both go back to zero together.
    m.statCounters.StatSpokenTimeToday.SetCaption("0");
}
// Saves the day of this run and not the label's caption, which may still show the earlier day. Say
// the file holds day A and the program starts on day B: the label reads A and the counters go to
// zero. The save writes B beside the new counts, so another start on day B finds the days equal
// and takes the counts back. Had A been written, they would be lost.
std::string SourceStatDate(const MainForm& m) { return m.LastDate; }

// The gate shared by the four counters. With "12" in the file, the caption becomes "12" if the
// saved day is the day of this run; otherwise the text is dropped and the "0" from RestoreStatDate
// stays. Called before field 79 is restored, it would compare against a label that does not hold
// the saved day yet.
void RestoreTodayCounter(MainForm& m, ui::Label& counter, std::string_view t) {
    if (SavedOnThisDay(m)) counter.SetCaption(WholeNumberText(t));
}
void RestoreNewSenToday(MainForm& m, std::string_view t) { RestoreTodayCounter(m, m.statCounters.StatNewSenToday, t); }
// Reads the caption without asking for the day: by the time of a save the counter belongs to the
// day SourceStatDate writes, either because it was taken back on that day or because it was
// cleared for it.
std::string SourceNewSenToday(const MainForm& m) { return m.statCounters.StatNewSenToday.Caption(); }
void RestoreSenReadsToday(MainForm& m, std::string_view t) {
    RestoreTodayCounter(m, m.statCounters.StatSenReadsToday, t);
}
std::string SourceSenReadsToday(const MainForm& m) { return m.statCounters.StatSenReadsToday.Caption(); }
void RestoreNewWordsToday(MainForm& m, std::string_view t) {
    RestoreTodayCounter(m, m.statCounters.StatNewWordsToday, t);
}
std::string SourceNewWordsToday(const MainForm& m) { return m.statCounters.StatNewWordsToday.Caption(); }
void RestoreWordReadsToday(MainForm& m, std::string_view t) {
    RestoreTodayCounter(m, m.statCounters.StatWordReadsToday, t);
}
std::string SourceWordReadsToday(const MainForm& m) { return m.statCounters.StatWordReadsToday.Caption(); }

// The clock is a template argument, so each use becomes a plain function with the same parameters
// as the other restores and can stand in a row of the table. It keeps to the same day rule as
// RestoreTodayCounter.
template <long long scores::Scores::*clock>
void RestoreTodayClock(MainForm& m, std::string_view t) {
    // The conversion to long long cuts off a fraction, so "12.7" would give 12. On another day the
    // member keeps the zero from RestoreStatDate.
    if (SavedOnThisDay(m)) m.scores.*clock = static_cast<long long>(AsNumber(t));
}
template <long long scores::Scores::*clock>
std::string SourceTodayClock(const MainForm& m) {
    // NumberText is given a double, which holds whole numbers exactly up to 2 to the power 53, so
    // a count of time comes back from the file unchanged well beyond anything a day can reach.
    return NumberText(double(m.scores.*clock));
}
// Names for the finished functions, so that rows 84 and 85 read like their neighbours. The restore
// and the source of a pair have to name the same member, or a save would write one clock into the
// other's field.
constexpr auto RestoreStudyTimeToday = RestoreTodayClock<&scores::Scores::TodayStudyTime>;
constexpr auto SourceStudyTimeToday = SourceTodayClock<&scores::Scores::TodayStudyTime>;
constexpr auto RestoreSpokenTimeToday = RestoreTodayClock<&scores::Scores::TodaySpokenTime>;
constexpr auto SourceSpokenTimeToday = SourceTodayClock<&scores::Scores::TodaySpokenTime>;

// Stored with "-" for "/"; "0" until the first run has set it to that day.
void RestoreFirstDay(MainForm& m, std::string_view t) {
    // A copy, because the view passed in cannot be changed in place.
    std::string day(t);
    // Undoes the stored form: "/" separates the fields of the line, so the day is kept with "-" in
    // the file and with "/" in memory.
    for (char& c : day)
        if (c == '-') c = '/';
    // "0" is this field's first-start text and means that no day has been recorded yet, so today
    // becomes the first day. Any other text is taken as it stands, with its marks changed back.
    m.FirstDay = day == "0" ? base::ShortDateText(m.services.calendar->Today()) : day;
}
// The conversion keeps field 86 in one piece: a day written y/m/d would fill three places and move
// the fields after it by two. SettingsTextsNow has already put FirstDay through DateText when it
// asks for this line, so DateText runs twice on a save and must leave its own result unchanged.
std::string SourceFirstDay(const MainForm& m) { return DateText(m.FirstDay); }

// 2: a mode that has a panel to open. The mini player is entered from a mode and returns
// to it: leaving the program in it saves that mode, which the next start opens whole.
bool TakesStudyMode(std::string_view t) {
    // AsWhole is asked only for text that TakesWhole accepts; other text gives an empty result,
    // which the next line refuses.
    const auto mode = TakesWhole(t) ? AsWhole(t) : std::nullopt;
    // The range includes ModeAll and stops before ModeMini, so the check relies on the numeric
    // order of the mode constants. A mode given a number outside this range would be refused here
    // when it is read back.
    return mode && *mode >= modes::ModeAll && *mode < modes::ModeMini;
}
std::string SourceStudyMode(const MainForm& m) {
    // Keeps the source in step with TakesStudyMode, which refuses ModeMini: saved as it is, the
    // mini player's number would be turned down at the next start.
    return NumberText(m.ModeIndex == modes::ModeMini ? m.reading.ModeBeforeMini : m.ModeIndex);
}

// 5: the window laid out maximised ("1") or normal ("0"); the full-text page is laid out
// for one of the two, so any other text would leave it empty.
bool TakesWindowState(std::string_view t) { return t == "0" || t == "1"; }
// 63: the word list hidden (1) or shown (0); the page is laid out for one of the two.
bool TakesSwitch(std::string_view t) {
    // Compared as a number, where field 5 above compares the text itself. Field 5 is put back as
    // text, so only the exact "0" and "1" will do there; field 63 is put back as a whole number.
    const auto v = TakesWhole(t) ? AsWhole(t) : std::nullopt;
    // The empty result is tested first, since reading the value of an empty optional is undefined.
    return v && (*v == 0 || *v == 1);
}

using namespace target;

// A row's place is its field number, so the order is the file format: moving or inserting a row
// would make every saved line be read wrongly from there on. A field no longer needed becomes a
// reserved row and keeps its place. RestoreReadCounts also counts on neighbours, taking the
// interval code from the field right after each read count: 9 and 10, 35 and 36, 69 and 70. The
// first text names the field, the second is its first-start value; then come the restore, the
// source and, where there is one, the check of the text.
constexpr FieldRow kRows[kFieldCount] = {
    WholeRow<NodeIndex>("NodeIndex", "2"),                                                      // 0
    WholeRow<CurrentSentence>("SenIndex", "1"),                                                 // 1
    {"ModeIndex", "1", RestoreWhole<ModeIndex>, SourceStudyMode, TakesStudyMode},               // 2
    TopRow<MainPicture>("MainPicture.Top", "0"),                                                // 3
    TopRow<MoveImage>("MoveImage.Top", "255"),                                                  // 4
    {"WindowsMode", "0", RestoreText<WindowsMode>, SourceText<WindowsMode>, TakesWindowState},  // 5
    TextRow<AllChineseCheck>("AllChineseCheck", "1"),                                           // 6
    WholeRow<ClickMode>("ClickMode", "1"),                                                      // 7
    WholeRow<SetFraction>("SetFraction", "60"),                                                 // 8
    NumberRow<SenReadCount>("SenReadCount", "1"),                                               // 9
    NumberRow<Timer3Interval>("Timer3Interval", "10"),                                          // 10
    NumberRow<WriteReadCount>("WriteReadCount", "1"),                                           // 11
    NumberRow<Timer4Interval>("Timer4Interval", "10"),                                          // 12
    NumberRow<AllReadCount>("AllReadCount", "1"),                                               // 13
    NumberRow<Timer5Interval>("Timer5Interval", "10"),                                          // 14
    NumberRow<ClickReadCount>("ClickReadCount", "1"),                                           // 15
    NumberRow<Timer6Interval>("Timer6Interval", "10"),                                          // 16
    NumberRow<PenReadCount>("PenReadCount", "1"),                                               // 17
    NumberRow<Timer7Interval>("Timer7Interval", "10"),                                          // 18
    WholeRow<SenChineseCheck>("SenChineseCheck", "1"),                                          // 19
    WholeRow<ClickChineseCheck>("ClickChineseCheck", "1"),                                      // 20
    WholeRow<WordChineseCheck>("WordChineseCheck", "1"),                                        // 21
    WholeRow<WriteEnglishCheck>("WriteEnglishCheck", "0"),                                      // 22
    WholeRow<WriteChineseCheck>("WriteChineseCheck", "1"),                                      // 23
    WholeRow<PlayMode>("PlayMode", "0"),                                                        // 24
    WholeRow<VideoEnglishCheck>("VideoEnglishCheck", "1"),                                      // 25
    WholeRow<VideoChineseCheck>("VideoChineseCheck", "1"),                                      // 26
    ColourRow<WordColor>("WordColor", "255"),                                                   // 27
    TickRow<CurrentWordChinese>("CurrentWordChinese ticked", "True"),                           // 28
    TickRow<CurrentWordPron>("CurrentWordPron ticked", "True"),                                 // 29
    TickRow<CurrentWordEnglish>("CurrentWordEnglish ticked", "True"),                           // 30
    TickRow<CurrentWordRead>("CurrentWordRead ticked", "True"),                                 // 31
    WholeRow<WriteMode>("WriteMode", "2"),                                                      // 32
    {"PlayEngine", "2", RestorePlayEngine, SourcePlayEngine},                                   // 33
    WholeRow<ShowSenNum>("ShowSenNum", "0"),                                                    // 34
    NumberRow<OrderReadCount>("OrderReadCount", "1"),                                           // 35
    NumberRow<Timer9Interval>("Timer9Interval", "10"),                                          // 36
    NumberRow<BackReadCount>("BackReadCount", "1"),                                             // 37
    NumberRow<Timer10Interval>("Timer10Interval", "10"),                                        // 38
    ColourRow<SenColor>("SenColor", "13434879"),                                                // 39
    WholeRow<KeySenOnly>("KeySenOnly", "0"),                                                    // 40
    {"WriteTestMode", "0", RestoreWriteTestMode, SourceWriteTestMode, TakesNumber},             // 41
    NumberRow<MiniReadCount>("MiniReadCount", "1"),                                             // 42
    NumberRow<Timer12Interval>("Timer12Interval", "10"),                                        // 43
    WholeRow<MiniShowChinese>("MiniShowChinese", "0"),                                          // 44
    {"reserved", "0", RestoreReserved, SourceReserved},                                         // 45
    {"RunCount", "0", RestoreRunCount, SourceRunCount, TakesWhole},                             // 46
    {"reserved", "0", RestoreReserved, SourceReserved},                                         // 47
    NumberRow<MiniNextLesson>("MiniNextLesson", "0"),                                           // 48
    WholeRow<RecordMode>("RecordMode", "1"),                                                    // 49
    TickRow<CueChinese>("CueChinese ticked", "False"),                                          // 50
    TickRow<CueFrist>("CueFrist ticked", "False"),                                              // 51
    TickRow<CueRead>("CueRead ticked", "False"),                                                // 52
    TickRow<CuePron>("CuePron ticked", "False"),                                                // 53
    TickRow<CueWord>("CueWord ticked", "False"),                                                // 54
    {"AutoCueMode", "0", RestoreAutoCueMode, SourceAutoCueMode, TakesNumber},                   // 55
    TickRow<CurrentWordFrist>("CurrentWordFrist ticked", "False"),                              // 56
    {"NoteBookIndex", "1", RestoreNoteBookIndex, SourceNoteBookIndex, TakesNumber},             // 57
    WholeRow<GetChineseCheck>("GetChineseCheck", "1"),                                          // 58
    WholeRow<OrderChineseCheck>("OrderChineseCheck", "1"),                                      // 59
    WholeRow<BackChineseCheck>("BackChineseCheck", "1"),                                        // 60
    WholeRow<CueOrderMode>("CueOrderMode", "1"),                                                // 61
    WholeRow<WordStudyIndex>("WordStudyIndex", "0"),                                            // 62
    {"CloseWord", "0", RestoreWhole<CloseWord>, SourceWhole<CloseWord>, TakesSwitch},           // 63
    TickRow<WriteReadWord>("WriteReadWord ticked", "True"),                                     // 64
    TickRow<BackReadWord>("BackReadWord ticked", "True"),                                       // 65
    {"WordAutoMode", "True", RestoreWordAutoMode, SourceWordAutoMode, TakesTruth},              // 66
    WholeRow<WordReadCount>("WordReadCount", "1"),                                              // 67
    {"RecordWordTimer.Interval", "1000", RestoreRecordWordInterval, SourceRecordWordInterval,
     TakesRecordWordInterval},                                                                   // 68
    NumberRow<RecordReadCount>("RecordReadCount", "1"),                                          // 69
    NumberRow<RecordInterval>("RecordInterval", "10"),                                           // 70
    TickRow<WordLate>("WordLate ticked", "False"),                                               // 71
    TickRow<AutoNextLesson>("AutoNextLesson ticked", "True"),                                    // 72
    {"StudyTime", "0", RestoreStudyTime, SourceStudyTime, TakesCount},                           // 73
    {"SpokenTime", "0", RestoreSpokenTime, SourceSpokenTime, TakesCount},                        // 74
    {"SpokenNum", "0", RestoreSpokenNum, SourceSpokenNum, TakesCount},                           // 75
    TickRow<WordOrderTab0>("WordOrderTab(0) ticked", "True"),                                    // 76
    TickRow<ReadWordSen>("ReadWordSen ticked", "True"),                                          // 77
    {"StatWordReadsTotal", "0", RestoreWordReadsTotal, SourceWordReadsTotal, TakesNumber},       // 78
    {"LastDate", "0", RestoreStatDate, SourceStatDate},                                          // 79
    {"StatNewSenToday", "0", RestoreNewSenToday, SourceNewSenToday, TakesNumber},                // 80
    {"StatSenReadsToday", "0", RestoreSenReadsToday, SourceSenReadsToday, TakesNumber},          // 81
    {"StatNewWordsToday", "0", RestoreNewWordsToday, SourceNewWordsToday, TakesNumber},          // 82
    {"StatWordReadsToday", "0", RestoreWordReadsToday, SourceWordReadsToday, TakesNumber},       // 83
    {"TodayStudyTime", "0", RestoreStudyTimeToday, SourceStudyTimeToday, TakesCount},            // 84
    {"TodaySpokenTime", "0", RestoreSpokenTimeToday, SourceSpokenTimeToday, TakesCount},         // 85
    {"FristDay", "0", RestoreFirstDay, SourceFirstDay},                                          // 86
    BackColourRow<AllWordTextPicture>("AllWordTextPicture.BackColor", "16777215"),               // 87
    FontSizeRow<AllWordTextLabel0>("AllWordTextLabel(0) font size", "14.25"),                    // 88
    FontNameRow<AllWordTextLabel0>("AllWordTextLabel(0) font name", "Times New Roman"),          // 89
    FontSizeRow<AllChineseLabel0>("AllChineseLabel(0) font size", "10.5"),                       // 90
    FontNameRow<AllChineseLabel0>("AllChineseLabel(0) font name", "新宋体"),                     // 91
    FontNameRow<SenWordLabel0>("SenWordLabel(0) font name", "新宋体"),                           // 92
    FontSizeRow<SenWordLabel0>("SenWordLabel(0) font size", "18"),                               // 93
    FontSizeRow<SenChineseLabel>("SenChineseLabel font size", "10.5"),                           // 94
    FontNameRow<SenChineseLabel>("SenChineseLabel font name", "新宋体"),                         // 95
    FontSizeRow<SubtitleWords>("Form15.Label1(0) font size", "36"),                              // 96
    FontNameRow<SubtitleWords>("Form15.Label1(0) font name", "Arial"),                           // 97
    FontSizeRow<SubtitleChinese>("Form15.Label2 font size", "24"),                               // 98
    FontNameRow<SubtitleChinese>("Form15.Label2 font name", "新宋体"),                           // 99
    FontSizeRow<MiniEnglishTextLabel0>("MiniEnglishTextLabel(0) font size", "14.25"),            // 100
    FontNameRow<MiniEnglishTextLabel0>("MiniEnglishTextLabel(0) font name", "宋体"),             // 101
    FontSizeRow<MiniChineseTextLabel>("MiniChineseTextLabel font size", "10.5"),                 // 102
    FontNameRow<MiniChineseTextLabel>("MiniChineseTextLabel font name", "新宋体"),               // 103
    TextRow<ToolColor>("ToolColor", "255"),                                                      // 104
    {"CurrentVideoSize", "2", RestoreVideoSize, SourceVideoSize, TakesVideoSize},                // 105
    WholeBackColourRow<EnglishCoverColorLabel>("EnglishCoverColorLabel.BackColor", "15790320"),  // 106
    WholeBackColourRow<ChineseCoverColorLabel>("ChineseCoverColorLabel.BackColor", "15461355"),  // 107
    WholeRow<DicIndex>("DicIndex", "0"),                                                         // 108
    TextRow<GraLesson>("GraLesson", "0"),                                                        // 109
    {"TM1", "0", RestoreSlot<1>, SourceSlot<1>, TakesCustomBookLesson},                          // 110
    {"TM2", "0", RestoreSlot<2>, SourceSlot<2>},                                                 // 111
    {"TM3", "0", RestoreSlot<3>, SourceSlot<3>},                                                 // 112
    {"TM4", "0", RestoreSlot<4>, SourceSlot<4>},                                                 // 113
    {"TM5", "0", RestoreSlot<5>, SourceSlot<5>},                                                 // 114
    {"TM6", "0", RestoreSlot<6>, SourceSlot<6>},                                                 // 115
    {"TM7", "0", RestoreSlot<7>, SourceSlot<7>},                                                 // 116
    {"TM8", "0", RestoreSlot<8>, SourceSlot<8>},                                                 // 117
    {"reserved", "0", RestoreReserved, SourceReserved},                                          // 118
    {"TM10", "0", RestoreSlot<10>, SourceSlot<10>},                                              // 119
    {"TM11", "0", RestoreSlot<11>, SourceSlot<11>},                                              // 120
    {"TM12", "0", RestoreSlot<12>, SourceSlot<12>},                                              // 121
    {"TM13", "0", RestoreSlot<13>, SourceSlot<13>},                                              // 122
    {"TM14", "0", RestoreSlot<14>, SourceSlot<14>},                                              // 123
    {"TM15", "0", RestoreSlot<15>, SourceSlot<15>},                                              // 124
    {"TM16", "0", RestoreSlot<16>, SourceSlot<16>},                                              // 125
    {"TM17", "0", RestoreSlot<17>, SourceSlot<17>},                                              // 126
    {"TM18", "0", RestoreSlot<18>, SourceSlot<18>},                                              // 127
    {"TM19", "0", RestoreSlot<19>, SourceSlot<19>},                                              // 128
    {"TM20", "0", RestoreSlot<20>, SourceSlot<20>},                                              // 129
    {"TM21", "0", RestoreSlot<21>, SourceSlot<21>},                                              // 130
    {"TM22", "0", RestoreSlot<22>, SourceSlot<22>},                                              // 131
    {"TM23", "0", RestoreSlot<23>, SourceSlot<23>},                                              // 132
    {"TM24", "0", RestoreSlot<24>, SourceSlot<24>},                                              // 133
    {"TM25", "0", RestoreSlot<25>, SourceSlot<25>},                                              // 134
    {"TM26", "0", RestoreSlot<26>, SourceSlot<26>},                                              // 135
    {"TM27", "0", RestoreSlot<27>, SourceSlot<27>},                                              // 136
    {"TM28", "0", RestoreSlot<28>, SourceSlot<28>},                                              // 137
    {"TM29", "0", RestoreSlot<29>, SourceSlot<29>},                                              // 138
    {"TM30", "0", RestoreSlot<30>, SourceSlot<30>},                                              // 139
    {"TM31", "0", RestoreSlot<31>, SourceSlot<31>},                                              // 140
    {"TM32", "0", RestoreSlot<32>, SourceSlot<32>},                                              // 141
    {"TM33", "0", RestoreSlot<33>, SourceSlot<33>},                                              // 142
    {"TM34", "0", RestoreSlot<34>, SourceSlot<34>},                                              // 143
    {"TM35", "0", RestoreSlot<35>, SourceSlot<35>},                                              // 144
    {"TM36", "0", RestoreSlot<36>, SourceSlot<36>},                                              // 145
    {"TM37", "0", RestoreSlot<37>, SourceSlot<37>},                                              // 146
    {"TM38", "0", RestoreSlot<38>, SourceSlot<38>},                                              // 147
    {"TM39", "0", RestoreSlot<39>, SourceSlot<39>},                                              // 148
    {"TM40", "0", RestoreSlot<40>, SourceSlot<40>},                                              // 149
    {"TM41", "0", RestoreSlot<41>, SourceSlot<41>},                                              // 150
    {"TM42", "0", RestoreSlot<42>, SourceSlot<42>},                                              // 151
};

// Every field has its row, and no default holds a mark: one would split its field in two
// in the first-start line and shift every field after it.
constexpr bool EveryRowIsWhole() {
    // An array given too few rows is filled up with empty ones and still compiles, while one row
    // too many does not. The test of `holds` catches the first case, because a filled-up row has
    // no name. The search for "/" covers the first-start texts only; what the sources return at
    // run time is not looked at here.
    for (const FieldRow& row : kRows)
        if (row.holds.empty() || row.firstStart.find('/') != std::string_view::npos) return false;
    return true;
}
// Evaluated while compiling, so a forgotten row or a stray mark stops the build before it can
// reach a learner's file.
static_assert(EveryRowIsWhole());

}  // namespace

// The span only points at the table, which lives as long as the program, so callers may keep it.
// Its fixed length is part of the type, which holds every caller to the same field count:
// BuildSettingsLine walks its values array and these rows with one index.
std::span<const FieldRow, kFieldCount> FieldTable() { return std::span<const FieldRow, kFieldCount>(kRows); }

// Never destroyed, as every table the exit's save reads: the save at a lost window system
// runs from exit().
const std::string& DefaultSettingsText() {
    // Built once, at the first call, and shared by reference afterwards. The string is created
    // with new and bound to a reference, so no destructor is registered for it and the text stays
    // readable while the program is shutting down.
    static const auto& text = *new std::string([] {
        std::string line;
        // The inner += gives back the line, to which the mark is then added, so a mark follows
        // each value, the last one included. From the first six rows the line begins
        // "2/1/1/0/255/0/". Because of the closing mark, splitting the whole text at "/" gives one
        // empty piece more than there are fields.
        for (const FieldRow& row : kRows) (line += row.firstStart) += '/';
        return line;
    }());
    return text;
}

}  // namespace app::settings
