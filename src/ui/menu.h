#pragma once
// A menu entry: a top-level menu, a submenu or an item. A caption of "-" makes a
// separator. The radio look only changes how a tick is drawn (a bullet instead
// of a check mark); the program ticks and unticks items itself.
#include <vector>

#include "ui/control.h"

namespace ui {

class Menu : public Control {
public:
    explicit Menu(const ControlInit& init) : Control(init, Kind::Menu) {}
    ~Menu() override;

    bool Checked() const { return checked_; }
    void SetChecked(bool b);
    bool RadioLook() const { return radio_; }
    void SetRadioLook(bool b);
    bool IsSeparator() const { return Caption() == "-"; }

    Menu* ParentMenu() const { return parent_; }
    const std::vector<Menu*>& Children() const { return children_; }
    bool HasChildren() const { return !children_.empty(); }
    // Children that are visible, in order (what a popup shows).
    std::vector<Menu*> VisibleChildren() const;
    // Attaches this entry under parent, after `after` (nullptr: at the end).
    void AttachTo(Menu* parent, Menu* after = nullptr);
    // Can the user choose it: visible, enabled (with every parent up to the
    // popup root, whose own Visible does not matter: a popup menu is usually a
    // hidden top-level menu), not a separator, not a submenu.
    bool IsChoosable(const Menu* popupRoot = nullptr) const;

    void CopyPropertiesFrom(const Control& other) override;
    void OnLoadedFrom(const Control* tpl, Control* previous) override;
    bool StartsHiddenWhenLoaded() const override { return false; }

private:
    void Detach();
    Menu* parent_ = nullptr;
    std::vector<Menu*> children_;
    bool checked_ = false;
    bool radio_ = false;
};

}  // namespace ui
