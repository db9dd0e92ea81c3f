#pragma once
// A window with its controls. A form creates and owns its controls, so a large
// window can declare all of them as members in one place:
//
//   class MainForm : public ui::Form {
//   public:
//       explicit MainForm(ui::Environment& env) : ui::Form(env, "MainForm") {}
//
//       ui::Label& BasicLabel = Add<ui::Label>("BasicLabel");
//       ui::PictureBox& MainPicture = Add<ui::PictureBox>("MainPicture");
//       ui::ControlArray<ui::Label> Label1{*this, "Label1"};   // element 0 exists
//       ui::Timer& WinTimer = Add<ui::Timer>("WinTimer");
//       ui::Menu& RightMenu = AddMenu("RightMenu", "右键菜单");
//       ui::ControlArray<ui::Menu> PlaySpeedSet{*this, "PlaySpeedSet", &RightMenu};
//   };
//
// Members are initialised in declaration order after the Form base, so every
// Add runs on a fully built Form. Handlers are bound later, in the constructor
// or by the subsystem that owns them: `m.Label1.Click = [this](int i) {...};`.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/control.h"
#include "ui/environment.h"  // so that form code reaches Env().Desktop() and ui::mb directly
#include "ui/form_observer.h"

namespace ui {

class Menu;
class ControlArrayBase;

class Form {
public:
    Form(Environment& env, std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const std::string& Name() const { return name_; }
    Environment& Env() const { return env_; }

    // Creating controls. index -1: a single control; duplicates are refused.
    template <class T>
    T& Add(std::string name, int index = -1) {
        auto p = std::make_unique<T>(ControlInit(*this, std::move(name), index));
        T& ref = *p;
        Adopt(std::move(p), true);
        return ref;
    }
    // A top-level menu, or a submenu/item when parent is given.
    Menu& AddMenu(std::string name, std::string_view caption, Menu* parent = nullptr, int index = -1);

    // The top-level menus (the menu bar) in the order they were made.
    std::vector<Menu*> MenuBar() const;

    // Unloads (destroys) a control made at run time (array elements other than 0).
    void Destroy(Control& c);
    // What Destroy does before the control's memory goes: the checks, the focus, the observer.
    void Release(Control& c);
    // What Release does for a control one of whose events is running, which keeps its object
    // (the event's code still runs in it): the observer sees it go, and it comes back on top
    // of the z-order, to be announced again once the caller has given it its new properties.
    void ReleaseRaising(Control& c);
    // Makes a new T in the memory and the place among the controls of c, which Release has
    // let go, so that a list rebuilt again and again does not give back and ask anew for
    // the memory of each control. c must be a T itself; the new one is not announced yet.
    template <class T>
    T& Remake(T& c, const ControlInit& init) {
        const std::size_t slot = c.slot_;
        if (slot >= owned_.size() || owned_[slot].get() != &c) throw Error(c.Path() + " is not on form " + name_);
        std::destroy_at(&c);
        try {
            T* fresh = std::construct_at(&c, init);
            fresh->slot_ = slot;
            return *fresh;
        } catch (...) {
            // Only memory can run out here: the control is gone, as after Destroy.
            owned_[slot].release();
            ::operator delete(static_cast<void*>(&c));
            ++holes_;
            throw;
        }
    }

    // Finding controls by name (and index for array elements); nullptr when absent.
    Control* Find(std::string_view name, int index = -1) const;
    // Every live control in creation order.
    const std::vector<std::unique_ptr<Control>>& Controls() const {
        Compact();
        return owned_;
    }
    // The topmost shown control containing the form point, or nullptr.
    Control* ControlAt(double x, double y) const;

    // Lifetime and showing.
    bool IsLoaded() const { return loaded_; }
    // After Unload and until the next Load: the form's timers do not tick.
    bool WasUnloaded() const { return unloaded_; }
    void Load();  // raises OnLoad once
    // Unload hides, raises OnQueryUnload/OnUnload (either may cancel by setting cancel
    // non-zero) and leaves the form ready to be loaded again. Returns false if cancelled.
    bool Unload();
    void Show(bool modal = false, Form* owner = nullptr);
    void Hide();
    bool Visible() const { return visible_; }
    bool IsModal() const { return modal_; }
    Form* Owner() const { return owner_; }

    // Position and size in twips (screen coordinates).
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    void Move(double left, double top, std::optional<double> width = {}, std::optional<double> height = {});
    // The client area: the size less the frame and title bar the front end reports.
    double ScaleWidth() const;
    double ScaleHeight() const;
    void SetFrameSize(double horizontal, double vertical);  // front end only

    ui::WindowState WindowState() const { return windowState_; }
    void SetWindowState(ui::WindowState s);
    // The window system's full-screen state: the window covers the whole screen, the desktop's
    // panels too, while it is on (the form places itself at the screen's size as well).
    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view c);
    long BackColor() const { return backColor_; }
    void SetBackColor(long c);
    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string_view p);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool b) { keyPreview_ = b; }
    bool TopMost() const { return topMost_; }
    void SetTopMost(bool b);
    // Layered-window opacity 0..255; 255 is fully opaque (the default).
    int Opacity() const { return opacity_; }
    void SetOpacity(int alpha);
    // The layered-window colour key: pixels of this colour are see-through and
    // let the mouse through to what lies below; -1 for none (the default).
    long TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(long c) {
        if (c == transparentColor_) return;
        transparentColor_ = c;
        NotifyForm(FormProp::ColorKey);
    }
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void SetShowInTaskbar(bool b);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int b);
    // A window that stands beside the one the learner works in (a tip, an overlay, a player
    // over the main window) and leaves the keyboard there when it is shown; every other window
    // takes the keyboard as it is shown.
    bool ShowsWithoutActivating() const { return showsWithoutActivating_; }
    void SetShowsWithoutActivating(bool b);

    // Focus. SetFocusTo refuses a control that is hidden, disabled or cannot take focus.
    Control* ActiveControl() const { return active_; }
    void SetFocusTo(Control& c);

    // Synchronous popup menu: when it returns, the chosen item's Click has run.
    // x, y are form coordinates (twips); negative means "at the cursor".
    void PopupMenu(Menu& menu, int flags = 0, double x = -1, double y = -1);

    // Key dispatch as the platform does it: with KeyPreview the form sees the key
    // first and may cancel it by setting it to 0; then the focused control.
    void DispatchKeyDown(int keyCode, int shift);
    void DispatchKeyPress(int keyAscii);
    void DispatchKeyUp(int keyCode, int shift);

    // Form events.
    std::function<void()> OnLoad;
    std::function<void(int& cancel, int unloadMode)> OnQueryUnload;
    std::function<void(int& cancel)> OnUnload;
    std::function<void()> OnActivate;
    std::function<void()> OnResize;
    // The window system gave the window a size the program did not ask for (a tiling window
    // manager's tile); the form has it already, and OnResize has run.
    std::function<void()> OnSizedByWindowSystem;
    // The window itself gained or lost the focus (became or stopped being the active window).
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // One of the form's popup menus is about to open: tips the learner has moved on from go.
    std::function<void()> PopupMenuOpening;
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void(int button, int shift, double x, double y)> MouseMove;
    std::function<void(int button, int shift, double x, double y)> MouseUp;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    std::function<void(int& keyAscii)> KeyPress;

    // The mirror hook of the front end (one observer; nullptr to detach).
    void SetObserver(FormObserver* o) { observer_ = o; }
    FormObserver* Observer() const { return observer_; }

    // Internal: used by controls and arrays.
    void NotifyControl(Control& c, Prop p) {
        if (observer_) observer_->PropertyChanged(c, p);
    }
    void NotifyForm(FormProp p) {
        if (observer_) observer_->FormChanged(*this, p);
    }
    long long NextFrontZ() { return ++zFront_; }
    long long NextBackZ() { return --zBack_; }
    void Adopt(std::unique_ptr<Control> c, bool notify);
    void AnnounceCreated(Control& c) {
        c.announced_ = true;
        if (observer_) observer_->ControlCreated(c);
    }
    void RegisterArray(ControlArrayBase& a);
    void UnregisterArray(ControlArrayBase& a);

    // Whether c is still one of this form's controls (a handler may unload one).
    bool IsLive(const Control* c) const;
    // Drops the focus (raising LostFocus) when c or a control inside it holds it.
    void ForgetFocus(Control& c);

