/*
 * Turns ui menu entries into Qt actions and submenus. FillMenu hands each visible child to
 * AddEntry, which calls FillMenu again for an entry with children, so the nesting follows the
 * model. Leaf actions are entered in the shared map, which leads from a chosen action back to its
 * item; separators and submenus are not.
 */
#include "qt/menu_builder.h"

#include <QActionGroup>

#include "ui/menu.h"

namespace qt {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QAction* MakeItem(QObject* owner, ui::Menu& item, MenuItems& items) {
    auto* action = new QAction(owner);
    ShowItemState(*action, item);
    if (item.RadioLook()) {
        // A group of its own gives the bullet look without Qt unticking
        // anything: the program ticks and unticks the items itself.
        auto* group = new QActionGroup(action);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        group->addAction(action);
    }
    // The map holds a bare pointer, so the item must outlive its use.
    items[action] = &item;
    return action;
}

}  // namespace

void ShowItemState(QAction& action, const ui::Menu& item) {
    action.setText(Q(item.Caption()));
    action.setEnabled(item.Enabled());
    // A plain item is checkable only while ticked; a radio-look item stays checkable either way.
    action.setCheckable(item.Checked() || item.RadioLook());
    action.setChecked(item.Checked());
}

QObject* AddEntry(QWidget& parent, ui::Menu& entry, MenuItems& items) {
    if (entry.IsSeparator()) {
        auto* separator = new QAction(&parent);
        separator->setSeparator(true);
        parent.addAction(separator);
        return separator;
    }
    if (entry.HasChildren()) {
        auto* sub = new QMenu(Q(entry.Caption()), &parent);
        sub->setEnabled(entry.Enabled());
        FillMenu(*sub, entry, items);
        parent.addAction(sub->menuAction());
        return sub;
    }
    QAction* item = MakeItem(&parent, entry, items);
    parent.addAction(item);
    return item;
}

void FillMenu(QMenu& qmenu, const ui::Menu& menu, MenuItems& items) {
    for (ui::Menu* child : menu.VisibleChildren()) AddEntry(qmenu, *child, items);
}

}  // namespace qt
