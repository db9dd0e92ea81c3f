// The window on the screen: its place, size, showing and stacking, carried out through Qt as
// the window's placement (window_placement.h) says, and what the window system does with it
// taken back into the form.
#include <QApplication>
#include <QDialog>
#include <QHideEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "qt/form_window.h"
#include "qt/front_end.h"
#include "qt/x11_connection.h"
#include "qt/x11_owner.h"
#include "qt/x11_server_geometry.h"
#include "qt/x11_window_manager.h"

namespace qt {

namespace {

WindowPlacement::ServerAsk ManagerRunning() {
    return [] { return WindowManagerRunning(); };
}

WindowPlacement::ServerAsk ManagerHolds(const QWindow& window) {
    return [&window] { return WindowManagerHolds(window); };
}

}  // namespace

void FormWindow::ApplyWindowFlags() {
    if (!form_) return;
    Qt::WindowFlags flags = Qt::Window;
    if (form_->BorderStyle() == 0) flags |= Qt::FramelessWindowHint;
    if (!form_->ShowInTaskbar()) flags |= Qt::Tool;
    if (form_->TopMost()) flags |= Qt::WindowStaysOnTopHint;
    // A window beside the one the learner works in takes no keyboard, and says so by its hints:
    // mapped with the time 0 instead (Qt's "show without activating"), kwin takes it for a
    // refused activation and marks it as asking for attention.
    if (form_->ShowsWithoutActivating()) flags |= Qt::WindowDoesNotAcceptFocus;
    // Nor does a click give it the keyboard: Qt counts a tool window as active, and the focus a
    // click gives one of its widgets asks the window system to activate it (refused, warned).
    if (flags.testFlag(Qt::WindowDoesNotAcceptFocus)) {
        setFocusPolicy(Qt::NoFocus);
        for (QWidget* child : findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
    }
    if (flags == windowFlags()) return;
    // Staying on top or not, a shown window keeps its place on the screen: the window system
    // takes the hint on the mapped window. Setting the widget's flags would unmap it and map
    // it again, the screen empty meanwhile (the mini player's strip came only seconds later).
    if (isVisible() && windowHandle() && (flags ^ windowFlags()) == Qt::WindowStaysOnTopHint) {
        overrideWindowFlags(flags);
        windowHandle()->setFlags(flags);
        return;
    }
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown) show();
}

QPoint FormWindow::FormPlace() const {
    const TwipScale& s = Scale();
    return QPoint(s.ToPixels(form_->Left()), s.ToPixels(form_->Top()));
}

void FormWindow::ApplyGeometry() {
    if (!form_ || HeldFullScreen()) return;
    const TwipScale& s = Scale();
    const QSize client(std::max(1, s.ToPixels(form_->ScaleWidth())),
                       std::max(1, s.ToPixels(form_->ScaleHeight()) + MenuBarHeight()));
    const QPoint at = FormPlace();
    const WindowPlacement::Request ask = placement_.Asking(at, client, pos(), size(), isVisible());
    const bool ownSize = KeepsItsOwnSize();
    // The bounds let the new size through first; set after the request, they would clamp it.
    if (ownSize && ask.resize) FreeTheSize();
    if (ask.together) {
        setGeometry(QRect(at + (geometry().topLeft() - pos()), client));
    } else {
        if (ask.move) move(at);
        if (ask.resize) resize(client);
    }
    if (ownSize) HoldTheSize(client);
    else if (minimumSize() != QSize(0, 0) || maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) FreeTheSize();
    if (ask.resize && isVisible() && X11Connection()) CheckSizeOnServerLater();
}

void FormWindow::CheckSizeOnServerLater() {
    if (!sizeCheck_) {
        sizeCheck_ = new QTimer(this);
        sizeCheck_->setSingleShot(true);
        connect(sizeCheck_, &QTimer::timeout, this, [this] {
            QWindow* handle = windowHandle();
            if (!form_ || !isVisible() || !handle) return;
            const std::optional<QRect> onServer = ServerGeometryOf(*handle);
            if (onServer && placement_.TakeImposedAgain(onServer->size(), FormSize()))
                TakeImposedSize(onServer->size());
        });
    }
    // As long as a window manager on a loaded machine may take to grant a request.
    sizeCheck_->start(WindowPlacement::kFramingMs);
}

// A window in the window manager's full-screen state is the manager's to place and size, on
// its monitor, wherever the form has it. Asked for a place or a size of its own, Qt would take
// it out of the state (a widget leaves full screen at any change of its geometry), and the
// panels would stand over it again: under a panel at the top, the form's place (the maximised
// window's, below the panel) is not the monitor's corner the manager put it at.
bool FormWindow::HeldFullScreen() const {
    return form_ && form_->FullScreen() && isVisible() && windowState().testFlag(Qt::WindowFullScreen);
}

// A borderless window draws its own caption and places itself: a tiling window manager lets
// it float at its own size only when its least and largest sizes are that size.
bool FormWindow::KeepsItsOwnSize() const {
    return form_ && form_->BorderStyle() == 0 && form_->WindowState() == ui::WindowState::Normal &&
           !form_->FullScreen();
}

// The least size first: each bound alone must not clamp the size the widget has now, which
// would send the window manager a resize of its own.
void FormWindow::FreeTheSize() {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void FormWindow::HoldTheSize(const QSize& client) {
    if (minimumSize() == client && maximumSize() == client) return;
    // The widget has its new size already (the request sets it at once), so neither bound
    // resizes it again.
    if (maximumSize().width() < client.width() || maximumSize().height() < client.height())
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(client);
    setMaximumSize(client);
}

void FormWindow::CheckGeometrySoon() {
    constexpr int kQuietMs = 250;
    if (!geometryCheck_) {
        geometryCheck_ = new QTimer(this);
        geometryCheck_->setSingleShot(true);
        connect(geometryCheck_, &QTimer::timeout, this, [this] {
            if (!form_ || !isVisible() || !placement_.AskAgainOnceQuiet(size())) return;
            ReapplyGeometry();
        });
    }
    geometryCheck_->start(kQuietMs);
}

void FormWindow::ReapplyGeometry() {
    applying_ = true;
    ApplyGeometry();
    applying_ = false;
}

void FormWindow::ApplyVisible() {
    if (!form_) return;
    if (form_->Visible() != isVisible() && WindowManagerCatchingUp()) {
        ApplyVisibleOnceCaughtUp();
        return;
    }
    if (!form_->Visible()) {
        const bool hadTheKeyboard = isActiveWindow();
        hide();
        if (hadTheKeyboard) GiveTheKeyboardBackToTheOwner();
        return;
    }
    if (menuBarPending_) RebuildMenuBar();
    const Qt::WindowModality modality = form_->IsModal() ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modality) {
        // Modality takes effect when a window is shown.
        if (isVisible()) hide();
        setWindowModality(modality);
        if (!isVisible() && WindowManagerCatchingUp()) {
            ApplyVisibleOnceCaughtUp();
            return;
        }
    }
    if (FormWindow* owner = form_->Owner() ? front_.WindowOf(*form_->Owner()) : nullptr) {
        winId();
        owner->winId();
        if (windowHandle()) windowHandle()->setTransientParent(owner->windowHandle());
    }
    // The window manager's answers to an earlier hide can move the hidden window: it is
    // mapped where the form has it now.
    if (!isVisible()) ApplyGeometry();
    if (form_->FullScreen()) {
        FreeTheSize();  // the window manager's size for it
        showFullScreen();
    } else if (form_->WindowState() == ui::WindowState::Maximized) {
        FreeTheSize();
        showMaximized();
    } else if (form_->WindowState() == ui::WindowState::Minimized) {
        showMinimized();
    } else {
        show();
    }
    // A window the program minimises asks for neither the front nor the keyboard: a window
    // manager hands the keyboard to a minimised window by showing it again (openbox, xfwm4 and
    // fluxbox undid the mini player's "—" so). One whose own windows stay up (the bulk add's)
    // still asks: minimised, it would take them down with it.
    const bool minimisedAlone = form_->WindowState() == ui::WindowState::Minimized && !OwnsShownWindows();
    // Under an open box the activation asks for neither the keyboard nor a raise: the box keeps
    // it. The bulk add's owner, minimised, is shown again by the window manager as its last box
    // comes, and asked for the keyboard then, it took it from the box for a moment.
    if (!minimisedAlone) ActivateAsShown();
    // Qt maps it as its owner's; under a full-screen window it may be that window's (see
    // OwnerToTellFor).
    if (FormWindow* owner = form_->Owner() ? front_.WindowOf(*form_->Owner()) : nullptr; owner && windowHandle())
        if (const FormWindow& told = owner->OwnerToTellFor(); &told != owner)
            RestateOwner(*windowHandle(), *told.windowHandle());
    RaiseOwnedWindowsAndOpenBox();
    ApplyFocus();
    if (form_->WindowState() != ui::WindowState::Minimized) WatchUntilExposed();
}

// Full screen is the window manager's state, not only the screen's size: a window manager
// keeps its panels (a taskbar, fluxbox's toolbar) over any other window, and lets them be
// covered by a full-screen one. Left again, the window goes back to its own place and size
// (and, borderless, to the bounds that hold its size).
void FormWindow::ApplyFullScreen() {
    if (!form_ || !isVisible()) return;  // a window shown later is shown in the state
    const Qt::WindowStates states = windowState();
    if (form_->FullScreen() == states.testFlag(Qt::WindowFullScreen)) return;
    if (form_->FullScreen()) {
        FreeTheSize();
        // Before the state is asked: the window manager lifts the windows it owns as it comes.
        TellOwnersOfWindowsUnder();
        setWindowState(states | Qt::WindowFullScreen);
        // xfwm4 lifts a full-screen window over its panels only while it has the keyboard (the
        // learner's double-click on the video gave it to the player window).
        if (!TakesNoKeyboard()) activateWindow();
        return;
    }
    setWindowState(states & ~Qt::WindowFullScreen);
    // After: the window manager takes them down with it first, then they are their owners' again.
    TellOwnersOfWindowsUnder();
    ApplyGeometry();
}

// A window manager lifts a full-screen window over its panels only while it, or a window it
// owns itself, has the keyboard (xfwm4): a window further down that takes it (the subtitles,
// owned by the player over the main window, shown again by a layout or clicked) hands it back.
// Only a window that leaves the keyboard where the learner works does; a dialog keeps it.
void FormWindow::KeepTheKeyboardInAFullScreenOwner() {
    if (!form_ || !form_->ShowsWithoutActivating()) return;
    for (ui::Form* owner = form_->Owner(); owner; owner = owner->Owner()) {
        if (!owner->FullScreen()) continue;
        if (FormWindow* window = front_.WindowOf(*owner); window && window->isVisible() && !window->TakesNoKeyboard())
            window->activateWindow();
        return;
    }
}

void FormWindow::WatchUntilExposed() {
    // Long enough for a window manager's ordinary answer on a loaded machine; a map asked for
    // again while the answer is still coming does no harm.
    constexpr int kLookAgainMs = 500;
    if (!exposeWatch_) {
        exposeWatch_ = new QTimer(this);
        exposeWatch_->setInterval(kLookAgainMs);
        connect(exposeWatch_, &QTimer::timeout, this, [this] {
            QWindow* handle = windowHandle();
            if (!form_ || !isVisible() || !handle || !X11Connection() ||
                form_->WindowState() == ui::WindowState::Minimized) {
                exposeWatch_->stop();
                return;
            }
            if (placement_.Look(handle->isExposed(), ManagerRunning(), ManagerHolds(*handle)) ==
                WindowPlacement::Exposure::Exposed) {
                exposeWatch_->stop();
                // However late the window manager took it (mapped again after it lost the map, or
                // only now on a loaded machine), it may have come up over the windows it owns (the
                // player over its subtitles): they go back over it, once it stands on the screen.
                RaiseOwnedWindowsAndOpenBox();
                return;
            }
            MapAgainIfLost(*handle);
        });
    }
    placement_.WatchUntilExposed();
    exposeWatch_->start();
}

// The window manager has not yet taken the window the program last showed, or given up the
// one it last hid (see x11_window_manager.h). Waited for where it matters most, a window that
// others stand over (the player under its subtitles); past a second it is not waited for.
bool FormWindow::WindowManagerCatchingUp() const {
    const QWindow* handle = windowHandle();
    if (!handle || !placement_.WithinFramingTime()) return false;
    return placement_.ManagerCatchingUp(OwnsShownWindows() || takenAnew_, ManagerRunning(), ManagerHolds(*handle));
}

bool FormWindow::OwnsShownWindows() const {
    for (const ui::Form* f : front_.Env().Forms())
        if (f != form_ && f->Owner() == form_ && f->Visible()) return true;
    return false;
}

void FormWindow::ApplyVisibleOnceCaughtUp() {
    if (!windowManagerWait_) {
        windowManagerWait_ = new QTimer(this);
        windowManagerWait_->setInterval(5);
        connect(windowManagerWait_, &QTimer::timeout, this, [this] {
            if (form_ && WindowManagerCatchingUp()) return;
            windowManagerWait_->stop();
            if (form_) FormChanged(*form_, ui::FormProp::Visible);
        });
    }
    if (!windowManagerWait_->isActive()) windowManagerWait_->start();
}

// An owned window stays above its owner, also where no window manager keeps it there, and
// where one forgot the owner when the owner was shown again (see RestateOwner).
void FormWindow::RaiseOwnedWindows() {
    const FormWindow* told = nullptr;  // asked of the X server once, at the first owned window
    for (ui::Form* f : front_.Env().Forms()) {
        if (f == form_ || f->Owner() != form_ || !f->Visible()) continue;
        if (FormWindow* owned = front_.WindowOf(*f); owned && owned->isVisible()) {
            if (!told) told = &OwnerToTellFor();
            if (owned->windowHandle() && windowHandle()) RestateOwner(*owned->windowHandle(), *told->windowHandle());
            if (!RestackOverFullScreenOwner(*owned)) owned->raise();
            owned->RaiseOwnedWindows();
        }
    }
}

// This form or the one above it that is full screen (the main window, for the player and the
// subtitles); none out of full screen.
const ui::Form* FormWindow::FullScreenAbove() const {
    for (const ui::Form* f = form_; f; f = f->Owner())
        if (f->FullScreen()) return f;
    return nullptr;
}

// Where a window manager keeps a full-screen window over its panels with the windows it owns
// itself only, one step down (fluxbox: in its layer, and while one of them has the keyboard),
// every window of the program under the full-screen window (the subtitles, which the player
// owns) is told to be the full-screen window's own. Out of full screen each is its own
// owner's again; elsewhere it always is (a window manager keeps it over its owner then).
FormWindow& FormWindow::OwnerToTellFor() {
    const ui::Form* fullScreen = FullScreenAbove();
    FormWindow* window = fullScreen ? front_.WindowOf(*fullScreen) : nullptr;
    if (!window || !window->windowHandle()) return *this;
    return HabitsOf(WindowManagerName()).liftsOnlyItsOwnWindows ? *window : *this;
}

// The window manager raises the window pressed over the others its owner owns: where the
// player's subtitles are the full-screen window's own, the player came over them at a click
// through the subtitles' gaps. They go back over it.
void FormWindow::Pressed() {
    if (form_ && OwnsShownWindows() && &OwnerToTellFor() != this) RaiseOwnedWindows();
}

void FormWindow::TellOwnersOfWindowsUnder() {
    const FormWindow* told = nullptr;  // asked of the X server once, at the first shown window
    for (ui::Form* f : front_.Env().Forms()) {
        if (f == form_ || f->Owner() != form_) continue;
        if (FormWindow* owned = front_.WindowOf(*f); owned && owned->windowHandle()) {
            if (windowHandle() && owned->isVisible()) {
                if (!told) told = &OwnerToTellFor();
                RestateOwner(*owned->windowHandle(), *told->windowHandle());
            }
            owned->TellOwnersOfWindowsUnder();
        }
    }
}

// Over a full-screen owner an owned window is put just over its owner, not raised: xfwm4 takes a
// plain raise for the raised window's wish for the keyboard, gives it that, and so takes the
// full-screen window out of its layer over the panels until the keyboard comes back. A request
// relative to the owner is only a restack, and keeps the owned window in the owner's layer.
bool FormWindow::RestackOverFullScreenOwner(FormWindow& owned) {
    if (!owned.windowHandle() || !windowHandle()) return false;
    // The round trip last, only in full screen: a window manager that holds the server while it
    // frames a window and stalls (a loaded machine) would hold every raise with it.
    return FullScreenAbove() && WindowManagerRunning() && RestackOver(*owned.windowHandle(), *windowHandle());
}

// A window that came up over the others: the windows it owns go back over it, and an open box
// or dialog over them all, as it answers for the windows under it. While a box is open, the
// windows under it are raised only once it has closed: xfwm4 hands a window raised then the
// keyboard for a moment, and a key the learner pressed on the box went to a window the box
// blocks (the bulk add's owner, shown again by the window manager just after its last box came).
void FormWindow::RaiseOwnedWindowsAndOpenBox() {
    if (BoxOpen()) {
        front_.KeepOpenBoxInFront();
        raiseOwnedAfterBox_ = true;
        return;
    }
    RaiseOwnedWindows();
    front_.KeepOpenBoxInFront();
}

bool FormWindow::BoxOpen() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr; }

