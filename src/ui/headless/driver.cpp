/*
 * Turns one scripted user action into the calls on controls and forms that a real mouse or
 * keyboard would cause, in a fixed order. Mouse, list, tree and slider actions first pass
 * CheckReachable, which throws rather than act on something out of reach. Larger actions are built
 * from smaller ones: DblClick uses Click, Click uses MouseDown and MouseUp, and PressKey uses
 * KeyDown, KeyPress and KeyUp. Handlers run inside these calls and may change the form, so state
 * is tested again between steps.
 */
#include "ui/headless/driver.h"

#include "ui/button.h"
#include "ui/choice.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/menu.h"
#include "ui/range_controls.h"
#include "ui/tree_view.h"
#include "ui/utf16.h"

namespace ui {

// Tests the form before the control and visibility before the enabled state, so the message names
// the first obstacle in that order.
void Driver::CheckReachable(const Control& c, const char* action) {
    if (!c.Parent().Visible())
        throw Error(std::string("Can't ") + action + " " + c.Path() + ": form " + c.Parent().Name() + " is not shown");
    if (!c.IsShown()) throw Error(std::string("Can't ") + action + " " + c.Path() + ": it is hidden");
    if (!c.IsEffectivelyEnabled()) throw Error(std::string("Can't ") + action + " " + c.Path() + ": it is disabled");
}

// Each axis falls back on its own: on a control 1215 wide, x = -1 and y = 10 give the point
// (607.5, 10).
Point Driver::Centre(const Control& c, double x, double y) {
    return {x < 0 ? c.Width() / 2 : x, y < 0 ? c.Height() / 2 : y};
}

// A control that can't take the focus leaves it where it was, and the mouse action still goes on.
void Driver::FocusIfPossible(Control& c) {
    if (c.CanFocus()) c.SetFocus();
}

void Driver::MouseDown(Control& c, int button, int shift, double x, double y) {
    CheckReachable(c, "press the mouse on");
    Point p = Centre(c, x, y);
    // The platform moves the focus before the control hears the button.
    FocusIfPossible(c);
    // State changes before the event is raised, so a MouseDown handler already finds the button
    // pressed or the option chosen.
    if (c.kind() == Kind::Button) static_cast<Button&>(c).SetPressed(true);
    if (c.kind() == Kind::OptionButton && button == button::Left) static_cast<OptionButton&>(c).Choose();
    c.RaiseMouseDown(button, shift, p.X, p.Y);
}

void Driver::MouseMove(Control& c, int button, int shift, double x, double y) {
    CheckReachable(c, "move the mouse over");
    Point p = Centre(c, x, y);
    c.RaiseMouseMove(button, shift, p.X, p.Y);
}

void Driver::Wheel(Control& c, int notches) {
    CheckReachable(c, "turn the mouse wheel over");
    c.RaiseMouseWheel(notches);
}

void Driver::MouseUp(Control& c, int button, int shift, double x, double y) {
    CheckReachable(c, "release the mouse on");
    Point p = Centre(c, x, y);
    if (c.kind() == Kind::Button) static_cast<Button&>(c).SetPressed(false);
    c.RaiseMouseUp(button, shift, p.X, p.Y);
}

void Driver::Click(Control& c, int button, int shift, double x, double y) {
    // MouseUp checks reachability too and would throw if the MouseDown handler had hidden or
    // disabled the control, hence the test between the two.
    MouseDown(c, button, shift, x, y);
    // A handler may hide or disable the control; then the click goes nowhere.
    if (!c.IsShown() || !c.IsEffectivelyEnabled()) return;
    MouseUp(c, button, shift, x, y);
    if (button != button::Left) return;  // only the left button clicks
    switch (c.kind()) {
        case Kind::OptionButton: break;  // chosen, and clicked, as the mouse went down
        case Kind::CheckBox: {
            auto& b = static_cast<CheckBox&>(c);
            // Any value other than Checked becomes Checked, so only a checked box is cleared.
            b.SetValue(b.Value() == check::Checked ? check::Unchecked : check::Checked);
            break;
        }
        default: c.RaiseClick();
    }
}

void Driver::DblClick(Control& c, int button, int shift, double x, double y) {
    // The first press is a whole click, and its handlers may hide or disable the control; the
    // second press is then dropped without an error.
    Click(c, button, shift, x, y);
    if (!c.IsShown() || !c.IsEffectivelyEnabled()) return;
    // When the second press doesn't count as a double click, it is played as another ordinary
    // click. Otherwise DblClick stands in place of a second MouseDown and Click, and only MouseUp
    // follows.
    if (!SecondPressIsDoubleClick(&c, c.Parent(), button)) return Click(c, button, shift, x, y);
    Point p = Centre(c, x, y);
    c.RaiseDblClick();
    c.RaiseMouseUp(button, shift, p.X, p.Y);
}

void Driver::ClickAt(Form& f, double x, double y, int button, int shift) {
    if (!f.Visible()) throw Error("Can't click form " + f.Name() + ": it is not shown");
    Control* c = f.ControlAt(x, y);
    if (!c) {
        // A point with no control under it goes to the form's own handlers, each of which may be
        // unset.
        if (f.MouseDown) f.MouseDown(button, shift, x, y);
        if (f.MouseUp) f.MouseUp(button, shift, x, y);
        if (button == button::Left && f.Click) f.Click();
        return;
    }
    // Click expects coordinates inside the control, so the control's position on the form is taken
    // off: x = 500 on a control at 300 becomes 200.
    Point origin = c->FormPosition();
    if (!c->IsEffectivelyEnabled()) return;  // a disabled control swallows the click
    Click(*c, button, shift, x - origin.X, y - origin.Y);
}

static void CheckForm(const Form& f) {
    if (!f.Visible()) throw Error("Can't send keys to form " + f.Name() + ": it is not shown");
}

void Driver::KeyDown(Form& f, int keyCode, int shift) {
    CheckForm(f);
    f.DispatchKeyDown(keyCode, shift);
}
void Driver::KeyUp(Form& f, int keyCode, int shift) {
    CheckForm(f);
    f.DispatchKeyUp(keyCode, shift);
}
void Driver::KeyPress(Form& f, int keyAscii) {
    CheckForm(f);
    f.DispatchKeyPress(keyAscii);
}

// The character a key makes, or 0 for none.
static int CharacterOf(int keyCode, int shift) {
    // With Ctrl or Alt held a key makes no character, so PressKey sends KeyDown and KeyUp alone.
    if (shift & (shift::Ctrl | shift::Alt)) return 0;
    // Letter key codes equal the capitals: 65 stays 'A' with Shift and becomes 97, 'a', without
    // it. Shift doesn't change digits.
    if (keyCode >= 'A' && keyCode <= 'Z') return (shift & shift::Shift) ? keyCode : keyCode + 32;
    if (keyCode >= '0' && keyCode <= '9') return keyCode;
    switch (keyCode) {
        case key::Space:
        case key::Return:
        case key::Escape:
        case key::Back:
        case key::Tab: return keyCode;
        default: return 0;
    }
}

void Driver::PressKey(Form& f, int keyCode, int shift) {
    KeyDown(f, keyCode, shift);
    if (int ch = CharacterOf(keyCode, shift)) KeyPress(f, ch);
    KeyUp(f, keyCode, shift);
}

void Driver::Type(Form& f, std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = utf16::Next(text, pos);
        // A line break is sent as one Return however it is written: a lone line feed is mapped,
        // and the feed after a carriage return is skipped, so "a\r\nb" makes three key presses.
        KeyPress(f, c == '\n' ? key::Return : int(c));
        if (c == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
}

void Driver::Type(Control& c, std::string_view text) {
    CheckReachable(c, "type into");
    // Unlike the mouse actions this calls SetFocus without asking CanFocus, because the keys go to
    // the form and would otherwise land in whichever control has the focus.
    c.SetFocus();
    Type(c.Parent(), text);
}

// Choices queue up and each popup takes one from the front, so they must be added before the popup
// opens and in the order the popups appear.
void Driver::ChooseInNextPopup(Menu* item) { env_.services.popupChoices.push_back(item); }

void Driver::ChooseMenu(Menu& item) {
    if (!item.IsChoosable()) throw Error("Can't choose menu " + item.Path() + ": it can't be chosen now");
    item.RaiseClick();
}

void Driver::ClickListItem(ListControl& list, int index) {
    CheckReachable(list, "click an item of");
    FocusIfPossible(list);
    // Clicking the item already selected changes no index, so Click has to be raised directly.
    if (list.ListIndex() == index) list.RaiseClick();
    else list.SetListIndex(index);  // raises Click
}

void Driver::ClickNode(TreeNode& node) {
    TreeView& t = node.Tree();
    CheckReachable(t, "click a node of");
    FocusIfPossible(t);
    // The node is selected before NodeClick runs, and the tree's own Click comes last.
    t.SetSelectedItem(&node);
    if (t.NodeClick) t.NodeClick(node);
    t.RaiseClick();
}

void Driver::DragSlider(Slider& s, int value) {
    CheckReachable(s, "drag");
    FocusIfPossible(s);
    // Both ends of the range are allowed; a value beyond them throws before Scroll is raised.
    if (value < s.Min() || value > s.Max())
        throw Error("Can't drag " + s.Path() + " to " + std::to_string(value) + ": outside Min to Max");
    s.RaiseScroll();
    s.SetValue(value);  // raises Change when it moved
}

}  // namespace ui
