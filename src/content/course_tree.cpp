// The course tree: every catalogue course with its lessons, and the map from a node
// number to the course and lesson it stands for.
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/stored_file_bounds.h"
#include "content/book_list.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "content/lesson_title.h"
#include "content/menu_entries.h"
#include "content/recording_rule.h"
#include "modes/mode_index.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"

namespace content {

namespace {

constexpr std::string_view kFilterOffCaption = "只显示重点句";

}  // namespace

void Inside::FillCourseTree() {
    // A course whose list is missing or cannot be read is left out (the learner told of
    // one that is there); the courses after it, the notebooks and the custom books are
    // still added.
    for (const auto& title : CourseCatalogue(NewBook1, NewBook2, NewBook3)) {
        BookName = title;
        AddBookNode();
    }
}

bool Inside::AddBookNode() {
    const auto relative = BookListPath(BookName);
    base::StoredDocument list = ReadStored(relative, app::kCourseListBound);
    const auto tell = [&](std::string_view what) {
        m.env.Desktop().MsgBox(base::UnreadFileNotice(*relative, list) + "课程“" + BookName + "”" + std::string(what),
                               ui::mb::OkOnly | ui::mb::Exclamation, app::kTipTitle);
    };
    if (!list.HasText()) {
        if (list.Exists()) tell("没有列入课程树。");
        return false;
    }
    if (m.course.TreeView1.Node(BookName) != nullptr) return false;  // two courses of one title
    // The lessons read are listed; the list itself is kept from writes.
    if (!list.Whole()) tell("只列出了读出的课文。");
    BookListData = std::move(list.text);
    ui::TreeNode& course = m.course.TreeView1.Add(BookName, BookName);
    for (const auto& lesson : ParseBookList(BookListData)) {
        m.course.TreeView1.Add(&course, ui::tvw::Child, "", lesson);
    }
    return true;
}

bool Inside::GetNodeLesson() {
    // The course is the top-level node above the lesson, whatever the lessons are titled.
    const ui::TreeNode* course = CourseNodeOf(m.course.TreeView1, m.NodeIndex);
    if (!course) return false;
    m.LessonIndex = m.NodeIndex - course->Index();
    m.CurrentBook = course->Text();
    DownLoadBook();
    return true;
}

int Inside::CourseNodeTitled(std::string_view title) const {
    // Course texts, not keys: a custom book keeps its key when it is renamed.
    for (const ui::TreeNode* course : m.course.TreeView1.Roots()) {
        if (course->Text() == title) return course->Index();
    }
    return 0;
}

bool Inside::LoadNoteNode() {
    const int node = CourseNodeTitled(kNoteBook);
    if (node == 0) return false;
    NoteNode = node;
    return true;
}

bool Inside::LoadPickNode() {
    bool all = true;
    for (auto [node, title] : {std::pair{&PickNode1, &NewBook1}, {&PickNode2, &NewBook2}, {&PickNode3, &NewBook3}}) {
        const int found = CourseNodeTitled(*title);
        if (found == 0) {
            all = false;
        } else {
            *node = found;
        }
    }
    return all;
}

void Inside::SelectNode(int node) {
    if (node >= 1 && node <= m.course.TreeView1.NodeCount()) {
        m.course.TreeView1.SetSelectedItem(&m.course.TreeView1.NodeAt(node));
    }
}

void Inside::SwitchKeySenFilterOffQuietly() {
    StorePendingNote();
    reading::FullTextMenuOf(m.form2).PointSen.SetCaption(kFilterOffCaption);
    ContentMenusOf(m.form2).SetKeySen.SetVisible(true);
    reading::FullTextMenuOf(m.form2).SetSenColor.SetVisible(true);
    ContentMenusOf(m.form2).WordSetSen.SetEnabled(true);
    KeySenOnly = 0;
}

void Inside::TreeView1_NodeClick(int node) {
    StorePendingNote();
    const bool opensCourse =
        node >= 1 && node <= m.course.TreeView1.NodeCount() && m.course.TreeView1.NodeAt(node).ChildCount() > 0;
    if (!opensCourse) {
        m.NodeIndex = node;
        OpenNodeLesson(LessonEntry::TreeClick);
        // Timer11 pauses the player shortly, so a lesson opened in word fill-in is cued
        // but not played through.
        if (m.ModeIndex == modes::ModeCurrentWord) m.loaderTimers.Timer11.Restart();
    }
    m.NoteReadSen = true;
}

void Inside::TreeView1_MouseMove() {
    AllMoveCount = 0;
    TextMoveCount = 0;
    ++TreeMoveCount;
    if (TreeMoveCount < 5) TryFocus(m.course.TreeView1);
}

}  // namespace content
