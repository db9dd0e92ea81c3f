/*
 * Keeps the items of one array in a map sorted by index, without owning them, and sends their
 * clicks to the array's single handler.
 */
#include "menus/menu_array.h"

#include "ui/error.h"

namespace menus {

ui::Menu& MenuArray::operator[](int i) const {
    auto it = items_.find(i);
    if (it == items_.end()) throw ui::Error(name_ + "(" + std::to_string(i) + ") is no member of the menu array");
    return *it->second;
}

// An index that is no member clears every tick.
void MenuArray::TickOnly(int i) {
    for (auto& [index, item] : items_) item->SetChecked(index == i);
}

int MenuArray::TickedIndex() const {
    for (const auto& [index, item] : items_)
        if (item->Checked()) return index;
    return -1;
}

int MenuArray::TickCount() const {
    int n = 0;
    for (const auto& [index, item] : items_) n += item->Checked() ? 1 : 0;
    return n;
}

void MenuArray::Adopt(int index, ui::Menu& item) {
    items_[index] = &item;
    // Separators and submenu parents among the members are inert.
    item.Click = [this, index, &item] {
        if (item.IsSeparator() || item.HasChildren()) return;
        // Click is read when the click happens, so a handler set after adoption works too.
        if (Click) Click(index);
    };
}

}  // namespace menus
