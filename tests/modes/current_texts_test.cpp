// After each change of the lesson, the sentence or a name, in every mode, every shown text
// belongs to the lesson and sentence now current: no pop-up, word, tip, title or counter of
// another is left on screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "base/number.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/course_edit_form.h"
#include "editing/face.h"
#include "editing/menu_entries.h"
#include "editing/split_form.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "modes/mode_table.h"
#include "presenter/face.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/lesson_step_controls.h"
#include "support/audit_walk.h"
#include "support/current_texts.h"
#include "support/headless_actor.h"
#include "support/screen_audit.h"
#include "support/study_window.h"

namespace modes {
namespace current_texts_test {

using testing_support::StudyWindow;

constexpr const char* kBook = "[自建]课本1";

// Sentence k of lesson `lesson`: three words and two Chinese runs that no other sentence has
// (the split cuts after the second word and between the Chinese runs).
std::string Sentence(int lesson, int k) {
    const std::string stem = std::string(lesson == 1 ? "ka" : "ru") + "bdfghjkmnp"[k - 1] + "o";
    static const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    const std::string mark = std::string(lesson == 1 ? "春" : "夏") + kDigits[k];
    std::string english;
    for (const char* end : {"kim", "tor", "pal"}) {
        if (!english.empty()) english += "^ ";
        english += "^" + stem + end + "$" + stem + end + "$$$$$";
    }
    return english + "^.^#" + mark + "甲，" + mark + "乙。#" + base::NumText(k - 1) + "#" + base::NumText(k) + "#####";
}

std::string Lesson(int lesson, int sentences) {
    std::string text = "*";
    for (int k = 1; k <= sentences; ++k) text += Sentence(lesson, k) + "*";
    return text;
}

struct Window {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    testing_support::HeadlessActor actor{w};
    testing_support::CurrentTexts texts;

    Window() {
        w.fx.WriteDocument(std::string("\\Book\\") + kBook + "\\1.dat", Lesson(1, 4));
        w.fx.WriteDocument(std::string("\\Book\\") + kBook + "\\2.dat", Lesson(2, 3));
        m.content.LoadPickNode();
        OpenFromTree(1);
        // The Chinese lines hidden: a double-click shows a sentence's Chinese in a pop-up.
        testing_support::EnterMode(m, actor, ModeAll);
        actor.Click(m.fullTextChineseCheck.AllChineseCheckLabel, ui::button::Left);
        w.StopPlayback();
    }

    void OpenFromTree(int lesson) { w.d.ClickNode(m.course.TreeView1.NodeAt(m.content.PickNode1 + lesson)); }

    // The first full-text word label of sentence k.
    ui::Label& FirstWord(int k) {
        auto& words = m.fullTextWords.AllWordTextLabel;
        int ends = 0, label = 1;
        for (int i = 1; i <= m.AllWordCount && ends < k - 1; ++i)
            if (words[i].Caption().starts_with("#")) ++ends, label = i + 1;
        return words[label];
    }

    // In the full text: sentence k made current by a click on it (0: the current one stays),
    // then its Chinese pop-up opened by a double-click.
    void PopUpChinese(int k) {
        testing_support::EnterMode(m, actor, ModeAll);
        ui::Label& word = FirstWord(k > 0 ? k : k < 0 ? m.AllSenCount : m.CurrentSentence);
        actor.Click(word, ui::button::Left);
        actor.DblClick(word);
        actor.Wait(100);
        w.StopPlayback();
    }

    // The course edit dialog on the current lesson: a new lesson title or book name (nullptr
    // keeps it), confirmed.
    void EditCourse(const char* lessonTitle, const char* bookName) {
        m.form2.editing.ytg[10].RaiseClick();
        editing::CourseEditForm& dialog = m.editing.Form14();
        if (lessonTitle) dialog.Text1.SetText(lessonTitle);
        if (bookName) dialog.Text2.SetText(bookName);
        dialog.Command1.RaiseClick();
    }

