#pragma once
// The base of a subsystem's named entries of the popup-menu window: each subsystem declares
// the entries of its menus that the program reaches by name (<folder>/menu_entries.h),
// bound once when the window is built. Binding only looks entries up; it changes none.
#include <string_view>

#include "menus/menu_array.h"
#include "ui/menu.h"

namespace menus {

class Form2;

class NamedEntries {
public:
    explicit NamedEntries(const Form2& window) : window_(window) {}
    NamedEntries(const NamedEntries&) = delete;
    NamedEntries& operator=(const NamedEntries&) = delete;

protected:
    ~NamedEntries() = default;

    // The window's entry or item array of this name; ui::Error when there is none.
    ui::Menu& Entry(std::string_view name) const;
    MenuArray& Array(std::string_view name) const;

private:
    const Form2& window_;
};

}  // namespace menus
