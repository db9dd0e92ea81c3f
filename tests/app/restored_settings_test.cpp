// The settings start-up puts back into the menus and panels, field group by field group,
// with the values the groups know, values they do not, and empty fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/controls/audio_timers.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "app/settings_slots.h"
#include "app/startup_fixture.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_check_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_position_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "dictionary/word_panel_controls.h"
#include "editing/add_sentence_form.h"
#include "editing/face.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/menu_entries.h"
#include "fillin/word_study_copy_controls.h"
#include "fonts/sentence_fonts.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "menus/page_colours.h"
#include "modes/face.h"
#include "modes/modes_elements.h"
#include "practice/menu_entries.h"
#include "practice/practice_elements.h"
#include "practice/recall_chinese_controls.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/mini_player_menu.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_check_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "reading/sentence_study_menu.h"
#include "scores/face.h"
#include "scores/stat_counter_controls.h"
#include "support/recordings.h"
#include "video/menu_entries.h"
#include "video/subtitle_check_controls.h"
#include "video/subtitle_window.h"
#include "video/video_form.h"

namespace app_test {
namespace restored_settings_test {

using app::settings::Slot;

// --- The general slots and the custom books ---

TEST(SlotsRestored, AStoredZeroTakesTheSlotsDefaultAndEveryOtherTextStays) {
    // Each row maps slot numbers to the text stored in them. A "0" counts as not set and takes the
    // slot's default, so 113 and 115 to 117 give "[自建]课本1" to "[自建]课本3". An empty text is not "0":
    // the book titles and slot 122 stay empty, and only the lesson choice of slot 110, which is a
    // number, falls back to 1.
    const struct {
        const char* what;
        std::map<int, std::string> fields;
        int pickIndex;
        const char *pickBook, *book1, *book2, *book3, *chineseReadings;
    } cases[] = {
        {"all not set",
         {{110, "0"}, {113, "0"}, {115, "0"}, {116, "0"}, {117, "0"}, {122, "0"}},
         1,
         "[自建]课本1",
         "[自建]课本1",
         "[自建]课本2",
         "[自建]课本3",
         "1"},
        {"set by the dialogs",
         {{110, "4"}, {113, "[自建]英语"}, {115, "[自建]英语"}, {116, "[自建]B"}, {117, "[自建]C"}, {122, "3"}},
         4,
         "[自建]英语",
         "[自建]英语",
         "[自建]B",
         "[自建]C",
         "3"},
        {"empty", {{110, ""}, {113, ""}, {115, ""}, {116, ""}, {117, ""}, {122, ""}}, 1, "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A program of its own for each row, so that no title or choice carries over from the row
        // before. Start-up is over when the constructor returns, since the checks read the form at
        // once.
        Started s(c.fields);
        app::MainForm& m = s.m();
        EXPECT_EQ(m.content.PickIndex, c.pickIndex);
        EXPECT_EQ(m.PickBook, c.pickBook);
        EXPECT_EQ(m.content.NewBook1, c.book1);
        EXPECT_EQ(m.content.NewBook2, c.book2);
        EXPECT_EQ(m.content.NewBook3, c.book3);
        // Slot 122 is held as text, so the "1" expected for a stored "0" is the slot's default and
        // not a converted number; "3" and the empty text come back as they were stored.
        EXPECT_EQ(m.audio.TM13, c.chineseReadings);
    }
}

// A stored title that could not name the book's folder (a damaged settings file) takes its
// default; the lesson choice follows the book it named. The dialogs are told what was refused.
TEST(SlotsRestored, ATitleThatCannotNameAFolderTakesItsDefault) {
    using Refused = std::vector<std::pair<std::string, std::string>>;
    // The chosen book (113) is judged along with the three titles (115 to 117). In the second row
    // 113 and 116 hold the same bad title: book 2 takes "[自建]课本2", the choice follows it there,
    // and the pair is reported once. In the third row the bad choice matches no book and goes to
    // book 1. The last row keeps "a..b": two dots inside a name are allowed, while a backslash or
    // a tab is not.
    const struct {
        const char* what;
        std::map<int, std::string> fields;
        const char *pickBook, *book1, *book2, *book3;
        Refused refused;
    } cases[] = {
        {"leaving the folder",
         {{113, "[自建]英语"}, {115, "..\\..\\x"}, {116, "[自建]英语"}},
         "[自建]英语",
         "[自建]课本1",
         "[自建]英语",
         "[自建]课本3",
         {{"..\\..\\x", "[自建]课本1"}}},
        {"the chosen book, too",
         {{113, "[自建]a\\b"}, {115, "[自建]A"}, {116, "[自建]a\\b"}, {117, "[自建]\t"}},
         "[自建]课本2",
         "[自建]A",
         "[自建]课本2",
         "[自建]课本3",
         {{"[自建]a\\b", "[自建]课本2"}, {"[自建]\t", "[自建]课本3"}}},
        {"the chosen book alone",
         {{113, "..\\x"}},
         "[自建]课本1",
         "[自建]课本1",
         "[自建]课本2",
         "[自建]课本3",
         {{"..\\x", "[自建]课本1"}}},
        {"names a file can have",
         {{113, "[自建]a..b"}, {115, "[自建]a..b"}, {116, "[自建] 2"}},
         "[自建]a..b",
         "[自建]a..b",
         "[自建] 2",
         "[自建]课本3",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Started s(c.fields);
        app::MainForm& m = s.m();
        EXPECT_EQ(m.PickBook, c.pickBook);
        EXPECT_EQ(m.content.NewBook1, c.book1);
        EXPECT_EQ(m.content.NewBook2, c.book2);
        EXPECT_EQ(m.content.NewBook3, c.book3);
        // The refusals are copied into plain pairs so that one comparison covers their number,
        // their order (book 2 before book 3) and, in the last row, that there are none.
        Refused refused;
        // `stored` is the text found in the settings and `used` the title put in its place, so a
        // dialog can name both to the learner.
        for (const auto& r : m.editing.Form8().RefusedBookTitles) refused.emplace_back(r.stored, r.used);
        EXPECT_EQ(refused, c.refused);
    }
}

// A save has three kinds of slot to get right: those whose value changed in memory, those that
// took a default at start-up, and those the program left alone. The test has one or more of each
// and reads them back from the file written.
TEST(SlotsRestored, TheSaveCopiesTheCustomBooksInForceIntoTheirSlots) {
    Started s({{110, "7"}, {113, "[自建]旧"}, {115, "[自建]旧"}, {120, "2"}, {151, "spare"}});
    app::MainForm& m = s.m();
    // Changed after start-up, so the "7" and "[自建]旧" stored before must give way to the values in
    // memory. A save that merely wrote back the slots it had read would fail here.
    m.content.PickIndex = 3;
    m.PickBook = "[自建]课本2";
    m.content.NewBook1 = "[自建]新名字";
    // The save has to stand between the changes above and the reading below: `WrittenFields` looks
    // at the file, not at the form.
    m.SetDat();
    const Fields written = WrittenFields(s.fx);
    EXPECT_EQ(written[110], "3");
    EXPECT_EQ(written[113], "[自建]课本2");
    EXPECT_EQ(written[115], "[自建]新名字");
    EXPECT_EQ(written[116], "[自建]课本2") << "TM7 was \"0\", its default is saved";
    EXPECT_EQ(written[120], "2") << "a slot no one changed";
    EXPECT_EQ(written[151], "spare");
    // Slot 118 was given no value in this test; the save writes "0" for it, the text that start-up
    // reads as not set.
    EXPECT_EQ(written[118], "0");
}

TEST(SlotsRestored, ReadEndChineseReadingAndTheWebDictionaryShowTheirValues) {
    // An item of -1 means that no entry is ticked. "3" for the read end and "7" for the dictionary
    // have no entry, so nothing is ticked for them. For the Chinese reading only "0" is off: the
    // empty text and "x" both count as on.
    const struct {
        const char *readEnd, *chineseReading, *dictionary;
        int readEndItem;
        const char* chineseCaption;
        int dictionaryItem;
    } cases[] = {
        {"0", "0", "0", 0, "开启中文朗读", 0},
        {"1", "1", "2", 1, "关闭中文朗读", 2},
        {"2", "", "3", 2, "关闭中文朗读", 3},
        {"3", "x", "7", -1, "关闭中文朗读", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.readEnd) + "/" + c.chineseReading + "/" + c.dictionary);
        Started s({{119, c.readEnd}, {123, c.chineseReading}, {108, c.dictionary}});
        app::MainForm& m = s.m();
        EXPECT_EQ(m.form2.audio.ReadEnd.TickedIndex(), c.readEndItem);
        // `TickedIndex` gives one index and could not show a second tick left behind, so the
        // number of ticks is checked beside it. It may be 0 here, because some rows have no
        // matching item.
        EXPECT_LE(m.form2.audio.ReadEnd.TickCount(), 1);
        // The caption names what a click will do, not the present state: "关闭中文朗读" stands there
        // while the reading is on, "开启中文朗读" while it is off.
        EXPECT_EQ(m.form2.audio.bjk[2].Caption(), c.chineseCaption);
        EXPECT_EQ(m.form2.dictionary.WordDic.TickedIndex(), c.dictionaryItem);
        EXPECT_LE(m.form2.dictionary.WordDic.TickCount(), 1);
        EXPECT_EQ(m.menus.DicIndex, std::stoi(c.dictionary)) << "kept when no item stands for it";
    }
}

TEST(ColoursRestored, CoverColoursReachTheRowsAndTheCovers) {
    // The colours are stored as decimal numbers with one byte for each part. 15790320 is 240 *
    // 65536 + 240 * 256 + 240, so RGB(240, 240, 240); 14803425 is the same sum with 225. Field 106
    // covers the English, field 107 the Chinese.
    Started s({{106, "15790320"}, {107, "14803425"}});
    app::MainForm& m = s.m();
    EXPECT_EQ(m.presenterElements.EnglishCoverColorLabel().BackColor(), ui::RGB(240, 240, 240));
    EXPECT_EQ(m.lessonTexts.EnglishTextLabel[0].BackColor(), ui::RGB(240, 240, 240));
    EXPECT_EQ(m.modesElements.ChineseCoverColorLabel().BackColor(), ui::RGB(225, 225, 225));
    EXPECT_EQ(m.lessonTexts.ChineseTextLabel[0].BackColor(), ui::RGB(225, 225, 225));
    EXPECT_EQ(m.lessonTexts.ChinesePointLabel[0].BackColor(), ui::RGB(225, 225, 225));
    // These labels take the cover colour as their text colour, not as their background, so a new
    // cover colour has to reach `ForeColor` here.
    for (const ui::Label* cover : m.modesElements.ChineseCoverLabels())
        EXPECT_EQ(cover->ForeColor(), ui::RGB(225, 225, 225));
    EXPECT_NE(m.dictationElements.BackChineseLabel().ForeColor(), ui::RGB(225, 225, 225))
        << "a Chinese line keeps its own colour";

    // A colour that is none: the first-start colours.
    Started unreadable({{106, ""}, {107, "red"}});
    // The first-start colours differ: 240 for the English cover, 235 for the Chinese. The 235 also
    // tells the default apart from the 225 restored above.
    EXPECT_EQ(unreadable.m().presenterElements.EnglishCoverColorLabel().BackColor(), ui::RGB(240, 240, 240));
    EXPECT_EQ(unreadable.m().modesElements.ChineseCoverColorLabel().BackColor(), ui::RGB(235, 235, 235));
}

// --- Read counts, intervals and hints ---

TEST(ReadCountsRestored, AGroupTicksTheItemOfItsCountOrNone) {
    // The count in force and the ticked item are separate. "20" is the item at index 7, and "4"
    // has no item, yet 4 remains the count and nothing is ticked. Only a text that is no number
    // changes the count itself, to 1.
    const struct {
        const char* count;
        double value;
        int item;
    } cases[] = {{"3", 3, 3}, {"4", 4, -1}, {"20", 20, 7}, {"0", 0, 0}, {"", 1, 1}};  // no number: the first-start 1
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The same text goes into field 9 for sentence study and field 69 for the recording mode,
        // so each row tries both groups.
        Started s({{9, c.count}, {69, c.count}});
        app::MainForm& m = s.m();
        EXPECT_EQ(m.modes.SenReadCount, c.value);
        EXPECT_EQ(m.form2.sentenceStudy.SenModeReadSet.TickedIndex(), c.item);
        EXPECT_EQ(m.modes.RecordReadCount, c.value);
        EXPECT_EQ(m.form2.fillin.RecordModeReadSet.TickedIndex(), c.item);
    }
}

// An interval may be a fixed time or a share of the sentence's length, and the second can be
// worked out only when a sentence is there. So the test looks at the menu tick and at the timer's
// interval separately.
TEST(ReadCountsRestored, IntervalsTickAndTimeOnlyOnceTheSentenceIsShown) {
    // Sentence 1 of the first lesson lasts 1.3 s.
    Started s({{0, "2"}, {10, "80000"}, {38, "1500"}, {70, ""}});
    app::MainForm& m = s.m();
    // 80000 in field 10 is not a time in milliseconds but the code of the item "1.0句长", one
    // sentence length.
    EXPECT_EQ(m.form2.sentenceStudy.SenReadTimeSet.TickedIndex(), 10) << "\"1.0句长\"";
    // One sentence length: 1.0 * 1.3 s = 1300 ms. The 80000 itself must not reach the timer.
    EXPECT_EQ(m.audioTimers.Timer3.Interval(), 1300);
    // 1500 in field 38 matches no item of this menu, so nothing is ticked and, as the next check
    // shows, the timer is not set to 1500 either.
    EXPECT_EQ(m.form2.dictation.BackReadTimeSet.TickCount(), 0);
    EXPECT_EQ(m.audioTimers.Timer10.Interval(), 10) << "no code: the designed interval";
    EXPECT_EQ(m.modes.RecordInterval, 10) << "no number: the first-start code, no interval";
    // The timer has to agree with the code in `RecordInterval`: the empty field 70 gives 10 in
    // both.
    EXPECT_EQ(m.loaderTimers.RecordSenTimer().Interval(), 10);
}

TEST(ReadCountsRestored, TheMiniPlayersLessonEndShowsOneOfItsTwoItems) {
    // Four saved texts share two items: "1" and "2" show the second, "0" and an empty field the
    // first. One item is always ticked, so the count below is exactly 1 and not at most 1.
    for (const auto& [text, item] :
         std::initializer_list<std::pair<const char*, int>>{{"1", 1}, {"2", 1}, {"0", 0}, {"", 0}}) {
        SCOPED_TRACE(text);
        Started s({{48, text}});
        EXPECT_EQ(s.m().form2.miniPlayer.LessonReturnSet.TickedIndex(), item);
        EXPECT_EQ(s.m().form2.miniPlayer.LessonReturnSet.TickCount(), 1);
    }
}

// The notebook in use is always one the menu can open: notes never go to "0.dat" or "11.dat".
TEST(ReadCountsRestored, TheNotebookIsAlwaysOneOfTheTen) {
    // What is outside 1 to 10 goes to notebook 1, be it "0", "11" or an empty field. A fraction is
    // cut off rather than refused: "2.5" gives notebook 2.
    const struct {
        const char* text;
        int notebook;
    } cases[] = {{"1", 1}, {"10", 10}, {"0", 1}, {"", 1}, {"11", 1}, {"2.5", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Started s({{57, c.text}});
        app::MainForm& m = s.m();
        EXPECT_EQ(m.content.NoteBookIndex, c.notebook);
        // Notebooks count from 1 and menu items from 0, so notebook 10 is ticked at index 9.
        EXPECT_EQ(m.form2.content.CurrentNoteIndex.TickedIndex(), c.notebook - 1);
        EXPECT_EQ(m.form2.content.CurrentNoteIndex.TickCount(), 1);
    }
}

TEST(ReadCountsRestored, AutomaticHintsByTheirSwitchWithTheirKinds) {
    // Only "1" switches the automatic hints on. "on" and the empty text are off, just as "0" is.
    const struct {
        const char* text;
        bool on;
    } cases[] = {{"1", true}, {"0", false}, {"", false}, {"on", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Field 55 is the switch; 50 to 54 are the kinds of hint, in mixed spellings: "True" and
        // "1" give a tick, while "False", "0" and an empty field give none.
        Started s({{55, c.text}, {50, "True"}, {51, "1"}, {52, "False"}, {53, "0"}, {54, ""}});
        app::MainForm& m = s.m();
        EXPECT_EQ(m.form2.fillin.OpenAutoCue.Caption(), c.on ? "关闭自动提示" : "开启自动提示");
        // The submenu of hint kinds is there only while the hints are on.
        EXPECT_EQ(m.form2.fillin.CueOption.Visible(), c.on);
        // The kinds are put back in every row, also with the switch off and their submenu hidden,
        // so the learner's choice is still there when the hints are switched on again.
        EXPECT_TRUE(m.form2.fillin.CueChinese.Checked());
        EXPECT_TRUE(m.form2.fillin.CueFrist.Checked());
        EXPECT_FALSE(m.form2.fillin.CueRead.Checked());
        EXPECT_FALSE(m.form2.fillin.CuePron.Checked());
        EXPECT_FALSE(m.form2.fillin.CueWord.Checked());
        // The dictation menus switch between practice and test mode afterwards as usual.
        m.form2.dictation.PenStudySet[1].RaiseClick();
        // Item 1 of the menu is test mode and item 0 practice. Going there and back in each row
        // shows that the restored hint switch, on or off, does not get in the way of either
        // change.
        EXPECT_EQ(m.WriteTestMode, 1);
        m.form2.dictation.PenStudySet[0].RaiseClick();
        EXPECT_EQ(m.WriteTestMode, 0);
    }
}

// --- What the panels show ---

TEST(DisplayRestored, ChineseLinesCoversCaptionsAndTheNote) {
    // The four fields belong to sentence study (19), the practice page (20), reverse dictation
    // (44) and the mini player (60). The same "0" hides the Chinese in the first three and shows
    // it in the last.
    Started hidden({{19, "0"}, {20, "0"}, {44, "0"}, {60, "0"}});
    app::MainForm& m = hidden.m();
    EXPECT_EQ(m.form2.sentenceStudy.SenModeChinese.Caption(), "显示中文");
    EXPECT_FALSE(m.sentenceChinese.SenChineseLabel.Visible());
    // The cover and the Chinese label change places: one is visible exactly when the other is not,
    // here and in the second program below.
    EXPECT_TRUE(m.readingElements.SenChineseCoverLabel().Visible());
    EXPECT_EQ(m.sentenceChinese.SenChineseLabel.MousePointer(), 99);
    EXPECT_FALSE(m.sentenceNote.SenNoteText.Visible()) << "the note hides with the Chinese";
    EXPECT_FALSE(m.sentenceNoteRow.NoneNotePicture.Visible());
    EXPECT_EQ(m.form2.practice.ClickSetChinese.Caption(), "显示中文");
    EXPECT_TRUE(m.practiceElements.ClickChineseCoverLabel().Visible());
    EXPECT_EQ(m.form2.dictation.BackSetChinese.Caption(), "显示中文");
    EXPECT_FALSE(m.dictationElements.BackChineseLabel().Visible());
    EXPECT_EQ(m.form2.miniPlayer.MiniChinese.Caption(), "隐藏中文") << "0 shows the mini player's Chinese";

    // Field 19 holds "2" and not "1", so this also shows that the Chinese of sentence study is not
    // tied to the value 1.
    Started shown({{19, "2"}, {20, "1"}, {44, "1"}, {60, "1"}});
    app::MainForm& n = shown.m();
    EXPECT_EQ(n.form2.sentenceStudy.SenModeChinese.Caption(), "隐藏中文");
    EXPECT_TRUE(n.sentenceChinese.SenChineseLabel.Visible());
    EXPECT_FALSE(n.readingElements.SenChineseCoverLabel().Visible());
    EXPECT_TRUE(n.sentenceNote.SenNoteText.Visible());
    EXPECT_EQ(n.form2.practice.ClickSetChinese.Caption(), "隐藏中文");
    EXPECT_TRUE(n.recallChinese.ClickWordChineseLabel.Visible());
    // The mini player runs the other way: its "1" hides the Chinese, so the menu offers to show
    // it, while the "1" of field 20 above shows the practice page's Chinese.
    EXPECT_EQ(n.form2.miniPlayer.MiniChinese.Caption(), "显示中文");
}

// The check pictures show the state; a picture file that is missing leaves the image empty.
TEST(DisplayRestored, CheckPicturesOfThePanelsAndTheSubtitleButtons) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        // The fixture is set up by hand here because the pictures must be in the program folder
        // before `Load` puts the settings into the panels.
        testing_support::ProgramFixture fx;
        // Only these four pictures are written. The Chinese subtitle button therefore has no file
        // to show, which is the case checked at the end.
        for (const char* name : {"check_0.jpg", "check_1.jpg", "EnglishCheck_0.jpg", "EnglishCheck_1.jpg"})
            fx.WriteBytes(std::string("\\Bitmap\\") + name, "picture");
        const std::string flag = shown ? "1" : "0";
        // One flag for all five fields, so each picture checked below has to follow its own field
        // to the same state.
        fx.WriteSettings({{19, flag}, {22, flag}, {23, flag}, {25, flag}, {26, flag}});
        app::MainForm& m = fx.Form();
        m.Load();
        const std::string check = shown ? "check_1.jpg" : "check_0.jpg";
        // The three panels share one pair of pictures, `check_0.jpg` and `check_1.jpg`; the
        // English subtitle button has a pair of its own.
        for (const ui::Control* image : std::initializer_list<const ui::Control*>{
                 &m.sentenceChineseCheck.SenChineseCheckImage, &m.spellingCheck.EnglishCheckImage,
                 &m.spellingLines.ChineseCheckImage})
            EXPECT_EQ(std::filesystem::path(image->Picture()), fx.Path("\\Bitmap\\" + check)) << image->Path();
        // Compared as paths and not as strings, so that only the file named counts and not how its
        // separators are written.
        EXPECT_EQ(std::filesystem::path(m.subtitleChecks.Image12.Picture()),
                  fx.Path(shown ? "\\Bitmap\\EnglishCheck_1.jpg" : "\\Bitmap\\EnglishCheck_0.jpg"));
        EXPECT_EQ(m.subtitleChecks.Image13.Picture(), "") << "no Chinese subtitle pictures in this folder";
    }
}

TEST(DisplayRestored, SubtitlesEnglishOnlyAtOneChineseUnlessZero) {
    // The two fields read the same number differently: "2" is off for the English, which wants
    // exactly 1, but on for the Chinese, which is off only at 0. An empty field is no 0: it gives
    // the first-start state, with both on.
    const struct {
        const char *english, *chinese;
        bool englishOn, chineseOn;
    } cases[] = {{"1", "1", true, true},
                 {"2", "2", false, true},
                 {"0", "0", false, false},
                 {"", "", true, true}};  // no number: the first-start subtitles
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.english) + "/" + c.chinese);
        Started s({{25, c.english}, {26, c.chinese}});
        app::MainForm& m = s.m();
        EXPECT_EQ(m.form2.video.VideoSetEnglish.Caption(), c.englishOn ? "关闭英文字幕" : "显示英文字幕");
        EXPECT_EQ(m.form2.video.VideoSetChinese.Caption(), c.chineseOn ? "关闭中文字幕" : "显示中文字幕");
        // The subtitle window's own label is checked beside the menu caption, since the two are
        // separate controls that must agree.
        EXPECT_EQ(m.Form15.Label2.Visible(), c.chineseOn);
    }
}