    // Lets the screen settle, then the findings.
    std::vector<std::string> Check(const std::string& where) {
        actor.Wait(300);
        texts.Learn(m);
        std::vector<std::string> found;
        for (const std::string& f : texts.Foreign(m)) found.push_back(where + ": " + f);
        return found;
    }
};

struct Action {
    const char* name;
    int sentence;  // the sentence current when the action starts; 0 for any, -1 for the last
    std::function<void(Window&)> act;
};

const Action kActions[] = {
    {"lesson 2 opened from the tree", 1, [](Window& t) { t.OpenFromTree(2); }},
    {"lesson 1 opened from the tree", 3, [](Window& t) { t.OpenFromTree(1); }},
    {"\"下一课\"", 1, [](Window& t) { t.m.lessonSteps.NextLessonCommand.RaiseClick(); }},
    {"a sentence added to lesson 1 from lesson 2", 2,
     [](Window& t) {
         t.m.form2.editing.ytg[6].RaiseClick();
         editing::AddSentenceForm& add = t.m.editing.Form8();
         add.Combo1.SetListIndex(0);
         add.Text2.SetText("Kaqokim kaqotor kaqopal.");
         add.Text3.SetText("春十甲，春十乙。");
         add.Command1.RaiseClick();
         add.Unload();
     }},
    {"two sentences added in bulk", 1,
     [](Window& t) {
         t.m.form2.editing.ytg[6].RaiseClick();
         t.m.editing.Form8().Command2.RaiseClick();
         editing::BulkImportForm& bulk = t.m.editing.Form10();
         bulk.Text1.SetText("Kavokim kavotor kavopal.\r\n春廿甲，春廿乙。\r\nKawokim kawotor kawopal.\r\n春卅甲，春卅乙。\r\n");
         bulk.Command1.RaiseClick();
         if (t.m.editing.Form8().IsLoaded()) t.m.editing.Form8().Unload();
     }},
    {"sentence 2 split", 2,
     [](Window& t) {
         t.m.form2.editing.SenEdit[1].RaiseClick();
         editing::SplitForm& split = t.m.editing.Form12();
         split.Text7.SetText("kadokim kadotor* kadopal.");
         split.Text9.SetText("春二甲，*春二乙。");
         split.Text10.SetText("1.5");
         split.Command3.RaiseClick();
     }},
    {"sentence 3 merged with the next", 3, [](Window& t) { t.m.form2.content.TwoSen.Click(1); }},
    {"sentence 2 deleted", 2, [](Window& t) { t.m.form2.editing.ytg[11].RaiseClick(); }},
    {"the lesson renamed at the last sentence", -1, [](Window& t) { t.EditCourse("午课", nullptr); }},
    {"the book renamed at the last sentence", -1, [](Window& t) { t.EditCourse(nullptr, "课本九"); }},
};

TEST(CurrentTexts, EveryShownTextIsOfTheCurrentLessonSentenceAndNamesAfterEachChangeInEveryMode) {
    std::vector<std::string> findings;
    for (const ModeRow& row : Rows()) {
        if (row.mode == ModeVideo) continue;  // its tab shows for a video course only, and no custom book is one
        const std::string mode = "mode " + std::to_string(row.mode);
        Window t;
        for (const Action& a : kActions) {
            t.texts.Learn(t.m);
            if (a.sentence) t.PopUpChinese(a.sentence);
            testing_support::EnterMode(t.m, t.actor, row.mode);
            const std::string at = mode + ", " + a.name;
            for (const std::string& f : t.Check(at + ", the mode entered")) findings.push_back(f);
            a.act(t);
            t.w.StopPlayback();
            for (const std::string& f : t.Check(at)) findings.push_back(f);
            // The mode left and entered again: what its panels show now is also current.
            testing_support::EnterMode(t.m, t.actor, row.mode == ModeAll ? ModeSen : ModeAll);
            for (const std::string& f : t.Check(at + ", then another mode")) findings.push_back(f);
            testing_support::EnterMode(t.m, t.actor, row.mode);
            for (const std::string& f : t.Check(at + ", then the mode again")) findings.push_back(f);
        }
    }
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << testing_support::AuditReport(findings);
}

}  // namespace current_texts_test
}  // namespace modes
