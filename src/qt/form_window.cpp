#include "qt/form_window.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <cstdio>
#include <utility>

#include "qt/colors.h"
#include "qt/control_view.h"
#include "qt/cursors.h"
#include "qt/fonts.h"
#include "qt/front_end.h"
#include "qt/key_codes.h"
#include "qt/native_area.h"
#include "qt/native_views.h"
#include "qt/surface.h"
#include "qt/x11_sync.h"
#include "ui/button.h"
#include "ui/choice.h"
#include "ui/containers.h"
#include "ui/menu.h"
#include "ui/shapes.h"
#include "ui/text_box.h"
#include "ui/utf16.h"

namespace qt {

void ReportHandlerFailure(const char* what) { std::fprintf(stderr, "tavrilo: an event handler failed: %s\n", what); }

namespace {

bool IsDrawn(ui::Kind k) {
    return k == ui::Kind::Label || k == ui::Kind::Image || k == ui::Kind::Shape || k == ui::Kind::Line;
}

bool HasNoLook(ui::Kind k) { return k == ui::Kind::Timer || k == ui::Kind::Menu; }

// Kinds whose own widget turns a click into the model's events (selection,
// value); the form window only adds the mouse events for them.
bool WidgetClicksItself(ui::Kind k) {
    return k == ui::Kind::TreeView || k == ui::Kind::ListBox || k == ui::Kind::ComboBox || k == ui::Kind::Slider;
}

// A click as the platform raises it after the mouse went up over the control. (An option
// button is chosen, and clicked, as the mouse goes down on it.)
void RaiseClickOf(ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::OptionButton: break;
        case ui::Kind::CheckBox: {
            auto& b = static_cast<ui::CheckBox&>(c);
            b.SetValue(b.Value() == ui::check::Checked ? ui::check::Unchecked : ui::check::Checked);
            break;
        }
        default: c.RaiseClick();
    }
}

// Characters a key produces, as classic KeyPress codes (Unicode code points).
std::vector<int> KeyPressCodes(const QString& text) {
    std::vector<int> codes;
    const std::u32string chars = text.toStdU32String();
    for (char32_t ch : chars) {
        if (ch == 127) continue;  // Delete makes no KeyPress
        codes.push_back(int(ch));
    }
    return codes;
}

bool EditsText(const ui::Control* c) {
    if (!c) return false;
    return c->kind() == ui::Kind::TextBox || c->kind() == ui::Kind::RichTextBox || c->kind() == ui::Kind::ComboBox;
}

}  // namespace

QWidget* FormWindow::View::Widget() const {
    if (native) return native->Widget();
    return surface;
}

FormWindow::FormWindow(FrontEnd& front, ui::Form& form) : QWidget(nullptr), front_(front), form_(&form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    root_ = new Surface(*this, nullptr, this);
    root_->setGeometry(rect());
    RebuildMenuBar();
    form.SetObserver(this);
    for (const auto& c : form.Controls()) ControlCreated(*c);
    ApplyWindowFlags();
    ApplyGeometry();
    setWindowTitle(QString::fromStdString(form.Caption()));
    if (form.Visible()) ApplyVisible();
}

FormWindow::~FormWindow() { Detach(); }

void FormWindow::Detach() {
    if (form_ && form_->Observer() == this) form_->SetObserver(nullptr);
    form_ = nullptr;
    captured_ = nullptr;
}

const TwipScale& FormWindow::Scale() const { return front_.Scale(); }

// ---- model -> window ----------------------------------------------------------

Surface* FormWindow::SurfaceForContainer(ui::Control* container) const {
    if (!container) return root_;
    auto it = views_.find(container);
    if (it == views_.end() || !it->second.surface) return root_;
    return it->second.surface;
}

void FormWindow::ControlCreated(ui::Control& c) {
    if (views_.count(&c)) return;
    if (c.kind() == ui::Kind::Menu) ScheduleMenuBar();
    BuildView(c);
}

