#pragma once
// The real window of one ui::Form. It observes the form and keeps a widget (or
// a drawing) for every control in step with the model; mouse, keys and focus
// that reach it go back into the model as the classic events.
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

#include "qt/twips.h"
#include "qt/window_activation.h"
#include "qt/window_placement.h"
#include "qt/x11_window_manager.h"

class QAction;
class QTimer;
class QMenuBar;
#include "ui/form.h"

namespace qt {

class ControlView;
class FrontEnd;
class Surface;

class FormWindow : public QWidget, public ui::FormObserver {
    Q_OBJECT
public:
    static constexpr int kFramingMs = WindowPlacement::kFramingMs;
    FormWindow(FrontEnd& front, ui::Form& form);
    ~FormWindow() override;

    ui::Form* Model() const { return form_; }
    FrontEnd& Front() const { return front_; }
    const TwipScale& Scale() const;
    // The model is going away: stop touching it.
    void Detach();
    // A shown window comes up over the others with the keyboard (from the taskbar when it was
    // minimised), the windows it owns and an open box over it, where the window manager lets it.
    void BringToFront();
    // The window system's answers the window's activation waits for, from the front end: the
    // X server exposed it or a pop-up or box closed; the X focus came in; the window manager made
    // it its active window, or took or gave up the window; another of the program's windows took
    // the keyboard.
    void ActivationAnswered();
    void FocusCameIn();
    void ManagerMadeItActive();
    void ManagerTookOrGaveUp();
    void OtherWindowTookTheKeyboard(FormWindow& taker);
    void AnotherWindowAsks() { activation_.AnotherAsked(); }

    // ui::FormObserver
    void ControlCreated(ui::Control& c) override;
    void ControlDestroyed(ui::Control& c) override;
    void PropertyChanged(ui::Control& c, ui::Prop p) override;
    void FormChanged(ui::Form& f, ui::FormProp p) override;

    // Geometry on screen of a control, relative to the surface it lives on.
    QRect PixelRect(const ui::Control& c) const;
    // The widget of a windowed control or container; nullptr for drawn ones.
    QWidget* WidgetOf(const ui::Control& c) const;
    // The surface a control lives on (the form's client area or its container's).
    Surface* HomeOf(const ui::Control& c) const;
    Surface* Root() const { return root_; }
    // The control whose widget is `w` (or contains it), nullptr for the form itself.
    ui::Control* ControlOfWidget(const QWidget* w) const;
    // The native window lent to another engine at the control's place (made on the first
    // ask); 0 for a control drawn on its surface.
    std::int64_t NativeWindowOf(ui::Control& c);
    // Position of a control relative to the window's client area, in pixels.
    QPoint ClientPosition(const ui::Control& c) const;

    // Input from surfaces and windowed controls; `target` nullptr means the form.
    enum class MouseKind { Press, Release, DoubleClick, Move };
    void Mouse(MouseKind kind, QMouseEvent* e, QWidget* source, ui::Control* target);
    // Keys of any widget in this window. Returns true when the key was used up.
    bool Key(QKeyEvent* e, QWidget* receiver);
    bool InputMethod(QInputMethodEvent* e, QWidget* receiver);
    // A turn of the mouse wheel over `target` (nullptr: the form): the control or the first
    // container around it that takes the wheel scrolls. Returns true when one did.
    bool Wheel(QWheelEvent* e, ui::Control* target);
    void WidgetFocused(QWidget* w);
    // A press of the learner's on this window, as the window system delivered it.
    void Pressed();
    // Whether the model, not the widget, handles the mouse on this control.
    bool ConsumesMouse(const ui::Control& c) const;
    // A tool tip is asked for at `pos` of surface `s`.
    bool ToolTip(Surface& s, const QPoint& pos, const QPoint& globalPos);
    void UpdateCursor(Surface& s, const QPoint& pos);

    // Runs program code from an input handler: a failing handler is reported,
    // never allowed to unwind into the window system.
    template <class F>
    void Guarded(F&& f);

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct View {
        std::unique_ptr<ControlView> native;  // windowed controls
        Surface* surface = nullptr;           // containers
        Surface* home = nullptr;              // where it is drawn or placed
        QWidget* area = nullptr;              // the native window lent out, if any
        QWidget* Widget() const;
    };

    void BuildView(ui::Control& c);
    void PlaceView(ui::Control& c, View& v);
    // A windowed control's widget made again as the model now asks (a box made multi-line).
    void RemakeNativeView(ui::Control& c, View& v);
    // A control's widget hidden without echo to the model, and deleted once its events are done.
    void RetireWidget(QWidget* w);
    void ApplyCommon(ui::Control& c, View& v, ui::Prop p);
    void ApplyWindowFlags();
    void ApplyGeometry();
    // ApplyGeometry where what Qt reports meanwhile is not taken back into the form.
    void ReapplyGeometry();
    // The form's place, in pixels.
    QPoint FormPlace() const;
    bool HeldFullScreen() const;
    bool KeepsItsOwnSize() const;
    void FreeTheSize();
    void HoldTheSize(const QSize& client);
    void ApplyVisible();
    void ApplyFullScreen();
    void KeepTheKeyboardInAFullScreenOwner();
    bool WindowManagerCatchingUp() const;
    bool OwnsShownWindows() const;
    void ApplyVisibleOnceCaughtUp();
    void RaiseOwnedWindows();
    // The window the window manager is told owns the windows this one owns.
    FormWindow& OwnerToTellFor();
    void TellOwnersOfWindowsUnder();
    const ui::Form* FullScreenAbove() const;
    // A window mapped to take no keyboard (a tool): Qt refuses, with a warning, to activate it.
    bool TakesNoKeyboard() const { return windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus); }
    bool RestackOverFullScreenOwner(FormWindow& owned);
    void ApplyFocus();
    // With a colour key, the window's shape is every pixel not of that colour.
    void ScheduleShape();
    void ApplyShape();
    // The form's visible top-level menus as a menu bar above the client area.
    void ScheduleMenuBar();
    void RebuildMenuBar();
    int MenuBarHeight() const;
    void LayoutClient();
    void ReportFrame();
    void Rehome(ui::Control& c, View& v);
    // Puts a windowed control's widget among its siblings where its z-order key says.
    void StackByZ(const ui::Control& c, QWidget* w);
    void RepaintDrawn(ui::Control& c, const View& v);
    Surface* SurfaceForContainer(ui::Control* container) const;
    void RaiseMouse(MouseKind kind, ui::Control* target, int button, int shift, QPointF twips);
    QPointF TwipsIn(ui::Control* target, QWidget* source, const QPointF& pos) const;

