#include "qt/window_activation.h"

namespace qt {

ManagerHabits HabitsOf(std::string_view name) {
    ManagerHabits habits;
    habits.stacksByFocus = name == "i3";
    habits.liftsOnlyItsOwnWindows = name == "Fluxbox";
    return habits;
}

WindowActivation::Asks WindowActivation::Opened(bool owned, const Now& now, Clock::time_point t) {
    Asks asks;
    pending_ = Pending::Nothing;
    since_ = t;
    boxKept_ = false;
    givenBack_ = false;
    if (role_ == Role::Tool) {
        if (!now.shown) return asks;
        pending_ = Pending::ToolOpening;
        return Answer(now, t);
    }
    // The main window, shown again in another state (the mini player's strip), takes the keyboard
    // at once, before the boxes its handler goes on to open; also minimised, where the windows it
    // owns stay up (the bulk add's): they would go down with it.
    // Under an open box neither it nor a window opened from another asks for the keyboard or a
    // raise: the box keeps both, and a window manager given such a request hands the keyboard
    // to that window for a moment, taking a key the learner pressed on the box.
    // It takes the keyboard once the box has closed.
    if (!owned) {
        if (now.boxOpen) {
            pending_ = Pending::Opening;
            return Answer(now, t);
        }
        asks.qtActivates = true;
        return asks;
    }
    if (!now.shown) return asks;
    pending_ = Pending::Opening;
    asks = Answer(now, t);
    asks.raise = !asks.activate && !now.boxOpen;
    return asks;
}

WindowActivation::Asks WindowActivation::GivenBack(const Now& now, Clock::time_point t) {
    Asks asks;
    pending_ = Pending::Nothing;
    since_ = t;
    boxKept_ = false;
    givenBack_ = true;
    if (role_ == Role::Tool || !now.shown) return asks;
    pending_ = Pending::Opening;
    return Answer(now, t);
}

WindowActivation::Asks WindowActivation::Answer(const Now& now, Clock::time_point t) {
    Asks asks;
    const bool late = t - since_ >= std::chrono::milliseconds(kGiveUpMs);
    // A second start's answer that never came is not waited for: a later activation is the learner's.
    if (pending_ == Pending::SecondStart || pending_ == Pending::Kept || pending_ == Pending::Dialog) {
        if (late) pending_ = Pending::Nothing;
        return asks;
    }
    if (pending_ == Pending::Nothing) return asks;
    if (!now.shown) {
        pending_ = Pending::Nothing;
        return asks;
    }
    if (pending_ == Pending::ToolOpening) {
        // A manager takes no activation of a window it has not mapped yet.
        if (!now.exposed && !late) return asks;
        pending_ = Pending::Nothing;
        asks.keepOutOfTaskBar = now.exposed;
        asks.activateTools = now.exposed && now.manager.stacksByFocus;
        return asks;
    }
    // A box open meanwhile answers for the windows under it: it keeps the keyboard, and this
    // window takes it once the box has closed.
    if (now.boxOpen) {
        if (!boxKept_) asks.keepBoxInFront = true;
        boxKept_ = true;
        return asks;
    }
    // Asked while the pop-up menu that opened it still closes, the keyboard would go back to the
    // window that owned the pop-up once it has closed.
    if (now.popupOpen && !late) return asks;
    // Asked before the window manager has taken the window, the request is dropped.
    if (!now.exposed && !late) return asks;
    // Asked before the window manager has carried out the close, its own choice comes after it.
    if (givenBack_ && now.closedStillHeld && !late) return asks;
    pending_ = givenBack_ ? Pending::Kept : Pending::Nothing;
    keptAsPager_ = false;
    askedAgain_ = false;
    asks.focusFirstBox = true;
    // The window manager gave it the keyboard as it took or uncovered it (xfwm4, fluxbox): asked
    // for once more, late on a loaded machine, the keyboard would come back here from a window
    // the learner went to meanwhile.
    asks.activate = !now.serverFocus;
    asks.raiseOwned = true;
    return asks;
}

WindowActivation::Asks WindowActivation::SecondStart(bool minimised, Clock::time_point t) {
    Asks asks;
    pending_ = Pending::SecondStart;
    since_ = t;
    askedAgain_ = false;
    keptAsPager_ = true;
    asks.unminimise = minimised;
    asks.activate = true;
    asks.asPager = true;
    // A window manager brings the windows it owns up with it; asked to raise one of them
    // meanwhile, xfwm4 gives that one the keyboard. The open box stays over them.
    asks.keepBoxInFront = true;
    return asks;
}

WindowActivation::Asks WindowActivation::Activated(bool ownsDialog) {
    Asks asks;
    if (pending_ != Pending::SecondStart) return asks;
    if (!ownsDialog) {
        pending_ = Pending::Kept;
        keptAsPager_ = true;
        return asks;
    }
    // The dialog the learner left open stays in front of its owner with the keyboard: a manager
    // stacking by focus (i3) brought the owner up over it.
    pending_ = Pending::Dialog;
    askedAgain_ = false;
    asks.activateDialog = true;
    return asks;
}

WindowActivation::Asks WindowActivation::OtherActivated(bool theDialog, bool byTheLearner) {
    Asks asks;
    if (pending_ != Pending::SecondStart && pending_ != Pending::Kept && pending_ != Pending::Dialog) return asks;
    if ((theDialog && pending_ != Pending::Kept) || byTheLearner || askedAgain_) {
        pending_ = Pending::Nothing;
        return asks;
    }
    askedAgain_ = true;
    if (pending_ == Pending::Dialog) {
        asks.activateDialog = true;
    } else {
        asks.activate = true;
        asks.asPager = pending_ == Pending::SecondStart || keptAsPager_;
    }
    return asks;
}

WindowActivation::Asks WindowActivation::FocusIn(const Now& now) const {
    Asks asks;
    asks.tellQt =
        role_ != Role::Tool && now.shown && !now.qtActive && now.qtHasNone && !now.qtFocusElsewhere && now.serverFocus;
    return asks;
}

WindowActivation::Asks WindowActivation::ManagerActivated(bool ownsShownTools, const ManagerHabits& habits) const {
    Asks asks;
    asks.activateTools = role_ != Role::Tool && ownsShownTools && habits.stacksByFocus;
    return asks;
}

}  // namespace qt
