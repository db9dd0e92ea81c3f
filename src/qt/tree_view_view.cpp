#include "qt/native_view_kinds.h"

#include <QBrush>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QTreeWidget>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "qt/colors.h"
#include "qt/drawing.h"
#include "qt/form_window.h"
#include "qt/view_support.h"
#include "ui/tree_view.h"

namespace qt {
namespace {

// A tree widget that tells whether its current item is moving by a key.
class KeyedTreeWidget final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    bool InKeyPress() const { return inKeyPress_; }
    std::function<void()> OnShow;  // runs as the tree comes on screen, before it is drawn

protected:
    void keyPressEvent(QKeyEvent* e) override {
        inKeyPress_ = true;
        QTreeWidget::keyPressEvent(e);
        inKeyPress_ = false;
    }
    void showEvent(QShowEvent* e) override {
        if (OnShow) OnShow();
        QTreeWidget::showEvent(e);
    }

private:
    bool inKeyPress_ = false;
};

class TreeViewView final : public ControlView {
public:
    TreeViewView(FormWindow& w, ui::TreeView& tree, QWidget* parent) : w_(w), tree_(tree) {
        widget_ = new KeyedTreeWidget(parent);
        widget_->setHeaderHidden(true);
        widget_->setColumnCount(1);
        // A node wider than the tree ends in "…" at the tree's edge, so that the learner sees
        // there is more, and its tip shows it whole: the column is as wide as the tree.
        widget_->setTextElideMode(Qt::ElideRight);
        widget_->header()->setStretchLastSection(true);
        widget_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        widget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(widget_, &QTreeWidget::itemClicked, widget_, [this](QTreeWidgetItem* item) {
            ui::TreeNode* node = NodeOf(item);
            if (!node) return;
            RunFromWidget(w_, [&] {
                tree_.SetSelectedItem(node);
                if (tree_.NodeClick) tree_.NodeClick(*node);
                tree_.RaiseClick();
            });
        });
        QObject::connect(widget_, &QTreeWidget::currentItemChanged, widget_, [this](QTreeWidgetItem* item) {
            ui::TreeNode* node = NodeOf(item);
            if (syncing_ || !node || node == tree_.SelectedItem()) return;
            RunFromWidget(w_, [&] { tree_.SetSelectedItem(node); });
            if (widget_->InKeyPress()) ChooseByKey(node);
        });
        // Qt expands items inside its own paint and scroll code (e.g. to show the
        // current item): the model, whose change rebuilds the items, hears it later.
        auto expand = [this](QTreeWidgetItem* item, bool open) {
            ui::TreeNode* node = NodeOf(item);
            if (syncing_ || !node || node->Expanded() == open) return;
            QMetaObject::invokeMethod(
                widget_,
                [this, node, open] {
                    if (items_.count(node) == 0 || node->Expanded() == open) return;
                    RunFromWidget(w_, [&] { node->SetExpanded(open); });
                },
                Qt::QueuedConnection);
        };
        QObject::connect(widget_, &QTreeWidget::itemExpanded, widget_,
                         [expand](QTreeWidgetItem* i) { expand(i, true); });
        QObject::connect(widget_, &QTreeWidget::itemCollapsed, widget_,
                         [expand](QTreeWidgetItem* i) { expand(i, false); });
        widget_->OnShow = [this] { SyncDue(true); };
    }
    QWidget* Widget() override { return widget_; }
    void Sync(ui::Prop p) override {
        if (p == ui::Prop::Appearance) {
            widget_->setIndentation(w_.Scale().ToPixels(tree_.Indentation()));
            widget_->setRootIsDecorated(tree_.HasLines() || tree_.LineStyle() == 1);
        }
        rebuildDue_ = rebuildDue_ || p == ui::Prop::Items || p == ui::Prop::Format || p == ui::Prop::Appearance;
        selectionDue_ = selectionDue_ || p == ui::Prop::Items || p == ui::Prop::Selection;
        // A tree off screen follows its nodes once it comes on: a long course list filled one
        // node at a time before the window is first shown would otherwise be gone over for each.
        if (widget_->isVisible()) SyncDue(false);
    }

private:
    // Coming on screen, the tree scrolls to a current item chosen off screen and opens the
    // nodes above it, as Qt does; the model hears of those it opens.
    void SyncDue(bool comingOnScreen) {
        if (!rebuildDue_ && !selectionDue_) return;
        syncing_ = true;
        if (rebuildDue_) Rebuild();
        if (selectionDue_) {
            auto it = items_.find(tree_.SelectedItem());
            syncing_ = !comingOnScreen;
            widget_->setCurrentItem(it == items_.end() ? nullptr : it->second);
        }
        rebuildDue_ = selectionDue_ = false;
        syncing_ = false;
    }
    // A node reached with the keyboard is chosen as a click chooses it. NodeClick may
    // rebuild the items, so it runs once the widget has finished with the key.
    void ChooseByKey(ui::TreeNode* node) {
        QMetaObject::invokeMethod(
            widget_,
            [this, node] {
                if (tree_.SelectedItem() != node) return;  // moved on, or removed, meanwhile
                RunFromWidget(w_, [&] {
                    if (tree_.NodeClick) tree_.NodeClick(*node);
                });
            },
            Qt::QueuedConnection);
    }
    ui::TreeNode* NodeOf(QTreeWidgetItem* item) const {
        auto it = nodes_.find(item);
        return it == nodes_.end() ? nullptr : it->second;
    }
    // The item of `node` at place `at` under `parent` (the tree's top when null), made or moved
    // there, showing the node as it is now; then its children the same way.
    void Place(ui::TreeNode* node, QTreeWidgetItem* parent, int at) {
        QTreeWidgetItem*& item = items_[node];
        QTreeWidgetItem* there = parent ? parent->child(at) : widget_->topLevelItem(at);
        if (!item || item != there) {
            if (!item) {
                item = new QTreeWidgetItem();
                nodes_[item] = node;
            } else if (QTreeWidgetItem* was = item->parent()) {
                was->removeChild(item);
            } else if (const int top = widget_->indexOfTopLevelItem(item); top >= 0) {
                widget_->takeTopLevelItem(top);
            }
            if (parent) parent->insertChild(at, item);
            else widget_->insertTopLevelItem(at, item);
        }
        Show(*node, *item);
        int child = 0;
        for (ui::TreeNode* c : node->Children()) Place(c, item, child++);
        item->setExpanded(node->Expanded());
    }
    void Show(const ui::TreeNode& node, QTreeWidgetItem& item) {
        item.setText(0, QText(node.Text()));
        item.setToolTip(0, QText(node.Text()));
        item.setForeground(0, ToQColor(node.ForeColor()));
        item.setData(0, Qt::BackgroundRole,
                     node.BackColor() != ui::color::Window ? QVariant(QBrush(ToQColor(node.BackColor()))) : QVariant());
        const auto& pictures = tree_.ImageList();
        const bool pictured = node.Image() >= 1 && node.Image() <= int(pictures.size());
        if (pictured) item.setIcon(0, QIcon(PictureFor(pictures[node.Image() - 1])));
        else item.setData(0, Qt::DecorationRole, QVariant());
        if (node.Bold()) {
            QFont f = widget_->font();
            f.setBold(true);
            item.setFont(0, f);
        } else {
            item.setData(0, Qt::FontRole, QVariant());
        }
    }
    static void Collect(const ui::TreeNode* node, std::unordered_set<const ui::TreeNode*>& live) {
        live.insert(node);
        for (const ui::TreeNode* c : node->Children()) Collect(c, live);
    }
    // The items follow the model's nodes: those of nodes still there are kept (a tree of
    // many nodes filled one by one would otherwise be remade for each), new ones are made,
    // and those of removed nodes go. (A new node where a removed one was gets its item.)
    void Rebuild() {
        std::unordered_set<const ui::TreeNode*> live;
        for (const ui::TreeNode* root : tree_.Roots()) Collect(root, live);
        std::vector<QTreeWidgetItem*> gone;
        for (auto it = items_.begin(); it != items_.end();) {
            if (live.count(it->first)) {
                ++it;
                continue;
            }
            gone.push_back(it->second);
            nodes_.erase(it->second);
            it = items_.erase(it);
        }
        int at = 0;
        for (ui::TreeNode* root : tree_.Roots()) Place(root, nullptr, at++);
        // What is left under a removed node's item is removed too; each goes once.
        for (QTreeWidgetItem* item : gone) item->takeChildren();
        for (QTreeWidgetItem* item : gone) delete item;
    }

    FormWindow& w_;
    ui::TreeView& tree_;
    KeyedTreeWidget* widget_;
    std::unordered_map<const ui::TreeNode*, QTreeWidgetItem*> items_;
    std::unordered_map<const QTreeWidgetItem*, ui::TreeNode*> nodes_;
    bool syncing_ = false;
    bool rebuildDue_ = false;    // the nodes changed while the tree was off screen
    bool selectionDue_ = false;  // so did the selection
};

}  // namespace

std::unique_ptr<ControlView> MakeTreeViewView(FormWindow& w, ui::TreeView& tree, QWidget* parent) {
    return std::make_unique<TreeViewView>(w, tree, parent);
}

}  // namespace qt
