// Every start opens a window to study in: whatever state the program was left in and
// whatever a damaged settings file holds, the next start shows one study panel with the
// current sentence, and what the exit wrote reads back the same.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/controls/lesson_texts.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "app/stored_file_bounds.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "practice/translation_page_controls.h"
#include "reading/face.h"
#include "reading/full_text_view_controls.h"
#include "support/recordings.h"

namespace app_test {
namespace study_window_at_start_test {

using testing_support::ProgramFixture;
using namespace modes;

constexpr int kStartUpTimersMs = Restarted::kStartUpTimersMs;
constexpr const char* kCourse = "英语口语8000句";  // the first course; lesson k is tree node 1 + k

// The sub-mode code that opens each dictation mode, "2" (word dictation) for the others.
std::string WriteModeOf(int mode) {
    const int code = Row(mode).dictation.writeMode;
    return std::to_string(code ? code : 2);
}

// A window started on the default settings with these fields, its start-up timers run.
app::MainForm& Start(ProgramFixture& fx, const std::map<int, std::string>& fields) {
    fx.WriteSettings(fields);
    app::MainForm& m = fx.Form();
    m.Load();
    fx.env.Advance(kStartUpTimersMs);
    return m;
}

TEST(StudyWindowAtStart, LeftInTheMiniPlayerTheNextStartOpensTheModeItWasEnteredFrom) {
    for (int mode : {ModeAll, ModeSen, ModeText, ModeWriteWord, ModeBack}) {
        SCOPED_TRACE("mini player entered from mode " + std::to_string(mode));
        ProgramFixture first;
        app::MainForm& m = Start(first, {{0, "3"}, {2, std::to_string(mode)}, {32, WriteModeOf(mode)}});
        ASSERT_EQ(m.ModeIndex, mode);
        m.reading.MiniLabel_MouseUp();
        ASSERT_EQ(m.ModeIndex, ModeMini);
        m.ExitCommand_Click();
        EXPECT_EQ(WrittenFields(first)[2], std::to_string(mode));

        Restarted next(first);
        EXPECT_EQ(next.m().ModeIndex, mode);
        EXPECT_EQ(next.m().LessonIndex, 2);
        EXPECT_TRUE(StudiesOnePanel(next.m()));
        EXPECT_FALSE(next.m().tabs.MiniModePicture.Visible());
    }
}

TEST(StudyWindowAtStart, EachDictationSubModeReopensOnItsOwnPanel) {
    for (int mode : {ModeWriteWord, ModeWrite, ModeBack}) {
        SCOPED_TRACE("dictation mode " + std::to_string(mode));
        ProgramFixture fx;
        app::MainForm& m = Start(fx, {{2, std::to_string(mode)}, {32, WriteModeOf(mode)}});
        EXPECT_EQ(m.ModeIndex, mode);
        EXPECT_EQ(m.dictation.WriteMode, Row(mode).dictation.writeMode);
        EXPECT_EQ(ShownStudyPanels(m), std::vector<int>{mode});
        EXPECT_TRUE(StudiesOnePanel(m));
        EXPECT_TRUE(Row(mode).tab(m)->Visible()) << "the dictation tab opens this sub-mode";
    }
}

// Left in a mode with a sentence counter, the next start shows the counter ("1 / 3"), in
// practice and in test mode; in test mode the dictation panels show their progress row in its
// place, as entering them does.
TEST(StudyWindowAtStart, AModeLeftAtTheExitShowsItsCounterAtTheNextStart) {
    for (const char* testMode : {"0", "1"}) {
        for (const modes::ModeRow& row : modes::Rows()) {
            ProgramFixture first;
            app::MainForm& m = Start(first, {{41, testMode}});
            if (!row.positionLabel(m)) continue;
            SCOPED_TRACE("mode " + std::to_string(row.mode) + (testMode[0] == '1' ? ", test mode" : ", practice"));
            if (const int code = row.dictation.writeMode) m.dictation.WriteMode = code;
            m.ModeIndex = row.mode;
            m.modes.ModeSelect();
            m.ExitCommand_Click();
            ASSERT_EQ(WrittenFields(first)[2], std::to_string(row.mode));

            Restarted next(first);
            app::MainForm& again = next.m();
            ASSERT_EQ(again.ModeIndex, row.mode);
            const bool progressRow = testMode[0] == '1' && (row.mode == ModeWriteWord || row.mode == ModeBack);
            const ui::Label& counter = *row.positionLabel(again);
            EXPECT_EQ(counter.IsShown(), !progressRow) << counter.Path();
            EXPECT_EQ(again.dictationElements.TestProgressPicture().IsShown(), progressRow);
            EXPECT_EQ(counter.Caption(),
                      std::to_string(again.CurrentSentence) + " / " + std::to_string(again.AllSenCount));
        }
    }
}

// A saved mode that names no panel to open starts full-text browse, the first-start mode.
TEST(StudyWindowAtStart, ASavedModeWithoutAPanelStartsOnTheFirstStartMode) {
    for (const char* saved : {"", "abc", "0", "-3", "12", "13", "99", "2147483648", "1e999", "x4"}) {
        SCOPED_TRACE(std::string("field 2 \"") + saved + "\"");
        ProgramFixture fx;
        app::MainForm& m = Start(fx, {{2, saved}});
        EXPECT_EQ(m.ModeIndex, ModeAll);
        EXPECT_TRUE(StudiesOnePanel(m));
        m.SetDat();
        EXPECT_EQ(WrittenFields(fx)[2], "1");
    }
}

// A value a field cannot hold takes the field's first-start default, not 0 nor whatever
// the target held before; the next save writes that default.
TEST(StudyWindowAtStart, AStoredValueAFieldCannotHoldTakesItsFirstStartDefault) {
    // Half the settings file's bound: a larger file is not read at all.
    const std::string huge(app::kSettingsFileBound / 2, 'F');
    const struct {
        int field;
        std::string stored;
        std::string written;  // the default, as the next save writes it
    } cases[] = {
        {87, "abc", "16777215"},  // the page stays white under black words
        {87, "", "16777215"},
        {87, "-1", "16777215"},
        {93, "0.01", "18"},  // sentence study's words stay readable
        {93, "0", "18"},
        {88, "0.5", "14.25"},
        {100, "5000", "14.25"},
        {92, huge, "新宋体"},  // no face is named by half a megabyte
        {89, "", "Times New Roman"},
        {9, "True", "1"},  // a read count that is no number
        {9, "1e999", "1"},
        {68, "-5", "1000"},
        {66, "maybe", "True"},
        {106, "abc", "15790320"},
        {105, "9", "2"},
        {110, "abc", "1"},  // the custom-book lesson: "0", the default, stands for lesson 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("field " + std::to_string(c.field) + " \"" + c.stored.substr(0, 20) + "\"");
        ProgramFixture fx;
        app::MainForm& m = Start(fx, {{c.field, c.stored}});
        EXPECT_TRUE(StudiesOnePanel(m));
        m.SetDat();
        EXPECT_EQ(WrittenFields(fx)[std::size_t(c.field)], c.written);
    }
    ProgramFixture fx;
    app::MainForm& m = Start(fx, {{87, "abc"}, {93, "0.01"}, {92, huge}});
    EXPECT_EQ(m.fullTextView.AllWordTextPicture.BackColor(), ui::color::White);
    EXPECT_EQ(m.wordRows.SenWordLabel[0].Font(), (ui::Font{"新宋体", 18}));
    EXPECT_EQ(m.wordRows.SenWordLabel[1].Font().Name, "新宋体") << "the template's face reaches the words";
}

// The saved scroll of the translation rows on a page that is now shorter (the long lesson
// it belonged to is gone): the rows stay in sight.
TEST(StudyWindowAtStart, ARestoredTranslationScrollStaysOnThePage) {
    for (const char* top : {"-38370", "-50000", "-1e9", "12000", "1e300"}) {
        SCOPED_TRACE(std::string("field 3 \"") + top + "\"");
        ProgramFixture fx;
        app::MainForm& m = Start(fx, {{0, "999"}, {2, "3"}, {3, top}, {4, "9000"}});
        ASSERT_EQ(m.LessonIndex, 1) << "the saved lesson is gone: lesson 1 opens";
        ASSERT_LE(m.translationPage.MainPicture.Height(), m.translationPage.TextPicture.Height())
            << "the rows fit their view";
        EXPECT_EQ(m.translationPage.MainPicture.Top(), 0);
        EXPECT_EQ(m.translationPage.MoveImage.Top(), 255) << "the thumb at the top of its track";
        const double rowTop =
            m.translationPage.MainPicture.Top() + m.lessonTexts.EnglishTextLabel[m.CurrentSentence].Top();
        EXPECT_GE(rowTop, 0);
        EXPECT_LT(rowTop, m.translationPage.TextPicture.Height());
        EXPECT_TRUE(StudiesOnePanel(m));
    }
}

// What the exit writes, the next start reads back as the same value, and its exit writes
// it again unchanged.
TEST(StudyWindowAtStart, EveryWrittenValueReadsBackTheSame) {
    const struct {
        int field;
        std::string stored;
    } cases[] = {
        {55, "1e999"}, {55, "-1e999"}, {110, "abc"}, {110, "0.4"},  {110, "-3"},
        {9, "1e999"},  {78, "1e999"},  {84, "1e30"}, {73, "1e999"}, {4, "1e999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("field " + std::to_string(c.field) + " \"" + c.stored + "\"");
        ProgramFixture first;
        app::MainForm& m = Start(first, {{c.field, c.stored}, {79, "2000-1-1"}});
        m.ExitCommand_Click();
        const std::string written = WrittenFields(first)[std::size_t(c.field)];
        Restarted next(first);
        next.m().ExitCommand_Click();
        EXPECT_EQ(WrittenFields(next.fx)[std::size_t(c.field)], written);
    }
}

// Lesson 1 of the first course is missing as well as the saved lesson: the learner is told
// which file, and the first lesson that is there opens, with its panel and its sentence.
TEST(StudyWindowAtStart, WithoutTheFirstLessonTheLearnerIsToldAndAnotherLessonOpens) {
    ProgramFixture fx;
    fx.Remove("\\Book\\" + std::string(kCourse) + "\\1.dat");
    // Their recordings are there, so the missing lesson is the one thing to tell.
    for (const char* lesson : {"2", "3"})
        testing_support::InstallRecording(fx, "\\Sound\\" + std::string(kCourse) + "\\" + lesson + ".mp3");
    app::MainForm& m = Start(fx, {{0, "2"}, {2, "2"}});
    const auto& boxes = fx.env.services.boxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "提示");
    EXPECT_NE(boxes[0].prompt.find(fx.Path("\\Book\\" + std::string(kCourse) + "\\1.dat").string()), std::string::npos)
        << boxes[0].prompt;
    EXPECT_TRUE(m.content.LessonLoaded());
    EXPECT_EQ(m.CurrentBook, kCourse);
    EXPECT_EQ(m.LessonIndex, 2);
    EXPECT_EQ(m.ModeIndex, ModeSen);
    EXPECT_TRUE(StudiesOnePanel(m));
    EXPECT_FALSE(m.tabs.TabImage[ModeVideo].Visible()) << "no video tab for an audio course";

    // The other lessons and modes work.
    fx.OpenNode(4);
    EXPECT_EQ(m.LessonIndex, 3);
    m.ModeIndex = ModeText;
    m.modes.ModeSelect();
    EXPECT_TRUE(StudiesOnePanel(m));
    EXPECT_EQ(boxes.size(), 1u);
}

}  // namespace study_window_at_start_test
}  // namespace app_test
