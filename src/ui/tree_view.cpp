/*
 * Keeps a tree of nodes that can be reached by key, by index or from one another, with at most one
 * selected. The node list `all_` owns the nodes; the root list, the child lists, the key map and
 * the selection hold plain pointers to them, so removal has to clear those before a node is
 * destroyed. Node setters report changes through their tree, which also holds the expand and
 * collapse handlers.
 */
#include "ui/tree_view.h"

#include <algorithm>
#include <cmath>

namespace ui {

// Returns the live list, not a copy, so Add and Unlink insert and erase through it. A node without
// a parent is a root, and its siblings are the tree's roots.
std::vector<TreeNode*>& TreeNode::Siblings() const { return parent_ ? parent_->children_ : tree_.roots_; }

TreeNode* TreeNode::Next() const {
    auto& s = Siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return it != s.end() && it + 1 != s.end() ? *(it + 1) : nullptr;
}

TreeNode* TreeNode::Previous() const {
    auto& s = Siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return it != s.end() && it != s.begin() ? *(it - 1) : nullptr;
}

// A 1-based position in the tree's node list, which follows the order of adding and not the place
// in the tree. Removing a node lowers the index of those added after it, so an index is not a
// lasting name for a node.
int TreeNode::Index() const {
    const auto& all = tree_.Nodes();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == this) return int(i) + 1;
    return 0;
}

void TreeNode::SetText(std::string_view t) {
    if (t == text_) return;
    text_ = t;
    tree_.NodeChanged(Prop::Items);
}

void TreeNode::SetExpanded(bool b) {
    if (b == expanded_) return;
    // Stored before the handlers run, so a handler that asks the node sees the new state. The
    // equality test above also ends the recursion when a handler sets the same state again.
    expanded_ = b;
    tree_.NodeChanged(Prop::Items);
    if (b && tree_.Expand) tree_.Expand(*this);
    if (!b && tree_.Collapse) tree_.Collapse(*this);
}

bool TreeNode::Selected() const { return tree_.SelectedItem() == this; }

void TreeNode::SetSelected(bool b) {
    if (b) tree_.SetSelectedItem(this);
    else if (Selected()) tree_.SetSelectedItem(nullptr);
}

void TreeNode::SetForeColor(long c) {
    if (c == foreColor_) return;
    foreColor_ = c;
    tree_.NodeChanged(Prop::Format);
}

void TreeNode::SetBackColor(long c) {
    if (c == backColor_) return;
    backColor_ = c;
    tree_.NodeChanged(Prop::Format);
}

void TreeNode::SetImage(int i) {
    if (i < 0) throw Error("Image of a node of " + tree_.Path() + " can't be negative");
    if (i == image_) return;
    image_ = i;
    tree_.NodeChanged(Prop::Format);
}

void TreeNode::SetBold(bool b) {
    if (b == bold_) return;
    bold_ = b;
    tree_.NodeChanged(Prop::Format);
}

TreeView::TreeView(const ControlInit& init) : Control(init, Kind::TreeView) {
    SetSizeSilently(2415, 2415);
    SetBackColor(color::Window);
}

TreeNode& TreeView::Add(std::string_view key, std::string_view text) {
    return Add(static_cast<TreeNode*>(nullptr), tvw::Last, key, text);
}

TreeNode& TreeView::Add(std::string_view relativeKey, int relationship, std::string_view key, std::string_view text) {
    // An empty relative key is refused too, since Node finds nothing for it.
    TreeNode* rel = Node(relativeKey);
    if (!rel) throw Error("No node with key \"" + std::string(relativeKey) + "\" in " + Path());
    return Add(rel, relationship, key, text);
}

TreeNode& TreeView::Add(TreeNode* relative, int relationship, std::string_view key, std::string_view text) {
    if (relationship < tvw::First || relationship > tvw::Child)
        throw Error("Relationship " + std::to_string(relationship) + " of " + Path() + " must be 0 to 4");
    if (relative && &relative->tree_ != this) throw Error("Relative node is not in " + Path());
    if (!key.empty() && byKey_.count(std::string(key)))
        throw Error("Key \"" + std::string(key) + "\" is not unique in " + Path());

    // Find the sibling list and the place first, so a refusal changes nothing.
    TreeNode* parent = nullptr;
    std::vector<TreeNode*>* list = &roots_;
    // Without a relative node the new one becomes a root, placed last unless the relationship is
    // First.
    std::size_t at = roots_.size();
    if (relative) {
        if (relationship == tvw::Child) {
            parent = relative;
            list = &relative->children_;
            at = list->size();
        } else {
            parent = relative->parent_;
            list = &relative->Siblings();
            auto pos = std::size_t(std::find(list->begin(), list->end(), relative) - list->begin());
            // Among siblings A, B, C with B as the relative, `pos` is 1: Next gives 2 and the
            // order A, B, new, C; the remaining case gives 1 and the order A, new, B, C.
            at = relationship == tvw::First  ? 0
                 : relationship == tvw::Last ? list->size()
                 : relationship == tvw::Next ? pos + 1
                                             : pos;
        }
    } else if (relationship == tvw::First) {
        at = 0;
    }
    all_.push_back(std::unique_ptr<TreeNode>(new TreeNode(*this, std::string(key), std::string(text))));
    // The pointer stays good while `all_` grows: the vector moves its unique_ptrs, not the nodes
    // they own.
    TreeNode* n = all_.back().get();
    n->parent_ = parent;
    list->insert(list->begin() + std::ptrdiff_t(at), n);
    // Nodes without a key stay out of the map, so there may be many of them while keys that are
    // given stay unique.
    if (!key.empty()) byKey_.emplace(std::string(key), n);
    Notify(Prop::Items);
    return *n;
}

