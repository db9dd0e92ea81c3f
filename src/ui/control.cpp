/*
 * Stores the state common to the controls and turns changes and input into notifications and
 * handler calls. A typical setter checks the value, returns early if it is already held, stores
 * it, and then calls Notify, which reaches the form only once the control has been announced. Text
 * goes further and raises Change inside the assignment. The Raise methods mark the control busy
 * while handlers run, calling its own handler before the array's. Visibility, enabling and
 * position on the form are worked out by walking up the containers, so moving or hiding a
 * container needs no update of its children.
 */
#include "ui/control.h"

#include <cmath>

#include "ui/form.h"

namespace ui {

const char* KindName(Kind k) {
    switch (k) {
        case Kind::Label: return "Label";
        case Kind::TextBox: return "TextBox";
        case Kind::PictureBox: return "PictureBox";
        case Kind::Image: return "Image";
        case Kind::Frame: return "Frame";
        case Kind::OptionButton: return "OptionButton";
        case Kind::CheckBox: return "CheckBox";
        case Kind::ListBox: return "ListBox";
        case Kind::ComboBox: return "ComboBox";
        case Kind::Shape: return "Shape";
        case Kind::Line: return "Line";
        case Kind::Timer: return "Timer";
        case Kind::Menu: return "Menu";
        case Kind::TreeView: return "TreeView";
        case Kind::Slider: return "Slider";
        case Kind::ProgressBar: return "ProgressBar";
        case Kind::RichTextBox: return "RichTextBox";
        case Kind::Button: return "Button";
    }
    // Reached only for a value outside the enum, since the switch covers each Kind. A new Kind
    // needs its own case or it is reported as a plain control.
    return "Control";
}

Control::Control(const ControlInit& init, Kind kind)
    : form_(&init.form), index_(init.index), kind_(kind), name_(init.name) {
    // A new control takes a front key, so it is stacked above those made before it.
    zKey_ = form_->NextFrontZ();
}

std::string Control::Path() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

void Control::Notify(Prop p) {
    // Constructors and loading change properties before the control is announced; those changes
    // are stored but not reported.
    if (announced_) form_->NotifyControl(*this, p);
}

double Control::CheckedSize(double v, const char* what, const Control& c) {
    // NaN needs its own test because NaN < 0 is false and would pass the next check.
    if (std::isnan(v)) throw Error(std::string(what) + " of " + c.Path() + " is not a number");
    if (v < 0) throw Error(std::string(what) + " of " + c.Path() + " can't be negative (" + std::to_string(v) + ")");
    return v;
}

static double CheckedPosition(double v, const char* what, const Control& c) {
    if (!std::isfinite(v)) throw Error(std::string(what) + " of " + c.Path() + " is not a finite number");
    return v;
}

void Control::SetContainer(Control* container) {
    if (container == container_) return;
    // A null container means the form itself and needs no checks.
    if (container) {
        if (&container->Parent() != form_) throw Error("Container of " + Path() + " must be on the same form");
        if (!container->IsContainer()) throw Error(container->Path() + " can't contain controls (" + Path() + ")");
        // Walks from the new container up to the form. If frame A holds box B, putting A into B
        // visits B, then A, and is refused; such a loop would make the walks in IsShown and
        // FormPosition endless.
        for (Control* c = container; c; c = c->container_)
            if (c == this) throw Error("Container of " + Path() + " would contain itself");
    }
    container_ = container;
    Notify(Prop::Container);
}

// One path, with one set of checks, for every change of place or size.
void Control::SetLeft(double v) { Move(v, top_); }
void Control::SetTop(double v) { Move(left_, v); }
void Control::SetWidth(double v) { Move(left_, top_, v); }
void Control::SetHeight(double v) { Move(left_, top_, width_, v); }

void Control::Move(double left, double top, std::optional<double> width, std::optional<double> height) {
    // Check everything first so a refused value leaves the control unchanged.
    left = CheckedPosition(left, "Left", *this);
    top = CheckedPosition(top, "Top", *this);
    double w = width ? CheckedSize(*width, "Width", *this) : width_;
    double h = height ? CheckedSize(*height, "Height", *this) : height_;
    // Setting the same place and size again announces nothing; a change of several values is
    // announced once.
    if (left == left_ && top == top_ && w == width_ && h == height_) return;
    left_ = left, top_ = top, width_ = w, height_ = h;
    Notify(Prop::Geometry);
}

// Skips the checks that Move makes, so callers must pass sizes that are already valid.
void Control::SetSizeSilently(double w, double h) {
    if (w == width_ && h == height_) return;
    width_ = w, height_ = h;
    Notify(Prop::Geometry);
}

Point Control::FormPosition() const {
    Point p{left_, top_};
    // A label at (100, 50) in a frame at (300, 200) on the form gives (400, 250).
    for (Control* c = container_; c; c = c->container_) p.X += c->left_, p.Y += c->top_;
    return p;
}

void Control::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // The focus is dealt with before the change is announced and the hook runs. The children keep
    // their own visible flags, so they show again with their container.
    if (!v) form_->ForgetFocus(*this);
    Notify(Prop::Visible);
    OnVisibleChanged();
}

