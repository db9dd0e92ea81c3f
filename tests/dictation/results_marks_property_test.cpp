// Seeded sequences of a learner's steps over a course and a custom book whose lesson files
// have gaps: passes in word and in reverse dictation, clears of a lesson and of the book,
// lessons retitled and the book renamed, sentences deleted and the key-sentence filter
// toggled. After every step each lesson's entry in its results file is "★" exactly when
// every sentence of the lesson has passed, and every entry keeps its lesson's title whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dictation/results_and_reverse_input_controls.h"
#include "editing/course_edit_form.h"
#include "editing/face.h"
#include "editing/menu_entries.h"
#include "reading/full_text_menu.h"
#include "results_books.h"

namespace dictation {
namespace results_marks_property_test {

using testing::HiRecord;

constexpr int kStepsPerSeed = 60;
constexpr unsigned kSeeds[] = {1, 2, 3, 5, 8, 13, 21, 34, 55, 89};
constexpr int kCourseLessons[] = {1, 3};     // of 问候, 点餐, 问路: 点餐 has no file
constexpr int kCustomLessons[] = {2, 5, 9};  // of 100 lessons listed
const char* const kTitles[] = {"Review", "Top★Ten", "☆Star", "Lesson 1", "Lesson 10", "第2课", "Day ★ 5"};

struct Lesson {
    bool custom;
    int number;
};

class Sequence {
public:
    explicit Sequence(unsigned seed) : gen_(seed) {
        courseTitles_ = {"问候", "点餐", "问路"};
        customTitles_ = testing::CustomTitles();
        for (const int k : kCourseLessons) lessons_.push_back({false, k});
        for (const int k : kCustomLessons) lessons_.push_back({true, k});
        // Some sentences passed and some key sentences from the start; a lesson passed whole
        // starts with its star.
        for (const Lesson& lesson : lessons_) {
            std::vector<std::string> records;
            const int count = Pick(1, 4);
            for (int i = 1; i <= count; ++i) records.push_back(HiRecord(i, Pick(0, 2) == 0, Pick(0, 2) == 0));
            b.WriteLesson(Book(lesson.custom), lesson.number, records);
        }
        b.fx.WriteDocument(b.ResultsPath(testing::kCourse), ExpectedResults(false));
        b.fx.WriteDocument(b.ResultsPath(testing::kCustom), ExpectedResults(true));
        Open(lessons_[size_t(Pick(0, int(lessons_.size()) - 1))]);
    }

    // One step chosen by the seed, passes most often; what it did is added to the log.
    void Step() {
        enum Kind { kOpen, kPass, kClearLesson, kClearBook, kRetitle, kDelete, kFilter, kReverse };
        static constexpr Kind kWeighted[] = {kOpen,    kOpen,   kPass,   kPass,        kPass,
                                             kPass,    kPass,   kPass,   kClearLesson, kClearBook,
                                             kRetitle, kDelete, kFilter, kFilter,      kReverse};
        switch (kWeighted[Pick(0, int(std::size(kWeighted)) - 1)]) {
            case kOpen: Open(lessons_[size_t(Pick(0, int(lessons_.size()) - 1))]); break;
            case kPass: Pass(); break;
            case kClearLesson: ClearFromPage(4, "clear the lesson"); break;
            case kClearBook: ClearFromPage(3, "clear the book"); break;
            case kRetitle: Retitle(); break;
            case kDelete: Delete(); break;
            case kFilter:
                Log("filter toggled");
                m.form2.fullText.PointSen.Click();
                break;
            case kReverse:
                Log("reverse dictation");
                b.EnterReverseDictation();
                break;
        }
    }

    // Whether some lesson of either book is finished now.
    bool AnyStar() const {
        return b.Results(Book(false)).find("^★") != std::string::npos ||
               b.Results(Book(true)).find("^★") != std::string::npos;
    }

    // Every entry of both files, against the lesson files and the titles.
    ::testing::AssertionResult MarksHold() const {
        for (const bool custom : {false, true}) {
            const std::string expected = ExpectedResults(custom);
            const std::string actual = b.Results(Book(custom));
            if (actual != expected)
                return ::testing::AssertionFailure()
                       << Book(custom) << " results\n  are " << actual << "\n want " << expected;
        }
        return ::testing::AssertionSuccess();
    }
    std::string Log() const { return log_.str(); }