void FormWindow::BuildView(ui::Control& c) {
    View& v = views_[&c];
    if (HasNoLook(c.kind())) return;
    v.home = SurfaceForContainer(c.Container());
    if (IsDrawn(c.kind())) {
        v.home->AddDrawn(c);
        return;
    }
    if (c.IsContainer()) {
        v.surface = new Surface(*this, &c, v.home);
    } else {
        v.native = MakeNativeView(*this, c, v.home);
        if (!v.native) return;
    }
    QWidget* w = v.Widget();
    byWidget_[w] = &c;
    for (QWidget* child : w->findChildren<QWidget*>()) byWidget_[child] = &c;
    PlaceView(c, v);
}

void FormWindow::PlaceView(ui::Control& c, View& v) {
    applying_ = true;
    for (ui::Prop p : {ui::Prop::Geometry, ui::Prop::Font, ui::Prop::ForeColor, ui::Prop::Enabled,
                       ui::Prop::ToolTipText, ui::Prop::MousePointer, ui::Prop::ZOrder, ui::Prop::Text, ui::Prop::Value,
                       ui::Prop::Items, ui::Prop::Selection, ui::Prop::Appearance, ui::Prop::Visible}) {
        ApplyCommon(c, v, p);
    }
    applying_ = false;
}

void FormWindow::ControlDestroyed(ui::Control& c) {
    if (c.kind() == ui::Kind::Menu) {
        for (auto m = menuItems_.begin(); m != menuItems_.end();) {
            if (m->second == &c) m = menuItems_.erase(m);
            else ++m;
        }
        ScheduleMenuBar();
    }
    auto it = views_.find(&c);
    if (it == views_.end()) return;
    View& v = it->second;
    if (captured_ == &c) captured_ = nullptr;
    if (v.home && IsDrawn(c.kind())) v.home->RemoveDrawn(c);
    if (QWidget* w = v.Widget()) {
        for (auto b = byWidget_.begin(); b != byWidget_.end();) {
            if (b->second == &c) b = byWidget_.erase(b);
            else ++b;
        }
        // Children of a destroyed container were destroyed before it; their
        // widgets go with it.
        RetireWidget(w);
    }
    views_.erase(it);
}

void FormWindow::PropertyChanged(ui::Control& c, ui::Prop p) {
    if (c.kind() == ui::Kind::Menu) {
        front_.MenuItemChanged(static_cast<const ui::Menu&>(c));
        ScheduleMenuBar();
        return;
    }
    auto it = views_.find(&c);
    if (it == views_.end()) return;
    applying_ = true;
    ApplyCommon(c, it->second, p);
    applying_ = false;
    ScheduleShape();
}

void FormWindow::ScheduleShape() {
    if (!form_ || shapePending_) return;
    if (form_->TransparentColor() < 0) {
        if (!mask().isEmpty()) clearMask();
        return;
    }
    shapePending_ = true;
    QTimer::singleShot(0, this, [this] { ApplyShape(); });
}

