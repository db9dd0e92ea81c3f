#include "qt/front_end.h"

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

#include "qt/control_view.h"
#include "qt/form_window.h"
#include "qt/surface.h"
#include "qt/x11_answers.h"
#include "qt/x11_key_repeat.h"
#include "qt/x11_window_manager.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace qt {

FrontEnd::FrontEnd(ui::Environment& env, TwipScale scale) : env_(env), scale_(scale) {
    env_.SetFormsObserver(this);
    for (ui::Form* f : env_.Forms()) FormCreated(*f);
    qApp->installEventFilter(this);
    AskForDetectableAutoRepeat();
    // After Qt has handled the focus: whether it took it is what the window looks at.
    answers_ = std::make_unique<X11Answers>(
        [this](std::uint32_t id) {
            QTimer::singleShot(0, this, [this, id] {
                if (FormWindow* w = WindowOfId(id)) w->FocusCameIn();
            });
        },
        [this] {
            QTimer::singleShot(0, this, [this] {
                for (const auto& [form, window] : windows_) window->ActivationAnswered();
                if (FormWindow* w = WindowOfId(ManagerActiveWindow())) w->ManagerMadeItActive();
            });
        },
        [this](std::uint32_t id) {
            QTimer::singleShot(0, this, [this, id] {
                if (FormWindow* w = WindowOfId(id)) w->ManagerTookOrGaveUp();
                for (const auto& [form, window] : windows_) window->ActivationAnswered();
            });
        });
}

FrontEnd::~FrontEnd() {
    answers_.reset();
    qApp->removeEventFilter(this);
    env_.SetFormsObserver(nullptr);
    for (auto& [form, window] : windows_) {
        window->Detach();
        delete window;
    }
}

FormWindow* FrontEnd::WindowOf(const ui::Form& f) const {
    auto it = windows_.find(&f);
    return it == windows_.end() ? nullptr : it->second;
}

FormWindow* FrontEnd::WindowOfId(std::uint32_t id) const {
    if (id == 0) return nullptr;
    for (const auto& [form, window] : windows_)
        if (window->testAttribute(Qt::WA_WState_Created) && static_cast<std::uint32_t>(window->winId()) == id)
            return window;
    return nullptr;
}

void FrontEnd::WindowTookTheKeyboard(FormWindow& taker) {
    for (const auto& [form, window] : windows_)
        if (window != &taker) window->OtherWindowTookTheKeyboard(taker);
}

void FrontEnd::WindowAsksForTheKeyboard(FormWindow& asker) {
    for (const auto& [form, window] : windows_)
        if (window != &asker) window->AnotherWindowAsks();
}

void FrontEnd::PopupOpened(const MenuItems& items) { openPopups_.push_back(&items); }

void FrontEnd::PopupClosed(const MenuItems& items) { std::erase(openPopups_, &items); }

void FrontEnd::MenuItemChanged(const ui::Menu& item) {
    for (const MenuItems* items : openPopups_)
        for (const auto& [action, shown] : *items)
            if (shown == &item) ShowItemState(*action, item);
}

void FrontEnd::FormCreated(ui::Form& f) {
    if (!windows_.count(&f)) windows_[&f] = new FormWindow(*this, f);
}

void FrontEnd::FormDestroyed(ui::Form& f) {
    auto it = windows_.find(&f);
    if (it == windows_.end()) return;
    FormWindow* w = it->second;
    windows_.erase(it);
    std::replace(handling_.begin(), handling_.end(), w, static_cast<FormWindow*>(nullptr));
    w->Detach();
    w->hide();
    // The form may go away from inside one of its own window's handlers.
    w->deleteLater();
}

HandlerScope::HandlerScope(FrontEnd& front, FormWindow& window) : front_(front) { front_.HandlerEntered(window); }
HandlerScope::~HandlerScope() { front_.HandlerLeft(); }

// A box or dialog comes up over the window it was opened from with the keyboard, also where
// no window manager raises and focuses a new window, and where one keeps the keyboard for
// itself after a popup menu closed; once now (after Qt has shown it) and once the X server
// exposes it, when the window manager has taken it.
void FrontEnd::BringToFront(QWidget& dialog) {
    QTimer::singleShot(0, &dialog, [d = &dialog] { RaiseWithTheKeyboard(*d); });
    if (std::find(boxesToExpose_.begin(), boxesToExpose_.end(), &dialog) == boxesToExpose_.end())
        boxesToExpose_.emplace_back(&dialog);
}

void FrontEnd::RaiseWithTheKeyboard(QWidget& dialog) {
    if (!dialog.isVisible()) return;
    dialog.raise();
    if (!dialog.isActiveWindow()) dialog.activateWindow();
}

