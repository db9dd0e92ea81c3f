// The results page on the headless window: its lists and counts, the jump to a listed
// sentence, the lesson clear and the course clear, and results and lesson files that are
// missing, empty, truncated, garbled, huge or not files at all.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/atomic_file.h"

#include "app/controls/book_count.h"
#include "app/controls/course.h"
#include "app/stored_file_bounds.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/results_page_controls.h"
#include "dictation_window.h"
#include "reading/full_text_menu.h"
#include "support/disk_faults.h"
#include "support/unread_files.h"

namespace dictation {
namespace results_test {

using testing::DictationWindow;
using testing::kLessonPath;
using testing::kOneBlank;
using testing::kResultsPath;

constexpr const char* kDone = "^Hi$hi$$$$$^!^#嗨#2.2#3##1#";
constexpr const char* kUndone = "^Go$go$$$$$^!^#走#3.2#4###";
constexpr const char* kShort = "^No$no$$$$$^#短#1#2";  // fewer than six "#"

class Results : public ::testing::Test {
protected:
    void SetUp() override {
        w.Open({kDone, kUndone, kDone});
        w.TestMode(60);
    }
    std::vector<std::string> Items(const ui::ListBox& list) const {
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }
    DictationWindow w;
    app::MainForm& m = w.m;
};

TEST_F(Results, ListsTheLessonsSentencesAndTheCoursesLessons) {
    w.w.fx.WriteDocument(kResultsPath, "^☆第1课^★第2课^☆第3课^无星^");
    m.dictation.ShowResults();
    EXPECT_TRUE(m.resultsAndReverseInput.ResultsPicture.Visible());
    EXPECT_EQ(Items(m.resultsPage.List2), (std::vector<std::string>{"1.Hi!", "3.Hi!"}));
    EXPECT_EQ(Items(m.resultsPage.List1), (std::vector<std::string>{"2.Go!"}));
    EXPECT_EQ(Items(m.course.List3), (std::vector<std::string>{"第2课"}));
    EXPECT_EQ(Items(m.resultsPage.List4), (std::vector<std::string>{"第1课", "第3课"}));
    EXPECT_EQ(m.dictationElements.BookResultsLabel().Caption(), "本册共有3课，已听写完成1课");
    EXPECT_TRUE(m.resultsPage.Option2.Value());  // a sentence to go: the lesson view
    EXPECT_FALSE(m.dictationElements.BookResultsPicture().Visible());
}

TEST_F(Results, AFinishedLessonOpensOnTheCourseView) {
    w.Open({kDone});
    m.course.WriteCountLabel.SetCaption("1");
    w.w.fx.WriteDocument(kResultsPath, "^★问候^");
    m.dictation.ShowResults();
    EXPECT_EQ(Items(m.resultsPage.List1), (std::vector<std::string>{"本课已听写完成"}));
    EXPECT_EQ(Items(m.resultsPage.List4), (std::vector<std::string>{"本册已听写完成"}));
    EXPECT_TRUE(m.resultsPage.Option1.Value());
    EXPECT_TRUE(m.dictationElements.BookResultsPicture().Visible());
}

TEST_F(Results, OddResultsFilesAreListedAsFarAsTheyGoAndNeverChanged) {
    const std::string huge = "^☆" + std::string(10 << 20, 'x') + "^";
    const struct {
        const char* name;
        std::string text;
        int lessons;
        bool told;
    } files[] = {{"empty", "", 0, false},
                 {"truncated", "^☆第1课^★第", 1, false},
                 {"garbled", "\x01\x7f^★", 0, false},
                 {"10 MB", huge, 0, true}};  // beyond the bound of a results file: not read, and told
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        w.w.fx.WriteBytes(kResultsPath, f.text);
        w.w.fx.env.services.boxes.clear();
        m.dictation.ShowResults();
        EXPECT_EQ(m.bookCount.BookLessonCountLabel.Caption(), std::to_string(f.lessons));
        EXPECT_EQ(w.w.fx.ReadBytes(kResultsPath), f.text);
        EXPECT_EQ(w.w.fx.env.services.boxes.size(), f.told ? 1u : 0u);
    }
    w.w.fx.Remove(kResultsPath);
    m.dictation.ShowResults();
    EXPECT_EQ(m.bookCount.BookLessonCountLabel.Caption(), "0");
    EXPECT_EQ(m.dictationElements.BookResultsLabel().Caption(), "本册共有0课，已听写完成0课");
    EXPECT_DOUBLE_EQ(m.resultsPage.BookWidthPicture.Left(),
                     -m.resultsPage.BookWidthPicture.Width());  // empty, no divide by 0
}

TEST_F(Results, ALineGoesToItsSentenceAndTheEmptyListTextDoesNothing) {
    m.dictation.ShowResults();
    m.resultsPage.List2.SetListIndex(1);  // "3.Hi!"
    InsideOf(m.dictation).List2_MouseUp();
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_FALSE(m.resultsAndReverseInput.ResultsPicture.Visible());

    w.Open({kUndone});
    m.dictation.ShowResults();
    ASSERT_EQ(Items(m.resultsPage.List2), (std::vector<std::string>{"没有听写完成的句子"}));
    m.resultsPage.List2.SetListIndex(0);
    InsideOf(m.dictation).List2_MouseUp();
    EXPECT_TRUE(m.resultsAndReverseInput.ResultsPicture.Visible());
}

TEST_F(Results, ClearingTheLessonEmptiesEveryPassAndItsStarOnly) {
    w.Open({kDone, kUndone, kShort});
    w.w.fx.WriteDocument(kResultsPath, "^★问候^★问候1^☆点餐^");
    m.dictation.ShowResults();
    InsideOf(m.dictation).ResultsSetCommand_Click(4);
    EXPECT_EQ(w.LessonFile(), std::string("*^Hi$hi$$$$$^!^#嗨#2.2#3###*") + kUndone + "*" + kShort + "*");
    EXPECT_EQ(w.ResultsFile(), "^☆问候^★问候1^☆点餐^");
    EXPECT_EQ(m.course.WriteCountLabel.Caption(), "0");
    EXPECT_EQ(m.presenter.DictationPassMark, "");
    EXPECT_FALSE(m.resultsAndReverseInput.ResultsPicture.Visible());
    EXPECT_EQ(w.Score(), "100");
}

// A results file that lost its opening "^" keeps its first lesson: it is counted, listed
// and cleared like every other.
TEST_F(Results, AFileWithoutItsOpeningMarkKeepsItsFirstLesson) {
    const struct {
        const char* text;
        const char* caption;
        std::vector<std::string> done, undone;
    } files[] = {
        {"☆问候^☆问候1^", "本册共有2课，已听写完成0课", {"没有听写完成的课程"}, {"问候", "问候1"}},
        {"★问候^☆点餐^★问路^", "本册共有3课，已听写完成2课", {"问候", "问路"}, {"点餐"}},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.text);
        w.w.fx.WriteDocument(kResultsPath, f.text);
        m.dictation.ShowResults();
        EXPECT_EQ(m.dictationElements.BookResultsLabel().Caption(), f.caption);
        EXPECT_EQ(Items(m.course.List3), f.done);
        EXPECT_EQ(Items(m.resultsPage.List4), f.undone);
    }
    w.Open({kDone, kUndone});
    w.w.fx.WriteDocument(kResultsPath, "★问候^★问候1^");
    m.dictation.ShowResults();
    InsideOf(m.dictation).ResultsSetCommand_Click(4);
    EXPECT_EQ(w.ResultsFile(), "☆问候^★问候1^");
}