    testing::ResultsBooks b;
    app::MainForm& m = b.m;

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen_); }
    void Log(const std::string& what) {
        log_ << "  " << what << (m.form2.fullText.PointSen.Caption() == "显示全文" ? " [filter on]" : "") << "\n";
    }
    std::string Book(bool custom) const { return custom ? customBook_ : testing::kCourse; }

    // What the results file of a book must say: per listed lesson, its title whole and "★"
    // exactly when its file holds sentences and every one has passed.
    std::string ExpectedResults(bool custom) const {
        const std::vector<std::string>& titles = custom ? customTitles_ : courseTitles_;
        std::string text = "^";
        for (size_t k = 1; k <= titles.size(); ++k) {
            const auto records = b.Records(Book(custom), int(k));
            const bool done = !records.empty() && std::all_of(records.begin(), records.end(), [](const std::string& r) {
                return content::IsPassed(r);
            });
            text += (done ? "★" : "☆") + titles[k - 1] + "^";
        }
        return text;
    }

    void Open(const Lesson& lesson) {
        Log(std::string("open ") + (lesson.custom ? "custom" : "course") + " lesson " + std::to_string(lesson.number));
        b.Open(lesson.custom, lesson.number);
        current_ = lesson;
    }
    void Pass() {
        const std::vector<int> shown = b.UnpassedShown();
        if (shown.empty()) return;
        const int sentence = shown[size_t(Pick(0, int(shown.size()) - 1))];
        Log("pass shown sentence " + std::to_string(sentence) + (m.ModeIndex == modes::ModeBack ? " (reverse)" : ""));
        if (b.GoToUnpassed(sentence)) b.DictateRight();
    }
    void ClearFromPage(int command, const std::string& what) {
        Log(what);
        m.dictation.ShowResults();
        InsideOf(m.dictation).ResultsSetCommand_Click(command);
        if (m.resultsAndReverseInput.ResultsPicture.Visible())
            InsideOf(m.dictation).ResultsSetCommand_Click(1);  // refused
    }
    // A custom lesson gets a title of the pool (two lessons may share one), or the book
    // another name.
    void Retitle() {
        if (!current_.custom) return;
        editing::CourseEditForm& dialog = m.editing.Form14();
        m.form2.editing.ytg[10].RaiseClick();
        std::string title = customTitles_[size_t(current_.number - 1)];
        std::string name = customBook_.substr(std::string("[自建]").size());
        if (Pick(0, 3) == 0) name = name == "课本1" ? "课本A" : "课本1";
        else title = kTitles[Pick(0, int(std::size(kTitles)) - 1)];
        Log("retitle to " + title + ", book " + name);
        dialog.Text1.SetText(title);
        dialog.Text2.SetText(name);
        dialog.Command1.RaiseClick();
        if (dialog.IsLoaded()) {  // refused
            dialog.Unload();
            return;
        }
        customTitles_[size_t(current_.number - 1)] = title;
        customBook_ = "[自建]" + name;
    }
    // The shown sentence deleted, unless it is the lesson's only one (that deletes the file).
    void Delete() {
        if (b.Records(Book(current_.custom), current_.number).size() < 2) return;
        Log("delete sentence " + std::to_string(m.CurrentSentence));
        if (current_.custom) m.content.PickDel();
        else m.content.SenDel();
    }

    std::mt19937 gen_;
    std::vector<Lesson> lessons_;
    Lesson current_{false, 1};
    std::vector<std::string> courseTitles_, customTitles_;
    std::string customBook_ = testing::kCustom;
    std::ostringstream log_;
};

TEST(ResultsMarksProperty, TheStarIsEveryPassAndTheTitleStaysWhole) {
    int starredSteps = 0;  // the sequences reach finished lessons, not only unfinished ones
    for (const unsigned seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Sequence s(seed);
        ASSERT_TRUE(s.MarksHold()) << "seed " << seed << " at the start";
        for (int step = 1; step <= kStepsPerSeed; ++step) {
            s.Step();
            ASSERT_TRUE(s.MarksHold()) << "seed " << seed << ", step " << step << "; the steps:\n" << s.Log();
            starredSteps += s.AnyStar();
        }
    }
    EXPECT_GT(starredSteps, kStepsPerSeed);
}

}  // namespace results_marks_property_test
}  // namespace dictation