void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (!form_ || applying_ || !isVisible()) return;
    switch (placement_.Moved(pos(), FormPlace(), X11Connection() != nullptr)) {
        case WindowPlacement::Report::Stale: CheckGeometrySoon(); break;
        case WindowPlacement::Report::AsTheFormHasIt: break;
        case WindowPlacement::Report::Follow: FollowPlace(pos()); break;
        case WindowPlacement::Report::AskTheServer: FollowThePlaceOnTheServerSoon(); break;
    }
}

void FormWindow::FollowPlace(const QPoint& at) {
    const TwipScale& s = Scale();
    placement_.WhileFollowing([&] { Guarded([&] { form_->Move(s.ToTwips(at.x()), s.ToTwips(at.y())); }); });
}

void FormWindow::FollowThePlaceOnTheServerSoon() {
    constexpr int kLookAgainMs = 10;
    if (!placeCheck_) {
        placeCheck_ = new QTimer(this);
        placeCheck_->setInterval(kLookAgainMs);
        connect(placeCheck_, &QTimer::timeout, this, [this] { FollowThePlaceOnTheServer(); });
    }
    if (!placeCheck_->isActive()) placeCheck_->start();
}

void FormWindow::FollowThePlaceOnTheServer() {
    QWindow* handle = windowHandle();
    if (!form_ || !isVisible() || !handle) {
        placeCheck_->stop();
        placement_.StopAskingTheServer();
        return;
    }
    // The model places the window by its frame, the server tells where its client area is.
    const auto onServer = [&]() -> std::optional<QPoint> {
        const std::optional<QRect> client = ServerGeometryOf(*handle);
        if (!client) return std::nullopt;
        return client->topLeft() - (geometry().topLeft() - pos());
    };
    const WindowPlacement::ServerAnswer answer = placement_.ServerSays(
        handle->isExposed(), ManagerRunning(), ManagerHolds(*handle), onServer, pos(), FormPlace());
    if (answer.keepLooking) return;
    placeCheck_->stop();
    if (answer.follow) FollowPlace(*answer.follow);
    if (placement_.AskAgainAfterLook(answer.at, pos())) ReapplyGeometry();
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    LayoutClient();
    ScheduleShape();
    if (!form_ || applying_ || !isVisible()) return;
    const WindowPlacement::Report report = placement_.Resized(size(), FormSize());
    if (report == WindowPlacement::Report::Stale) CheckGeometrySoon();
    if (report == WindowPlacement::Report::Follow) TakeImposedSize(size());
}