TEST_F(Results, ClearingALessonWithoutPassesLeavesItsFileUntouched) {
    w.Open({kUndone, kShort});
    const std::string plain = std::string("*") + kUndone + "*" + kShort + "*";
    w.w.fx.WriteBytes(kLessonPath, plain);  // plain text: any rewrite would store a document
    m.dictation.ShowResults();
    InsideOf(m.dictation).ResultsSetCommand_Click(4);
    EXPECT_EQ(w.w.fx.ReadBytes(kLessonPath), plain);
    EXPECT_FALSE(m.resultsAndReverseInput.ResultsPicture.Visible());
}

TEST_F(Results, BothClearsAreRefusedWhileOnlyKeySentencesShow) {
    m.form2.fullText.PointSen.SetCaption("显示全文");
    const std::string lesson = w.LessonFile();
    m.dictation.ShowResults();
    w.w.fx.env.services.boxes.clear();
    InsideOf(m.dictation).ResultsSetCommand_Click(4);
    InsideOf(m.dictation).ResultsSetCommand_Click(3);
    EXPECT_EQ(w.LessonFile(), lesson);
    EXPECT_TRUE(m.resultsAndReverseInput.ResultsPicture.Visible());
    ASSERT_EQ(w.w.fx.env.services.boxes.size(), 3u);
    EXPECT_EQ(w.w.fx.env.services.boxes[0].prompt, "请关闭本窗口并切换回“显示全文”模式后再进行清除。");
}

