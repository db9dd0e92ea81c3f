/*
 * Forwards each lookup to the menu window; the bodies stand here because the header knows Form2
 * only by name.
 */
#include "menus/named_entries.h"

#include "menus/form2.h"

namespace menus {

ui::Menu& NamedEntries::Entry(std::string_view name) const { return window_.Entry(name); }

MenuArray& NamedEntries::Array(std::string_view name) const { return window_.Array(name); }

}  // namespace menus
