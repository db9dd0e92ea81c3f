#pragma once
// The headless test driver: does what a learner would do with mouse and keys,
// in the order the platform raises the events, and moves the virtual clock.
//
//   ui::HeadlessEnvironment env;
//   MainForm m(env);
//   ui::Driver d(env);
//   d.Click(m.SenNextCommand);          // MouseDown, MouseUp, Click
//   d.PressKey(m, ui::key::F1);         // KeyDown, KeyUp (with KeyPress for characters)
//   d.Type(m.WriteText, "hello");       // focus, then KeyPress + text change per character
//   d.ChooseInNextPopup(reading::SentenceStudyMenuOf(m.form2).SenSpeedSet[1]);
//   d.Advance(500);                     // timers due meanwhile fire in order
//
// Acting on a control the learner could not reach (hidden, disabled, on a hidden
// form) throws ui::Error, so a test cannot pass by clicking what is not there.
#include <string_view>

#include "ui/headless/headless_environment.h"

namespace ui {

class Control;
class Form;
class ListControl;
class Menu;
class Slider;
class TreeNode;

class Driver {
public:
    explicit Driver(HeadlessEnvironment& env) : env_(env) {}

    // Mouse on a control; x, y are twips inside it (negative: its centre).
    void Click(Control& c, int button = button::Left, int shift = 0, double x = -1, double y = -1);
    void DblClick(Control& c, int button = button::Left, int shift = 0, double x = -1, double y = -1);
    void MouseDown(Control& c, int button = button::Left, int shift = 0, double x = -1, double y = -1);
    void MouseMove(Control& c, int button = 0, int shift = 0, double x = -1, double y = -1);
    void MouseUp(Control& c, int button = button::Left, int shift = 0, double x = -1, double y = -1);
    // The mouse wheel turned over a control by `notches` (positive: away from the learner).
    void Wheel(Control& c, int notches);
    // Mouse at a point of the form's client area: the topmost control there, or the form.
    void ClickAt(Form& f, double x, double y, int button = button::Left, int shift = 0);

    // Keys go to the form (KeyPreview first), then its focused control.
    void KeyDown(Form& f, int keyCode, int shift = 0);
    void KeyUp(Form& f, int keyCode, int shift = 0);
    void KeyPress(Form& f, int keyAscii);
    // KeyDown, KeyPress when the key makes a character (letters, digits, space,
    // Enter, Escape, Back, Tab), KeyUp.
    void PressKey(Form& f, int keyCode, int shift = 0);
    // One KeyPress per character into whatever holds the focus.
    void Type(Form& f, std::string_view text);
    // Focuses the control first (it must be able to take focus).
    void Type(Control& c, std::string_view text);

    // The item the next PopupMenu returns (nullptr: the learner dismisses it).
    void ChooseInNextPopup(Menu* item);
    void ChooseInNextPopup(Menu& item) { ChooseInNextPopup(&item); }
    // Clicks an item of a shown menu bar or submenu.
    void ChooseMenu(Menu& item);
    // Lists and trees.
    void ClickListItem(ListControl& list, int index);
    void ClickNode(TreeNode& node);
    // Drags a slider's thumb to a value: Scroll, then Change.
    void DragSlider(Slider& s, int value);

    void Advance(std::int64_t ms) { env_.Advance(ms); }
    std::int64_t NowMs() const { return env_.NowMs(); }

private:
    static void CheckReachable(const Control& c, const char* action);
    static Point Centre(const Control& c, double x, double y);
    void FocusIfPossible(Control& c);
    HeadlessEnvironment& env_;
};

}  // namespace ui