// A lesson file the course clear cannot read whole keeps its passes and every byte, and its
// lesson keeps its star; the clear names it and why, and clears the others.
TEST_F(Results, TheCourseClearSkipsALessonItCannotReadAndWritesNothingForIt) {
    const std::string course = "\\Book\\英语口语8000句\\";
    const std::filesystem::path second = w.w.fx.Path(course + "2.dat");
    testing_support::OutsideFolder outside;
    for (const auto& kind : testing_support::UnreadFileKinds()) {
        SCOPED_TRACE(kind.name);
        w.Open({kDone, kUndone, kDone});
        testing_support::ClearAt(second);
        kind.make(second, std::string("*") + kDone + "*", app::kLessonFileBound, outside.path());
        const std::string before = testing_support::StandingAt(second);
        w.w.fx.WriteDocument(course + "3.dat", std::string("*") + kDone + "*" + kShort + "*");
        w.w.fx.WriteDocument(kResultsPath, "^★问候^★点餐^☆问路^");
        w.w.fx.env.services.boxes.clear();
        InsideOf(m.dictation).ClearBookResults();
        EXPECT_EQ(w.LessonFile().find("##1#"), std::string::npos);
        EXPECT_EQ(testing_support::StandingAt(second), before);
        EXPECT_EQ(w.w.fx.ReadDocument(course + "3.dat").value_or(""),
                  std::string("*^Hi$hi$$$$$^!^#嗨#2.2#3###*") + kShort + "*");
        EXPECT_EQ(w.ResultsFile(), "^☆问候^★点餐^☆问路^");
        const std::string told = w.w.fx.env.services.boxes.back().prompt;
        EXPECT_TRUE(told.starts_with("本册成绩没有全部清除：“点餐”的课文文件没有完整读出，这些课的成绩保持原样。\n"
                                     "文件“Book\\英语口语8000句\\2.dat”没有完整读出："))
            << told;
        EXPECT_NE(told.find(kind.reason), std::string::npos) << told;
    }
}

// A results file not read whole is never written over: the page lists what was read and
// tells why once, naming the file; finishing the lesson, clearing it and clearing the course
// each tell that the results were not updated, and the file keeps every byte. The passes in
// the lesson file, which was read whole, are saved and cleared as always.
TEST_F(Results, AResultsFileNotReadWholeIsNeverWrittenOver) {
    const std::filesystem::path file = w.w.fx.Path(kResultsPath);
    const std::string named = "文件“SETTING\\Results\\英语口语8000句.dat”没有完整读出：";
    const auto& boxes = w.w.fx.env.services.boxes;
    testing_support::OutsideFolder outside;
    for (const auto& kind : testing_support::UnreadFileKinds()) {
        SCOPED_TRACE(kind.name);
        testing_support::ClearAt(file);
        kind.make(file, "^☆问候^☆点餐^☆问路^", app::kResultsFileBound, outside.path());
        const std::string before = testing_support::StandingAt(file);
        w.w.fx.env.services.boxes.clear();
        m.dictation.ShowResults();
        m.dictation.ShowResults();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].prompt.starts_with(named)) << boxes[0].prompt;
        EXPECT_NE(boxes[0].prompt.find(kind.reason), std::string::npos) << boxes[0].prompt;
        const bool partRead = std::string(kind.reason) == "已损坏";
        EXPECT_EQ(m.bookCount.BookLessonCountLabel.Caption(), partRead ? "3" : "0");
        InsideOf(m.dictation).ResultsSetCommand_Click(1);

        w.Open({kOneBlank});
        w.TestMode(60);
        w.w.fx.env.services.boxes.clear();
        w.Type("hi!");
        EXPECT_EQ(w.Record(1), "^Hi$hi$$$$$^!^#嗨！#2.2#3##1#");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].prompt.starts_with("听写记录没有更新：" + named)) << boxes[0].prompt;
        EXPECT_NE(boxes[0].prompt.find(kind.reason), std::string::npos);

        w.w.fx.env.services.boxes.clear();
        InsideOf(m.dictation).ResultsSetCommand_Click(4);
        EXPECT_EQ(w.LessonFile().find("##1#"), std::string::npos);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].prompt.starts_with("听写记录没有更新：" + named)) << boxes[0].prompt;

        w.w.fx.env.services.boxes.clear();
        InsideOf(m.dictation).ClearBookResults();
        ASSERT_EQ(boxes.size(), 2u);  // the notice that a clear takes time, then the course's once
        EXPECT_TRUE(boxes[1].prompt.starts_with("听写记录没有更新：" + named)) << boxes[1].prompt;
        EXPECT_EQ(testing_support::StandingAt(file), before);

        // Mended, it is listed whole and written again.
        testing_support::ClearAt(file);
        w.w.fx.WriteDocument(kResultsPath, "^☆问候^☆点餐^☆问路^");
        w.w.fx.env.services.boxes.clear();
        w.Type("hi!");
        EXPECT_EQ(w.ResultsFile(), "^★问候^☆点餐^☆问路^");
        EXPECT_TRUE(boxes.empty()) << boxes[0].prompt;
        InsideOf(m.dictation).ResultsSetCommand_Click(1);
    }
}

