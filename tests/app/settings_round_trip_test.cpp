// The settings survive a restart: every field off its default starts the program, the
// next save writes each back as it was read, and a start on that file shows the same
// window: variables, menu ticks and captions, fonts and colours.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "audio/engine_controls.h"
#include "content/menu_entries.h"
#include "dictation/dictation_elements.h"
#include "dictionary/dictionary_elements.h"
#include "fillin/fill_in_elements.h"
#include "fillin/word_study_row_controls.h"
#include "fonts/sentence_fonts.h"
#include "menus/form2.h"
#include "menus/menu_table.h"
#include "practice/practice_elements.h"
#include "practice/recall_chinese_controls.h"
#include "practice/translation_page_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_study_menu.h"
#include "video/subtitle_window.h"

namespace app_test {
namespace settings_round_trip_test {

using app::settings::kFieldCount;
using testing_support::ProgramFixture;

// Runs the program twice to see whether settings survive. The first run starts on a file of values
// that differ from the defaults, saves, and has its written fields compared with the stored ones.
// Its settings file is then copied byte for byte into a second, separate fixture, whose start must
// show the same state. Observed turns a running window into a map of named texts, so two windows
// are compared entry by entry. Load must come before SetDat or Observed, because it is the start
// that puts the stored values in force.
constexpr std::string_view kSetFile = "\\SETTING\\SetFile.dat";

// A value for every field that differs from the first-start default and that its target
// holds as written.
std::map<int, std::string> SettingsOffTheirDefaults() {
    // Fields 45, 47 and 118 are left out on purpose, and the round-trip test expects "0" for them.
    // A value added or changed here must differ from the field's default and must be spelled as
    // the program writes it, because the comparison is between texts: "3.0" would not match a
    // written "3".
    std::map<int, std::string> f = {
        {0, "3"},
        {1, "2"},
        {2, "8"},
        {3, "-120"},
        {4, "300"},
        {5, "1"},
        {6, "0"},
        {7, "3"},
        {8, "80"},
        {9, "3"},
        {10, "2000"},
        {11, "2"},
        {12, "1000"},
        {13, "5"},
        {14, "3000"},
        {15, "8"},
        {16, "5000"},
        {17, "10"},
        {18, "80000"},
        {19, "0"},
        {20, "0"},
        {21, "0"},
        {22, "1"},
        {23, "0"},
        {24, "1"},
        {25, "0"},
        {26, "0"},
        {27, "16711680"},
        {28, "False"},
        {29, "False"},
        {30, "False"},
        {31, "False"},
        {32, "5"},
        {33, "1"},
        {34, "1"},
        {35, "20"},
        {36, "10000"},
        {37, "0"},
        {38, "20000"},
        {39, "65535"},
        {40, "1"},
        {41, "1"},
        {42, "2"},
        {43, "30000"},
        {44, "1"},
        {46, "4"},
        {48, "1"},
        {49, "2"},
        {50, "True"},
        {51, "True"},
        {52, "True"},
        {53, "True"},
        {54, "True"},
        {55, "1"},
        {56, "True"},
        {57, "7"},
        {58, "0"},
        {59, "0"},
        {60, "0"},
        {61, "2"},
        {62, "3"},
        {63, "1"},
        {64, "False"},
        {65, "False"},
        {66, "False"},
        {67, "5"},
        {68, "3000"},
        {69, "3"},
        {70, "100000"},
        {71, "True"},
        {72, "False"},
        {73, "3600"},
        {74, "1800"},
        {75, "250"},
        {76, "False"},
        {77, "False"},
        {78, "12"},
        {79, "2024-5-6"},
        {80, "3"},
        {81, "4"},
        {82, "5"},
        {83, "6"},
        {84, "600"},
        {85, "300"},
        {86, "2024-1-2"},
        {87, "16512497"},
        {88, "20"},
        {89, "Arial"},
        {90, "12"},
        {91, "黑体"},
        {92, "Arial"},
        {93, "16"},
        {94, "12"},
        {95, "楷体"},
        {96, "30"},
        {97, "Verdana"},
        {98, "20"},
        {99, "黑体"},
        {100, "12"},
        {101, "Tahoma"},
        {102, "9"},
        {103, "楷体"},
        {104, "65280"},
        {105, "3"},
        {106, "15132390"},
        {107, "14803425"},
        {108, "2"},
        {109, "时态"},
        {110, "3"},
        {111, "1"},
        {112, "-2"},
        {113, "[自建]课本2"},
        {114, "1"},
        {115, "[自建]我的书"},
        {116, "[自建]第二本"},
        {117, "[自建]第三本"},
        {119, "2"},
        {120, "1"},
        {121, "3"},
        {122, "3"},
        {123, "1"},
        {124, "1"},
        {125, "80"},
        {126, "60"},
        {127, "1"},
    };
    // Fields 128 to 151 each get a text with their own number, so a field written to its
    // neighbour's place shows up as a mismatch.
    for (int k = 128; k < kFieldCount; ++k) f[k] = "spare" + std::to_string(k);
    return f;
}

// What a learner and the program can see of the settings after start-up.
std::map<std::string, std::string> Observed(app::MainForm& m) {
    // The keys have a prefix for the kind of fact, such as "font " or "colour ", because one
    // control can be listed under several kinds and would otherwise overwrite its own entry. A
    // failing comparison prints the key, so it also names what changed.
    std::map<std::string, std::string> seen;
    const auto rows = app::settings::FieldTable();
    // Asks each row's source for the value a save would take, without writing a file. The source
    // is called without a null check; the test below verifies that each row has one.
    for (int k = 0; k < kFieldCount; ++k) seen["field " + std::to_string(k)] = rows[std::size_t(k)].source(m);
    for (const menus::MenuEntryDef& def : menus::MenuTable()) {
        const ui::Menu* item = m.form2.FindEntry(def.name, def.index);
        // A table entry that FindEntry does not find in this window is skipped, so it adds nothing
        // to the map.
        if (!item) continue;
        // Tick, visibility, enabled state and caption are joined in one text, so a change in one
        // of them makes the entry differ.
        seen["menu " + item->Path()] = std::string(item->Checked() ? "ticked " : "") +
                                       (item->Visible() ? "shown " : "") + (item->Enabled() ? "enabled " : "") +
                                       item->Caption();
    }
    // std::to_string writes six decimals, so a size of 16 appears as "16.000000" and smaller
    // differences do not show.
    auto font = [](const ui::Control& c) { return c.Font().Name + " " + std::to_string(c.Font().Size); };
    // Takes the controls from the program's own table of font copies, so a copy added there is
    // compared here without a change to this test.
    for (const fonts::FontCopy& copy : fonts::FontCopies()) {
        const ui::Control& c = copy.target(m);
        seen["font " + c.Path()] = font(c);
    }
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &m.lessonTexts.EnglishTextLabel[0], &m.lessonTexts.ChineseTextLabel[0],
             &m.lessonTexts.ChinesePointLabel[0], &m.dictionaryElements.WordListHeadLabel(),
             &m.dictionaryElements.WordListResetPicture(), &m.translationPage.MainPicture,
             &m.fullTextWords.AllWordTextLabel[0], &m.dictationElements.WriteWordTickPicture(),
             &m.sentenceNote.SenNoteText})
        seen["colour " + c->Path()] = std::to_string(c->BackColor()) + " on " + std::to_string(c->ForeColor());
    // Only visibility is recorded for these controls, the engine options included. Which engine is
    // chosen is covered by the field entries above.
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &m.sentenceChinese.SenChineseLabel, &m.readingElements.SenChineseCoverLabel(),
             &m.recallChinese.ClickWordChineseLabel, &m.practiceElements.ClickChineseCoverLabel(),
             &m.dictationElements.BackChineseLabel(), &m.dictationElements.BackChineseCoverLabel(), &m.Form15.Label2,
             &m.engine.Option3, &m.engine.Option4})
        seen["shown " + c->Path()] = c->Visible() ? "yes" : "no";
    // The label's position is taken as it stands after the start, so a place that is not restored
    // is noticed even if the stored fields agree.
    seen["placed RecordWordLabel(0)"] = std::to_string(m.wordStudyRow.RecordWordLabel[0].Left()) + "," +
                                        std::to_string(m.wordStudyRow.RecordWordLabel[0].Top());
    seen["lesson"] = m.CurrentBook + " " + std::to_string(m.LessonIndex) + " " + std::to_string(m.CurrentSentence);
    return seen;
}

