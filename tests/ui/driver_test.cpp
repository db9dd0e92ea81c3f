/*
 * Checks that simulated mouse, key and menu input raises the right events, in the right order and
 * with the right values. The fixture has already shown the form; handlers write short lines to the
 * log, and where order matters the whole list is compared, so an extra event fails just like a
 * missing one. A test that goes on with a second step clears the log first. Input aimed at
 * something hidden, disabled or not choosable must throw ui::Error instead of being quietly
 * dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"

namespace driver_test {

using uitest::Log;
using uitest::SampleForm;

struct DriverTest : uitest::ShownSampleForm {
    // Overwrites the control's handlers, so a test that wants its own must bind it after this
    // call. Coordinates are cut to whole numbers. Setting DblClick matters beyond logging: it
    // turns a quick second press on the control into a double-click.
    void Trace(ui::Control& c) {
        c.MouseDown = [&](int b, int, double x, double y) {
            log.Add("down " + std::to_string(b) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        c.MouseUp = [&](int b, int, double, double) { log.Add("up " + std::to_string(b)); };
        c.Click = log.Note("click");
        c.DblClick = log.Note("dblclick");
        c.GotFocus = log.Note("got focus");
    }
};

TEST_F(DriverTest, ClickRaisesTheEventsInPlatformOrder) {
    Trace(f.Go);
    f.Go.Move(0, 0, 1000, 400);
    d.Click(f.Go);
    // A click without a position lands in the middle: 1000 by 400 gives 500,200.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"got focus", "down 1 500,200", "up 1", "click"}));
}

TEST_F(DriverTest, AnOptionIsChosenAsTheMouseGoesDownSoItsMouseUpSeesTheChoice) {
    auto& a = f.Add<ui::OptionButton>("A");
    auto& b = f.Add<ui::OptionButton>("B");
    a.SetValue(true);
    Trace(b);
    b.MouseUp = [&](int, int, double, double) {
        // Reads both options at the moment of the event. "B" alone means B was already chosen and
        // A already cleared by then.
        log.Add(std::string("up, chosen ") + (b.Value() ? "B" : "") + (a.Value() ? "A" : ""));
    };
    d.Click(b);
    // For an option the click comes before the down event, unlike the button above.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"got focus", "click", "down 1 607,127", "up, chosen B"}));
    // Clicking the option already chosen clicks it once more and changes nothing.
    log.lines.clear();
    d.Click(b);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"click", "down 1 607,127", "up, chosen B"}));
    EXPECT_FALSE(a.Value());
}

TEST_F(DriverTest, DoubleClickSequence) {
    Trace(f.Caption);
    d.DblClick(f.Caption, ui::button::Left, 0, 5, 6);
    // On the second press dblclick stands in for both the down and the click; only its release is
    // logged as usual.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"down 1 5,6", "up 1", "click", "dblclick", "up 1"}));
}

// Two presses within the double-click time: the second is a double-click only where one
// means something (a handler of the control's own or of its array, a text box's word
// selection, the form where no control is), and for the left button; elsewhere it is a click
// like the first.
TEST_F(DriverTest, TheSecondPressIsADoubleClickOnlyWhereOneMeansSomething) {
    const std::vector<std::string> twoClicks = {"down 1 5,6", "up 1", "click", "down 1 5,6", "up 1", "click"};
    const std::vector<std::string> doubleClick = {"down 1 5,6", "up 1", "click", "dblclick", "up 1"};
    // Element 1 has to exist before the array case below looks it up.
    f.Words.LoadIfMissing(1);
    const struct {
        const char* what;
        // The lambdas spell out their return type because a deduced one would be a value, not a
        // reference to the form's own control.
        std::function<ui::Control&()> control;
        std::function<void(ui::Control&)> bind;  // after Trace, which gives a DblClick handler
        int button;
        std::vector<std::string> events;
    } cases[] = {
        {"own handler", [&]() -> ui::Control& { return f.Caption; }, [](ui::Control&) {}, ui::button::Left,
         doubleClick},
        {"no handler", [&]() -> ui::Control& { return f.Go; }, [](ui::Control& c) { c.DblClick = nullptr; },
         ui::button::Left, twoClicks},
        {"the array's handler", [&]() -> ui::Control& { return f.Words[1]; },
         [&](ui::Control& c) {
             c.DblClick = nullptr;
             f.Words.DblClick = [&](int) { log.Add("dblclick"); };
         },
         ui::button::Left, doubleClick},
        {"a text box, which selects a word",
         [&]() -> ui::Control& { return f.Input; },
         [](ui::Control& c) { c.DblClick = nullptr; },
         ui::button::Left,
         {"down 1 5,6", "up 1", "click", "up 1"}},
        {"right button",
         [&]() -> ui::Control& { return f.Caption; },
         [](ui::Control&) {},
         ui::button::Right,
         {"down 2 5,6", "up 2", "down 2 5,6", "up 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Control& target = c.control();
        // The loaded label starts hidden, and the driver refuses hidden controls.
        target.SetVisible(true);
        Trace(target);
        // Focus events would appear for some of these controls and not others, so they are kept
        // out of the comparison.
        target.GotFocus = nullptr;
        c.bind(target);
        log.lines.clear();
        d.DblClick(target, c.button, 0, 5, 6);
        EXPECT_EQ(log.lines, c.events);
        // The predicate must agree with what was logged. The text box's list is not twoClicks, so
        // it counts as a double-click although no handler ran.
        EXPECT_EQ(ui::SecondPressIsDoubleClick(&target, f, c.button),
                  c.button == ui::button::Left && c.events != twoClicks)
            << "the second press a double-click";
    }
    EXPECT_FALSE(ui::SecondPressIsDoubleClick(nullptr, f, ui::button::Left)) << "a form without a handler";
    f.DblClick = [] {};
    EXPECT_TRUE(ui::SecondPressIsDoubleClick(nullptr, f, ui::button::Left));
    EXPECT_FALSE(ui::SecondPressIsDoubleClick(nullptr, f, ui::button::Right));
}

TEST_F(DriverTest, RightButtonDoesNotClick) {
    Trace(f.Caption);
    d.Click(f.Caption, ui::button::Right);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"down 2 607,127", "up 2"}));
}

TEST_F(DriverTest, ButtonIsPressedBetweenDownAndUp) {
    bool pressedInDown = false;
    f.Go.MouseDown = [&](int, int, double, double) { pressedInDown = f.Go.IsPressed(); };
    d.MouseDown(f.Go);
    EXPECT_TRUE(pressedInDown);
    d.MouseUp(f.Go);
    EXPECT_FALSE(f.Go.IsPressed());
}

TEST_F(DriverTest, UnreachableControlsCannotBeClickedOrTyped) {
    f.Caption.SetVisible(false);
    EXPECT_THROW(d.Click(f.Caption), ui::Error);
    f.Go.SetEnabled(false);
    EXPECT_THROW(d.Click(f.Go), ui::Error);
    // The box itself stays enabled; its disabled container alone makes it unreachable.
    f.Input.SetContainer(&f.Panel);
    f.Panel.SetEnabled(false);
    EXPECT_THROW(d.Type(f.Input, "x"), ui::Error);
    f.Hide();
    EXPECT_THROW(d.PressKey(f, 'A'), ui::Error);
}

TEST_F(DriverTest, HandlerThatHidesTheControlOnMouseDownStopsTheClick) {
    f.Caption.MouseDown = [&](int, int, double, double) { f.Caption.SetVisible(false); };
    f.Caption.Click = log.Note("click");
    // The control is hidden between press and release. The driver must neither throw at that point
    // nor raise the click.
    d.Click(f.Caption);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DriverTest, ClickAtFindsTheControlAndPassesLocalCoordinates) {
    // Clears the form so that no other control can lie over the points clicked below.
    for (auto& c : f.Controls()) c->SetVisible(false);
    f.Panel.SetVisible(true);
    f.Panel.Move(1000, 1000, 2000, 2000);
    f.Caption.SetVisible(true);
    f.Caption.SetContainer(&f.Panel);
    f.Caption.Move(100, 100, 500, 300);
    Trace(f.Caption);
    // Container and control offsets are both taken off: 1150 - 1000 - 100 = 50 and 1120 - 1000 -
    // 100 = 20.
    d.ClickAt(f, 1150, 1120);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"down 1 50,20", "up 1", "click"}));
    int formClicks = 0;
    f.Click = [&] { ++formClicks; };
    // Outside the panel, which starts at 1000, so the form itself gets the click.
    d.ClickAt(f, 10, 10);
    EXPECT_EQ(formClicks, 1);
}

TEST_F(DriverTest, ChooseMenuRunsOnlyChoosableItems) {
    int clicks = 0;
    f.Tail.Click = [&] { ++clicks; };
    d.ChooseMenu(f.Tail);
    f.Popup.SetEnabled(false);  // a disabled parent disables its items
    EXPECT_THROW(d.ChooseMenu(f.Tail), ui::Error);
    f.Popup.SetEnabled(true);
    // The caption "-" makes the item a separator, which cannot be chosen.
    auto& sep = f.AddMenu("Sep", "-", &f.Popup);
    EXPECT_THROW(d.ChooseMenu(sep), ui::Error);
    EXPECT_THROW(d.ChooseMenu(f.Popup), ui::Error);  // a submenu opens, it is not chosen
    // Only the first choice ran; the refused ones raised no Click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, MenuLookAndChildren) {
    auto& item = f.Speed[0];
    item.SetRadioLook(true);
    item.SetChecked(true);
    EXPECT_TRUE(item.RadioLook());
    EXPECT_TRUE(item.Checked());
    f.Tail.SetVisible(false);
    // The hidden Tail is left out, while the array's element 0 is listed because the array was
    // declared under Popup.
    EXPECT_EQ(f.Popup.VisibleChildren(), (std::vector<ui::Menu*>{&item}));
    EXPECT_THROW(f.Popup.AttachTo(&item), ui::Error);  // a menu inside its own child
}

TEST_F(DriverTest, AdvanceMovesTheVirtualClock) {
    d.Advance(250);
    EXPECT_EQ(d.NowMs(), 250);
    EXPECT_THROW(d.Advance(-1), ui::Error);
}

}  // namespace driver_test
