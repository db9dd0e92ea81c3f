/*
 * Holds a window's controls and state and passes changes on to one observer. Controls enter
 * through Adopt and leave through Destroy, which empties their slot in owned_; Compact later
 * closes the gaps, so code that walks owned_ must compact first or skip empty slots. Setters check
 * the value, return if nothing changed, store it and only then notify, so observers and handlers
 * read the new state. Focus and key dispatch allow for handlers that move the focus or unload
 * controls while they run.
 */
#include "ui/form.h"

#include <algorithm>
#include <cmath>

#include "ui/control_array.h"
#include "ui/environment.h"
#include "ui/menu.h"

namespace ui {

// Registering here reaches the forms observer before any member of a derived form is built, so
// FormCreated may use only the Form base.
Form::Form(Environment& env, std::string name) : env_(env), name_(std::move(name)) { env_.Register(*this); }

Form::~Form() {
    active_ = nullptr;
    // The loop below dereferences each slot, so the gaps must be closed first. The observer hears
    // of all the controls while they still exist.
    Compact();
    if (observer_)
        for (auto& c : owned_) observer_->ControlDestroyed(*c);
    // Menus detach from each other as they go; destroy children first.
    while (!owned_.empty()) owned_.pop_back();
    env_.Unregister(*this);
}

std::string Form::Key(std::string_view name, int index) {
    std::string k(name);
    if (index >= 0) k += "(" + std::to_string(index) + ")";
    return k;
}

void Form::RegisterArray(ControlArrayBase& a) {
    if (byName_.count(a.Name()) || arrays_.count(a.Name()))
        throw Error("Form " + name_ + " already has a control named " + a.Name());
    arrays_.emplace(a.Name(), &a);
}

void Form::UnregisterArray(ControlArrayBase& a) {
    auto it = arrays_.find(a.Name());
    // The address check keeps an array from removing an entry that belongs to another array of the
    // same name.
    if (it != arrays_.end() && it->second == &a) arrays_.erase(it);
}

void Form::Adopt(std::unique_ptr<Control> c, bool notify) {
    // Only single controls go into byName_; Find reaches array elements through their array. A
    // single control may share its name with neither a control nor an array.
    if (c->Index() < 0) {
        if (byName_.count(c->Name()) || arrays_.count(c->Name()))
            throw Error("Form " + name_ + " already has a control named " + c->Name());
        byName_.emplace(c->Name(), c.get());
    }
    Control& ref = *c;
    // With 10 slots, 6 gaps trigger compaction and 5 do not. It must come before slot_ is set,
    // since it renumbers the slots.
    if (holes_ > owned_.size() / 2) Compact();  // the gaps never outnumber the controls
    ref.slot_ = owned_.size();
    owned_.push_back(std::move(c));
    if (notify) AnnounceCreated(ref);
}

Menu& Form::AddMenu(std::string name, std::string_view caption, Menu* parent, int index) {
    auto p = std::make_unique<Menu>(ControlInit(*this, std::move(name), index));
    Menu& m = *p;
    // Caption and parent are set before Adopt announces the menu, so the observer first sees it
    // complete.
    m.SetCaption(caption);
    if (parent) m.AttachTo(parent);
    Adopt(std::move(p), true);
    return m;
}

void Form::Compact() const {
    if (holes_ == 0) return;
    std::size_t kept = 0;
    for (auto& c : owned_) {
        if (!c) continue;
        c->slot_ = kept;
        // Slots A, empty, C become A, C, and C's slot_ changes from 2 to 1. Before the first gap a
        // pointer is moved onto itself, which unique_ptr allows.
        owned_[kept++] = std::move(c);
    }
    owned_.resize(kept);
    holes_ = 0;
}

std::vector<Menu*> Form::MenuBar() const {
    Compact();
    std::vector<Menu*> bar;
    for (auto& c : owned_) {
        if (c->kind() != Kind::Menu) continue;
        auto* m = static_cast<Menu*>(c.get());
        if (!m->ParentMenu()) bar.push_back(m);
    }
    return bar;
}

bool Form::IsLive(const Control* c) const {
    // Only the address is compared: c may be a control destroyed long ago.
    return c && std::any_of(owned_.begin(), owned_.end(), [&](auto& p) { return p.get() == c; });
}

void Form::Destroy(Control& c) {
    // Release can throw, so it runs before the memory is touched. slot_ is read afterwards because
    // a LostFocus handler may cause a compaction that renumbers it.
    Release(c);
    if (c.slot_ < owned_.size() && owned_[c.slot_].get() == &c) {
        owned_[c.slot_].reset();
        ++holes_;
    }
}

void Form::Release(Control& c) {
    // Destroying a control while its handler runs would free the object under that handler;
    // ReleaseRaising serves that case by keeping the object.
    if (c.IsRaisingEvent()) throw Error("Can't unload " + c.Path() + " inside its own event");
    LetGo(c);
    if (c.Index() < 0) byName_.erase(c.Name());
}

void Form::ReleaseRaising(Control& c) {
    LetGo(c);
    c.announced_ = false;
    c.zKey_ = NextFrontZ();
}

// Every check that can throw comes before the focus or the observer is touched, so a refused
// unload changes nothing. A container must be emptied first. The focus goes before
// ControlDestroyed, so the observer gets the focus change while it still knows the control.
void Form::LetGo(Control& c) {
    if (&c.Parent() != this) throw Error(c.Path() + " is not on form " + name_);
    if (c.IsContainer())
        for (auto& o : owned_)
            if (o && o->Container() == &c) throw Error("Can't unload " + c.Path() + ": it still contains " + o->Path());
    ForgetFocus(c);
    if (observer_) observer_->ControlDestroyed(c);
}

Control* Form::Find(std::string_view name, int index) const {
    if (index < 0) {
        auto it = byName_.find(std::string(name));
        return it == byName_.end() ? nullptr : it->second;
    }
    auto it = arrays_.find(std::string(name));
    return it == arrays_.end() ? nullptr : it->second->ElementAt(index);
}

static bool Contains(const Control& c, double x, double y) {
    Point p = c.FormPosition();
    // Right and bottom edges are excluded: a control at 100 with width 50 holds 149 but not 150,
    // so neighbours that touch do not both match.
    return x >= p.X && y >= p.Y && x < p.X + c.Width() && y < p.Y + c.Height();
}

Control* Form::ControlAt(double x, double y) const {
    // Walk down from the form: the topmost hit among the children of each
    // container, until a hit that holds no hit child.
    Compact();
    // A null container stands for the form itself, so the first pass looks only at controls placed
    // directly on it.
    const Control* within = nullptr;
    Control* hit = nullptr;
    for (;;) {
        Control* best = nullptr;
        for (auto& c : owned_) {
            if (c->Container() != within || !c->Visible() || !c->TakesMouse()) continue;
            if (c->kind() == Kind::Menu || c->kind() == Kind::Timer) continue;
            if (!Contains(*c, x, y)) continue;
            // On equal z-keys the strict comparison keeps the control that comes earlier in
            // creation order.
            if (!best || c->ZKey() > best->ZKey()) best = c.get();
        }
        if (!best) return hit;
        hit = best;
        if (!best->IsContainer()) return hit;
        within = best;
    }
}

void Form::Load() {
    if (loaded_) return;
    // Set before OnLoad runs, so a handler that calls Show or Load does not raise OnLoad again.
    loaded_ = true;
    unloaded_ = false;
    if (OnLoad) OnLoad();
}

bool Form::Unload() {
    if (!loaded_) return true;
    int cancel = 0;
    if (OnQueryUnload) OnQueryUnload(cancel, 1);  // 1: unloaded from code
    if (cancel) return false;
    if (OnUnload) OnUnload(cancel);
    if (cancel) return false;
    // Hiding waits until both handlers have agreed, so a cancelled unload leaves the window on
    // screen. Hide also turns false the condition a modal Show is waiting on. The controls stay
    // alive for the next Load.
    Hide();
    loaded_ = false;
    unloaded_ = true;
    return true;
}

void Form::Show(bool modal, Form* owner) {
    Load();
    // The owner is reported before Visible, so the observer knows it by the time the window has to
    // appear. A null owner leaves the earlier one in place.
    if (owner && owner != owner_) {
        owner_ = owner;
        NotifyForm(FormProp::Owner);
    }
    if (!visible_) {
        visible_ = true;
        NotifyForm(FormProp::Visible);
        if (OnActivate) OnActivate();
    }
    if (modal) {
        modal_ = true;
        // Visible is sent again with modal_ now true, even for a form that was already showing.
        // RunModal may return while the form is still visible, as it does headless without a hold
        // time; modal_ is cleared either way.
        NotifyForm(FormProp::Visible);
        env_.Loop().RunModal([this] { return visible_; });
        modal_ = false;
    }
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    NotifyForm(FormProp::Visible);
}

static double CheckedFormSize(double v, const char* what, const std::string& form) {
    // NaN needs its own test because NaN < 0 is false.
    if (std::isnan(v) || v < 0)
        throw Error(std::string(what) + " of form " + form + " can't be negative (" + std::to_string(v) + ")");
    return v;
}
static double CheckedFormPos(double v, const char* what, const std::string& form) {
    if (!std::isfinite(v)) throw Error(std::string(what) + " of form " + form + " is not a finite number");
    return v;
}

void Form::SetLeft(double v) { Move(v, top_); }
void Form::SetTop(double v) { Move(left_, v); }
void Form::SetWidth(double v) { Move(left_, top_, v); }
void Form::SetHeight(double v) { Move(left_, top_, width_, v); }

void Form::Move(double left, double top, std::optional<double> width, std::optional<double> height) {
    // All values are checked before any is stored, so a refused width also leaves the position as
    // it was. An omitted width or height keeps its present value.
    left = CheckedFormPos(left, "Left", name_);
    top = CheckedFormPos(top, "Top", name_);
    double w = width ? CheckedFormSize(*width, "Width", name_) : width_;
    double h = height ? CheckedFormSize(*height, "Height", name_) : height_;
    if (left == left_ && top == top_ && w == width_ && h == height_) return;
    // A pure move sends Geometry without OnResize; a change of size raises both, the observer
    // first.
    bool resized = w != width_ || h != height_;
    left_ = left, top_ = top, width_ = w, height_ = h;
    NotifyForm(FormProp::Geometry);
    if (resized && OnResize) OnResize();
}

// A width of 4800 with a frame of 120 leaves 4680; a frame larger than the window gives 0, not a
// negative size.
double Form::ScaleWidth() const { return std::max(0.0, width_ - frameW_); }
double Form::ScaleHeight() const { return std::max(0.0, height_ - frameH_); }
void Form::SetFrameSize(double horizontal, double vertical) {
    frameW_ = std::max(0.0, horizontal);
    frameH_ = std::max(0.0, vertical);
}

void Form::SetWindowState(ui::WindowState s) {
    if (s == windowState_) return;
    windowState_ = s;
    NotifyForm(FormProp::WindowState);
    // Raised although width_ and height_ are not changed here.
    if (OnResize) OnResize();
}
void Form::SetFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    NotifyForm(FormProp::FullScreen);
}
void Form::SetCaption(std::string_view c) {
    if (c == caption_) return;
    caption_ = c;
    NotifyForm(FormProp::Caption);
}
void Form::SetBackColor(long c) {
    if (c == backColor_) return;
    backColor_ = c;
    NotifyForm(FormProp::BackColor);
}
void Form::SetPicture(std::string_view p) {
    if (p == picture_) return;
    picture_ = p;
    NotifyForm(FormProp::Picture);
}
void Form::SetTopMost(bool b) {
    if (b == topMost_) return;
    topMost_ = b;
    NotifyForm(FormProp::TopMost);
}
void Form::SetOpacity(int alpha) {
    // The range is checked first, so a bad value throws and the old opacity stays.
    if (alpha < 0 || alpha > 255) throw Error("Opacity of form " + name_ + " must be 0 to 255");
    if (alpha == opacity_) return;
    opacity_ = alpha;
    NotifyForm(FormProp::Opacity);
}
void Form::SetShowInTaskbar(bool b) {
    if (b == showInTaskbar_) return;
    showInTaskbar_ = b;
    NotifyForm(FormProp::Other);
}
void Form::SetShowsWithoutActivating(bool b) {
    if (b == showsWithoutActivating_) return;
    showsWithoutActivating_ = b;
    NotifyForm(FormProp::Other);
}
void Form::SetBorderStyle(int b) {
    if (b < 0 || b > 5) throw Error("BorderStyle of form " + name_ + " must be 0 to 5");
    if (b == borderStyle_) return;
    borderStyle_ = b;
    NotifyForm(FormProp::Other);
}