void TreeView::Unlink(TreeNode& node) {
    // Fetched before `parent_` is cleared; afterwards Siblings would return the root list and a
    // child would stay in its old parent's list.
    auto& s = node.Siblings();
    s.erase(std::remove(s.begin(), s.end(), &node), s.end());
    node.parent_ = nullptr;
}

// Drops a node and everything below it. Children go first, because destroying the node also
// destroys the list that names them; the loop holds because the calls leave this node's own list
// unchanged. The erase from `all_` comes last: it destroys the node, and the key is needed before
// that.
void TreeView::Forget(TreeNode& node) {
    for (TreeNode* c : node.children_) Forget(*c);
    if (selected_ == &node) selected_ = nullptr;
    if (!node.key_.empty()) byKey_.erase(node.key_);
    all_.erase(std::remove_if(all_.begin(), all_.end(), [&](auto& p) { return p.get() == &node; }), all_.end());
}

void TreeView::Remove(TreeNode& node) {
    if (&node.tree_ != this) throw Error("Node is not in " + Path());
    // Remembered so that Selection is reported just when the removal took the selected node, be it
    // the node itself or one below it. After Forget the `node` reference is dead and must not be
    // used.
    bool hadSelection = selected_ != nullptr;
    Unlink(node);
    Forget(node);
    Notify(Prop::Items);
    if (hadSelection && !selected_) Notify(Prop::Selection);
}

void TreeView::Remove(std::string_view key) {
    TreeNode* n = Node(key);
    if (!n) throw Error("No node with key \"" + std::string(key) + "\" in " + Path());
    Remove(*n);
}

void TreeView::Clear() {
    // The plain pointers and the selection are dropped before Notify, so a listener finds an empty
    // tree and no pointer to a destroyed node.
    roots_.clear();
    byKey_.clear();
    all_.clear();
    selected_ = nullptr;
    Notify(Prop::Items);
}

TreeNode* TreeView::Node(std::string_view key) const {
    if (key.empty()) return nullptr;
    auto it = byKey_.find(std::string(key));
    return it == byKey_.end() ? nullptr : it->second;
}

TreeNode& TreeView::NodeAt(int index) const {
    if (index < 1 || index > int(all_.size()))
        throw Error("Node index " + std::to_string(index) + " of " + Path() + " outside 1 to " +
                    std::to_string(all_.size()));
    // The inverse of TreeNode::Index: index 1 is the first element.
    return *all_[index - 1];
}

void TreeView::SetSelectedItem(TreeNode* node) {
    // Null is allowed and clears the selection; a node of another tree is refused.
    if (node && &node->tree_ != this) throw Error("Node is not in " + Path());
    if (node == selected_) return;
    selected_ = node;
    Notify(Prop::Selection);
}

void TreeView::SetIndentation(double v) {
    // Written as a negated test so that NaN, for which `v >= 0` is false, is refused as well.
    if (!(v >= 0)) throw Error("Indentation of " + Path() + " can't be negative");
    indentation_ = v;
    Notify(Prop::Appearance);
}

void TreeView::SetImageList(std::vector<std::string> pictures) {
    // Taken by value and moved in, so a caller that passes a temporary pays for no copy of the
    // strings.
    imageList_ = std::move(pictures);
    Notify(Prop::Appearance);
}

void TreeView::SetHasLines(bool b) {
    if (b == hasLines_) return;
    hasLines_ = b;
    Notify(Prop::Appearance);
}

void TreeView::SetLineStyle(int s) {
    if (s != 0 && s != 1) throw Error("LineStyle of " + Path() + " must be 0 or 1");
    lineStyle_ = s;
    Notify(Prop::Appearance);
}

}  // namespace ui