    FrontEnd& front_;
    ui::Form* form_;
    Surface* root_;
    std::unordered_map<const ui::Control*, View> views_;
    std::unordered_map<const QWidget*, ui::Control*> byWidget_;
    ui::Control* captured_ = nullptr;
    bool capturedOnForm_ = false;
    bool suppressClick_ = false;
    bool applying_ = false;  // model -> window in progress: no echo back
    WindowPlacement placement_;
    // After a stale answer the window stands where the window manager last put it; once the
    // answers have stopped coming, it is asked once more for the form's place and size if it
    // does not stand there (a later answer can go missing when the window manager is busy).
    QTimer* geometryCheck_ = nullptr;
    void CheckGeometrySoon();
    // A move nobody asked for is taken from the X server once the window manager is done with
    // the window: Qt can report a window it is taking at the corner of the window manager's
    // new frame, a place the window never keeps, and nothing reports it again.
    QTimer* placeCheck_ = nullptr;
    void FollowThePlaceOnTheServerSoon();
    void FollowThePlaceOnTheServer();
    void FollowPlace(const QPoint& at);
    // A size the window system gives the window of its own accord is taken into the form, which
    // lays itself out for it; one kept on the server against the form's request is taken again.
    QTimer* sizeCheck_ = nullptr;
    void TakeImposedSize(const QSize& size);
    void FloatAtItsOwnSize();
    bool takenAnew_ = false;  // withdrawn to be taken anew, not yet shown again
    void CheckSizeOnServerLater();
    QSize FormSize() const;  // the form's client area and menu bar, in pixels
    bool shapePending_ = false;
    bool menuBarPending_ = false;
    // The wait for the window manager to carry out the program's last show or hide before the next one.
    QTimer* windowManagerWait_ = nullptr;
    // A shown window is looked at again now and then until the window manager has taken it and
    // the X server exposes it, or it is hidden: one whose map request a starting window manager
    // lost is mapped again, and the windows it owns go back over it once it stands there.
    QTimer* exposeWatch_ = nullptr;
    void WatchUntilExposed();
    void RaiseOwnedWindowsAndOpenBox();
    // Raised once the open box has closed (its hide is looked at as the activation's answers are).
    bool raiseOwnedAfterBox_ = false;
    // A message box or one of Qt's dialogs is open, over every window of the program.
    static bool BoxOpen();
    // Coming to the front with the keyboard (form_window_activation.cpp), as the activation says,
    // on the window system's answers; past the give-up time without one, all the same.
    WindowActivation activation_;
    QTimer* activationGiveUp_ = nullptr;
    QPointer<QWindow> watchedHandle_;
    QPointer<QWindow> givenBackBy_;        // the window that gave the keyboard back as it closed
    std::uint32_t learnersTimeAsked_ = 0;  // the learner's last input when the window last asked
    WindowActivation::Role ActivationRole() const;
    WindowActivation::Now ActivationNow() const;
    void Carry(const WindowActivation::Asks& asks);
    void WatchTheWindowsAnswers();
    // As the program shows the window (not minimised alone).
    void ActivateAsShown();
    void GiveTheKeyboardBackToTheOwner();
    void FocusFirstBox();
    void Activate(bool asPager);
    bool OwnsShownTools() const;
    void ActivateTools(std::uint32_t time);
    FormWindow* TopDialog() const;
    void TookTheKeyboard();
    int wheelRest_ = 0;  // eighths of a degree turned towards the next notch
    QMenuBar* menuBar_ = nullptr;
    // What the last build put on the bar: clearing the bar does not delete it.
    std::vector<QObject*> menuEntries_;
    std::unordered_map<QAction*, ui::Menu*> menuItems_;
};

// Reports a handler that failed; the event is dropped and the program goes on.
void ReportHandlerFailure(const char* what);

// While a window's handler runs: the boxes it opens stand in front of that window.
class HandlerScope {
public:
    HandlerScope(FrontEnd& front, FormWindow& window);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    FrontEnd& front_;
};

template <class F>
void FormWindow::Guarded(F&& f) {
    if (!form_) return;
    const HandlerScope scope(front_, *this);
    try {
        f();
    } catch (const std::exception& e) {
        ReportHandlerFailure(e.what());
    } catch (...) {
        ReportHandlerFailure("unknown error");
    }
}

}  // namespace qt