void Form::SetFocusTo(Control& c) {
    if (&c.Parent() != this) throw Error("Can't focus " + c.Path() + ": it is not on form " + name_);
    if (!c.CanFocus()) throw Error("Can't focus " + c.Path() + ": a " + KindName(c.kind()) + " takes no focus");
    if (!visible_) throw Error("Can't focus " + c.Path() + ": form " + name_ + " is not shown");
    if (!c.IsShown()) throw Error("Can't focus " + c.Path() + ": it is hidden");
    if (!c.IsEffectivelyEnabled()) throw Error("Can't focus " + c.Path() + ": it is disabled");
    if (active_ == &c) return;
    Control* old = active_;
    // Stored before LostFocus is raised, so that handler already sees c as the active control.
    active_ = &c;
    if (old) {
        NotifyControl(*old, Prop::Focus);
        old->RaiseLostFocus();
        // If A's LostFocus handler focuses C while B is being focused, the nested call has done
        // the work for C, and B must not get GotFocus.
        if (active_ != &c) return;  // the LostFocus handler moved the focus on
    }
    NotifyControl(c, Prop::Focus);
    c.RaiseGotFocus();
}

void Form::ForgetFocus(Control& c) {
    if (!active_) return;
    bool inside = false;
    // Walks outward from the focused control, so letting go of a container also takes the focus
    // from a control nested inside it.
    for (Control* a = active_; a; a = a->Container())
        if (a == &c) inside = true;
    if (!inside) return;
    Control* old = active_;
    // Cleared first, so the LostFocus handler finds no active control and the form keeps no
    // pointer to one about to go.
    active_ = nullptr;
    NotifyControl(*old, Prop::Focus);
    old->RaiseLostFocus();
}

