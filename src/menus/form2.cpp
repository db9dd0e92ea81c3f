#include "menus/form2.h"

#include "menus/menu_table.h"
#include "menus/radio_groups.h"
#include "ui/error.h"

namespace menus {

Form2::Form2(ui::Environment& env, app::MainForm& main) : ui::Form(env, "Form2"), m(main) {
    OnLoad = [this] { StyleRadioGroups(); };
}

Form2::~Form2() = default;

bool Form2::Build() {
    const auto& table = MenuTable();
    byTablePosition_.reserve(table.size());
    for (const MenuEntryDef& e : table) {
        ui::Menu* parent = e.parent >= 0 ? byTablePosition_[e.parent] : nullptr;
        ui::Menu& item = AddMenu(std::string(e.name), e.caption, parent, e.index);
        item.SetChecked(e.ticked);
        item.SetVisible(!e.hidden);
        item.SetEnabled(!e.disabled);
        byTablePosition_.push_back(&item);
        if (e.depth == 0) topLevel_.push_back(&item);
        if (e.IsArrayMember()) {
            auto it = arrays_.find(e.name);
            if (it == arrays_.end())
                it = arrays_.emplace(std::string(e.name),
                                     std::make_unique<MenuArray>(std::string(e.name))).first;
            it->second->Adopt(e.index, item);
        }
    }
    return true;
}

void Form2::EnsureLoaded() {
    if (!IsLoaded()) Load();
}

ui::Menu* Form2::FindEntry(std::string_view name, int index) const {
    if (index == kNoIndex) return static_cast<ui::Menu*>(Find(name));
    // Array members are the window's own arrays, not control arrays of the form.
    auto it = arrays_.find(name);
    if (it == arrays_.end() || !it->second->Exists(index)) return nullptr;
    return &(*it->second)[index];
}

ui::Menu& Form2::Entry(std::string_view name, int index) const {
    ui::Menu* e = FindEntry(name, index);
    if (!e) {
        std::string what(name);
        if (index != kNoIndex) what += "(" + std::to_string(index) + ")";
        throw ui::Error("Form2 has no menu entry " + what);
    }
    return *e;
}

MenuArray& Form2::Array(std::string_view name) const {
    auto it = arrays_.find(name);
    if (it == arrays_.end()) throw ui::Error("Form2 has no menu array " + std::string(name));
    return *it->second;
}

bool Form2::SetRadioMenu(const ui::Menu& item, std::string_view itemCaption,
                         const std::vector<int>& path, int position) {
    if (&item.Parent() != this || path.empty()) return false;
    // The menu bar holds the visible top-level menus; each step takes the submenu at
    // a position that counts visible entries only, as the window system's menu does.
    std::vector<ui::Menu*> level;
    for (ui::Menu* menu : topLevel_)
        if (menu->Visible()) level.push_back(menu);
    ui::Menu* reached = nullptr;
    for (int step : path) {
        if (step < 0 || step >= static_cast<int>(level.size())) return false;
        reached = level[step];
        if (!reached->HasChildren()) return false;
        level = reached->VisibleChildren();
    }
    if (position < 0 || position >= static_cast<int>(level.size())) return false;
    ui::Menu* target = level[position];
    target->SetRadioLook(true);
    // The styling writes the item's text onto the entry at that position as well.
    target->SetCaption(itemCaption);
    return true;
}

void Form2::StyleRadioGroups() {
    const auto& table = MenuTable();
    for (const RadioCall& call : RadioCalls()) {
        const ui::Menu* item = FindEntry(call.group->name, call.item);
        if (!item) continue;
        // The caption of the item as created: an earlier call of the same group may
        // already have written another text onto this entry.
        int at = menus::FindEntry(call.group->name, call.item);
        SetRadioMenu(*item, table[at].caption, call.group->path, call.position);
    }
}

}  // namespace menus