// Every field is put back at start-up and written from the same place.
TEST(SettingsRoundTrip, EveryFieldHasARestoreAndASource) {
    // A missing restore would leave a stored value unused at the start, and a missing source would
    // leave the save nothing to write. Checking the table by itself names the field at fault,
    // where the test below would fail less clearly.
    const auto rows = app::settings::FieldTable();
    for (int k = 0; k < kFieldCount; ++k) {
        EXPECT_NE(rows[std::size_t(k)].restore, nullptr) << k;
        EXPECT_NE(rows[std::size_t(k)].source, nullptr) << k;
    }
}

TEST(SettingsRoundTrip, EveryFieldComesBackAsSavedAndTheWindowAsItWas) {
    const std::map<int, std::string> saved = SettingsOffTheirDefaults();
    const Fields defaults = DefaultFields();
    // A value equal to its default would come back correctly even if the start never read it, and
    // would prove nothing. If a default changes to one of the values above, this stops the test
    // before the program is started; pick another value for that field then.
    for (const auto& [k, value] : saved)
        ASSERT_NE(value, defaults[std::size_t(k)]) << "field " << k << " is its default";

    ProgramFixture first;
    first.WriteSettings(saved);
    app::MainForm& m1 = first.Form();
    m1.Load();
    // Saves without leaving the program, so the window can still be examined afterwards.
    m1.SetDat();
    const Fields written = WrittenFields(first);
    // The special cases are tested before the stored value, because fields 3, 4, 40 and 46 are in
    // the map too: field 4 is stored as "300" but expected as "255", and the run count goes from
    // "4" to "5". What remains is expected as stored, or as "0" for the three fields left out of
    // the map.
    for (int k = 0; k < kFieldCount; ++k) {
        // This start is counted; the saved key-sentence filter meets a lesson without key
        // sentences, whose refusal switches it off; the translation rows fit their view, so
        // their scroll is kept at the top of the page and the thumb at the top of its track.
        const std::string expected = k == 46             ? "5"
                                     : k == 40 || k == 3 ? "0"
                                     : k == 4            ? "255"
                                     : saved.count(k)    ? saved.at(k)
                                                         : "0";
        EXPECT_EQ(written[std::size_t(k)], expected) << "field " << k;
    }
    // A few of the values in force, that the comparison below is not of defaults.
    EXPECT_EQ(m1.CurrentBook, "英语口语8000句");
    // Field 0 holds node 3. Node 2 is lesson 1 of the first course, so node 3 is lesson 2.
    EXPECT_EQ(m1.LessonIndex, 2);
    EXPECT_EQ(m1.CurrentSentence, 2);
    EXPECT_EQ(m1.ModeIndex, 8);
    EXPECT_TRUE(m1.engine.Option3.Value()) << "the backup engine";
    EXPECT_EQ(m1.wordRows.SenWordLabel[0].Font(), (ui::Font{"Arial", 16}));
    // This label's size is derived from the sentence font's: 16 * 1.458 = 23.328. Comparing with a
    // double would fail on the rounding.
    EXPECT_FLOAT_EQ(m1.fillInElements.RecordCurrentWordLabel().Font().Size, 16 * 1.458);  // kept in single precision
    EXPECT_TRUE(m1.form2.sentenceStudy.SenModeReadSet[3].Checked());
    EXPECT_TRUE(m1.form2.BackColorSet[1].Checked());
    EXPECT_EQ(m1.dictionaryElements.WordListHeadLabel().BackColor(), ui::RGB(237, 237, 237));
    // The field holds 7 and the menu items count from 0, so item 6 has the tick.
    EXPECT_TRUE(m1.form2.content.CurrentNoteIndex[6].Checked());
    EXPECT_EQ(m1.form2.sentenceStudy.SenModeChinese.Caption(), "显示中文");
    EXPECT_EQ(m1.loaderTimers.RecordWordTimer().Interval(), 3000);
    // Taken after the save, so the state compared below is also one that saving has left in place.
    const auto before = Observed(m1);
    // Guards against an Observed that collects too little, since the final loop would pass on a
    // nearly empty map. The fields alone give 152 entries; the rest comes from menus, fonts,
    // colours and the other controls.
    EXPECT_GT(before.size(), 700u);

    ProgramFixture second;
    // Copies the bytes the program wrote, not the map above, so the second start depends on the
    // written form.
    second.WriteBytes(kSetFile, *first.ReadBytes(kSetFile));
    app::MainForm& m2 = second.Form();
    m2.Load();
    // Not const, because the lookups below use operator[]: an entry missing from the second window
    // reads as an empty text and fails the comparison, where at() would throw.
    auto after = Observed(m2);
    // The count rises at the start and not at the save: 4 was stored, the first start made it 5,
    // and this one makes it 6 although nothing has been saved here. It is then set back to the
    // first window's value, as it is the one entry that should differ.
    EXPECT_EQ(after["field 46"], "6");
    after["field 46"] = before.at("field 46");
    // Goes through the first window's entries, so one that exists only in the second window is not
    // reported.
    for (const auto& [what, value] : before) EXPECT_EQ(after[what], value) << what;
}

}  // namespace settings_round_trip_test
}  // namespace app_test