TEST(DisplayRestored, WordOrderAlwaysOneTickAndReadWordSenKeptWhenUnread) {
    // Index 0 stands for "True" and index 1 for "False". The "0" of the last row counts as false
    // and ticks index 1, while an empty field ticks index 0 as at a first start.
    const struct {
        const char* order;
        int item;
        const char* readWordSen;
        bool readWordSenTicked;
        // No truth value: the first-start tick, by first letter.
    } cases[] = {{"False", 1, "False", false}, {"True", 0, "True", true}, {"", 0, "", true}, {"0", 1, "abc", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        Started s({{76, c.order}, {77, c.readWordSen}});
        app::MainForm& m = s.m();
        EXPECT_EQ(m.form2.practice.WordOrderTab.TickedIndex(), c.item);
        EXPECT_EQ(m.form2.practice.WordOrderTab.TickCount(), 1);
        EXPECT_EQ(m.form2.fillin.ReadWordSen.Checked(), c.readWordSenTicked);
    }
}

// Field 34 is the sentence numbers of the full text and field 24 the advance of sentence study.
// Both entries of the advance are checked each time, because a restored tick must also clear the
// other one.
TEST(DisplayRestored, SentenceNumbersAndTheAdvanceOfSentenceStudy) {
    Started off({{34, "0"}, {24, "0"}});
    EXPECT_EQ(off.m().form2.fullText.ShowIndex.Caption(), "显示句子序号");
    EXPECT_TRUE(off.m().form2.sentenceStudy.SenReadSet[0].Checked());
    EXPECT_FALSE(off.m().form2.sentenceStudy.SenReadSet[1].Checked());
    Started on({{34, "1"}, {24, "1"}});
    EXPECT_EQ(on.m().form2.fullText.ShowIndex.Caption(), "隐藏句子序号");
    // The tick alone would not make the program advance differently, so the mode that the reading
    // works with is checked too.
    EXPECT_EQ(on.m().reading.PlayMode, 1);
    EXPECT_TRUE(on.m().form2.sentenceStudy.SenReadSet[1].Checked());
    EXPECT_FALSE(on.m().form2.sentenceStudy.SenReadSet[0].Checked());
}

// The engine of field 33: "1" the backup engine without the player window; any other
// value the default engine, which falls back silently when its players cannot be made.
TEST(EngineRestored, TheSavedEngineOrASilentFallBackThatTheNextSaveKeeps) {
    // "0" and the empty text are treated as the default engine, like "2". The second row asks for
    // the default engine on a machine that cannot make its players, and must end on the backup
    // engine with no window loaded.
    const struct {
        const char* saved;
        bool playersMissing;
        bool windowLoaded, backup;
    } cases[] = {
        {"2", false, true, false}, {"2", true, false, true}, {"1", false, false, true},
        {"0", false, true, false}, {"", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.saved + (c.playersMissing ? "\" without players" : "\""));
        testing_support::ProgramFixture fx;
        // This has to be set before `Load`, because start-up is where the players are made and
        // where the fall-back is decided.
        fx.platform.handles.media->playersUnavailable = c.playersMissing;
        testing_support::InstallRecording(fx, "\\Sound\\英语口语8000句\\1.mp3");  // start-up opens it
        fx.WriteSettings({{33, c.saved}});
        app::MainForm& m = fx.Form();
        m.Load();
        // Two signs of the default engine taken together: the player window is loaded and
        // `WmpEnable` is 1. After a fall-back at least one of them must be missing.
        EXPECT_EQ(m.audio.videoForm.IsLoaded() && m.audio.WmpEnable == 1, c.windowLoaded);
        EXPECT_EQ(m.engine.Option3.Value(), c.backup);
        EXPECT_EQ(m.engine.Option4.Value(), !c.backup);
        // The play rate entry goes with the default engine and is hidden whenever the backup
        // engine is in use.
        EXPECT_EQ(m.form2.audio.PlayRate.Visible(), !c.backup);
        EXPECT_TRUE(fx.env.services.boxes.empty()) << "no message";
        m.SetDat();
        // What is saved is the engine in use, not the text read. A "2" that fell back is written
        // as "1", so the next start asks for the backup engine at once; "0" and an empty field
        // become "2".
        EXPECT_EQ(WrittenFields(fx)[33], c.backup ? "1" : "2");
    }
}

// --- The page colour and the practice settings ---

TEST(PageColourRestored, ASchemeColourTicksItsItemAndSetsItsHeader) {
    // The first three rows are colours of the menu, and the last two are not. Those tick nothing
    // and get the header colour that belongs to white, RGB(245, 245, 245). Item -1 means no tick.
    const struct {
        long page;
        int item;
        long header;
    } cases[] = {
        {ui::RGB(241, 245, 251), 1, ui::RGB(237, 237, 237)},
        {ui::RGB(255, 255, 255), 0, ui::RGB(245, 245, 245)},
        {ui::RGB(199, 237, 204), 2, ui::RGB(227, 227, 227)},
        {ui::RGB(240, 240, 240), -1, ui::RGB(245, 245, 245)},
        {0, -1, ui::RGB(245, 245, 245)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // The colour is stored as one decimal number, so white is written as "16777215".
        Started s({{87, std::to_string(c.page)}});
        app::MainForm& m = s.m();
        EXPECT_EQ(m.form2.BackColorSet.TickedIndex(), c.item);
        EXPECT_LE(m.form2.BackColorSet.TickCount(), 1) << "\"自定义\" is never ticked";
        EXPECT_EQ(m.dictionaryElements.WordListHeadLabel().BackColor(), c.header);
        EXPECT_EQ(m.dictionaryElements.WordListResetPicture().BackColor(), c.header);
        // The page colour itself is taken as stored, whether or not the menu knows it: the grey
        // and the 0 of the last rows must reach these shapes and the panels below unchanged.
        for (int k : app::SettingsElements::kModePanelShapes) EXPECT_EQ(m.tabs.ModeShape[k].FillColor(), c.page) << k;
        // These controls lie in many different groups, and each has its own background. One left
        // out when the page colour is applied would stand out on the page, so a new panel that
        // follows the colour belongs in this list.
        for (const ui::Control* panel : std::initializer_list<const ui::Control*>{
                 &m.fullTextView.AllWordMainPicture, &m.wordList.WordListPicture, &m.translationPage.TextPicture,
                 &m.translationPage.MainPicture, &m.sentenceNoteRow.NoneNotePicture, &m.sentenceNote.SenNoteText,
                 &m.wordStudyCopy.RecordCopyPicture, &m.fillInElements.RecordCopyText(), &m.wordDictation.WriteWordText,
                 &m.spellingLines.RichTextBox2, &m.spelling.WriteText, &m.resultsAndReverseInput.BackText,
                 &m.fillInEntry.CurrentWordWriteText, &m.dictationElements.BackInputPicture(),
                 &m.dictationElements.WriteWordTickPicture(), &m.dictationElements.WriteSenDonePicture(),
                 &m.dictationElements.BackSenDonePicture()})
            EXPECT_EQ(panel->BackColor(), c.page) << panel->Path();
    }
}

TEST(PracticeRestored, PassMarkAndPointModeTickTheirItemsInBothMenus) {
    // The pass mark of field 8 has an entry in two menus, and both must tick the same item. For 80
    // that is index 2 in each.
    Started eighty({{8, "80"}, {7, "2"}});
    app::MainForm& m = eighty.m();
    EXPECT_EQ(m.form2.dictation.WriteFraSet.TickedIndex(), 2);
    EXPECT_EQ(m.form2.dictation.WriteFraSet.TickCount(), 1);
    EXPECT_EQ(m.form2.dictation.SetPass.TickedIndex(), 2);
    EXPECT_EQ(m.form2.dictation.SetPass.TickCount(), 1);
    EXPECT_EQ(m.form2.practice.RSW.TickedIndex(), 0) << "ClickMode 2: \"看中文点出英文\"";
    EXPECT_EQ(m.form2.practice.RSW.TickCount(), 1);

    // 75 and 4 have no menu item. All three menus stay without a tick, but the values are kept and
    // remain in force, as `SetFraction` and `ClickMode` show.
    Started odd({{8, "75"}, {7, "4"}});
    EXPECT_EQ(odd.m().form2.dictation.WriteFraSet.TickCount(), 0);
    EXPECT_EQ(odd.m().form2.dictation.SetPass.TickCount(), 0);
    EXPECT_EQ(odd.m().menus.SetFraction, 75);
    EXPECT_EQ(odd.m().form2.practice.RSW.TickCount(), 0);
    EXPECT_EQ(odd.m().ClickMode, 4);
}

TEST(PracticeRestored, TheTabIconStandsOverTheTabOfTheModeAndASavedMiniPlayerOpensFullText) {
    for (int mode : {1, 2, 7, 11}) {
        SCOPED_TRACE(mode);
        Started s({{2, std::to_string(mode)}});
        app::MainForm& m = s.m();
        EXPECT_EQ(m.settingsElements.TabMarkerIcon().Left(), m.tabs.TabImage[mode].Left());
        // The outer mark starts 30 to the left of the tab's image, while the icon lines up with
        // the image. Both are measured from the tab, so they hold wherever the tab is placed.
        EXPECT_EQ(m.tabs.ModeShape[modes::ModesElements::kOuterTabMark].Left(), m.tabs.TabImage[mode].Left() - 30);
    }
    // The mini player is entered from a mode and has no tab: a saved 12 opens none, but the
    // first-start mode.
    Started mini({{2, "12"}});
    EXPECT_EQ(mini.m().ModeIndex, 1);
    // The icon follows the mode really in force, 1, and not the saved 12.
    EXPECT_EQ(mini.m().settingsElements.TabMarkerIcon().Left(), mini.m().tabs.TabImage[1].Left());
}

TEST(PracticeRestored, RunCountNextLessonWordListAndItsStudyMode) {
    // The run count goes up by one at each start: "4" gives 5, and "0" and an empty field give 1.
    // An empty field 72 leaves the next lesson automatic, but an empty 71 leaves `WordLate` off.
    // Only "1" in field 63 hides the word list, so "2" shows it. Study item 7 does not exist and
    // ticks nothing.
    const struct {
        std::map<int, std::string> fields;
        int runCount;
        bool autoNext, wordLate;
        int studyItem;
        bool listHidden;
    } cases[] = {
        {{{46, "0"}, {72, "False"}, {71, "True"}, {62, "3"}, {63, "1"}}, 1, false, true, 3, true},
        {{{46, ""}, {72, ""}, {71, ""}, {62, "7"}, {63, "0"}}, 1, true, false, -1, false},
        {{{46, "4"}, {72, "True"}, {71, "0"}, {62, "0"}, {63, "2"}}, 5, true, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runCount);
        Started s(c.fields);
        app::MainForm& m = s.m();
        EXPECT_EQ(m.reading.RunCount, c.runCount);
        EXPECT_EQ(m.form2.content.AutoNextLesson.Checked(), c.autoNext);
        EXPECT_EQ(m.form2.video.htm[1].Checked(), c.autoNext) << "the video menu's twin";
        EXPECT_EQ(m.form2.fillin.WordLate.Checked(), c.wordLate);
        EXPECT_EQ(m.form2.practice.WordPoint.TickedIndex(), c.studyItem);
        EXPECT_LE(m.form2.practice.WordPoint.TickCount(), 1);
        EXPECT_EQ(m.form2.dictionary.CloseWordList.Caption(), c.listHidden ? "显示单词列表" : "隐藏单词列表");
        // The word study entry needs the word list: it is disabled whenever the list is hidden.
        EXPECT_EQ(m.form2.practice.WordStudyMode.Enabled(), !c.listHidden);
    }
}

TEST(FullTextFontsRestored, TheDerivedFontsFollowTheTwoTemplates) {
    // Fields 88 and 89 are the size and face of the English template, 90 and 91 those of the
    // Chinese one. The other fonts checked below are worked out from these two.
    Started s({{88, "20"}, {89, "Arial"}, {90, "12"}, {91, "黑体"}});
    app::MainForm& m = s.m();
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[0].Font(), (ui::Font{"Arial", 20}));
    EXPECT_EQ(m.lessonTexts.AllChineseLabel[0].Font(), (ui::Font{"黑体", 12}));
    for (const ui::Control* english : std::initializer_list<const ui::Control*>{
             &m.lessonTexts.EnglishTextLabel[0], &m.lessonTexts.Text2[0], &m.wordListRows.WordEnglishLabel[0]})
        EXPECT_EQ(english->Font(), (ui::Font{"Arial", 20})) << english->Path();
    // The phonetic is a share of the English size: 0.684 * 20 = 13.68. Such a product is compared
    // as a float, where an exact comparison could fail on rounding.
    EXPECT_FLOAT_EQ(m.wordListRows.WordPronLabel[0].Font().Size, 0.684 * 20);
    EXPECT_EQ(m.wordListRows.WordPronLabel[0].Font().Name, "pron") << "the phonetic keeps its face";
    // 0.74 * 20 = 14.8. The word list's Chinese takes its face from the Chinese template but its
    // size from the English one, so the two must not be mixed up.
    EXPECT_FLOAT_EQ(m.wordListRows.WordChineseLabel[0].Font().Size, 0.74 * 20) << "of the English size, not 12";
    EXPECT_EQ(m.wordListRows.WordChineseLabel[0].Font().Name, "黑体");
    EXPECT_EQ(m.lessonTexts.ChineseTextLabel[0].Font(), (ui::Font{"黑体", 12}));
    // The word panel takes only the size of the English template; its face stays "Times New Roman"
    // although the template says Arial.
    EXPECT_EQ(m.wordPanel.WordEnglishTextLabel.Font().Size, 20) << "the word panel laid out for the size";
    EXPECT_EQ(m.wordPanel.WordEnglishTextLabel.Font().Name, "Times New Roman");
    // The row's Chinese sizes itself to its font and keeps its bottom 210 twips below its old top.
    const ui::Label& chinese = m.lessonTexts.ChineseTextLabel[0];
    // The old top is -135, so the bottom stays at 75. With a larger font the label grows upwards:
    // its top is 75 less its new height.
    EXPECT_DOUBLE_EQ(chinese.Top() + chinese.Height(), -135 + 210);

    Started decimal({{90, "12.5"}});
    EXPECT_EQ(decimal.m().lessonTexts.AllChineseLabel[0].Font().Size, 12.5) << "a point, whatever the desktop's locale";
}

// --- The settings of the modes put back after the first lesson ---

TEST(ModeSettingsRestored, TestModeMenusPanelsAndDoneMarks) {
    // Sentence 3 of the first lesson has passed its dictation.
    Started test({{0, "2"}, {1, "3"}, {2, "4"}, {41, "2"}});
    app::MainForm& m = test.m();
    // The saved 2 of field 41 becomes 1 in memory, which is also the index of the test item ticked
    // in both menus below.
    EXPECT_EQ(m.WriteTestMode, 1);
    EXPECT_EQ(m.form2.dictation.PenStudySet.TickedIndex(), 1);
    EXPECT_EQ(m.form2.dictation.BackTestSet.TickedIndex(), 1);
    // In test mode the progress picture takes the place of the sentence position label; in
    // practice it is the other way round.
    EXPECT_TRUE(m.dictationElements.TestProgressPicture().Visible());
    EXPECT_FALSE(m.wordDictationPosition.WriteSenPosLabel.Visible());
    // The done marks need two things: the sentence has passed, and test mode is on.
    EXPECT_TRUE(m.dictationElements.WriteSenDonePicture().Visible());
    EXPECT_TRUE(m.dictationElements.BackSenDonePicture().Visible());
    for (ui::Menu* entry :
         {&m.form2.dictation.WriteSet0, &m.form2.dictation.WriteSet6, &m.form2.dictation.LookResults,
          &m.form2.dictation.SetBackPass, &m.form2.dictation.LookTip, &m.form2.dictation.LookBackResults})
        EXPECT_TRUE(entry->Visible()) << entry->Path();
    // The entries for automatic hints belong to practice, so test mode hides both, the switch and
    // its submenu.
    EXPECT_FALSE(m.form2.fillin.OpenAutoCue.Visible());
    EXPECT_FALSE(m.form2.fillin.CueOption.Visible());

    // The same lesson, sentence and mode as above. Only fields 41 and 55 differ, so what changes
    // below comes from practice mode and the hint switch.
    Started practice({{0, "2"}, {1, "3"}, {2, "4"}, {41, "0"}, {55, "0"}});
    app::MainForm& p = practice.m();
    EXPECT_EQ(p.form2.dictation.PenStudySet.TickedIndex(), 0);
    EXPECT_FALSE(p.dictationElements.TestProgressPicture().Visible());
    EXPECT_TRUE(p.wordDictationPosition.WriteSenPosLabel.Visible());
    // The sentence is still the one that has passed; it is practice mode that hides its mark.
    EXPECT_FALSE(p.dictationElements.WriteSenDonePicture().Visible());
    EXPECT_FALSE(p.form2.dictation.LookResults.Visible());
    EXPECT_TRUE(p.form2.fillin.OpenAutoCue.Visible());
    EXPECT_FALSE(p.form2.fillin.CueOption.Visible()) << "automatic hints are off";
}

TEST(ModeSettingsRestored, TheDictationSubModeChoosesThePanel) {
    // The saved mode 7 alone does not decide where the program starts: with 2 in field 32 it
    // starts in mode 4, on the word dictation panel, and the free spelling panel stays hidden.
    Started s({{2, "7"}, {32, "2"}});
    app::MainForm& m = s.m();
    EXPECT_EQ(m.ModeIndex, 4);
    EXPECT_TRUE(m.modePanels.WriteWordModePicture.Visible());
    EXPECT_FALSE(m.spelling.WriteModePicture.Visible());
}

TEST(ModeSettingsRestored, WordStudyReadingsIntervalAndTheWordTips) {
    // Here index 0 is one reading, while the read-count groups tested earlier start at 0, so 20 is
    // index 6 and not 7. An interval without an item, like 1500, still sets the timer. The tips'
    // tops depend on whether the word is read: -380 or 0 for `WriteWordRightTip`, -308 or 505 for
    // `BackWordRightTip`. An empty field counts as read.
    const struct {
        const char *readCount, *interval, *writeReadWord, *backReadWord, *automatic;
        int readItem, intervalItem, timer;
        double writeTipTop, backTipTop;
    } cases[] = {
        {"20", "10", "True", "False", "True", 6, 0, 10, -380, 505},
        {"4", "60000", "False", "True", "False", -1, 8, 60000, 0, -308},
        {"1", "1500", "", "", "", 0, -1, 1500, -380, -308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readCount);
        Started s(
            {{67, c.readCount}, {68, c.interval}, {64, c.writeReadWord}, {65, c.backReadWord}, {66, c.automatic}});
        app::MainForm& m = s.m();
        EXPECT_EQ(m.fillin.WordReadCount, std::stoi(c.readCount));
        EXPECT_EQ(m.form2.fillin.WordReadNumSet.TickedIndex(), c.readItem);
        EXPECT_EQ(m.form2.fillin.WordIntTimeSet.TickedIndex(), c.intervalItem);
        // The timer takes the saved interval as it stands, in milliseconds, whether or not the
        // menu has an item for it.
        EXPECT_EQ(m.loaderTimers.RecordWordTimer().Interval(), c.timer);
        EXPECT_DOUBLE_EQ(m.dictationElements.WriteWordRightTip().Top(), c.writeTipTop);
        EXPECT_DOUBLE_EQ(m.dictationElements.BackWordRightTip().Top(), c.backTipTop);
        // An empty field is read as the first-start value: automatic; manual loads the recorder.
        const bool automatic = std::string_view(c.automatic) != "False";
        EXPECT_EQ(m.fillin.WordAutoMode, automatic);
        EXPECT_EQ(m.form2.fillin.RecordModeSet.TickedIndex(), automatic ? 0 : 1);
    }
}

TEST(ModeSettingsRestored, StudyTotalsAndTheRecordingEngine) {
    // Fields 73 to 75 are totals that go on growing from what was saved. Field 49 counts the
    // recording engines from 1 while the menu counts from 0, so "2" ticks index 1, and "1" ticks
    // index 0 below.
    Started s({{73, "3600"}, {74, "1800"}, {75, "250"}, {49, "2"}, {61, "2"}});
    app::MainForm& m = s.m();
    EXPECT_EQ(m.StudyTime, 3600);
    EXPECT_EQ(m.scores.SpokenTime, 1800);
    EXPECT_EQ(m.scores.SpokenNum, 250);
    // The total is held as a number and also shown in a label, and both have to be restored, or
    // the panel would show an old count until the next sentence is read.
    EXPECT_EQ(m.statCounters.StatSenReadsTotal.Caption(), "250");
    EXPECT_EQ(m.form2.audio.SenRecSet.TickedIndex(), 1);
    EXPECT_EQ(m.menus.CueOrderMode, 2);
    Started one({{49, "1"}});
    EXPECT_EQ(one.m().form2.audio.SenRecSet.TickedIndex(), 0);
}

TEST(ModeSettingsRestored, FreeSpellingShowsItsEnglishInArialOrMasked) {
    // Field 0 opens the first lesson, and fields 22 and 23 at "1" show the English and the Chinese
    // line of free spelling.
    Started shown({{0, "2"}, {22, "1"}, {23, "1"}});
    app::MainForm& m = shown.m();
    EXPECT_EQ(m.spellingLines.WriteSenEnglishLabel.Caption(), "Good morning.");
    EXPECT_EQ(m.spellingLines.WriteSenEnglishLabel.Font().Name, "Arial");
    // The sentence stands in two controls, the label and this text box, and both must hold the
    // same English.
    EXPECT_EQ(m.spellingLines.RichTextBox2.Text(), "Good morning.");
    EXPECT_EQ(m.spellingLines.WriteSenChineseLabel.Caption(), "早上好。");
    EXPECT_EQ(m.spellingLines.WriteSenChineseLabel.ForeColor(), ui::color::Black);
}

}  // namespace restored_settings_test
}  // namespace app_test
