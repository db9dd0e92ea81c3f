#include "qt/menu_builder.h"

#include <QActionGroup>

#include "ui/menu.h"

namespace qt {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QAction* MakeItem(QObject* owner, ui::Menu& item, MenuItems& items) {
    auto* action = new QAction(Q(item.Caption()), owner);
    action->setEnabled(item.Enabled());
    action->setCheckable(item.Checked() || item.RadioLook());
    action->setChecked(item.Checked());
    if (item.RadioLook()) {
        // A group of its own gives the bullet look without Qt unticking
        // anything: the program ticks and unticks the items itself.
        auto* group = new QActionGroup(action);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        group->addAction(action);
    }
    items[action] = &item;
    return action;
}

}  // namespace

void AddEntry(QWidget& parent, ui::Menu& entry, MenuItems& items) {
    if (entry.IsSeparator()) {
        auto* separator = new QAction(&parent);
        separator->setSeparator(true);
        parent.addAction(separator);
        return;
    }
    if (entry.HasChildren()) {
        auto* sub = new QMenu(Q(entry.Caption()), &parent);
        sub->setEnabled(entry.Enabled());
        FillMenu(*sub, entry, items);
        parent.addAction(sub->menuAction());
        return;
    }
    parent.addAction(MakeItem(&parent, entry, items));
}

void FillMenu(QMenu& qmenu, const ui::Menu& menu, MenuItems& items) {
    for (ui::Menu* child : menu.VisibleChildren()) AddEntry(qmenu, *child, items);
}

}  // namespace qt