// The focused control, if it survived the form's own key handler.
static Control* StillTarget(const Form& f, Control* target) {
    // Comparing with the active control first saves the search through all controls in the usual
    // case where the focus did not move.
    return target && (f.ActiveControl() == target || f.IsLive(target)) ? target : nullptr;
}

void Form::DispatchKeyDown(int keyCode, int shift) {
    // The target is taken before the form's handler runs, so a handler that moves the focus does
    // not redirect this key. With no focused control the form gets the key even without
    // KeyPreview.
    Control* target = active_;
    if ((keyPreview_ || !target) && KeyDown) KeyDown(keyCode, shift);
    // The form's handler takes the code by reference: setting it to 0 stops the key here, and any
    // other new value is what the control receives.
    if (!keyCode) return;
    if ((target = StillTarget(*this, target))) target->RaiseKeyDown(keyCode, shift);
}

void Form::DispatchKeyUp(int keyCode, int shift) {
    Control* target = active_;
    if ((keyPreview_ || !target) && KeyUp) KeyUp(keyCode, shift);
    if (!keyCode) return;
    if ((target = StillTarget(*this, target))) target->RaiseKeyUp(keyCode, shift);
}

void Form::DispatchKeyPress(int keyAscii) {
    Control* target = active_;
    // A form handler that changes 97 to 65 makes the control receive 65.
    if ((keyPreview_ || !target) && KeyPress) KeyPress(keyAscii);
    if (!keyAscii || !(target = StillTarget(*this, target))) return;
    target->RaiseKeyPress(keyAscii);
    // The character goes to the control it was typed into, even when a handler
    // moved the focus on (a control can't unload itself from its own handler).
    if (keyAscii) target->AcceptTypedKey(keyAscii);
}

void Form::PopupMenu(Menu& menu, int flags, double x, double y) {
    if (PopupMenuOpening) PopupMenuOpening();
    Menu* chosen = env_.Desktop().ShowPopupMenu(*this, menu, x, y);
    // Click is raised only after the menu call has returned, and only for an item that still
    // counts as choosable under this menu; a null result raises nothing.
    if (chosen && chosen->IsChoosable(&menu)) chosen->RaiseClick();
}

}  // namespace ui
