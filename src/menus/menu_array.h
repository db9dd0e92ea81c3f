#pragma once
// An item array of the popup-menu window: entries that share one name and one Click
// handler and differ by index. Unlike a control array it may start at any index (the
// Chinese-reading entries run 1..4) and never grows: its members are the menu's own.
#include <functional>
#include <map>
#include <string>

#include "ui/menu.h"

namespace menus {

class MenuArray {
public:
    explicit MenuArray(std::string name) : name_(std::move(name)) {}
    MenuArray(const MenuArray&) = delete;
    MenuArray& operator=(const MenuArray&) = delete;

    const std::string& Name() const { return name_; }
    bool Exists(int i) const { return items_.count(i) != 0; }
    ui::Menu& operator[](int i) const;  // throws ui::Error for a missing index
    ui::Menu& operator()(int i) const { return (*this)[i]; }
    int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    int Count() const { return static_cast<int>(items_.size()); }

    // Ticks item i and takes the tick from every other member.
    void TickOnly(int i);
    // Index of the first ticked member, or -1.
    int TickedIndex() const;
    int TickCount() const;

    // The array's handler; receives the index of the clicked member.
    std::function<void(int index)> Click;

    // Members in index order.
    const std::map<int, ui::Menu*>& Members() const { return items_; }

    // Used while the window is built: adds a member and routes its Click here.
    void Adopt(int index, ui::Menu& item);

private:
    std::string name_;
    std::map<int, ui::Menu*> items_;
};

}  // namespace menus