// A lesson clear the lesson file cannot take keeps the passes on the page and the lesson's
// star, and tells once (the not-saved notice); the course clear then goes no further.
TEST_F(Results, AClearTheLessonFileCannotTakeKeepsEveryPass) {
    for (const auto& kind : testing_support::DiskFaultKinds()) {
        SCOPED_TRACE(kind.name);
        w.Open({kDone, kUndone, kDone});
        m.course.WriteCountLabel.SetCaption("2");
        w.w.fx.WriteDocument(kResultsPath, "^★问候^☆点餐^☆问路^");
        const std::string lesson = w.LessonFile();
        for (const int command : {4, 3}) {
            SCOPED_TRACE(command);
            m.dictation.ShowResults();
            w.w.fx.env.services.boxes.clear();
            {
                const auto fault = kind.start(w.w.fx.Path(kLessonPath).parent_path());
                InsideOf(m.dictation).ResultsSetCommand_Click(command);
            }
            const auto& boxes = w.w.fx.env.services.boxes;
            ASSERT_EQ(boxes.size(), command == 4 ? 1u : 2u);
            EXPECT_NE(boxes.back().prompt.find("没有保存"), std::string::npos);
            EXPECT_EQ(w.Record(1), kDone);
            EXPECT_EQ(w.Record(3), kDone);
            EXPECT_EQ(m.course.WriteCountLabel.Caption(), "2");
            EXPECT_EQ(w.LessonFile(), lesson);
            EXPECT_EQ(w.ResultsFile(), "^★问候^☆点餐^☆问路^");
        }
    }
}

// The course clear names the lessons whose files it could not write; they keep their
// passes and their finished stars, the others are cleared.
TEST_F(Results, TheCourseClearNamesTheLessonsItCouldNotWrite) {
    const std::string course = "\\Book\\英语口语8000句\\";
    std::string big = "*";
    for (int i = 0; i < 100; ++i) big += std::string(kDone) + "*";
    const struct {
        const char* what;
        base::ScopedWriteFault::Step step;
        int error;
        size_t bytesFirst;
        const char* lesson2;  // after the clear
        const char* results;
        const char* notice;
    } cases[] = {
        {"only the big lesson cannot be written", base::ScopedWriteFault::Step::Write, ENOSPC, 2000,
         "*^Hi$hi$$$$$^!^#嗨#2.2#3###*", "^☆问候^☆点餐^★问路^",
         "本册成绩没有全部清除：“问路”的课文文件没有保存（磁盘空间不足），这些课的成绩保持原样。"},
        {"nothing can be written", base::ScopedWriteFault::Step::Create, EACCES, 0, nullptr, "^★问候^★点餐^★问路^",
         "本册成绩没有全部清除：“点餐”、“问路”的课文文件没有保存（文件所在的文件夹不允许写入），这些课的成绩保持原样。\n"
         "文件“SETTING\\Results\\英语口语8000句.dat”没有保存：文件所在的文件夹不允许写入。文件保持原样，这次的改动没有写入。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.Open({kUndone});  // the current lesson has nothing to clear
        const std::string small = std::string("*") + kDone + "*";
        w.w.fx.WriteDocument(course + "2.dat", small);
        w.w.fx.WriteDocument(course + "3.dat", big);
        w.w.fx.WriteDocument(kResultsPath, "^★问候^★点餐^★问路^");
        w.w.fx.env.services.boxes.clear();
        {
            const base::ScopedWriteFault fault(c.step, c.error, c.bytesFirst);
            InsideOf(m.dictation).ClearBookResults();
        }
        EXPECT_EQ(w.w.fx.ReadDocument(course + "2.dat"), c.lesson2 ? c.lesson2 : small);
        EXPECT_EQ(w.w.fx.ReadDocument(course + "3.dat"), big);
        EXPECT_EQ(w.ResultsFile(), c.results);
        ASSERT_EQ(w.w.fx.env.services.boxes.size(), 2u);
        EXPECT_EQ(w.w.fx.env.services.boxes[1].prompt, c.notice);
    }
}

TEST_F(Results, TheCourseClearLeavesAMissingResultsFileMissing) {
    w.w.fx.Remove(kResultsPath);
    InsideOf(m.dictation).ClearBookResults();
    EXPECT_EQ(w.ResultsFile(), "<none>");
    EXPECT_EQ(w.LessonFile().find("##1#"), std::string::npos);
}

}  // namespace results_test
}  // namespace dictation
