// The first lesson of a run: the saved one when it loads, else lesson 1 of the first
// course the tree holds, else (the learner told which file is missing) the first course
// lesson that is there. A program folder without any course is told to the learner.
#include <filesystem>
#include <string>

#include "app/controls/course.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "content/lesson_size.h"
#include "content/recording_rule.h"

namespace content {

namespace {

std::string NoCoursesMessage(const std::filesystem::path& folder) {
    return "在程序文件夹“" + folder.string() +
           "”中没有找到课程：这里应有课程列表“\\SETTING\\BookList\\”和课文“\\Book\\”。"
           "要使用别的文件夹，请以“tavrilo --program-folder 文件夹”启动本程序。";
}

std::string MissingLessonMessage(const std::filesystem::path& file) {
    return "没有找到课文文件“" + file.string() + "”，无法打开这一课。";
}

}  // namespace

int Inside::FirstLessonNode() const {
    for (const ui::TreeNode* course : m.course.TreeView1.Roots()) {
        if (course->Child() != nullptr) return course->Child()->Index();
    }
    return 0;
}

void Inside::OpenTreeNode(int node) {
    m.NodeIndex = node;
    GetNodeLesson();
    SelectNode(node);
}

void Inside::KeepStartSentenceInLesson() {
    const LessonToLoad lesson = FindLessonToLoad();
    if (lesson.kind != LessonToLoad::Ready) return;
    const int sentences = MeasureLesson(lesson.text).sentences;
    if (m.CurrentSentence < 1 || m.CurrentSentence > sentences) m.CurrentSentence = 1;
}

void Inside::OpenStartLesson() {
    if (m.course.TreeView1.Roots().empty()) {
        m.env.Desktop().MsgBox(NoCoursesMessage(m.programFolder.Root()), ui::mb::Information, app::kTipTitle);
    }
    // GetNodeLesson has turned the saved node into its course and lesson.
    const bool savedIsThere = m.NodeIndex >= 1 && m.NodeIndex <= m.course.TreeView1.NodeCount() &&
                              FileExists(LessonFilePath(m.CurrentBook, m.LessonIndex));
    const int first = FirstLessonNode();
    if (!savedIsThere && first != 0) OpenTreeNode(first);
    KeepStartSentenceInLesson();
    LoadData();
    // A saved lesson that cannot be loaded whole falls back the same way.
    if (!LessonLoaded() && savedIsThere && first != 0 && first != m.NodeIndex) {
        OpenTreeNode(first);
        KeepStartSentenceInLesson();
        LoadData();
    }
    if (LessonLoaded() || first == 0) return;

    // Lesson 1 of the first course cannot be opened either: the learner is told the file
    // that is missing, and the first course lesson whose file is there opens instead, so
    // the window has a lesson to study in. Notebooks and custom books are left out: an
    // empty one asks for sentences.
    OpenTreeNode(first);
    const auto file = LessonFilePath(m.CurrentBook, m.LessonIndex);
    if (file && !FileExists(file)) {
        m.env.Desktop().MsgBox(MissingLessonMessage(m.programFolder.Resolve(*file)), ui::mb::Information,
                               app::kTipTitle);
    }
    for (const ui::TreeNode* course : m.course.TreeView1.Roots()) {
        if (IsNoteBook(course->Text()) || IsCustomBook(course->Text())) continue;
        for (const ui::TreeNode* lesson : course->Children()) {
            if (lesson->Index() == first) continue;
            OpenTreeNode(lesson->Index());
            if (!FileExists(LessonFilePath(m.CurrentBook, m.LessonIndex))) continue;
            KeepStartSentenceInLesson();
            LoadData();
            if (LessonLoaded()) return;
        }
    }
    OpenTreeNode(first);
}

}  // namespace content