void FormWindow::ApplyShape() {
    shapePending_ = false;
    if (!form_ || form_->TransparentColor() < 0) return;
    const QColor key = ToQColor(form_->TransparentColor());
    QImage picture(size(), QImage::Format_RGB32);
    picture.fill(key);
    // The client surface carries no mask, so the whole window is drawn, also
    // where the last shape cut it away.
    root_->render(&picture, QPoint(), QRegion(root_->rect()), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const QImage keep = picture.createMaskFromColor(key.rgb(), Qt::MaskInColor);  // set bits: not the key
    QRegion shape(QBitmap::fromImage(keep));
    // An all-key window keeps one pixel: an empty mask would mean no mask at all.
    if (shape.isEmpty()) shape = QRegion(0, 0, 1, 1);
    setMask(shape);
}

void FormWindow::RepaintDrawn(ui::Control& c, const View& v) {
    if (v.home) v.home->update();
}

void FormWindow::Rehome(ui::Control& c, View& v) {
    Surface* newHome = SurfaceForContainer(c.Container());
    if (newHome == v.home) return;
    if (IsDrawn(c.kind())) {
        if (v.home) v.home->RemoveDrawn(c);
        newHome->AddDrawn(c);
    } else if (QWidget* w = v.Widget()) {
        w->setParent(newHome);
        StackByZ(c, w);
        w->setVisible(c.Visible());
    }
    v.home = newHome;
}

void FormWindow::StackByZ(const ui::Control& c, QWidget* w) {
    QWidget* parent = w->parentWidget();
    if (!parent) return;
    // A widget moved to a new parent, or made after its siblings, lands on top of them in
    // Qt; the model's key decides instead, so a banner stays over the box it was put on.
    QWidget* next = nullptr;
    long long nextKey = 0;
    for (QObject* o : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(o);
        if (!sibling || sibling == w) continue;
        const auto it = byWidget_.find(sibling);
        if (it == byWidget_.end() || it->second == &c) continue;
        const long long key = it->second->ZKey();
        if (key > c.ZKey() && (!next || key < nextKey)) {
            next = sibling;
            nextKey = key;
        }
    }
    if (next) w->stackUnder(next);
    else w->raise();
}

void FormWindow::ApplyCommon(ui::Control& c, View& v, ui::Prop p) {
    if (p == ui::Prop::Container) {
        Rehome(c, v);
        p = ui::Prop::Geometry;
    }
    if (p == ui::Prop::Focus) {
        ApplyFocus();
        return;
    }
    if (IsDrawn(c.kind())) {
        if (p == ui::Prop::ZOrder && v.home) v.home->OrderChanged();
        else RepaintDrawn(c, v);
        return;
    }
    QWidget* w = v.Widget();
    if (!w) return;
    switch (p) {
        case ui::Prop::Geometry: w->setGeometry(PixelRect(c)); break;
        case ui::Prop::Visible: w->setVisible(c.Visible()); break;
        case ui::Prop::Enabled:
            // The model forwards input itself; the widget only looks disabled.
            w->setEnabled(c.Enabled());
            break;
        case ui::Prop::Font: w->setFont(QFontFor(c.Font())); break;
        case ui::Prop::ToolTipText: w->setToolTip(QString::fromStdString(c.ToolTipText())); break;
        case ui::Prop::MousePointer: w->setCursor(CursorFor(c.MousePointer(), c.MouseIcon())); break;
        case ui::Prop::ZOrder: StackByZ(c, w); break;
        case ui::Prop::ForeColor:
        case ui::Prop::BackColor:
        case ui::Prop::BackStyle:
            if (v.native) {
                QPalette pal = w->palette();
                const QColor fore = ToQColor(c.ForeColor());
                const QColor back = ToQColor(c.BackColor());
                for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) pal.setColor(role, fore);
                for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button}) pal.setColor(role, back);
                w->setPalette(pal);
            }
            w->update();
            break;
        default: w->update(); break;
    }
    if (v.native) v.native->Sync(p);
    if (v.surface && p == ui::Prop::Geometry) v.surface->update();
    if (v.native && p == ui::Prop::Appearance && !v.native->FitsModel()) RemakeNativeView(c, v);
}

void FormWindow::RetireWidget(QWidget* w) {
    // Hiding a focused widget moves Qt's focus on: that is no learner's move, and the control
    // it came from may be going with a form that is being taken apart. An input method commits
    // its composition as the focus leaves: the edits of a retired widget, or of a box inside
    // it, reach no model.
    w->blockSignals(true);
    for (QWidget* inside : w->findChildren<QWidget*>()) inside->blockSignals(true);
    const bool wasApplying = applying_;
    applying_ = true;
    w->hide();
    applying_ = wasApplying;
    w->deleteLater();
}

