// What a window asks of the window system to come to the front with the keyboard, for sequences
// of what the program does and what Qt, the X server and the window manager answer, under each
// window manager's known habits, on a clock of the test's own.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "qt/window_activation.h"

namespace qt_test {
namespace window_activation_test {

using qt::WindowActivation;
using Role = WindowActivation::Role;

// Each window manager by the name it gives itself.
const char* const kManagers[] = {"Openbox", "Xfwm4", "i3", "Fluxbox", "Mutter", "KWin"};

enum class Event {
    Opened,          // the program shows the window, opened from another
    GivenBack,       // a window it owns closed with the keyboard
    OpenedAlone,     // the program shows a window that has no owner
    Answer,          // the X server exposed it, a pop-up or a box closed, or the give-up time came
    SecondStart,     // a second start asks for the window
    Activated,       // Qt made the window the active one
    OtherActivated,  // another window of the program took the keyboard
    LearnerChose,    // another window took the keyboard on the learner's own click or key
    FocusIn,         // the X focus came in and Qt has handled it
    ManagerActive,   // the window manager made it its active window
    Gone,            // the program hid or minimised it
    AnotherAsked,    // the program asked for the keyboard for another of its windows
};

struct Step {
    int ms;  // on the test's clock
    Event event;
    const char* expect;
    // Where the window manager stacks by focus (i3); nullptr: as `expect`.
    const char* whereStackedByFocus = nullptr;
    bool exposed = true;
    bool popupOpen = false;
    bool boxOpen = false;
    bool shown = true;
    // Activated: whether it owns a dialog; OtherActivated: whether the other is that dialog;
    // ManagerActive: whether it owns shown tools; SecondStart: whether it is minimised.
    bool flag = false;
    bool qtActive = false, qtHasNone = false, serverFocus = false;
    bool closedStillHeld = false;
    bool qtFocusElsewhere = false;
};

struct Case {
    const char* what;
    Role role;
    std::vector<Step> steps;
};

std::string Said(const WindowActivation::Asks& a) {
    std::vector<const char*> said;
    if (a.unminimise) said.push_back("unminimise");
    if (a.qtActivates) said.push_back("Qt activates");
    if (a.raise) said.push_back("raise");
    if (a.focusFirstBox) said.push_back("first box");
    if (a.activate) said.push_back(a.asPager ? "activate as a pager" : "activate");
    if (a.raiseOwned) said.push_back("raise owned");
    if (a.keepBoxInFront) said.push_back("box in front");
    if (a.keepOutOfTaskBar) said.push_back("out of the task bar");
    if (a.activateTools) said.push_back("tools after it");
    if (a.activateDialog) said.push_back("dialog after it");
    if (a.tellQt) said.push_back("tell Qt");
    std::string text;
    for (const char* s : said) text += (text.empty() ? "" : ", ") + std::string(s);
    return text.empty() ? "nothing" : text;
}

std::string Do(WindowActivation& activation, const qt::ManagerHabits& habits, const Step& s) {
    const auto t = WindowActivation::Clock::time_point{} + std::chrono::milliseconds(s.ms);
    WindowActivation::Now now;
    now.shown = s.shown;
    now.exposed = s.exposed;
    now.popupOpen = s.popupOpen;
    now.boxOpen = s.boxOpen;
    now.qtActive = s.qtActive;
    now.qtHasNone = s.qtHasNone;
    now.serverFocus = s.serverFocus;
    now.closedStillHeld = s.closedStillHeld;
    now.qtFocusElsewhere = s.qtFocusElsewhere;
    now.manager = habits;
    switch (s.event) {
        case Event::Opened: return Said(activation.Opened(true, now, t));
        case Event::GivenBack: return Said(activation.GivenBack(now, t));
        case Event::OpenedAlone: return Said(activation.Opened(false, now, t));
        case Event::Answer: return Said(activation.Answer(now, t));
        case Event::SecondStart: return Said(activation.SecondStart(s.flag, t));
        case Event::Activated: return Said(activation.Activated(s.flag));
        case Event::OtherActivated: return Said(activation.OtherActivated(s.flag));
        case Event::LearnerChose: return Said(activation.OtherActivated(s.flag, true));
        case Event::FocusIn: return Said(activation.FocusIn(now));
        case Event::ManagerActive: return Said(activation.ManagerActivated(s.flag, habits));
        case Event::Gone: activation.Gone(); return "nothing";
        case Event::AnotherAsked: activation.AnotherAsked(); return "nothing";
    }
    return "?";
}

class WindowActivationTest : public ::testing::TestWithParam<std::tuple<const char*, Case>> {};

TEST_P(WindowActivationTest, AsksWhatEachEventNeedsUnderEachManager) {
    const auto& [manager, c] = GetParam();
    const qt::ManagerHabits habits = qt::HabitsOf(manager);
    WindowActivation activation;
    activation.SetRole(c.role);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        const char* expect = habits.stacksByFocus && s.whereStackedByFocus ? s.whereStackedByFocus : s.expect;
        EXPECT_EQ(Do(activation, habits, s), expect) << "step " << i;
    }
}

TEST(ManagerHabits, OnlyI3StacksByFocusAndOnlyFluxboxLiftsOnlyItsOwnWindows) {
    for (const char* name : kManagers) {
        EXPECT_EQ(qt::HabitsOf(name).stacksByFocus, std::string(name) == "i3") << name;
        EXPECT_EQ(qt::HabitsOf(name).liftsOnlyItsOwnWindows, std::string(name) == "Fluxbox") << name;
    }
    EXPECT_FALSE(qt::HabitsOf("").stacksByFocus) << "no window manager";
    EXPECT_FALSE(qt::HabitsOf("").liftsOnlyItsOwnWindows) << "no window manager";
}

const Case kCases[] = {
    {"a dialog opened from a menu asks once the pop-up closed and the window is exposed",
     Role::Dialog,
     {{0, Event::Opened, "raise", nullptr, false, true},
      {50, Event::Answer, "nothing", nullptr, true, true},
      {60, Event::Answer, "nothing", nullptr, false},
      {80, Event::Answer, "first box, activate, raise owned"},
      {90, Event::Answer, "nothing"}}},
    {"a dialog exposed at once asks at once", Role::Dialog, {{0, Event::Opened, "first box, activate, raise owned"}}},
    {"a box open meanwhile comes to the front once, the dialog after it has closed, unraised before",
     Role::Dialog,
     {{0, Event::Opened, "box in front", nullptr, true, false, true},
      {500, Event::Answer, "nothing", nullptr, true, false, true},
      // A box stays open as long as the learner leaves it: no give-up time for it.
      {4000, Event::Answer, "nothing", nullptr, true, false, true},
      {4100, Event::Answer, "first box, activate, raise owned"}}},
    {"a window manager that never exposes the window: it asks all the same after the give-up time",
     Role::Dialog,
     {{0, Event::Opened, "raise", nullptr, false},
      {2999, Event::Answer, "nothing", nullptr, false},
      {3000, Event::Answer, "first box, activate, raise owned", nullptr, false}}},
    {"a pop-up that never closes is not waited for past the give-up time",
     Role::Dialog,
     {{0, Event::Opened, "raise", nullptr, true, true},
      {3000, Event::Answer, "first box, activate, raise owned", nullptr, true, true}}},
    {"hidden or minimised while it waits, it asks nothing",
     Role::Dialog,
     {{0, Event::Opened, "raise", nullptr, false},
      {100, Event::Answer, "nothing", nullptr, true, false, false, false},
      {200, Event::Answer, "nothing"},
      {300, Event::Opened, "raise", nullptr, false},
      {350, Event::Gone, "nothing"},
      {400, Event::Answer, "nothing"}}},
    {"a window opened minimised asks nothing",
     Role::Dialog,
     {{0, Event::Opened, "nothing", nullptr, true, false, false, false}}},
    {"the main window shown again takes the keyboard at once, minimised too",
     Role::OfItsOwn,
     {{0, Event::OpenedAlone, "Qt activates"},
      {10, Event::OpenedAlone, "Qt activates", nullptr, true, false, false, false}}},
    {"the main window shown again under an open box leaves it the keyboard, and takes it once the box has closed",
     Role::OfItsOwn,
     {{0, Event::OpenedAlone, "box in front", nullptr, true, false, true},
      {100, Event::Answer, "nothing", nullptr, true, false, true},
      {4000, Event::Answer, "nothing", nullptr, true, false, true},
      {4100, Event::Answer, "first box, activate, raise owned"}}},
    {"the main window shown again minimised under an open box asks nothing",
     Role::OfItsOwn,
     {{0, Event::OpenedAlone, "nothing", nullptr, true, false, true, false}, {100, Event::Answer, "nothing"}}},
    {"a window it owns closed with the keyboard: the owner takes it back once the manager has carried out the close",
     Role::Dialog,
     {{0, Event::GivenBack, "nothing", nullptr, true, false, false, true, false, false, false, false, true},
      {20, Event::Answer, "nothing", nullptr, true, true, false, true, false, false, false, false, false},
      {30, Event::Answer, "first box, activate, raise owned"}}},
    {"a close the manager never carries out is not waited for past the give-up time",
     Role::OfItsOwn,
     {{0, Event::GivenBack, "nothing", nullptr, true, false, false, true, false, false, false, false, true},
      {3000, Event::Answer, "first box, activate, raise owned", nullptr, true, false, false, true, false, false, false,
       false, true}}},
    {"after the close the window manager gives the keyboard to a window of its choice: asked again, once",
     Role::Dialog,
     {{0, Event::GivenBack, "first box, activate, raise owned"},
      {40, Event::OtherActivated, "activate"},
      {60, Event::Activated, "nothing"},
      {80, Event::OtherActivated, "nothing"}}},
    {"after the close the learner's own choice of a window stands",
     Role::Dialog,
     {{0, Event::GivenBack, "first box, activate, raise owned"},
      {400, Event::LearnerChose, "nothing"},
      {500, Event::OtherActivated, "nothing"}}},
    {"past the give-up time another window taking the keyboard is no answer",
     Role::Dialog,
     {{0, Event::GivenBack, "first box, activate, raise owned"},
      {3000, Event::Answer, "nothing"},
      {3100, Event::OtherActivated, "nothing"}}},
    {"the program opens another window meanwhile: the latest request stands",
     Role::Dialog,
     {{0, Event::GivenBack, "first box, activate, raise owned"},
      {300, Event::AnotherAsked, "nothing"},
      {320, Event::OtherActivated, "nothing"},
      {400, Event::GivenBack, "nothing", nullptr, true, false, false, true, false, false, false, false, true},
      {420, Event::AnotherAsked, "nothing"},
      {3400, Event::Answer, "nothing"}}},
    {"a second start's wait is no opening: another window asked for (its dialog) leaves it",
     Role::OfItsOwn,
     {{0, Event::SecondStart, "activate as a pager, box in front"},
      {40, Event::Activated, "dialog after it", nullptr, true, false, false, true, true},
      {45, Event::AnotherAsked, "nothing"},
      {60, Event::OtherActivated, "dialog after it"}}},
    {"a dialog opened from a menu asks once and takes no second request",
     Role::Dialog,
     {{0, Event::Opened, "first box, activate, raise owned"}, {40, Event::OtherActivated, "nothing"}}},
    {"the keyboard given back to a hidden or minimised owner is not asked for",
     Role::OfItsOwn,
     {{0, Event::GivenBack, "nothing", nullptr, true, false, false, false}, {10, Event::Answer, "nothing"}}},
    // The player and the subtitles: kwin marks a window that asked for the keyboard and did not
    // get it as asking for attention, so they never ask; i3 keeps them over the main window only
    // once activated after it.
    {"a tool never asks for the keyboard; exposed, it stays out of the task bar",
     Role::Tool,
     {{0, Event::Opened, "nothing", nullptr, false},
      {40, Event::Answer, "out of the task bar", "out of the task bar, tools after it"},
      {50, Event::Answer, "nothing"}}},
    {"a tool exposed at once",
     Role::Tool,
     {{0, Event::Opened, "out of the task bar", "out of the task bar, tools after it"}}},
    {"a tool the manager never exposes is given up",
     Role::Tool,
     {{0, Event::Opened, "nothing", nullptr, false}, {3000, Event::Answer, "nothing", nullptr, false}}},
    {"a tool hidden before it was exposed asks nothing",
     Role::Tool,
     {{0, Event::Opened, "nothing", nullptr, false},
      {10, Event::Answer, "nothing", nullptr, true, false, false, false}}},
    {"the learner clicks the main window: the manager's active window, its tools after it where stacked by focus",
     Role::OfItsOwn,
     {{0, Event::ManagerActive, "nothing", "tools after it", true, false, false, true, true},
      {10, Event::ManagerActive, "nothing", nullptr, true, false, false, true, false}}},
    {"a tool made the manager's active one asks for nothing more",
     Role::Tool,
     {{0, Event::ManagerActive, "nothing", nullptr, true, false, false, true, true}}},
    {"a second start without a dialog: as a pager asks, the open box in front; nothing more once it kept the keyboard",
     Role::OfItsOwn,
     {{0, Event::SecondStart, "activate as a pager, box in front"},
      {40, Event::Activated, "nothing"},
      {3000, Event::Answer, "nothing"},
      {3100, Event::OtherActivated, "nothing"}}},
    {"an owned window took the keyboard after the owner had it (xfwm4 on a loaded machine): asked again, once",
     Role::OfItsOwn,
     {{0, Event::SecondStart, "activate as a pager, box in front"},
      {40, Event::Activated, "nothing"},
      {200, Event::OtherActivated, "activate as a pager"},
      {240, Event::Activated, "nothing"},
      {300, Event::OtherActivated, "nothing"}}},
    {"a second start on the minimised window brings it back",
     Role::OfItsOwn,
     {{0, Event::SecondStart, "unminimise, activate as a pager, box in front", nullptr, true, false, false, true,
       true}}},
    {"a second start with a dialog open: the dialog takes the keyboard after the owner",
     Role::OfItsOwn,
     {{0, Event::SecondStart, "activate as a pager, box in front"},
      {40, Event::Activated, "dialog after it", nullptr, true, false, false, true, true},
      {60, Event::OtherActivated, "nothing", nullptr, true, false, false, true, true},
      // Later activations are the learner's.
      {5000, Event::Activated, "nothing", nullptr, true, false, false, true, true}}},
    {"a second start whose keyboard an owned window took instead (xfwm4): asked again, once",
     Role::OfItsOwn,
     {{0, Event::SecondStart, "activate as a pager, box in front"},
      {40, Event::OtherActivated, "activate as a pager"},
      {50, Event::OtherActivated, "nothing"},
      {60, Event::Activated, "nothing"}}},
    {"the dialog a second start asked for came up by itself with the owner: nothing more",
     Role::OfItsOwn,
     {{0, Event::SecondStart, "activate as a pager, box in front"},
      {30, Event::OtherActivated, "nothing", nullptr, true, false, false, true, true},
      {40, Event::Activated, "nothing", nullptr, true, false, false, true, true}}},
    {"another window took the keyboard from the dialog asked for: the dialog is asked again, once",
     Role::OfItsOwn,
     {{0, Event::SecondStart, "activate as a pager, box in front"},
      {40, Event::Activated, "dialog after it", nullptr, true, false, false, true, true},
      {60, Event::OtherActivated, "dialog after it"},
      {70, Event::OtherActivated, "nothing"}}},
    {"a second start whose answer never came: a later activation is the learner's",
     Role::OfItsOwn,
     {{0, Event::SecondStart, "activate as a pager, box in front"},
      {3000, Event::Answer, "nothing"},
      {4000, Event::Activated, "nothing", nullptr, true, false, false, true, true}}},
    // Qt drops the focus that comes while a pop-up or a modal box still closes.
    {"the X focus Qt dropped: Qt is told",
     Role::Dialog,
     {{0, Event::FocusIn, "tell Qt", nullptr, true, false, false, true, false, false, true, true}}},
    {"the X focus Qt took, or another window's, or none: nothing",
     Role::Dialog,
     {{0, Event::FocusIn, "nothing", nullptr, true, false, false, true, false, true, false, true},
      {10, Event::FocusIn, "nothing", nullptr, true, false, false, true, false, false, true, false},
      {20, Event::FocusIn, "nothing", nullptr, true, false, false, true, false, false, false, true},
      {30, Event::FocusIn, "nothing", nullptr, true, false, false, false, false, false, true, true}}},
    // The X server's focus is older than what Qt heard since: told now, Qt would ask the window
    // manager for this window once more, after the program asked for another one.
    {"the X focus still on the owner when Qt has the dialog asked for after it: nothing",
     Role::OfItsOwn,
     {{0, Event::SecondStart, "activate as a pager, box in front"},
      {30, Event::FocusIn, "tell Qt", nullptr, true, false, false, true, false, false, true, true},
      {31, Event::Activated, "dialog after it", nullptr, true, false, false, true, true},
      {40, Event::FocusIn, "nothing", nullptr, true, false, false, true, false, false, true, true, false, true}}},
    {"the X focus reached the window before Qt heard of it: Qt's own focus event tells it",
     Role::Dialog,
     {{0, Event::FocusIn, "nothing", nullptr, true, false, false, true, false, false, true, true, false, true}}},
    // A request that goes out late on a loaded machine takes the keyboard back from a window the
    // learner went to meanwhile.
    {"the window manager gave the dialog the keyboard as it mapped it: exposed late, it asks no more",
     Role::Dialog,
     {{0, Event::Opened, "raise", nullptr, false},
      {150, Event::Answer, "first box, raise owned", nullptr, true, false, false, true, false, false, false, true}}},
    {"the window manager gave the owner the keyboard back as the window closed: it asks no more",
     Role::OfItsOwn,
     {{0, Event::GivenBack, "nothing", nullptr, true, false, false, true, false, false, false, false, true},
      {30, Event::Answer, "first box, raise owned", nullptr, true, false, false, true, false, false, false, true}}},
    {"a tool is never told it has the keyboard",
     Role::Tool,
     {{0, Event::FocusIn, "nothing", nullptr, true, false, false, true, false, false, true, true}}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, WindowActivationTest,
                         ::testing::Combine(::testing::ValuesIn(kManagers), ::testing::ValuesIn(kCases)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, Case>>& info) {
                             std::string name =
                                 std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace window_activation_test
}  // namespace qt_test
