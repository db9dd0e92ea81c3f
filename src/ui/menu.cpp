/*
 * Links menu entries into a tree and decides which of them the user can choose. Each entry holds a
 * plain pointer to its parent and the parent lists its children in order, so both sides must
 * change together; AttachTo and Detach do that and notify the parent.
 */
#include "ui/menu.h"

#include <algorithm>

#include "ui/form.h"

namespace ui {

Menu::~Menu() {
    Detach();
    // The children are not owned: they live on without a parent.
    for (Menu* c : children_) c->parent_ = nullptr;
}

void Menu::SetChecked(bool b) {
    if (b == checked_) return;
    checked_ = b;
    Notify(Prop::Value);
}

void Menu::SetRadioLook(bool b) {
    if (b == radio_) return;
    radio_ = b;
    Notify(Prop::Appearance);
}

std::vector<Menu*> Menu::VisibleChildren() const {
    std::vector<Menu*> v;
    for (Menu* c : children_)
        if (c->Visible()) v.push_back(c);
    return v;
}

void Menu::Detach() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_->Notify(Prop::Items);
    parent_ = nullptr;
}

void Menu::AttachTo(Menu* parent, Menu* after) {
    // Walks up from the new parent before anything is unlinked, so a refused move leaves the tree
    // intact.
    for (Menu* p = parent; p; p = p->parent_)
        if (p == this) throw Error("Menu " + Path() + " can't be placed inside itself");
    Detach();
    parent_ = parent;
    if (!parent) return;
    auto& sib = parent->children_;
    // Searched after Detach, so positions no longer count this entry: moving C after A in A, B, C
    // gives A, C, B. An `after` that is not a child of parent puts the entry at the end.
    auto it = after ? std::find(sib.begin(), sib.end(), after) : sib.end();
    if (it != sib.end()) ++it;
    sib.insert(it, this);
    parent->Notify(Prop::Items);
}

bool Menu::IsChoosable(const Menu* popupRoot) const {
    if (IsSeparator() || HasChildren() || this == popupRoot) return false;
    for (const Menu* m = this; m && m != popupRoot; m = m->parent_)
        if (!m->Visible() || !m->Enabled()) return false;
    return true;
}

void Menu::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    auto& o = static_cast<const Menu&>(other);
    checked_ = o.checked_;
    radio_ = o.radio_;
}

void Menu::OnLoadedFrom(const Control* tpl, Control* previous) {
    // A loaded menu item goes right after the element with the next lower index.
    auto* tm = static_cast<const Menu*>(tpl);
    Menu* parent = tm ? tm->parent_ : nullptr;
    if (parent) AttachTo(parent, static_cast<Menu*>(previous));
}

}  // namespace ui
