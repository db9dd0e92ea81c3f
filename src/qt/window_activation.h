#pragma once
// Which window has the keyboard and stands in front, as the program asks and as Qt, the X server
// and the window manager answer, each in its own time. Fed with each event (a window opened,
// closed, a second start, a minimise, a mode's windows shown) and each answer (the window
// exposed, a pop-up or box closed, the focus in, the window manager's active window), it says
// what to ask of the window system next; it holds no widget, so that every sequence a window
// manager brings is tried without one.
//
// The window managers differ (ManagerHabits): i3 stacks its floating windows by focus and takes no
// raise from a program, so a window over its owner stands there only once activated after it;
// mutter and kwin weigh a program's request for the keyboard against the learner's last action;
// kwin marks a window it did not let take the keyboard as asking for attention (a window mapped
// with the time 0, which asks for no keyboard, is such a one), so a window that takes no keyboard
// never asks for it; xfwm4 may give the keyboard to an owned window it brings up with its owner.
// Nothing here waits a fixed time: a window waits for the answer it needs, and past
// kGiveUpMs (a window manager that never answers) asks all the same.
#include <chrono>
#include <cstdint>
#include <string_view>

namespace qt {

// What a window manager is known to do with a program's windows, by its name.
struct ManagerHabits {
    // Stacks floating windows by focus and takes no raise from a program (i3).
    bool stacksByFocus = false;
    // Carries a window into its full-screen layer over the panels, and lets it keep the
    // keyboard there, with the windows it owns itself only, not those they own (fluxbox).
    bool liftsOnlyItsOwnWindows = false;
};
// The habits of the window manager that names itself `name` (_NET_WM_NAME on its supporting
// window); none for one unknown.
ManagerHabits HabitsOf(std::string_view name);

class WindowActivation {
public:
    using Clock = std::chrono::steady_clock;
    // Long enough for a window manager's answer on a loaded machine; past it the window asks all
    // the same.
    static constexpr int kGiveUpMs = 3000;

    // What the window is for the keyboard.
    enum class Role {
        OfItsOwn,  // a window of its own (the main window, a tutorial): takes the keyboard
        Dialog,    // opened from another, out of the task bar, to type into: answers for its owner while open
        Tool,      // beside its owner (the player, the subtitles, a tip): never takes the keyboard
    };
    // What Qt and the X server say at the moment of an event.
    struct Now {
        bool shown = true;       // shown and not minimised
        bool exposed = true;     // the X server shows it
        bool popupOpen = false;  // a pop-up menu is open (still closing)
        bool boxOpen = false;    // a modal box or dialog of Qt's is open
        bool qtActive = false;   // Qt has this window as the active one
        bool qtHasNone = false;  // Qt has no pop-up and no modal box open (another active window or none)
        // Qt's own focus window, as the window system last told it, is another of the program's
        // windows: Qt has still to hear that the X focus moved here, or the X server's answer is
        // older than the program's latest request for the keyboard. Told now, Qt would ask the
        // window manager for this window once more, as its own focus window differs.
        bool qtFocusElsewhere = false;
        bool serverFocus = false;  // the X input focus is on this window
        // The window manager still holds the window that gave the keyboard back as it closed: it
        // has not yet carried out the close, and gives the keyboard to a window of its choice as it does.
        bool closedStillHeld = false;
        ManagerHabits manager;  // of the window manager running now
    };
    // What to ask of the window system, in this order.
    struct Asks {
        bool unminimise = false;
        bool qtActivates = false;     // raised and activated through Qt alone
        bool raise = false;           // raised at once, the keyboard asked for once it stands there
        bool focusFirstBox = false;   // a window opened from another: its first box takes the focus
        bool activate = false;        // raise it and ask for the keyboard
        bool asPager = false;         // on the learner's behalf (else as the program, with the learner's time)
        bool raiseOwned = false;      // the windows it owns back over it, an open box over them
        bool keepBoxInFront = false;  // only the open box, with the keyboard
        // The tools its owner (or itself) holds activated after it, bottom first, so that a manager
        // stacking by focus keeps them over it; they take no keyboard, which stays where it is.
        bool activateTools = false;
        // Asked again of the window manager once it holds the tool: shown again before the manager
        // had given it up, the states it was mapped with went with the old frame.
        bool keepOutOfTaskBar = false;
        bool activateDialog = false;  // the topmost dialog it owns takes the keyboard after it
        bool tellQt = false;          // Qt is told the window has the keyboard the X server gave it
        bool operator==(const Asks&) const = default;
    };

