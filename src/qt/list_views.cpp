/*
 * Shows the model's list boxes and combo boxes as Qt widgets and keeps the two in step. What the
 * user chooses goes through RunFromWidget into the model; what the model changes comes back
 * through Sync, one property at a time. While Sync runs, syncing_ makes the signal handlers ignore
 * the changes it makes to the widget itself.
 */
#include "qt/native_view_kinds.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "qt/form_window.h"
#include "qt/view_support.h"
#include "ui/lists.h"

namespace qt {
namespace {

// A click on an item: a new item selects it (which raises Click), the current
// one raises Click again.
void ChooseListItem(ui::ListControl& list, int index) {
    // An index outside the list is dropped before it reaches the model.
    if (index < 0 || index >= list.ListCount()) return;
    if (list.ListIndex() == index) list.RaiseClick();
    else list.SetListIndex(index);
}

// A mouse press on another row changes the current row and so selects it in the model; the click
// signal that follows on release must not raise Click a second time, which choseOnPress_ prevents.
class ListBoxView final : public ControlView {
public:
    ListBoxView(FormWindow& w, ui::ListBox& list, QWidget* parent) : w_(w), list_(list) {
        widget_ = new QListWidget(parent);
        QObject::connect(widget_, &QListWidget::currentRowChanged, widget_, [this](int row) {
            if (syncing_ || row < 0 || row == list_.ListIndex()) return;
            // With no button down the row changed by other means, such as an arrow key, and no
            // click signal is expected to follow.
            choseOnPress_ = QApplication::mouseButtons() != Qt::NoButton;
            RunFromWidget(w_, [&] { list_.SetListIndex(row); });
        });
        QObject::connect(widget_, &QListWidget::itemClicked, widget_, [this](QListWidgetItem* item) {
            if (choseOnPress_) {
                choseOnPress_ = false;  // the press already chose it
                return;
            }
            // Reached when the press did not change the row, as on the item already current, which
            // then raises Click again.
            RunFromWidget(w_, [&] { ChooseListItem(list_, widget_->row(item)); });
        });
    }
    QWidget* Widget() override { return widget_; }
    void Sync(ui::Prop p) override {
        syncing_ = true;
        if (p == ui::Prop::Items) {
            widget_->clear();
            for (int i = 0; i < list_.ListCount(); ++i) widget_->addItem(QText(list_.List(i)));
        }
        // Rebuilding the items loses the current row, so it is set again after Items too.
        if (p == ui::Prop::Items || p == ui::Prop::Selection) {
            widget_->setCurrentRow(list_.ListIndex());
            // Comes after the current row, as setting that can scroll the list by itself.
            if (list_.TopIndex() >= 0 && list_.TopIndex() < widget_->count())
                widget_->scrollToItem(widget_->item(list_.TopIndex()), QAbstractItemView::PositionAtTop);
        }
        syncing_ = false;
    }

private:
    FormWindow& w_;
    ui::ListBox& list_;
    QListWidget* widget_;
    bool syncing_ = false;
    bool choseOnPress_ = false;
};

class ComboBoxView final : public ControlView {
public:
    ComboBoxView(FormWindow& w, ui::ComboBox& combo, QWidget* parent) : w_(w), combo_(combo) {
        widget_ = new QComboBox(parent);
        widget_->setEditable(combo.Style() != 2);
        widget_->setInsertPolicy(QComboBox::NoInsert);
        // Qt sends activated for the user's choices only, also when the current item is chosen
        // again, so ChooseListItem can raise Click for it.
        QObject::connect(widget_, &QComboBox::activated, widget_, [this](int index) {
            if (!syncing_) RunFromWidget(w_, [&] { ChooseListItem(combo_, index); });
        });
    }
    QWidget* Widget() override { return widget_; }
    QWidget* FocusWidget() override {
        // Looked up at each call, since a change of style creates or removes the line edit.
        return widget_->lineEdit() ? static_cast<QWidget*>(widget_->lineEdit()) : widget_;
    }
    void Sync(ui::Prop p) override {
        syncing_ = true;
        if (p == ui::Prop::Appearance) widget_->setEditable(combo_.Style() != 2);
        if (p == ui::Prop::Items) {
            widget_->clear();
            for (int i = 0; i < combo_.ListCount(); ++i) widget_->addItem(QText(combo_.List(i)));
        }
        if (p == ui::Prop::Items || p == ui::Prop::Selection) widget_->setCurrentIndex(combo_.ListIndex());
        // Comes last, as setting the index overwrites the edit's text; equal text is left alone so
        // that the caret does not move.
        if (widget_->lineEdit() && widget_->lineEdit()->text() != QText(combo_.Text()))
            widget_->lineEdit()->setText(QText(combo_.Text()));
        syncing_ = false;
    }

private:
    FormWindow& w_;
    ui::ComboBox& combo_;
    QComboBox* widget_;
    bool syncing_ = false;
};

}  // namespace

std::unique_ptr<ControlView> MakeListBoxView(FormWindow& w, ui::ListBox& list, QWidget* parent) {
    return std::make_unique<ListBoxView>(w, list, parent);
}

std::unique_ptr<ControlView> MakeComboBoxView(FormWindow& w, ui::ComboBox& combo, QWidget* parent) {
    return std::make_unique<ComboBoxView>(w, combo, parent);
}

}  // namespace qt
