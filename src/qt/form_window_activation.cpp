// A window coming to the front with the keyboard: one the learner opened (a dialog, a
// tutorial), the main window when a second start on its folder asks for it, and the windows a
// mode stands over the main window (the player, the subtitles), carried out as the window's
// activation (window_activation.h) says, on the window system's answers.
#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "qt/form_window.h"
#include "qt/front_end.h"
#include "qt/x11_shape.h"
#include "qt/x11_window_manager.h"
#include "ui/control.h"

namespace qt {

namespace {

// The window of the program that has the keyboard now, for the window manager; 0 for none.
std::uint32_t ActiveWindowId() {
    const QWidget* active = QApplication::activeWindow();
    return active ? static_cast<std::uint32_t>(active->winId()) : 0;
}

}  // namespace

// A window opened from another for the learner to type into (the add-sentence dialog) answers for
// its owner while open; one to read in (a tutorial) is a window of its own.
WindowActivation::Role FormWindow::ActivationRole() const {
    if (!form_) return WindowActivation::Role::OfItsOwn;
    if (form_->ShowsWithoutActivating()) return WindowActivation::Role::Tool;
    if (!form_->Owner() || form_->ShowInTaskbar()) return WindowActivation::Role::OfItsOwn;
    for (const auto& c : form_->Controls())
        if (c->kind() == ui::Kind::TextBox && c->IsShown() && c->IsEffectivelyEnabled())
            return WindowActivation::Role::Dialog;
    return WindowActivation::Role::OfItsOwn;
}

WindowActivation::Now FormWindow::ActivationNow() const {
    WindowActivation::Now now;
    const QWindow* handle = windowHandle();
    now.shown = form_ && isVisible() && handle && !isMinimized();
    now.exposed = handle && handle->isExposed();
    now.popupOpen = QApplication::activePopupWidget() != nullptr;
    now.boxOpen = BoxOpen();
    now.qtActive = QApplication::activeWindow() == this;
    now.qtHasNone = !now.popupOpen && !QApplication::activeModalWidget();
    const QWindow* qtFocus = QGuiApplication::focusWindow();
    now.qtFocusElsewhere = qtFocus && qtFocus != handle && front_.WindowOfId(std::uint32_t(qtFocus->winId()));
    // Round trips to the X server, asked only where the answer matters: a window waiting to ask
    // for the keyboard asks none once it has it.
    const bool tellable = now.qtHasNone && !now.qtActive && !now.qtFocusElsewhere;
    now.serverFocus = handle && (activation_.Waiting() || tellable) && HoldsTheInputFocus(*handle);
    if (activation_.GetRole() == WindowActivation::Role::Tool) now.manager = HabitsOf(WindowManagerName());
    now.closedStillHeld = givenBackBy_ && WindowManagerHolds(*givenBackBy_);
    return now;
}

void FormWindow::ActivateAsShown() {
    activation_.SetRole(ActivationRole());
    // Opened by the program, the window is its latest request for the keyboard.
    if (activation_.GetRole() != WindowActivation::Role::Tool) front_.WindowAsksForTheKeyboard(*this);
    WatchTheWindowsAnswers();
    Carry(activation_.Opened(form_->Owner() != nullptr, ActivationNow()));
}

void FormWindow::Carry(const WindowActivation::Asks& asks) {
    if (!form_) return;
    // As a click on its taskbar entry: the model follows the state change (changeEvent).
    if (asks.unminimise && isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    if (asks.qtActivates) front_.WindowAsksForTheKeyboard(*this);
    if (asks.qtActivates || asks.raise) raise();
    if (asks.qtActivates && !TakesNoKeyboard()) activateWindow();
    if (asks.focusFirstBox) FocusFirstBox();
    if (asks.activate) Activate(asks.asPager);
    if (asks.raiseOwned) RaiseOwnedWindowsAndOpenBox();
    if (asks.keepBoxInFront) front_.KeepOpenBoxInFront();
    if (asks.keepOutOfTaskBar && windowHandle()) KeepOutOfTaskBarAndPager(*windowHandle());
    if (asks.activateTools) {
        FormWindow* owner = this;
        while (owner->form_ && owner->form_->ShowsWithoutActivating() && owner->form_->Owner()) {
            FormWindow* next = front_.WindowOf(*owner->form_->Owner());
            if (!next) break;
            owner = next;
        }
        owner->ActivateTools(ServerTime());
    }
    if (asks.activateDialog)
        if (FormWindow* dialog = TopDialog()) dialog->Activate(true);
    if (asks.tellQt && !TakesNoKeyboard()) {
        QApplication::setActiveWindow(this);
        ApplyFocus();
    }
    // A window manager that never answers is not waited for past the give-up time.
    if (activation_.Waiting()) {
        if (!activationGiveUp_) {
            activationGiveUp_ = new QTimer(this);
            activationGiveUp_->setSingleShot(true);
            connect(activationGiveUp_, &QTimer::timeout, this, [this] { ActivationAnswered(); });
        }
        if (!activationGiveUp_->isActive()) activationGiveUp_->start(WindowActivation::kGiveUpMs);
    } else {
        if (activationGiveUp_) activationGiveUp_->stop();
        givenBackBy_ = nullptr;
    }
}

// The window's handle tells when the X server exposes it.
void FormWindow::WatchTheWindowsAnswers() {
    QWindow* handle = windowHandle();
    if (!handle || watchedHandle_ == handle) return;
    handle->installEventFilter(this);
    watchedHandle_ = handle;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == watchedHandle_ && e->type() == QEvent::Expose && activation_.Waiting())
        QTimer::singleShot(0, this, [this] { ActivationAnswered(); });
    return QWidget::eventFilter(watched, e);
}

bool FormWindow::event(QEvent* e) {
    // Before Qt maps the window: the states it maps it with.
    if (e->type() == QEvent::Show && form_ && form_->ShowsWithoutActivating() && windowHandle())
        KeepOutOfTaskBarAndPager(*windowHandle());
    return QWidget::event(e);
}

void FormWindow::ActivationAnswered() {
    if (!form_) return;
    if (raiseOwnedAfterBox_ && !BoxOpen()) {
        raiseOwnedAfterBox_ = false;
        if (isVisible()) RaiseOwnedWindowsAndOpenBox();
    }
    if (activation_.Waiting()) Carry(activation_.Answer(ActivationNow()));
    FocusCameIn();
}

void FormWindow::FocusCameIn() {
    if (form_ && isVisible()) Carry(activation_.FocusIn(ActivationNow()));
}

void FormWindow::TookTheKeyboard() {
    Carry(activation_.Activated(TopDialog() != nullptr));
    front_.WindowTookTheKeyboard(*this);
}

void FormWindow::OtherWindowTookTheKeyboard(FormWindow& taker) {
    if (form_ && activation_.Waiting())
        Carry(activation_.OtherActivated(&taker == TopDialog(), front_.LastUserTime() != learnersTimeAsked_));
}

void FormWindow::ManagerMadeItActive() {
    if (form_ && OwnsShownTools()) Carry(activation_.ManagerActivated(true, HabitsOf(WindowManagerName())));
}

// The states a tool was mapped with go with the frame of a window manager that had not yet given
// it up when it was shown again: they are asked for again each time the manager takes it, and
// so is a shaped window's shape, which the manager's frame may have missed as it came.
void FormWindow::ManagerTookOrGaveUp() {
    QWindow* handle = windowHandle();
    const bool toTell = form_ && isVisible() && handle && (form_->ShowsWithoutActivating() || !mask().isEmpty());
    if (!toTell || !WindowManagerHolds(*handle)) return;
    if (form_->ShowsWithoutActivating()) KeepOutOfTaskBarAndPager(*handle);
    if (!mask().isEmpty()) RestateShape(*handle);
}

bool FormWindow::OwnsShownTools() const {
    for (const ui::Form* f : front_.Env().Forms())
        if (f != form_ && f->Owner() == form_ && f->Visible() && f->ShowsWithoutActivating()) return true;
    return false;
}

// In the order RaiseOwnedWindows raises them: each over the one before.
void FormWindow::ActivateTools(std::uint32_t time) {
    for (ui::Form* f : front_.Env().Forms()) {
        if (f == form_ || f->Owner() != form_ || !f->Visible() || !f->ShowsWithoutActivating()) continue;
        FormWindow* tool = front_.WindowOf(*f);
        if (!tool || !tool->isVisible() || !tool->windowHandle()) continue;
        AskToActivate(*tool->windowHandle(), ActivationAsker::Pager, time, ActiveWindowId());
        tool->ActivateTools(time);
    }
}

// The dialog the learner last opened from this window, or from a dialog it opened.
FormWindow* FormWindow::TopDialog() const {
    FormWindow* top = nullptr;
    for (const ui::Form* f : front_.Env().Forms()) {
        if (f == form_ || f->Owner() != form_ || !f->Visible()) continue;
        FormWindow* owned = front_.WindowOf(*f);
        if (!owned || !owned->isVisible() || owned->ActivationRole() != WindowActivation::Role::Dialog) continue;
        FormWindow* deeper = owned->TopDialog();
        top = deeper ? deeper : owned;
    }
    return top;
}

// A window closed with the keyboard gives it back to the window that opened it: a window manager
// gives it to another (openbox and xfwm4 to the main window, over the dialog that opened the
// one closing). The owner asks as a window the learner opened asks, after a box that opens
// meanwhile.
void FormWindow::GiveTheKeyboardBackToTheOwner() {
    FormWindow* owner = form_ && form_->Owner() ? front_.WindowOf(*form_->Owner()) : nullptr;
    if (!owner || !owner->form_ || !owner->form_->Visible() || !owner->isVisible() || owner->isMinimized()) return;
    owner->activation_.SetRole(owner->ActivationRole());
    owner->WatchTheWindowsAnswers();
    owner->givenBackBy_ = windowHandle();
    front_.WindowAsksForTheKeyboard(*owner);
    owner->Carry(owner->activation_.GivenBack(owner->ActivationNow()));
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

void FormWindow::Activate(bool asPager) {
    if (!form_ || !isVisible() || TakesNoKeyboard()) return;
    const std::uint32_t current = ActiveWindowId();
    learnersTimeAsked_ = front_.LastUserTime();
    front_.WindowAsksForTheKeyboard(*this);
    raise();
    activateWindow();
    // Qt asks with the time of the last event it saw. The request goes again with the time of
    // the learner's own click, which a window manager that prevents focus stealing weighs
    // against the learner's last action, or as a pager's, which every window manager carries out.
    const ActivationAsker asker = asPager ? ActivationAsker::Pager : ActivationAsker::Program;
    const std::uint32_t time = asPager ? ServerTime() : front_.LastUserTime();
    const bool asked = (time != 0 || asPager) && windowHandle() && AskToActivate(*windowHandle(), asker, time, current);
    // Without a window manager to bring them along, the windows it owns go back over it.
    if (asPager && !asked) RaiseOwnedWindowsAndOpenBox();
    ApplyFocus();
}

void FormWindow::BringToFront() {
    if (!form_ || !isVisible()) return;
    activation_.SetRole(ActivationRole());
    WatchTheWindowsAnswers();
    Carry(activation_.SecondStart(isMinimized()));
}

}  // namespace qt
