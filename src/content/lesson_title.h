#pragma once
// A lesson's title as the course tree shows it now: the key of its results entry, which a
// retitle changes in the tree and in the results file together.
#include <string>

namespace ui {
class TreeNode;
class TreeView;
}  // namespace ui

namespace content {

// The title of lesson node `node`: its text, under any folders between it and its course
// ("folder\lesson"); "" when the tree has no such node.
std::string LessonTitleOfNode(const ui::TreeView& tree, int node);

// The course node above lesson node `node`; nullptr when the tree has no such node.
const ui::TreeNode* CourseNodeOf(const ui::TreeView& tree, int node);

}  // namespace content
