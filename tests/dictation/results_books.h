#pragma once
// The study window in test mode on two books whose lesson files have gaps, each with its
// results file: the course "英语口语8000句" (its list names 问候, 点餐 and 问路) and the custom
// book "[自建]课本1" (its list names 第1课 to 第100课). Their lessons are made of one-blank
// sentences "Hi!", which pass when "hi!" is typed in word dictation or "hi " in reverse
// dictation; a lesson is opened as a click in the tree opens it.
#include <algorithm>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "base/number.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "content/results_count.h"
#include "dictation/dictation.h"
#include "dictation/menu_entries.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/results_page_controls.h"
#include "dictation/results_rules.h"
#include "dictation_window.h"

namespace dictation::testing {

inline constexpr const char* kCourse = "英语口语8000句";
inline constexpr const char* kCustom = "[自建]课本1";

// Sentence i of a lesson: "Hi!", passed or not, a key sentence or not.
inline std::string HiRecord(int i, bool passed = false, bool key = false) {
    const std::string n = std::to_string(i);
    return "^Hi$hi$$$$$^!^#嗨" + n + "。#" + base::NumText(i - 1 + 0.2) + "#" + n + "##" + (passed ? "1" : "") + "###" +
           (key ? "@#" : "");
}

// "^☆第1课^☆第2课^...^": the results of a book whose list names these titles, none finished.
inline std::string UndoneResults(const std::vector<std::string>& titles) {
    std::string text = "^";
    for (const std::string& title : titles) text += "☆" + title + "^";
    return text;
}

inline std::vector<std::string> CustomTitles() {
    std::vector<std::string> titles;
    for (int k = 1; k <= 100; ++k) titles.push_back("第" + std::to_string(k) + "课");
    return titles;
}

class ResultsBooks {
public:
    ResultsBooks() {
        fx.WriteDocument(ResultsPath(kCourse), UndoneResults({"问候", "点餐", "问路"}));
        fx.WriteDocument(ResultsPath(kCustom), UndoneResults(CustomTitles()));
        fx.Remove(LessonPath(kCourse, 2));
        fx.Remove(LessonPath(kCourse, 3));
        m.content.LoadPickNode();
    }

    static std::string LessonPath(const std::string& book, int lesson) {
        return "\\Book\\" + book + "\\" + std::to_string(lesson) + ".dat";
    }
    static std::string ResultsPath(const std::string& book) { return "\\SETTING\\Results\\" + book + ".dat"; }
    // The tree node of a lesson; the custom book's by its node, whatever it is named now.
    int Node(bool custom, int lesson) const { return (custom ? m.content.PickNode1 : 1) + lesson; }

    // A lesson file with its recording.
    void WriteLesson(const std::string& book, int lesson, const std::vector<std::string>& records) {
        fx.WriteDocument(LessonPath(book, lesson), content::JoinRecords(records));
        const std::string sound = "\\Sound\\" + book + "\\" + std::to_string(lesson) + ".mp3";
        fx.WriteBytes(sound, "fake");
        fx.platform.handles.media->SetLength(fx.Path(sound).string(), 60);
    }
    // Opens the lesson as a tree click does, in word dictation in test mode (pass mark 60).
    void Open(bool custom, int lesson) {
        d.w.d.ClickNode(m.course.TreeView1.NodeAt(Node(custom, lesson)));
        d.EnterWordDictation();
        d.TestMode(60);
    }
    void EnterReverseDictation() {
        m.dictation.WriteMode = modes::Row(modes::ModeBack).dictation.writeMode;
        m.modes.TabImage_Click(modes::ModeBack);
        m.form2.dictation.BackTestSet.TickOnly(1);
        m.presenter.ShowCurrentSen();
    }
    // Dictates the shown sentence right in the mode shown.
    void DictateRight() {
        if (m.ModeIndex == modes::ModeBack) d.w.d.Type(m.resultsAndReverseInput.BackText, "hi ");
        else d.Type("hi!");
    }
    // Goes to sentence `sentence` from the results page's list of those still to pass, as a
    // learner clicks its line; false when the list does not hold it.
    bool GoToUnpassed(int sentence) {
        m.dictation.ShowResults();
        const std::string head = std::to_string(sentence) + ".";
        for (int i = 0; i < m.resultsPage.List1.ListCount(); ++i) {
            if (m.resultsPage.List1.List(i).rfind(head, 0) != 0) continue;
            m.resultsPage.List1.SetListIndex(i);
            InsideOf(m.dictation).List1_MouseUp();
            return true;
        }
        InsideOf(m.dictation).ResultsSetCommand_Click(1);
        return false;
    }
    // The lines of the list of sentences still to pass ("n.Hi!"), as the page shows them.
    std::vector<int> UnpassedShown() {
        m.dictation.ShowResults();
        std::vector<int> shown;
        for (int i = 0; i < m.resultsPage.List1.ListCount(); ++i)
            if (const int n = SentenceNumberOfLine(m.resultsPage.List1.List(i)); n > 0) shown.push_back(n);
        InsideOf(m.dictation).ResultsSetCommand_Click(1);
        return shown;
    }

    std::vector<std::string> Records(const std::string& book, int lesson) const {
        return fx.ReadRecords(LessonPath(book, lesson));
    }
    std::string Results(const std::string& book) const { return fx.ReadDocument(ResultsPath(book)).value_or("<none>"); }
    // The entries of a book's results file.
    std::vector<std::string> Entries(const std::string& book) const {
        std::vector<std::string> entries;
        const std::string text = Results(book);
        for (std::string_view entry : content::ResultsEntries(text)) entries.emplace_back(entry);
        return entries;
    }
    std::string LastBox() const { return fx.env.services.boxes.empty() ? "" : fx.env.services.boxes.back().prompt; }

    DictationWindow d{{HiRecord(1)}};
    testing_support::ProgramFixture& fx = d.w.fx;
    app::MainForm& m = d.m;
};

}  // namespace dictation::testing
