// A window coming to the front with the keyboard: one the learner opened (a dialog, a
// tutorial), and the main window when a second start on its folder asks for it.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>

#include "qt/form_window.h"
#include "qt/front_end.h"
#include "qt/x11_window_manager.h"
#include "ui/control.h"

namespace qt {

namespace {

// How long a window looks whether Qt took the keyboard the window manager gave it: 40 looks
// 50 ms apart, time for the focus event on a loaded machine.
constexpr int kSettleLooks = 40, kSettleLookMs = 50;
// How soon a window brought to the front looks whether an owned window took its keyboard.
constexpr int kOwnedWindowLookMs = 500;

// The window of the program that has the keyboard now, for the window manager; 0 for none.
std::uint32_t ActiveWindowId() {
    const QWidget* active = QApplication::activeWindow();
    return active ? static_cast<std::uint32_t>(active->winId()) : 0;
}

}  // namespace

void FormWindow::ActivateOnceOpened() {
    // Long enough for a window manager's answer on a loaded machine; past it the window asks
    // all the same.
    constexpr int kLookAgainMs = 10, kGiveUpMs = 3000, kBoxOpenLookMs = 100;
    if (!activation_) {
        activation_ = new QTimer(this);
        activation_->setInterval(kLookAgainMs);
        connect(activation_, &QTimer::timeout, this, [this] {
            QWindow* handle = windowHandle();
            if (!form_ || !isVisible() || !handle || isMinimized()) {
                activation_->stop();
                return;
            }
            const bool late = activationClock_.hasExpired(kGiveUpMs);
            // A message box or dialog open meanwhile answers for the windows under it: it keeps
            // the keyboard, and this window takes it once the box has closed.
            if (qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                if (!boxKeptInFront_) front_.KeepOpenBoxInFront();
                boxKeptInFront_ = true;
                activation_->setInterval(kBoxOpenLookMs);
                return;
            }
            // Asked while the pop-up menu that opened it still closes, the keyboard goes back
            // to the window that owned the pop-up once it has closed.
            if (QApplication::activePopupWidget() && !late) return;
            // Asked before the window manager has taken the window, the request is dropped. Qt's
            // own word that the window is on the screen, not a round trip to the X server: a
            // window manager that holds the server while it frames a window would stall the loop.
            if (!handle->isExposed() && !late) return;
            activation_->stop();
            FocusFirstBox();
            Activate(ActivationAsker::Program, front_.LastUserTime());
        });
    }
    activationClock_.start();
    boxKeptInFront_ = false;
    activation_->setInterval(kLookAgainMs);
    activation_->start();
}

// A window closed with the keyboard gives it back to the window that opened it: a window manager
// gives it to another (openbox and xfwm4 to the main window, over the dialog that opened the
// one closing). The owner asks as a window the learner opened asks, after a box that opens
// meanwhile.
void FormWindow::GiveTheKeyboardBackToTheOwner() {
    FormWindow* owner = form_ && form_->Owner() ? front_.WindowOf(*form_->Owner()) : nullptr;
    if (!owner || !owner->form_ || !owner->form_->Visible() || !owner->isVisible() || owner->isMinimized()) return;
    owner->ActivateOnceOpened();
}

// A window opened from another with no control holding the keyboard gives it to its first box,
// so that the learner types into it at once.
void FormWindow::FocusFirstBox() {
    if (!form_ || !form_->Owner() || form_->ActiveControl()) return;
    for (const auto& c : form_->Controls()) {
        const bool box = c->kind() == ui::Kind::TextBox || c->kind() == ui::Kind::RichTextBox;
        if (!box || !c->IsShown() || !c->IsEffectivelyEnabled()) continue;
        Guarded([&] { form_->SetFocusTo(*c); });
        return;
    }
}

void FormWindow::Activate(ActivationAsker asker, std::uint32_t time) {
    const std::uint32_t current = ActiveWindowId();
    raise();
    activateWindow();
    // Qt asks with the time of the last event it saw. The request goes again with the time of
    // the learner's own click, which a window manager that prevents focus stealing weighs
    // against the learner's last action, or as a pager's, which every window manager carries out.
    const bool asked = (time != 0 || asker == ActivationAsker::Pager) && windowHandle() &&
                       AskToActivate(*windowHandle(), asker, time, current);
    // A window manager brings the windows it owns up with it; asked to raise one of them
    // meanwhile, xfwm4 gives that one the keyboard.
    if (asker == ActivationAsker::Program || !asked) RaiseOwnedWindowsAndOpenBox();
    else front_.KeepOpenBoxInFront();
    ApplyFocus();
    SettleActivation(kSettleLooks);
}

// Qt drops the window manager's focus that comes while a pop-up or a modal box is still
// closing: the X server and the window manager then say this window has the keyboard while
// Qt has no active window, and no second focus event comes to mend it, so the keys typed go
// nowhere. Qt is told what the server says.
void FormWindow::SettleActivation(int looksLeft) {
    QTimer::singleShot(kSettleLookMs, this, [this, looksLeft] {
        if (!form_ || !isVisible() || !windowHandle() || QApplication::activeWindow() == this) return;
        if (!QApplication::activeWindow() && !QApplication::activePopupWidget() && !QApplication::activeModalWidget() &&
            HoldsTheInputFocus(*windowHandle())) {
            QApplication::setActiveWindow(this);
            ApplyFocus();
            return;
        }
        if (looksLeft > 1) SettleActivation(looksLeft - 1);
    });
}

void FormWindow::BringToFront() {
    if (!form_ || !isVisible()) return;
    // As a click on its taskbar entry: the model follows the state change (changeEvent).
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    Activate(ActivationAsker::Pager, ServerTime());
    // A window manager bringing the owned windows up with this one may give one of them the
    // keyboard (xfwm4 on a slow machine): once one has it, the request goes again.
    QTimer::singleShot(kOwnedWindowLookMs, this, [this] {
        const QWidget* active = QApplication::activeWindow();
        if (!form_ || !isVisible() || !windowHandle() || !active || active == this) return;
        AskToActivate(*windowHandle(), ActivationAsker::Pager, ServerTime(), ActiveWindowId());
    });
}

}  // namespace qt
