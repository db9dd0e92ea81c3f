#pragma once
// A tree view of nodes with key, text, parent and children. Nodes are added
// relative to another node (as its first or last sibling, next to it, or as its
// child) and keep their address until removed.
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/control.h"

namespace ui {

class TreeView;

// Where Add puts a node relative to another.
namespace tvw {
constexpr int First = 0, Last = 1, Next = 2, Previous = 3, Child = 4;
}

class TreeNode {
public:
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;

    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    void SetText(std::string_view t);
    TreeNode* Parent() const { return parent_; }
    const std::vector<TreeNode*>& Children() const { return children_; }
    TreeNode* Child() const { return children_.empty() ? nullptr : children_.front(); }
    TreeNode* Next() const;
    TreeNode* Previous() const;
    int ChildCount() const { return int(children_.size()); }
    // The 1-based place in the tree's Nodes collection (order of adding).
    int Index() const;

    bool Expanded() const { return expanded_; }
    void SetExpanded(bool b);  // raises the tree's Expand or Collapse
    bool Selected() const;
    void SetSelected(bool b);
    long ForeColor() const { return foreColor_; }
    void SetForeColor(long c);
    long BackColor() const { return backColor_; }
    void SetBackColor(long c);
    // 1-based picture of the tree's image list; 0 for none.
    int Image() const { return image_; }
    void SetImage(int i);
    bool Bold() const { return bold_; }
    void SetBold(bool b);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view t) { tag_ = t; }
    TreeView& Tree() const { return tree_; }

private:
    friend class TreeView;
    TreeNode(TreeView& tree, std::string key, std::string text)
        : tree_(tree), key_(std::move(key)), text_(std::move(text)) {}
    std::vector<TreeNode*>& Siblings() const;

    TreeView& tree_;
    std::string key_;
    std::string text_;
    std::string tag_;
    TreeNode* parent_ = nullptr;
    std::vector<TreeNode*> children_;
    long foreColor_ = color::WindowText;
    long backColor_ = color::Window;
    int image_ = 0;
    bool expanded_ = false;
    bool bold_ = false;
};

class TreeView : public Control {
    friend class TreeNode;

public:
    explicit TreeView(const ControlInit& init);
    bool CanFocus() const override { return true; }

    // A root node at the end.
    TreeNode& Add(std::string_view key, std::string_view text);
    // relative nullptr: a root node (relationship First or Last).
    TreeNode& Add(TreeNode* relative, int relationship, std::string_view key, std::string_view text);
    TreeNode& Add(std::string_view relativeKey, int relationship, std::string_view key, std::string_view text);
    // The same with the node's picture (1-based in the image list).
    TreeNode& Add(TreeNode* relative, int relationship, std::string_view key, std::string_view text, int image) {
        TreeNode& n = Add(relative, relationship, key, text);
        n.SetImage(image);
        return n;
    }
    // Removes a node with all its children.
    void Remove(TreeNode& node);
    void Remove(std::string_view key);
    void Clear();

    int NodeCount() const { return int(all_.size()); }
    // nullptr when no node has that key.
    TreeNode* Node(std::string_view key) const;
    // 1-based, as the Nodes collection counts; throws beyond the count.
    TreeNode& NodeAt(int index) const;
    const std::vector<TreeNode*>& Roots() const { return roots_; }
    const std::deque<std::unique_ptr<TreeNode>>& Nodes() const { return all_; }

    TreeNode* SelectedItem() const { return selected_; }
    void SetSelectedItem(TreeNode* node);

    // Indentation in twips, line style 0 (tree lines) or 1 (root lines), hide selection.
    double Indentation() const { return indentation_; }
    void SetIndentation(double v);
    int LineStyle() const { return lineStyle_; }
    void SetLineStyle(int s);
    // The pictures (files) of the attached image list, shown by node Image.
    const std::vector<std::string>& ImageList() const { return imageList_; }
    void SetImageList(std::vector<std::string> pictures);
    // Tree lines between nodes (the platform's "has lines" style).
    bool HasLines() const { return hasLines_; }
    void SetHasLines(bool b);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool b) { hideSelection_ = b; }

    std::function<void(TreeNode& node)> NodeClick;
    std::function<void(TreeNode& node)> Expand;
    std::function<void(TreeNode& node)> Collapse;

    // Selecting a node from code raises no NodeClick (the driver's ClickNode does).
    // Internal: node changes reach the observer through the tree.
    void NodeChanged(Prop p) { Notify(p); }

private:
    void Unlink(TreeNode& node);
    void Forget(TreeNode& node);
    std::deque<std::unique_ptr<TreeNode>> all_;
    std::vector<TreeNode*> roots_;
    std::unordered_map<std::string, TreeNode*> byKey_;
    TreeNode* selected_ = nullptr;
    std::vector<std::string> imageList_;
    double indentation_ = 570;
    int lineStyle_ = 0;
    bool hideSelection_ = true;
    bool hasLines_ = true;
};

}  // namespace ui
