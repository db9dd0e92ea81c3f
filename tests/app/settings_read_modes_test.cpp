// How start-up reads each kind of settings field: the same nine texts put into fields of
// every kind, each with the outcome of its kind. A menu group shows one tick or none, and
// a variable keeps a value that no item stands for.
#include <gtest/gtest.h>

#include <optional>

#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "audio/engine_controls.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictation/menu_entries.h"
#include "fillin/menu_entries.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "practice/menu_entries.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"
#include "reading/full_text_view_controls.h"
#include "reading/mini_player_menu.h"
#include "reading/sentence_study_menu.h"
#include "tutorials/face.h"

namespace app_test {
namespace settings_read_modes_test {

using testing_support::ProgramFixture;

constexpr const char* k30Digits = "123456789012345678901234567890";
constexpr double k30DigitsValue = 1.2345678901234568e29;

// The fields of every kind under test, all given the same text.
constexpr int kFields[] = {9, 10, 50, 77, 7, 106, 87, 92, 93, 57, 55, 41, 68, 48, 33, 46, 109};

struct Outcome {
    const char* text;
    double senReadCount;           // field 9, a number kept with its fraction
    int readCountItem;             // the ticked item of its menu, -1 none
    bool noIntervalTicked;         // field 10: "无间隔", the first-start code, is ticked
    bool hintTicked;               // field 50, unticked in the design
    bool readWordSenTicked;        // field 77, ticked in the design
    int clickMode;                 // field 7, a whole number
    bool pointModeTicked;          // its menu shows a tick
    long englishCover;             // field 106, a whole number itself
    long pageColour;               // field 87, the number taken whole
    const char* sentenceFontName;  // field 92
    double sentenceFontSize;       // field 93
    int noteBook;                  // field 57, 1 to 10
    bool autoHints;                // field 55
    int testMode;                  // field 41
    int recordWordInterval;        // field 68, positive
    int miniNextLessonItem;        // field 48
    bool backupEngine;             // field 33
    int runCount;                  // field 46, plus this start
};

// A text a field cannot hold (no number in a number field, no truth value, no colour, a
// font size below a point, an interval of no time) is read as the field's first-start
// default: a read count of 1, no interval, the grey cover, the white page, 18 points,
// 1000 ms.
constexpr long kGrey = ui::RGB(240, 240, 240), kWhite = ui::color::White;
const Outcome kOutcomes[] = {
    {"True", 1, 1, true, true, true, 1, true, kGrey, kWhite, "True", 18, 1, false, 0, 1000, 0, false, 1},
    {"False", 1, 1, true, false, false, 1, true, kGrey, kWhite, "False", 18, 1, false, 0, 1000, 0, false, 1},
    {"1", 1, 1, false, true, true, 1, true, 1, 1, "1", 1, 1, true, 1, 1, 1, true, 2},
    {"0", 0, 0, false, false, false, 0, false, 0, 0, "0", 18, 1, false, 0, 1000, 0, false, 1},
    {"", 1, 1, true, false, true, 1, true, kGrey, kWhite, "新宋体", 18, 1, false, 0, 1000, 0, false, 1},
    {"abc", 1, 1, true, false, true, 1, true, kGrey, kWhite, "abc", 18, 1, false, 0, 1000, 0, false, 1},
    {"3.5", 3.5, -1, false, true, true, 4, false, 4, 4, "3.5", 3.5, 4, true, 1, 4, 1, false, 5},
    {"-2", -2, -1, false, true, true, -2, false, kGrey, kWhite, "-2", 18, 1, true, 1, 1000, 1, false, -1},
    {k30Digits, k30DigitsValue, -1, false, true, true, 1, true, kGrey, kWhite, k30Digits, 18, 1, true, 1, 1000, 1,
     false, 1},
};

TEST(SettingsReadModes, EachKindOfFieldTakesTheSameTextsAsItsKindReadsThem) {
    for (const Outcome& o : kOutcomes) {
        SCOPED_TRACE(std::string("field text \"") + o.text + "\"");
        std::map<int, std::string> fields;
        for (int k : kFields) fields[k] = o.text;
        ProgramFixture fx;
        fx.WriteSettings(fields);
        app::MainForm& m = fx.Form();
        m.Load();

        EXPECT_EQ(m.modes.SenReadCount, o.senReadCount);
        EXPECT_EQ(m.form2.sentenceStudy.SenModeReadSet.TickedIndex(), o.readCountItem);
        EXPECT_LE(m.form2.sentenceStudy.SenModeReadSet.TickCount(), 1);
        // No other interval code: nothing ticked once the sentence is shown, the timer as designed.
        EXPECT_EQ(m.form2.sentenceStudy.SenReadTimeSet.TickCount(), o.noIntervalTicked ? 1 : 0);
        EXPECT_EQ(m.audioTimers.Timer3.Interval(), 10);
        EXPECT_EQ(m.form2.fillin.CueChinese.Checked(), o.hintTicked);
        EXPECT_EQ(m.form2.fillin.ReadWordSen.Checked(), o.readWordSenTicked);
        EXPECT_EQ(m.ClickMode, o.clickMode);
        EXPECT_EQ(m.form2.practice.RSW.TickCount(), o.pointModeTicked ? 1 : 0);
        if (o.pointModeTicked) {
            EXPECT_TRUE(m.form2.practice.RSW[1].Checked()) << "ClickMode 1 is item 1";
        }
        EXPECT_EQ(m.presenterElements.EnglishCoverColorLabel().BackColor(), o.englishCover);
        EXPECT_EQ(m.fullTextView.AllWordTextPicture.BackColor(), o.pageColour);
        EXPECT_EQ(m.wordRows.SenWordLabel[0].Font().Name, o.sentenceFontName);
        EXPECT_EQ(m.wordRows.SenWordLabel[0].Font().Size, o.sentenceFontSize);
        EXPECT_EQ(m.content.NoteBookIndex, o.noteBook);
        EXPECT_EQ(m.form2.content.CurrentNoteIndex.TickedIndex(), o.noteBook - 1);
        EXPECT_EQ(m.form2.content.CurrentNoteIndex.TickCount(), 1);
        EXPECT_EQ(m.form2.fillin.OpenAutoCue.Caption(), o.autoHints ? "关闭自动提示" : "开启自动提示");
        EXPECT_EQ(m.presenter.AutoCueMode != 0, o.autoHints);
        EXPECT_EQ(m.WriteTestMode, o.testMode);
        EXPECT_EQ(m.form2.dictation.PenStudySet.TickedIndex(), o.testMode);
        EXPECT_EQ(m.loaderTimers.RecordWordTimer().Interval(), o.recordWordInterval);
        EXPECT_EQ(m.form2.miniPlayer.LessonReturnSet.TickedIndex(), o.miniNextLessonItem);
        EXPECT_EQ(m.form2.miniPlayer.LessonReturnSet.TickCount(), 1);
        EXPECT_EQ(m.engine.Option3.Value(), o.backupEngine);
        EXPECT_EQ(m.engine.Option4.Value(), !o.backupEngine);
        EXPECT_EQ(m.reading.RunCount, o.runCount);
        EXPECT_EQ(m.tutorials.GraLesson, o.text) << "a text field is taken as it is";

        // The values held come back in the next save as they are held.
        m.SetDat();
        const Fields written = WrittenFields(fx);
        EXPECT_EQ(written[9], app::settings::NumberText(o.senReadCount));
        EXPECT_EQ(written[33], o.backupEngine ? "1" : "2") << "any engine but the backup one is the default one";
        EXPECT_EQ(written[109], o.text);
    }
}

}  // namespace settings_read_modes_test
}  // namespace app_test
