// The results files after what changes around a lesson: a book clear past missing lesson
// files, passes under the key-sentence filter, a lesson retitled, a sentence deleted, and a
// title that holds a star of its own.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "dictation/dictation_elements.h"
#include "editing/course_edit_form.h"
#include "editing/face.h"
#include "editing/menu_entries.h"
#include "reading/full_text_menu.h"
#include "results_books.h"

namespace dictation {
namespace results_files_test {

using testing::HiRecord;
using testing::kCourse;
using testing::kCustom;

class ResultsFiles : public ::testing::Test {
protected:
    bool Passed(const std::string& book, int lesson) const {
        const auto records = b.Records(book, lesson);
        return !records.empty() &&
               std::all_of(records.begin(), records.end(), [](const std::string& r) { return content::IsPassed(r); });
    }
    // The lessons whose entries open with "★", by their place in the file.
    std::vector<int> Starred(const std::string& book) const {
        std::vector<int> starred;
        const std::vector<std::string> entries = b.Entries(book);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].rfind("★", 0) == 0) starred.push_back(int(i + 1));
        return starred;
    }
    void RetitleCurrentLesson(const std::string& title) {
        m.form2.editing.ytg[10].RaiseClick();
        editing::CourseEditForm& dialog = m.editing.Form14();
        dialog.Text1.SetText(title);
        dialog.Command1.RaiseClick();
    }

    testing::ResultsBooks b;
    app::MainForm& m = b.m;
};