QSize FormWindow::FormSize() const {
    const TwipScale& s = Scale();
    return {s.ToPixels(form_->ScaleWidth()), s.ToPixels(form_->ScaleHeight()) + MenuBarHeight()};
}

void FormWindow::TakeImposedSize(const QSize& size) {
    const TwipScale& s = Scale();
    const double frameW = form_->Width() - form_->ScaleWidth();
    const double frameH = form_->Height() - form_->ScaleHeight();
    placement_.WhileFollowing([&] {
        Guarded([&] {
            form_->Move(form_->Left(), form_->Top(), s.ToTwips(size.width()) + frameW,
                        s.ToTwips(size.height() - MenuBarHeight()) + frameH);
        });
    });
    placement_.SizeImposed(size);
    Guarded([&] {
        if (form_->OnSizedByWindowSystem) form_->OnSizedByWindowSystem();
    });
    placement_.LaidOutFor(FormSize());
    // Laid out larger than its tile, the window would be cut at the tile's edge.
    if (KeepsItsOwnSize() && X11Connection() && WindowManagerRunning() && placement_.FloatInstead(size, FormSize()))
        QTimer::singleShot(0, this, [this] { FloatAtItsOwnSize(); });
}

// A tiling window manager (i3) ignores the least size of a tiled window, and floats a window
// whose least and largest sizes are one only as it takes the window: the window is withdrawn
// and mapped again at the form's size (the bounds hold it), inside the screen's work area.
void FormWindow::FloatAtItsOwnSize() {
    if (!placement_.FloatStillAsked() || !form_ || !isVisible() || !KeepsItsOwnSize()) return;
    // Mapped again only once the window manager has let it go: before, the map is the old one's.
    takenAnew_ = true;
    hide();
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    const QSize own = FormSize();
    QPoint at = FormPlace();
    if (area.isValid()) {
        at.setX(std::max(area.left(), std::min(at.x(), area.left() + area.width() - own.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.top() + area.height() - own.height())));
    }
    if (at != FormPlace()) {
        const TwipScale& s = Scale();
        Guarded([&] { form_->Move(s.ToTwips(at.x()), s.ToTwips(at.y())); });
    }
    // Shown again once the window manager has let the window go (see WindowManagerCatchingUp).
    ApplyVisible();
}

void FormWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Back from minimised is the window system's own showing, with nothing to wait for.
    if (!e->spontaneous()) placement_.ProgramShowed(true);
    takenAnew_ = false;
    ReportFrame();
    // However it was shown again (by the program, or made anew with other flags), the
    // windows it owns come back over it; once it is mapped, as Qt maps a window after this
    // event, so that the window manager knows the new frame when it hears of its owned windows.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) RaiseOwnedWindowsAndOpenBox();
    });
}

void FormWindow::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (!e->spontaneous()) placement_.ProgramShowed(false);
}

}  // namespace qt
