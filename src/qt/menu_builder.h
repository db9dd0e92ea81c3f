#pragma once
// Qt menus made from ui menus: visible entries only, separators, submenus,
// ticks, and the round bullet for radio-look items.
#include <QMenu>
#include <unordered_map>

namespace ui {
class Menu;
}

namespace qt {

using MenuItems = std::unordered_map<QAction*, ui::Menu*>;

// Adds the visible children of `menu` to `qmenu`; `items` learns which action is which item.
void FillMenu(QMenu& qmenu, const ui::Menu& menu, MenuItems& items);
// One entry of a menu bar or menu: a submenu for an entry with children, else an action.
// What it made is owned by `bar` as a child object, which removing the entry from `bar`
// does not delete; the caller deletes it when the entry goes.
QObject* AddEntry(QWidget& bar, ui::Menu& entry, MenuItems& items);
// Gives an item's action the item's caption, enabled state and tick.
void ShowItemState(QAction& action, const ui::Menu& item);

}  // namespace qt
