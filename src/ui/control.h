#pragma once
// The common part of every control: identity, geometry in twips relative to the
// container, look, and the events as public std::function members.
//
// Properties are read with Name() and written with SetName(v); a write that
// changes a value tells the form's observer which property changed, so the Qt
// front end keeps its widget in step without polling. Setting Caption/Text raises
// Change inside the assignment, as the program expects.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/error.h"
#include "ui/types.h"

namespace ui {

class Form;
struct ArrayEvents;

enum class Kind : std::uint8_t {
    Label,
    TextBox,
    PictureBox,
    Image,
    Frame,
    OptionButton,
    CheckBox,
    ListBox,
    ComboBox,
    Shape,
    Line,
    Timer,
    Menu,
    TreeView,
    Slider,
    ProgressBar,
    RichTextBox,
    Button,
};
const char* KindName(Kind k);

// Passed by the form to every control constructor; only a Form can make one.
class ControlInit {
    friend class Form;
    friend class ControlArrayBase;
    ControlInit(Form& f, std::string n, int i) : form(f), name(std::move(n)), index(i) {}

public:
    Form& form;
    std::string name;
    int index;
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    // Identity. Index is -1 for a control that is not part of an array.
    Kind kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    // "Label1(3)" or "Timer1": used in error messages and by tests.
    std::string Path() const;
    Form& Parent() const { return *form_; }

    // Container: nullptr for the form itself, else a PictureBox or Frame of the same form.
    Control* Container() const { return container_; }
    void SetContainer(Control* container);

    // Geometry in twips relative to the container. Negative sizes are refused.
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double v);
    void SetTop(double v);
    void SetWidth(double v);
    void SetHeight(double v);
    // Move(left, top[, width[, height]]) as one change; an omitted size is kept.
    void Move(double left, double top, std::optional<double> width = {}, std::optional<double> height = {});
    // Position relative to the form's client area (adds the containers' positions).
    Point FormPosition() const;

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    // Visible and every container up to the form visible.
    bool IsShown() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    // Enabled and every container enabled (what the platform lets the user reach).
    bool IsEffectivelyEnabled() const;

    // Caption and Text are the same store; Change is raised when the value differs.
    const std::string& Caption() const { return text_; }
    void SetCaption(std::string_view v) { SetTextValue(v); }
    const std::string& Text() const { return text_; }
    void SetText(std::string_view v) { SetTextValue(v); }

    long ForeColor() const { return foreColor_; }
    void SetForeColor(long c);
    long BackColor() const { return backColor_; }
    void SetBackColor(long c);
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int s);

    // A font is refused when its name is empty or its size is not above 0 and at most
    // kMaxFontSize points, the largest the platform's fonts take.
    static constexpr double kMaxFontSize = 2160;
    const ui::Font& Font() const { return font_; }
    void SetFont(const ui::Font& f);
    void SetFontName(std::string_view name);
    void SetFontSize(double size);
    void SetFontBold(bool b);
    void SetFontItalic(bool b);
    void SetFontUnderline(bool b);

    // MousePointer kHandPointer shows MouseIcon, a cursor picture file.
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int p);
    const std::string& MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(std::string_view path);
    const std::string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(std::string_view t);
    // Tag is the program's own note; nothing draws it.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view t) { tag_ = t; }
    // Picture file path ("" for none); controls without a picture ignore it when drawing.
    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string_view path);

    // ZOrder(0) brings to the front, ZOrder(1) sends to the back of its container.
    void ZOrder(int position = 0);
    // Larger draws above smaller.
    long long ZKey() const { return zKey_; }

    // Focus.
    virtual bool CanFocus() const { return false; }
    void SetFocus();
    bool HasFocus() const;
    virtual bool IsContainer() const { return false; }
    bool IsRaisingEvent() const { return busy_ > 0; }
    // Whether the mouse reaches it (shapes and lines are only drawn).
    virtual bool TakesMouse() const { return true; }
    // A typed character that KeyPress let through; text controls insert it.
    virtual void AcceptTypedKey(int keyAscii) {}

    // Whether a double-click means something here: a DblClick handler of its own or of its
    // array, or a text box's word selection.
    bool TakesDoubleClick() const;

    // Raising events (used by the form, the driver and the front end).
    void RaiseClick();
    void RaiseDblClick();
    void RaiseMouseDown(int button, int shift, double x, double y);
    void RaiseMouseMove(int button, int shift, double x, double y);
    void RaiseMouseUp(int button, int shift, double x, double y);
    void RaiseKeyDown(int& keyCode, int shift);
    void RaiseKeyUp(int& keyCode, int shift);
    void RaiseKeyPress(int& keyAscii);
    // A turn of the mouse wheel over the control, in notches (positive: away from the
    // learner). It goes to the control or the nearest container around it that takes the
    // wheel; whether one does.
    bool RaiseMouseWheel(int notches);
    // A handler that sets Text again gets a nested Change, as on the platform
    // (the program relies on it, e.g. a handler that trims what was typed runs
    // again on the trimmed text). Nesting stops at kMaxChangeDepth: deeper
    // assignments store the value without raising Change, so a handler that keeps
    // changing the text cannot recurse for ever.
    static constexpr int kMaxChangeDepth = 8;
    void RaiseChange();
    void RaiseGotFocus();
    void RaiseLostFocus();

    // Copies every property (not identity, events or Visible) from a control of
    // the same kind; used by ControlArray::Load.
    virtual void CopyPropertiesFrom(const Control& other);
    // Called after Load copied the template; previous is the loaded element with the
    // next lower index (menus place themselves after it, timers start if enabled).
    virtual void OnLoadedFrom(const Control* tpl, Control* previous) {}
    // Loaded elements start hidden, except menu items, which copy Visible.
    virtual bool StartsHiddenWhenLoaded() const { return true; }