private:
    static std::string Key(std::string_view name, int index);
    // The checks, the focus and the observer, for Release and ReleaseRaising.
    void LetGo(Control& c);
    // Closes the gaps that destroyed controls left in owned_, keeping the creation order.
    void Compact() const;

    Environment& env_;
    std::string name_;
    // A destroyed control leaves an empty slot until the next Compact, so that unloading
    // thousands of array elements costs no search and no shift of the rest each time.
    mutable std::vector<std::unique_ptr<Control>> owned_;
    mutable std::size_t holes_ = 0;
    std::unordered_map<std::string, Control*> byName_;
    std::unordered_map<std::string, ControlArrayBase*> arrays_;
    FormObserver* observer_ = nullptr;
    Control* active_ = nullptr;
    Form* owner_ = nullptr;
    std::string caption_;
    std::string picture_;
    double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    double frameW_ = 0, frameH_ = 0;
    long backColor_ = color::ButtonFace;
    long long zFront_ = 0, zBack_ = 0;
    int opacity_ = 255;
    long transparentColor_ = -1;
    int borderStyle_ = 2;
    ui::WindowState windowState_ = ui::WindowState::Normal;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool visible_ = false;
    bool modal_ = false;
    bool keyPreview_ = false;
    bool topMost_ = false;
    bool fullScreen_ = false;
    bool showInTaskbar_ = true;
    bool showsWithoutActivating_ = false;
};

// The window system tells the second press of two within the double-click time as a
// double-click, in place of a press. It is one only where a double-click means something, and
// for the left button: on the control under the mouse (`target`), or on the form where no
// control is; anywhere else it is a press like the first, so that a button clicked quickly
// twice steps twice. Classic order where it is one: MouseDown, MouseUp, Click, DblClick, MouseUp.
inline bool SecondPressIsDoubleClick(const Control* target, const Form& form, int button) {
    return button == button::Left && (target ? target->TakesDoubleClick() : bool(form.DblClick));
}

}  // namespace ui