bool Control::IsShown() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

void Control::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (!v) form_->ForgetFocus(*this);
    Notify(Prop::Enabled);
    OnEnabledChanged();
}

bool Control::IsEffectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

void Control::SetTextValue(std::string_view v) {
    // Equal text ends the chain of nested Changes: a trimming handler given "ab " sets "ab", runs
    // again for that, sets "ab" once more and stops here.
    if (v == text_) return;
    text_.assign(v);
    OnTextChanged();
    Notify(Prop::Text);
    // Change comes last, when the text is stored and the derived control and the form know of it,
    // because the handler may read or set the text again.
    RaiseChange();
}

// Also skips OnTextChanged, so a derived control calling this must update whatever depends on the
// text itself.
void Control::StoreText(std::string_view v) {
    if (v == text_) return;
    text_.assign(v);
    Notify(Prop::Text);
}

void Control::SetForeColor(long c) {
    if (c == foreColor_) return;
    foreColor_ = c;
    Notify(Prop::ForeColor);
}
void Control::SetBackColor(long c) {
    if (c == backColor_) return;
    backColor_ = c;
    Notify(Prop::BackColor);
}
void Control::SetBackStyle(int s) {
    if (s != Transparent && s != Opaque) throw Error("BackStyle of " + Path() + " must be 0 or 1");
    if (s == backStyle_) return;
    backStyle_ = s;
    Notify(Prop::BackStyle);
}

void Control::SetFont(const ui::Font& f) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(f.Size > 0 && f.Size <= kMaxFontSize))
        throw Error("Font size of " + Path() + " must be above 0 and at most " + std::to_string(int(kMaxFontSize)));
    if (f.Name.empty()) throw Error("Font name of " + Path() + " can't be empty");
    if (f == font_) return;
    font_ = f;
    OnFontChanged();
    Notify(Prop::Font);
}
void Control::SetFontName(std::string_view name) {
    // The single-attribute setters change a copy and pass it to SetFont, so a refused value leaves
    // the held font as it was.
    ui::Font f = font_;
    f.Name = name;
    SetFont(f);
}
void Control::SetFontSize(double size) {
    if (size == font_.Size) return;  // the font held is a valid one; no copy of it for nothing
    ui::Font f = font_;
    f.Size = size;
    SetFont(f);
}
void Control::SetFontBold(bool b) {
    ui::Font f = font_;
    f.Bold = b;
    SetFont(f);
}
void Control::SetFontItalic(bool b) {
    ui::Font f = font_;
    f.Italic = b;
    SetFont(f);
}
void Control::SetFontUnderline(bool b) {
    ui::Font f = font_;
    f.Underline = b;
    SetFont(f);
}

void Control::SetMousePointer(int p) {
    if (p == mousePointer_) return;
    mousePointer_ = p;
    Notify(Prop::MousePointer);
}
void Control::SetMouseIcon(std::string_view path) {
    if (path == mouseIcon_) return;
    mouseIcon_ = path;
    // The icon is part of the pointer's look, so it shares that property's notification.
    Notify(Prop::MousePointer);
}
void Control::SetToolTipText(std::string_view t) {
    if (t == toolTip_) return;
    toolTip_ = t;
    Notify(Prop::ToolTipText);
}
void Control::SetPicture(std::string_view path) {
    if (path == picture_) return;
    picture_ = path;
    Notify(Prop::Picture);
}

void Control::ZOrder(int position) {
    if (position != 0 && position != 1) throw Error("ZOrder of " + Path() + " takes 0 or 1");
    // Asks for a new key on each call, so the last control brought to the front wins even over one
    // already there.
    zKey_ = position == 0 ? form_->NextFrontZ() : form_->NextBackZ();
    Notify(Prop::ZOrder);
}

void Control::SetFocus() { form_->SetFocusTo(*this); }
bool Control::HasFocus() const { return form_->ActiveControl() == this; }

bool Control::TakesDoubleClick() const {
    // A text box selects the word under a double-click itself.
    if (kind_ == Kind::TextBox || kind_ == Kind::RichTextBox) return true;
    return DblClick || (arrayEvents_ && arrayEvents_->DblClick);
}