void FormWindow::RemakeNativeView(ui::Control& c, View& v) {
    QWidget* old = v.Widget();
    const bool hadFocus = old->hasFocus() || old->isAncestorOf(QApplication::focusWidget());
    for (auto b = byWidget_.begin(); b != byWidget_.end();) {
        if (b->second == &c) b = byWidget_.erase(b);
        else ++b;
    }
    // The old widget may be the one whose signal is running now: it goes later, and its
    // view with it.
    old->blockSignals(true);
    RetireWidget(old);
    QTimer::singleShot(0, this, [gone = std::shared_ptr<ControlView>(std::move(v.native))] {});
    BuildView(c);
    if (hadFocus) ApplyFocus();
}

QRect FormWindow::PixelRect(const ui::Control& c) const {
    const auto it = views_.find(&c);
    const int inset = (it != views_.end() && it->second.home) ? it->second.home->BorderPixels() : 0;
    QRect r;
    if (c.kind() == ui::Kind::Line) {
        const auto& l = static_cast<const ui::Line&>(c);
        const TwipScale& s = Scale();
        const QPoint a(s.ToPixels(l.X1()), s.ToPixels(l.Y1()));
        const QPoint b(s.ToPixels(l.X2()), s.ToPixels(l.Y2()));
        r = QRect(a, b).normalized().adjusted(0, 0, 1, 1);
    } else {
        r = Scale().ToPixelRect(c.Left(), c.Top(), c.Width(), c.Height());
    }
    return r.translated(inset, inset);
}

QWidget* FormWindow::WidgetOf(const ui::Control& c) const {
    auto it = views_.find(&c);
    return it == views_.end() ? nullptr : it->second.Widget();
}

Surface* FormWindow::HomeOf(const ui::Control& c) const {
    auto it = views_.find(&c);
    return it == views_.end() ? nullptr : it->second.home;
}

ui::Control* FormWindow::ControlOfWidget(const QWidget* w) const {
    for (; w && w != this; w = w->parentWidget()) {
        auto it = byWidget_.find(w);
        if (it != byWidget_.end()) return it->second;
    }
    return nullptr;
}

std::int64_t FormWindow::NativeWindowOf(ui::Control& c) {
    auto it = views_.find(&c);
    if (it == views_.end()) return 0;
    View& v = it->second;
    QWidget* w = v.Widget();
    if (!w) return 0;
    if (!v.area) {
        v.area = new NativeArea(*this, c, w);
        byWidget_[v.area] = &c;
        // A native window stacks above the drawn widgets of its window; windowed controls
        // that lie over it get native windows of their own so that they stay in front.
        QWidget* home = w->parentWidget();
        const QRect place = w->geometry();
        for (auto& [other, ov] : views_) {
            QWidget* ow = ov.Widget();
            if (other == &c || !ow || ow->parentWidget() != home || !ow->geometry().intersects(place)) continue;
            if (home->children().indexOf(ow) < home->children().indexOf(w)) continue;  // below it
            ow->winId();
            ow->raise();
        }
        // The id goes to another X client: the server must have made the window first.
        v.area->winId();
        SyncWithXServer();
    }
    return static_cast<std::int64_t>(v.area->winId());
}

QPoint FormWindow::ClientPosition(const ui::Control& c) const {
    Surface* home = HomeOf(c);
    if (!home) return {};
    return home->mapTo(this, PixelRect(c).topLeft());
}