    void SetRole(Role role) { role_ = role; }
    Role GetRole() const { return role_; }

    // ---- the program -----------------------------------------------------------------------------

    // The program showed the window (not minimised). A window of its own without an owner takes
    // the keyboard at once (`qtActivates`); one opened from another once the window manager has it
    // on the screen and the pop-up that opened it has closed, unless the manager gave it the
    // keyboard meanwhile; a tool never, but under a manager
    // stacking by focus it is activated over its owner once on the screen.
    Asks Opened(bool owned, const Now& now, Clock::time_point t = Clock::now());
    // The window gets the keyboard back from a window it owns that closed with it, once the window
    // manager has carried out the close (it gives the keyboard to a window of its choice then).
    Asks GivenBack(const Now& now, Clock::time_point t = Clock::now());
    // A second start asks for the window: it comes up as from the task bar, and once it has the
    // keyboard the topmost dialog it owns takes it after it, as the learner left it (Activated).
    Asks SecondStart(bool minimised, Clock::time_point t = Clock::now());
    // The program minimised or hid the window: it asks for nothing more.
    void Gone() { pending_ = Pending::Nothing; }
    // The program asked for the keyboard for another of its windows: the latest request stands,
    // and this window's wait for an opening or a close (not a second start's) ends.
    void AnotherAsked() {
        if (pending_ == Pending::Opening || pending_ == Pending::Kept) pending_ = Pending::Nothing;
    }

    // ---- the window system answers ---------------------------------------------------------------

    // The X server exposed the window, a pop-up or a box closed, or the give-up time came.
    Asks Answer(const Now& now, Clock::time_point t = Clock::now());
    // Qt made the window the active one (the window manager's focus reached it).
    Asks Activated(bool ownsDialog);
    // Another window of the program took the keyboard after this one asked for it, without the
    // learner's input (`byTheLearner` when there was some since: the learner's choice stands): a
    // window manager bringing the owned windows up may give one of them the keyboard (xfwm4 on a
    // loaded machine), or give it to a window of its choice after a close; asked once more.
    // `theDialog` when it is the dialog a second start asked for.
    Asks OtherActivated(bool theDialog, bool byTheLearner = false);
    // The X server gave the window the input focus and Qt has handled it: Qt drops a focus that
    // comes while a pop-up or a modal box still closes, and no second one comes to mend it. A
    // focus Qt has yet to hear of, or one older than the program's latest request, is left to Qt.
    Asks FocusIn(const Now& now) const;
    // The window manager made this window its active one (_NET_ACTIVE_WINDOW), owning shown tools.
    Asks ManagerActivated(bool ownsShownTools, const ManagerHabits& habits) const;

    // Whether the window waits for an answer to an opening or a second start.
    bool Waiting() const { return pending_ != Pending::Nothing; }
    // Whether the open box was already brought to the front during this wait.
    bool BoxKeptInFront() const { return boxKept_; }

private:
    // SecondStart: the window manager's answer is awaited; Kept: the window asked for the keyboard
    // or has it, and the window manager may still give it to another (xfwm4 on a loaded machine).
    enum class Pending { Nothing, Opening, ToolOpening, SecondStart, Kept, Dialog };
    Role role_ = Role::OfItsOwn;
    Pending pending_ = Pending::Nothing;
    Clock::time_point since_{};
    bool boxKept_ = false;
    bool askedAgain_ = false;
    bool givenBack_ = false;
    bool keptAsPager_ = false;
};

}  // namespace qt