void Control::RaiseClick() {
    // Busy counts rather than flags, so a nested event ending does not release the control while
    // an outer handler still runs.
    Busy busy(*this);
    if (Click) Click();
    // The array pointer is read after the control's own handler, because destroying the array
    // clears it.
    if (arrayEvents_ && arrayEvents_->Click) arrayEvents_->Click(index_);
}
void Control::RaiseDblClick() {
    Busy busy(*this);
    if (DblClick) DblClick();
    if (arrayEvents_ && arrayEvents_->DblClick) arrayEvents_->DblClick(index_);
}
void Control::RaiseMouseDown(int b, int s, double x, double y) {
    Busy busy(*this);
    if (MouseDown) MouseDown(b, s, x, y);
    if (arrayEvents_ && arrayEvents_->MouseDown) arrayEvents_->MouseDown(index_, b, s, x, y);
}
void Control::RaiseMouseMove(int b, int s, double x, double y) {
    Busy busy(*this);
    if (MouseMove) MouseMove(b, s, x, y);
    if (arrayEvents_ && arrayEvents_->MouseMove) arrayEvents_->MouseMove(index_, b, s, x, y);
}
void Control::RaiseMouseUp(int b, int s, double x, double y) {
    Busy busy(*this);
    if (MouseUp) MouseUp(b, s, x, y);
    if (arrayEvents_ && arrayEvents_->MouseUp) arrayEvents_->MouseUp(index_, b, s, x, y);
}
bool Control::RaiseMouseWheel(int notches) {
    for (Control* c = this; c; c = c->container_) {
        if (!c->MouseWheel) continue;
        // With 0 notches this only asks whether the wheel would be taken; no handler runs.
        if (notches != 0) {
            // Marks the container whose handler runs, which may not be the control under the
            // mouse.
            Busy busy(*c);
            c->MouseWheel(notches);
        }
        return true;
    }
    return false;
}
void Control::RaiseKeyDown(int& k, int s) {
    Busy busy(*this);
    if (KeyDown) KeyDown(k, s);
    // The handler gets the key by reference. Setting it to 0 swallows it: the array's handler is
    // skipped and the caller sees 0.
    if (k && arrayEvents_ && arrayEvents_->KeyDown) arrayEvents_->KeyDown(index_, k, s);
}
void Control::RaiseKeyUp(int& k, int s) {
    Busy busy(*this);
    if (KeyUp) KeyUp(k, s);
    if (k && arrayEvents_ && arrayEvents_->KeyUp) arrayEvents_->KeyUp(index_, k, s);
}
void Control::RaiseKeyPress(int& k) {
    Busy busy(*this);
    if (KeyPress) KeyPress(k);
    // A handler may also replace the character: if it turns 97 into 65, the array's handler
    // receives 65.
    if (k && arrayEvents_ && arrayEvents_->KeyPress) arrayEvents_->KeyPress(index_, k);
}
void Control::RaiseChange() {
    // Eight Changes can be nested, at depths 0 to 7. A ninth assignment has already stored its
    // text and returns here.
    if (changeDepth_ >= kMaxChangeDepth) return;
    struct Depth {
        std::uint8_t& d;
        explicit Depth(std::uint8_t& x) : d(x) { ++d; }
        // Runs even when a handler throws, so a failed Change does not use up a level for good.
        ~Depth() { --d; }
    } depth(changeDepth_);
    Busy busy(*this);
    if (Change) Change();
    if (arrayEvents_ && arrayEvents_->Change) arrayEvents_->Change(index_);
}
void Control::RaiseGotFocus() {
    Busy busy(*this);
    if (GotFocus) GotFocus();
    if (arrayEvents_ && arrayEvents_->GotFocus) arrayEvents_->GotFocus(index_);
}
void Control::RaiseLostFocus() {
    Busy busy(*this);
    if (LostFocus) LostFocus();
    if (arrayEvents_ && arrayEvents_->LostFocus) arrayEvents_->LostFocus(index_);
}

void Control::CopyPropertiesFrom(const Control& o) {
    // Overrides call this first and rely on the check for their casts to the derived type.
    if (o.kind_ != kind_) throw Error("Can't copy " + o.Path() + " into " + Path() + ": other kind");
    // Fields are written directly, with no notifications, hooks or Change, and without
    // SetContainer's checks. The stacking key is left alone, so a copy keeps its own place in the
    // order.
    container_ = o.container_;
    left_ = o.left_, top_ = o.top_, width_ = o.width_, height_ = o.height_;
    text_ = o.text_;
    foreColor_ = o.foreColor_;
    backColor_ = o.backColor_;
    backStyle_ = o.backStyle_;
    mousePointer_ = o.mousePointer_;
    mouseIcon_ = o.mouseIcon_;
    font_ = o.font_;
    toolTip_ = o.toolTip_;
    tag_ = o.tag_;
    picture_ = o.picture_;
    // Visible is copied here too; loading an array element then hides it unless its kind keeps the
    // copied value.
    visible_ = o.visible_;
    enabled_ = o.enabled_;
}

}  // namespace ui