void FormWindow::ApplyFocus() {
    // A focus set in a window Qt counts as active asks the window system for it.
    if (!form_ || !isVisible() || TakesNoKeyboard()) return;
    ui::Control* active = form_->ActiveControl();
    QWidget* w = active ? WidgetOf(*active) : nullptr;
    if (auto* native = active ? views_.at(active).native.get() : nullptr) w = native->FocusWidget();
    if (w) {
        if (!w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
    } else if (!hasFocus()) {
        setFocus(Qt::OtherFocusReason);
    }
}

void FormWindow::FormChanged(ui::Form& f, ui::FormProp p) {
    applying_ = true;
    switch (p) {
        case ui::FormProp::Geometry: ApplyGeometry(); break;
        case ui::FormProp::Visible: ApplyVisible(); break;
        case ui::FormProp::Caption: setWindowTitle(QString::fromStdString(f.Caption())); break;
        case ui::FormProp::WindowState:
            if (f.Visible()) ApplyVisible();
            break;
        case ui::FormProp::TopMost:
        case ui::FormProp::Other: ApplyWindowFlags(); break;
        case ui::FormProp::Opacity: setWindowOpacity(f.Opacity() / 255.0); break;
        case ui::FormProp::BackColor:
        case ui::FormProp::Picture: root_->update(); break;
        case ui::FormProp::Focus: ApplyFocus(); break;
        case ui::FormProp::Owner:
            if (f.Visible()) ApplyVisible();
            break;
        case ui::FormProp::FullScreen: ApplyFullScreen(); break;
        default: break;
    }
    applying_ = false;
    ScheduleShape();
}

// ---- window -> model ----------------------------------------------------------

void FormWindow::closeEvent(QCloseEvent* e) {
    if (!form_ || !e->spontaneous()) {
        e->accept();
        return;
    }
    // The learner closed the window: the form decides (it may cancel).
    e->ignore();
    Guarded([&] { form_->Unload(); });
}

void FormWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && form_) {
        ui::Form* form = form_;
        const bool active = isActiveWindow();
        Guarded([&] {
            const auto& handler = active ? form->GotFocus : form->LostFocus;
            if (handler) handler();
        });
        // Back from a box or another window, the keyboard goes where the form's focus is:
        // the window system may hand it to the window itself.
        if (active && form_ == form) {
            ApplyFocus();
            TookTheKeyboard();
            KeepTheKeyboardInAFullScreenOwner();
        }
        return;
    }
    if (e->type() != QEvent::WindowStateChange || !form_ || applying_) return;
    ui::WindowState state = ui::WindowState::Normal;
    if (isMinimized()) state = ui::WindowState::Minimized;
    else if (isMaximized()) state = ui::WindowState::Maximized;
    if (state != form_->WindowState()) Guarded([&] { form_->SetWindowState(state); });
}

QPointF FormWindow::TwipsIn(ui::Control* target, QWidget* source, const QPointF& pos) const {
    const QPointF inWindow = QPointF(source->mapTo(this, QPoint(0, 0))) + pos;
    QPointF origin(0, 0);
    if (target) {
        auto it = views_.find(target);
        if (it != views_.end()) {
            const View& v = it->second;
            if (QWidget* w = v.Widget()) {
                const int inset = v.surface ? v.surface->BorderPixels() : 0;
                origin = QPointF(w->mapTo(this, QPoint(inset, inset)));
            } else {
                origin = QPointF(ClientPosition(*target));
            }
        }
    }
    return Scale().ToTwipPoint(inWindow - origin);
}

void FormWindow::RaiseMouse(MouseKind kind, ui::Control* target, int button, int shift, QPointF t) {
    if (target) {
        switch (kind) {
            case MouseKind::Press: target->RaiseMouseDown(button, shift, t.x(), t.y()); break;
            case MouseKind::Release: target->RaiseMouseUp(button, shift, t.x(), t.y()); break;
            case MouseKind::Move: target->RaiseMouseMove(button, shift, t.x(), t.y()); break;
            case MouseKind::DoubleClick: target->RaiseDblClick(); break;
        }
        return;
    }
    ui::Form& f = *form_;
    switch (kind) {
        case MouseKind::Press:
            if (f.MouseDown) f.MouseDown(button, shift, t.x(), t.y());
            break;
        case MouseKind::Release:
            if (f.MouseUp) f.MouseUp(button, shift, t.x(), t.y());
            break;
        case MouseKind::Move:
            if (f.MouseMove) f.MouseMove(button, shift, t.x(), t.y());
            break;
        case MouseKind::DoubleClick:
            if (f.DblClick) f.DblClick();
            break;
    }
}