protected:
    Control(const ControlInit& init, Kind kind);

    // Tells the form's observer (if any).
    void Notify(Prop p);
    // Text store with Change; derived kinds hook in via OnTextChanged.
    void SetTextValue(std::string_view v);
    // Changes the text without raising Change (a list's selected item).
    void StoreText(std::string_view v);
    virtual void OnTextChanged() {}
    virtual void OnFontChanged() {}
    virtual void OnEnabledChanged() {}
    virtual void OnVisibleChanged() {}
    void SetSizeSilently(double w, double h);  // for auto-size, still notifies Geometry
    static double CheckedSize(double v, const char* what, const Control& c);
    ArrayEvents* arrayEvents() const { return arrayEvents_; }
    // Held while one of this control's handlers runs: a control can't be unloaded
    // from inside its own event, as on the platform.
    class Busy {
    public:
        explicit Busy(Control& c) : c_(c) { ++c_.busy_; }
        ~Busy() { --c_.busy_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Control& c_;
    };

private:
    friend class Form;
    friend class ControlArrayBase;

    // What a lesson load reads and writes on every label comes first, so that a pass over
    // many controls touches as few cache lines of each as it can.
    Form* form_;
    ArrayEvents* arrayEvents_ = nullptr;
    Control* container_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    long long zKey_ = 0;
    std::size_t slot_ = 0;  // where the form keeps it among its controls
    int index_;
    Kind kind_;
    bool visible_ = true;
    bool enabled_ = true;
    std::uint8_t changeDepth_ = 0;
    std::uint8_t busy_ = 0;   // events of this control being raised right now
    bool announced_ = false;  // the observer hears of changes only after creation
    long foreColor_ = color::WindowText;
    long backColor_ = color::ButtonFace;
    int backStyle_ = Opaque;
    int mousePointer_ = 0;
    std::string text_;
    ui::Font font_;
    std::string name_;
    std::string toolTip_;
    std::string tag_;
    std::string picture_;
    std::string mouseIcon_;

public:
    // Events. Control-array elements also raise the array's events with their index.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void(int button, int shift, double x, double y)> MouseMove;
    std::function<void(int button, int shift, double x, double y)> MouseUp;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> Change;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // The mouse wheel, which a desktop has and the classic events lack (see RaiseMouseWheel).
    std::function<void(int notches)> MouseWheel;
};

// Events of a whole control array, receiving the element's index first. An
// element raises its own handler (if set) and then the array's.
struct ArrayEvents {
    std::function<void(int index)> Click;
    std::function<void(int index)> DblClick;
    std::function<void(int index, int button, int shift, double x, double y)> MouseDown;
    std::function<void(int index, int button, int shift, double x, double y)> MouseMove;
    std::function<void(int index, int button, int shift, double x, double y)> MouseUp;
    std::function<void(int index, int& keyCode, int shift)> KeyDown;
    std::function<void(int index, int& keyCode, int shift)> KeyUp;
    std::function<void(int index, int& keyAscii)> KeyPress;
    std::function<void(int index)> Change;
    std::function<void(int index)> GotFocus;
    std::function<void(int index)> LostFocus;
    std::function<void(int index)> Tick;    // Timer arrays
    std::function<void(int index)> Scroll;  // Slider arrays
};

}  // namespace ui
