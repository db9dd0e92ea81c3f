#include "content/lesson_title.h"

#include "ui/tree_view.h"

namespace content {

std::string LessonTitleOfNode(const ui::TreeView& tree, int node) {
    if (node < 1 || node > tree.NodeCount()) return "";
    // The full path is "course\lesson"; the part after the first "\" is the lesson's title.
    const ui::TreeNode& lesson = tree.NodeAt(node);
    std::string title = lesson.Text();
    for (const ui::TreeNode* p = lesson.Parent(); p && p->Parent(); p = p->Parent()) title = p->Text() + "\\" + title;
    return title;
}

const ui::TreeNode* CourseNodeOf(const ui::TreeView& tree, int node) {
    if (node < 1 || node > tree.NodeCount()) return nullptr;
    const ui::TreeNode* course = &tree.NodeAt(node);
    while (course->Parent() != nullptr) course = course->Parent();
    return course;
}

}  // namespace content