void FormWindow::Mouse(MouseKind kind, QMouseEvent* e, QWidget* source, ui::Control* target) {
    if (kind == MouseKind::DoubleClick && form_ &&
        !ui::SecondPressIsDoubleClick(target, *form_, MouseButtonCode(e->button())))
        kind = MouseKind::Press;
    Guarded([&] {
        const int shift = ShiftBits(e->modifiers());
        const bool held = (e->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) != 0;
        if ((kind == MouseKind::Move && held) || kind == MouseKind::Release) {
            // The control the mouse went down on keeps it until it goes up.
            if (captured_ || capturedOnForm_) target = captured_;
        }
        if (target && !target->IsEffectivelyEnabled()) return;  // swallowed
        const QPointF t = TwipsIn(target, source, e->position());
        auto alive = [&] { return form_ && (!target || views_.count(target)); };
        switch (kind) {
            case MouseKind::Press: {
                captured_ = target;
                capturedOnForm_ = target == nullptr;
                suppressClick_ = false;
                // A form the program hid meanwhile takes no focus: its window only lags behind.
                if (target && target->CanFocus() && target->IsShown() && form_->Visible()) {
                    if (form_->ActiveControl() != target) form_->SetFocusTo(*target);
                    if (!alive()) return;
                }
                if (target && target->kind() == ui::Kind::Button) static_cast<ui::Button*>(target)->SetPressed(true);
                if (target && target->kind() == ui::Kind::OptionButton && e->button() == Qt::LeftButton) {
                    static_cast<ui::OptionButton*>(target)->Choose();
                    if (!alive()) return;
                }
                RaiseMouse(kind, target, MouseButtonCode(e->button()), shift, t);
                break;
            }
            case MouseKind::Move: RaiseMouse(kind, target, MouseButtonsCode(e->buttons()), shift, t); break;
            case MouseKind::DoubleClick:
                captured_ = target;
                capturedOnForm_ = target == nullptr;
                suppressClick_ = true;  // the release after a double-click only goes up
                RaiseMouse(kind, target, 1, shift, t);
                break;
            case MouseKind::Release: {
                captured_ = nullptr;
                capturedOnForm_ = false;
                const bool click = e->button() == Qt::LeftButton && !suppressClick_;
                suppressClick_ = false;
                if (target && target->kind() == ui::Kind::Button) static_cast<ui::Button*>(target)->SetPressed(false);
                if (!alive()) return;
                RaiseMouse(kind, target, MouseButtonCode(e->button()), shift, t);
                if (!click || !alive()) return;
                if (!target) {
                    if (form_->Click) form_->Click();
                    return;
                }
                const bool inside = t.x() >= 0 && t.y() >= 0 && t.x() < target->Width() && t.y() < target->Height();
                if (inside && target->IsShown() && target->IsEffectivelyEnabled() &&
                    !WidgetClicksItself(target->kind()))
                    RaiseClickOf(*target);
                break;
            }
        }
    });
}