// A box waiting for the X server to expose it.
void FrontEnd::BoxExposed(QObject* handle) {
    std::erase_if(boxesToExpose_, [&](const QPointer<QWidget>& box) {
        if (!box || !box->isVisible()) return true;
        if (box->windowHandle() != handle || !box->windowHandle()->isExposed()) return false;
        QTimer::singleShot(0, box.data(), [d = box.data()] { RaiseWithTheKeyboard(*d); });
        return true;
    });
}

void FrontEnd::KeepOpenBoxInFront() {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (box && box->isVisible()) BringToFront(*box);
}

void FrontEnd::Forward(QWidget* receiver, QEvent* e) {
    forwarding_ = true;
    QCoreApplication::sendEvent(receiver, e);
    forwarding_ = false;
}

bool FrontEnd::FirstTime(const QMouseEvent* e) {
    Seen now{e, e->timestamp(), int(e->type()), int(e->button()), e->globalPosition()};
    if (now.event == lastInput_.event && now.timestamp == lastInput_.timestamp && now.type == lastInput_.type &&
        now.button == lastInput_.button && now.global == lastInput_.global)
        return false;
    lastInput_ = now;
    return true;
}

bool FrontEnd::eventFilter(QObject* watched, QEvent* e) {
    // Only what the window system delivers carries its time (a pop-up menu's click too).
    const QEvent::Type type = e->type();
    if (e->spontaneous() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                             type == QEvent::KeyPress || type == QEvent::KeyRelease))
        userTime_ = static_cast<std::uint32_t>(static_cast<QInputEvent*>(e)->timestamp());
    if (type == QEvent::Expose && !boxesToExpose_.empty()) BoxExposed(watched);
    if (forwarding_ || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Told once, however many of its widgets are offered the press.
    if (type == QEvent::MouseButtonPress && e->spontaneous()) {
        const quint64 time = static_cast<QMouseEvent*>(e)->timestamp();
        auto* pressed = qobject_cast<FormWindow*>(widget->window());
        if (pressed && pressed->Model() && time != lastPressTime_) pressed->Pressed();
        lastPressTime_ = time;
    }
    if (e->type() == QEvent::Show && widget->isWindow() && qobject_cast<QDialog*>(widget)) {
        BringToFront(*widget);
        return false;
    }
    // A window waiting for a pop-up or a box to close looks again once Qt is done closing it.
    if (e->type() == QEvent::Hide && widget->isWindow() &&
        (widget->windowType() == Qt::Popup || qobject_cast<QDialog*>(widget))) {
        QTimer::singleShot(0, this, [this] {
            for (const auto& [form, window] : windows_) window->ActivationAnswered();
        });
        return false;
    }
    auto* window = qobject_cast<FormWindow*>(widget->window());
    if (!window || !window->Model()) return false;
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // Only the first receiver (the focused widget, or the window when
            // nothing in it has focus) passes keys on; parents that are offered
            // an ignored key again stay out of it.
            QWidget* first = window->focusWidget() ? window->focusWidget() : window;
            if (widget != first) return false;
            return window->Key(static_cast<QKeyEvent*>(e), widget);
        }
        case QEvent::InputMethod:
            if (widget != window->focusWidget()) return false;
            return window->InputMethod(static_cast<QInputMethodEvent*>(e), widget);
        case QEvent::Wheel: {
            // A page the program scrolls itself takes the wheel before any widget on it.
            auto* wheel = static_cast<QWheelEvent*>(e);
            ui::Control* c = nullptr;
            if (auto* s = qobject_cast<Surface*>(widget)) {
                c = s->DrawnAt(wheel->position().toPoint());
                if (!c) c = s->Owner();
            } else {
                c = window->ControlOfWidget(widget);
            }
            return window->Wheel(wheel, c);
        }
        case QEvent::FocusIn: window->WidgetFocused(widget); return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            // Surfaces route their own mouse; this is for windowed controls.
            if (qobject_cast<Surface*>(widget)) return false;
            ui::Control* c = window->ControlOfWidget(widget);
            if (!c) return false;
            auto* mouse = static_cast<QMouseEvent*>(e);
            if (!FirstTime(mouse)) return true;
            using K = FormWindow::MouseKind;
            const K kind = e->type() == QEvent::MouseButtonPress      ? K::Press
                           : e->type() == QEvent::MouseButtonRelease  ? K::Release
                           : e->type() == QEvent::MouseButtonDblClick ? K::DoubleClick
                                                                      : K::Move;
            window->Mouse(kind, mouse, widget, c);
            return window->ConsumesMouse(*c);
        }
        default: return false;
    }
}

}  // namespace qt