// The book clear reaches every lesson the list names, past the lessons without a file, and
// names a lesson it could not write even when it lies past such a gap.
TEST_F(ResultsFiles, TheBookClearReachesEveryListedLessonPastMissingFiles) {
    std::string big;  // a lesson too big for the disk below, which takes the results file
    for (int i = 1; i <= 400; ++i) big += HiRecord(i, true) + "*";
    const struct {
        const char* what;
        bool custom;
        int first, last;    // the two lessons with passes; none between has a file
        size_t bytesFirst;  // what the disk takes before it is full (0: no fault)
        const char* notice;
    } cases[] = {
        {"custom book, lessons 2 and 9", true, 2, 9, 0, "本册成绩清除完毕"},
        {"course, lessons 1 and 3", false, 1, 3, 0, "本册成绩清除完毕"},
        {"custom book, lesson 9 cannot be written", true, 2, 9, 10000,
         "本册成绩没有全部清除：“第9课”的课文文件没有保存（磁盘空间不足），这些课的成绩保持原样。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string book = c.custom ? kCustom : kCourse;
        const std::string title = c.custom ? "第" + std::to_string(c.last) + "课" : "问路";
        b.WriteLesson(book, c.first, {HiRecord(1, true), HiRecord(2)});
        if (c.bytesFirst) b.fx.WriteDocument(b.LessonPath(book, c.last), "*" + big);
        else b.WriteLesson(book, c.last, {HiRecord(1, true), HiRecord(2, true)});
        const std::string lastLesson = *b.fx.ReadDocument(b.LessonPath(book, c.last));
        std::string results = b.Results(book);
        results.replace(results.find("☆" + title + "^"), std::string("☆").size(), "★");
        b.fx.WriteDocument(b.ResultsPath(book), results);
        b.Open(c.custom, c.first);
        b.fx.env.services.boxes.clear();
        {
            std::optional<base::ScopedWriteFault> fault;
            if (c.bytesFirst) fault.emplace(base::ScopedWriteFault::Step::Write, ENOSPC, c.bytesFirst);
            InsideOf(m.dictation).ResultsSetCommand_Click(3);
        }
        EXPECT_FALSE(Passed(book, c.first));
        EXPECT_EQ(b.LastBox(), c.notice);
        if (c.bytesFirst) {
            EXPECT_EQ(b.fx.ReadDocument(b.LessonPath(book, c.last)), lastLesson);
            EXPECT_EQ(b.Results(book), results);  // the lesson keeps its passes, and its star
        } else {
            for (const std::string& record : b.Records(book, c.last)) EXPECT_FALSE(content::IsPassed(record)) << record;
            EXPECT_EQ(Starred(book), std::vector<int>{}) << b.Results(book);
        }
        b.fx.Remove(b.LessonPath(book, c.last));
    }
}

// "★" means the whole lesson has passed: the key sentences alone, passed under the filter,
// do not finish it, in word dictation or in reverse dictation; the last of them finishes it
// when every other sentence has passed before.
TEST_F(ResultsFiles, UnderTheFilterOnlyTheWholeLessonEarnsItsStar) {
    const struct {
        const char* what;
        bool reverse;
        bool othersPassed;
        const char* results;
    } cases[] = {
        {"word dictation, the others to do", false, false, "^☆问候^☆点餐^☆问路^"},
        {"reverse dictation, the others to do", true, false, "^☆问候^☆点餐^☆问路^"},
        {"word dictation, the others passed", false, true, "^★问候^☆点餐^☆问路^"},
        {"reverse dictation, the others passed", true, true, "^★问候^☆点餐^☆问路^"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        b.fx.WriteDocument(b.ResultsPath(kCourse), testing::UndoneResults({"问候", "点餐", "问路"}));
        b.WriteLesson(kCourse, 1, {HiRecord(1, c.othersPassed), HiRecord(2, false, true), HiRecord(3, c.othersPassed)});
        b.Open(false, 1);
        m.form2.fullText.PointSen.Click();
        ASSERT_EQ(m.form2.fullText.PointSen.Caption(), "显示全文");
        if (c.reverse) b.EnterReverseDictation();
        else b.d.TestMode(60);
        b.DictateRight();
        EXPECT_EQ(m.presenter.DictationPassMark, "1");
        EXPECT_TRUE(content::IsPassed(b.Records(kCourse, 1)[1]));
        EXPECT_EQ(b.Results(kCourse), c.results);
        const std::string banner = c.reverse ? m.dictationElements.BackSenDoneText().Caption()
                                             : m.dictationElements.WriteSenDoneText().Caption();
        EXPECT_EQ(banner.find("本课听写") != std::string::npos, c.othersPassed) << banner;
        m.form2.fullText.PointSen.Click();  // the filter off again
    }
}

// The lesson's entry follows a retitle in the course edit dialog: the last pass stars it
// under its new title (a star of the title's own included), and the lesson clear clears it.
TEST_F(ResultsFiles, ARetitledLessonGetsItsStarAndLosesItToTheLessonClear) {
    for (const char* title : {"Greetings", "Top★Ten"}) {
        SCOPED_TRACE(title);
        b.fx.WriteDocument(b.ResultsPath(kCustom), testing::UndoneResults(testing::CustomTitles()));
        b.WriteLesson(kCustom, 3, {HiRecord(1, true), HiRecord(2)});
        b.Open(true, 3);
        RetitleCurrentLesson(title);
        ASSERT_EQ(b.Entries(kCustom)[2], std::string("☆") + title);
        b.d.TestMode(60);
        ASSERT_TRUE(b.GoToUnpassed(2));
        b.DictateRight();
        EXPECT_EQ(b.Entries(kCustom)[2], std::string("★") + title);
        InsideOf(m.dictation).ResultsSetCommand_Click(4);
        EXPECT_EQ(b.Entries(kCustom)[2], std::string("☆") + title);
        EXPECT_FALSE(content::IsPassed(b.Records(kCustom, 3)[0]));
        EXPECT_EQ(Starred(kCustom), std::vector<int>{});
    }
}

// Two lessons of one title keep their own marks: the pass of one leaves the other's star.
TEST_F(ResultsFiles, TwoLessonsOfOneTitleKeepTheirOwnMarks) {
    for (const int lesson : {2, 5}) {
        b.WriteLesson(kCustom, lesson, {HiRecord(1)});
        b.Open(true, lesson);
        RetitleCurrentLesson("Review");
    }
    ASSERT_EQ(b.Entries(kCustom)[1], "☆Review");
    ASSERT_EQ(b.Entries(kCustom)[4], "☆Review");
    b.d.TestMode(60);
    b.DictateRight();
    EXPECT_EQ(Starred(kCustom), std::vector<int>{5});
    b.Open(true, 2);
    b.DictateRight();
    EXPECT_EQ(Starred(kCustom), (std::vector<int>{2, 5}));
    InsideOf(m.dictation).ResultsSetCommand_Click(4);
    EXPECT_EQ(Starred(kCustom), std::vector<int>{5});
}

// Deleting the one sentence still to pass leaves a lesson whose every sentence has passed:
// it gets its star there and then, from a course and from a custom book alike.
TEST_F(ResultsFiles, DeletingTheLastSentenceToPassStarsTheLesson) {
    for (const bool custom : {false, true}) {
        SCOPED_TRACE(custom ? "custom book" : "course");
        const std::string book = custom ? kCustom : kCourse;
        const int lesson = custom ? 9 : 1;
        b.WriteLesson(book, lesson, {HiRecord(1, true), HiRecord(2), HiRecord(3, true)});
        b.Open(custom, lesson);
        ASSERT_TRUE(b.GoToUnpassed(2));
        if (custom) m.content.PickDel();
        else m.content.SenDel();
        ASSERT_EQ(b.Records(book, lesson).size(), 2u);
        EXPECT_EQ(b.Entries(book)[size_t(lesson - 1)], custom ? "★第9课" : "★问候");  // the title kept
        EXPECT_EQ(Starred(book), std::vector<int>{lesson});
    }
}

// The course clear changes only the mark that opens each entry: a title's own star stays,
// and the page lists the title whole.
TEST_F(ResultsFiles, TheCourseClearKeepsTheStarsInsideTitles) {
    b.fx.WriteDocument(b.ResultsPath(kCourse), "^★Top★Ten^☆点餐☆^★问路^");
    b.WriteLesson(kCourse, 1, {HiRecord(1, true)});
    b.Open(false, 1);
    InsideOf(m.dictation).ResultsSetCommand_Click(3);
    EXPECT_EQ(b.Results(kCourse), "^☆Top★Ten^☆点餐☆^☆问路^");
    m.dictation.ShowResults();
    EXPECT_EQ(m.resultsPage.List4.List(0), "Top★Ten");
    EXPECT_EQ(m.resultsPage.List4.List(1), "点餐☆");
}

}  // namespace results_files_test
}  // namespace dictation