bool FormWindow::Key(QKeyEvent* e, QWidget* receiver) {
    if (!form_) return false;
    const int vk = VirtualKeyCode(e->key(), e->modifiers());
    const int shift = ShiftBits(e->modifiers());
    ui::Control* focused = form_->ActiveControl();
    const bool nativeFocus = focused && WidgetOf(*focused) != nullptr;
    // Tab moves the focus as the window system does.
    if (vk == ui::key::Tab && !(e->modifiers() & Qt::ControlModifier)) return false;
    if (e->type() == QEvent::KeyRelease) {
        // A held key is one key-down, its repeats, and one key-up when it is let go: the
        // releases between repeats (where the server still sends them) are no key-up.
        if (vk && !e->isAutoRepeat()) Guarded([&] { form_->DispatchKeyUp(vk, shift); });
        return !nativeFocus;
    }
    if (vk) Guarded([&] { form_->DispatchKeyDown(vk, shift); });
    if (!form_) return true;
    const std::vector<int> codes = KeyPressCodes(e->text());
    bool typed = false;
    for (int code : codes) {
        // Control characters other than Back and Enter also reach the box's
        // own editing (Ctrl+C, Ctrl+V) after KeyPress.
        if (code >= 32 || code == ui::key::Back || code == ui::key::Return) typed = true;
        Guarded([&] { form_->DispatchKeyPress(code); });
        if (!form_) return true;
    }
    if (typed) return true;
    // Keys without a character (arrows, Home, Delete) move or edit in the widget.
    return !nativeFocus || (!EditsText(focused) && !codes.empty());
}

bool FormWindow::InputMethod(QInputMethodEvent* e, QWidget* receiver) {
    if (!form_) return false;
    // A box that takes only English takes nothing from an input method, not even a commit
    // sent while its widget still said it composes: the learner's keys reach it as keys.
    const ui::Control* box = ControlOfWidget(receiver);
    if (box && box->kind() == ui::Kind::TextBox &&
        static_cast<const ui::TextBox*>(box)->InputMethodUse() == ui::InputMethodUse::Off)
        return true;
    const QString committed = e->commitString();
    if (committed.isEmpty()) return false;  // composing: the widget shows the preedit
    // Committed text is typed: each line break, whichever its kind, is one Return.
    QString typed = committed;
    typed.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    typed.replace(u'\n', u'\r');
    for (int code : KeyPressCodes(typed)) {
        Guarded([&] { form_->DispatchKeyPress(code); });
        if (!form_) return true;
    }
    // The composition ends; let the widget drop its preedit text.
    QInputMethodEvent rest(e->preeditString(), e->attributes());
    front_.Forward(receiver, &rest);
    return true;
}

bool FormWindow::Wheel(QWheelEvent* e, ui::Control* target) {
    if (!form_ || !target) return false;
    constexpr int kNotch = 120;  // eighths of a degree: one notch of a common wheel
    wheelRest_ += e->angleDelta().y();
    const int notches = wheelRest_ / kNotch;
    wheelRest_ -= notches * kNotch;
    bool taken = false;
    Guarded([&] { taken = target->RaiseMouseWheel(notches); });
    if (!taken) wheelRest_ = 0;  // the widget under the pointer scrolls itself
    return taken;
}

bool FormWindow::ConsumesMouse(const ui::Control& c) const {
    auto it = views_.find(&c);
    return it != views_.end() && it->second.native && it->second.native->ConsumesMouse();
}

void FormWindow::WidgetFocused(QWidget* w) {
    if (!form_ || applying_) return;
    ui::Control* c = ControlOfWidget(w);
    if (!c || c == form_->ActiveControl() || !c->CanFocus()) return;
    if (!c->IsShown() || !c->IsEffectivelyEnabled()) return;
    // Qt moves its focus on inside a window the program has just hidden (or not yet
    // shown): the form is not shown, so its focus stays where it was.
    if (!form_->Visible()) return;
    Guarded([&] { form_->SetFocusTo(*c); });
}

bool FormWindow::ToolTip(Surface& s, const QPoint& pos, const QPoint& globalPos) {
    ui::Control* c = s.DrawnAt(pos);
    if (!c) c = s.Owner();
    const std::string text = c ? c->ToolTipText() : std::string();
    if (text.empty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(globalPos, QString::fromStdString(text), &s);
    return true;
}

void FormWindow::UpdateCursor(Surface& s, const QPoint& pos) {
    ui::Control* c = s.DrawnAt(pos);
    if (!c) c = s.Owner();
    s.ShowPointer(c);
}

}  // namespace qt
