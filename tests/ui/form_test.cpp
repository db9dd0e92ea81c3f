/*
 * Checks what a form coordinates: focus, key routing, popup menus, loading and showing, geometry,
 * dialogs, hit testing and observers. Tests drive the shown sample form through its own methods or
 * through the driver, then compare the order of logged events or the state left behind. Dialogs
 * and popups need their answers queued beforehand, because the call that opens one returns only
 * when it is over. Several tests let a handler move the focus, unload a control or close a dialog
 * in the middle of an event, where the order of steps matters most.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace form_test {

using uitest::Log;
using uitest::SampleForm;

// Starts from a shown form because SetFocus throws on a form that is not.
struct FormTest : uitest::ShownSampleForm {};

TEST_F(FormTest, FocusMovesWithLostFocusBeforeGotFocus) {
    f.Input.GotFocus = log.Note("Input got");
    f.Input.LostFocus = log.Note("Input lost");
    f.Other.GotFocus = [&] {
        // By now the focus has moved: ActiveControl is the new control.
        log.Add(f.ActiveControl() == &f.Other ? "Other got (active)" : "Other got (not active)");
    };
    f.Input.SetFocus();
    f.Other.SetFocus();
    f.Other.SetFocus();  // already there: nothing
    // The first SetFocus raises no LostFocus because nothing had the focus before it, and the
    // repeated one raises nothing at all.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Input got", "Input lost", "Other got (active)"}));
    EXPECT_TRUE(f.Other.HasFocus());
}

TEST_F(FormTest, LostFocusHandlerMayMoveTheFocusElsewhere) {
    auto& third = f.Add<ui::TextBox>("Third");
    f.Input.SetFocus();
    // Runs while the focus is on its way to Other. The move made here wins: the outer SetFocus
    // gives up, and Other never hears GotFocus.
    f.Input.LostFocus = [&] { third.SetFocus(); };
    f.Other.GotFocus = log.Note("Other got");
    third.GotFocus = log.Note("Third got");
    f.Other.SetFocus();
    EXPECT_EQ(f.ActiveControl(), &third);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Third got"}));
}

TEST_F(FormTest, FocusToAControlThatCannotTakeItIsRefused) {
    // Focused first, so every refusal below can be checked for leaving the focus where it was.
    f.Input.SetFocus();
    f.Other.SetVisible(false);
    auto& disabled = f.Add<ui::TextBox>("Disabled");
    disabled.SetEnabled(false);
    auto& inHidden = f.Add<ui::TextBox>("InHidden");
    // The box is visible and enabled itself; only its container is hidden.
    inHidden.SetContainer(&f.Panel);
    f.Panel.SetVisible(false);
    ui::HeadlessEnvironment env2;
    SampleForm hiddenForm(env2);
    struct Case {
        const char* what;
        ui::Control& target;
    } cases[] = {
        {"hidden", f.Other},
        {"disabled", disabled},
        {"inside a hidden container", inHidden},
        {"a label", f.Caption},
        {"on a form not shown", hiddenForm.Input},
    };
    for (auto& c : cases) {
        EXPECT_THROW(c.target.SetFocus(), ui::Error) << c.what;
        EXPECT_EQ(f.ActiveControl(), &f.Input) << c.what;
    }
}

TEST_F(FormTest, HidingOrDisablingTheFocusedControlDropsTheFocus) {
    f.Input.LostFocus = log.Note("lost");
    f.Input.SetFocus();
    f.Input.SetVisible(false);
    EXPECT_EQ(f.ActiveControl(), nullptr);
    f.Input.SetVisible(true);
    // Focused again so that disabling has a focus to take away; with the hiding above that makes
    // two LostFocus events.
    f.Input.SetFocus();
    f.Input.SetEnabled(false);
    EXPECT_EQ(f.ActiveControl(), nullptr);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(FormTest, KeyPreviewLetsTheFormSeeKeysFirst) {
    f.SetKeyPreview(true);
    f.Input.SetFocus();
    f.KeyDown = [&](int& k, int shift) { log.Add("form down " + std::to_string(k) + "/" + std::to_string(shift)); };
    f.Input.KeyDown = [&](int& k, int) { log.Add("input down " + std::to_string(k)); };
    f.KeyPress = [&](int& k) { log.Add("form press " + std::to_string(k)); };
    f.Input.KeyPress = [&](int& k) { log.Add("input press " + std::to_string(k)); };
    f.KeyUp = [&](int& k, int) { log.Add("form up " + std::to_string(k)); };
    f.Input.KeyUp = [&](int& k, int) { log.Add("input up " + std::to_string(k)); };
    d.PressKey(f, 'A', ui::shift::Shift);
    // At each stage the form comes before the control. The 65 in the down event is the key code,
    // with Shift passed separately as 1; the 65 in the press event is the character "A".
    EXPECT_EQ(log.lines, (std::vector<std::string>{"form down 65/1", "input down 65", "form press 65", "input press 65",
                                                   "form up 65", "input up 65"}));
    EXPECT_EQ(f.Input.Text(), "A");
}

TEST_F(FormTest, FormCanSwallowAKeyBySettingItToZero) {
    f.SetKeyPreview(true);
    f.Input.SetFocus();
    f.KeyDown = [](int& k, int) {
        // The key is passed by reference, so setting it to zero here keeps it from the focused
        // control.
        if (k == ui::key::F1) k = 0;
    };
    f.KeyPress = [](int& k) {
        // Stops the blank one stage later than F1: its KeyDown goes through, but no character is
        // typed.
        if (k == ' ') k = 0;
    };
    bool controlSawF1 = false;
    f.Input.KeyDown = [&](int& k, int) { controlSawF1 |= k == ui::key::F1; };
    d.PressKey(f, ui::key::F1);
    d.PressKey(f, ui::key::Space);
    d.PressKey(f, 'B');
    EXPECT_FALSE(controlSawF1);
    // F1 types nothing and the blank was swallowed, which leaves the B key; without Shift it gives
    // a small letter.
    EXPECT_EQ(f.Input.Text(), "b");
}

TEST_F(FormTest, WithoutKeyPreviewTheFormHearsKeysOnlyWhenNothingHasFocus) {
    int formKeys = 0;
    f.KeyDown = [&](int&, int) { ++formKeys; };
    // Nothing has the focus yet, so the form is the receiver even with KeyPreview off.
    d.KeyDown(f, ui::key::Left);
    EXPECT_EQ(formKeys, 1);
    f.Input.SetFocus();
    d.KeyDown(f, ui::key::Left);
    EXPECT_EQ(formKeys, 1);
}

TEST_F(FormTest, KeyPressHandlerCanReplaceTheCharacter) {
    f.Input.SetFocus();
    f.Input.KeyPress = [](int& k) {
        // In ASCII small letters are 32 above capitals: "a" is 97 and becomes 65, "A".
        if (k >= 'a' && k <= 'z') k -= 32;
    };
    d.Type(f, "ab");
    EXPECT_EQ(f.Input.Text(), "AB");
}

TEST_F(FormTest, TypedCharacterReachesItsBoxEvenWhenKeyPressMovesTheFocus) {
    f.Input.SetFocus();
    // The receiving box is settled before the handler runs, so the character goes into Input
    // although Other has the focus by then.
    f.Input.KeyPress = [&](int&) { f.Other.SetFocus(); };
    d.KeyPress(f, 'x');
    EXPECT_EQ(f.Input.Text(), "x");
    EXPECT_EQ(f.Other.Text(), "");
    EXPECT_EQ(f.ActiveControl(), &f.Other);
}

TEST_F(FormTest, ControlCannotBeUnloadedInsideItsOwnEvent) {
    ui::ControlArray<ui::TextBox> boxes{f, "Boxes"};
    auto& b = boxes.Load(1);
    b.SetVisible(true);
    b.SetFocus();
    bool refused = false;
    b.KeyPress = [&](int&) {
        // Caught inside the handler, so the refusal does not leave through the driver call and the
        // key press can finish.
        try {
            boxes.Unload(1);
        } catch (const ui::Error&) {
            refused = true;
        }
    };
    d.KeyPress(f, 'x');
    EXPECT_TRUE(refused);
    // The box is still alive and the key press went on to type its character.
    EXPECT_EQ(b.Text(), "x");
    // Another control's handler may unload it.
    f.Go.Click = [&] { boxes.Unload(1); };
    // Here the running event belongs to the button, so the box may go. The reference b is invalid
    // afterwards.
    d.Click(f.Go);
    EXPECT_FALSE(boxes.Exists(1));
}

TEST_F(FormTest, FormKeyHandlerMayUnloadTheFocusedControl) {
    ui::ControlArray<ui::TextBox> boxes{f, "Boxes"};
    auto& b = boxes.Load(1);
    b.SetVisible(true);
    b.SetFocus();
    f.SetKeyPreview(true);
    // The form hears the key first and destroys the box that was next in line to receive it.
    f.KeyDown = [&](int&, int) { boxes.Unload(1); };
    int formPresses = 0;
    f.KeyPress = [&](int&) { ++formPresses; };
    d.PressKey(f, 'A');         // must not reach the destroyed box
    EXPECT_EQ(formPresses, 1);  // the form still previews the character
    EXPECT_FALSE(boxes.Exists(1));
    EXPECT_EQ(f.ActiveControl(), nullptr);
}

TEST_F(FormTest, PopupMenuRunsTheChosenItemBeforeItReturns) {
    f.Speed.Load(1).SetCaption("慢速");
    std::string ran;
    f.Speed.Click = [&](int i) { ran = "Speed(" + std::to_string(i) + ")"; };
    // Queued before the popup opens, because PopupMenu returns only after the chosen item has run.
    d.ChooseInNextPopup(f.Speed[1]);
    f.PopupMenu(f.Popup);
    EXPECT_EQ(ran, "Speed(1)");
    // An ASSERT, so that the index below is not used on an empty list.
    ASSERT_EQ(env.services.popups.size(), 1u);
    EXPECT_EQ(env.services.popups[0].menu, "Popup");
}

TEST_F(FormTest, PopupMenuWithNothingChosenOrADisabledChoiceRunsNothing) {
    int clicks = 0;
    f.Tail.Click = [&] { ++clicks; };
    f.PopupMenu(f.Popup);  // nothing scripted: dismissed
    // A null choice is a dismissal queued on purpose, with the same outcome as queueing nothing.
    d.ChooseInNextPopup(nullptr);
    f.PopupMenu(f.Popup);
    f.Tail.SetEnabled(false);
    d.ChooseInNextPopup(f.Tail);
    f.PopupMenu(f.Popup);
    EXPECT_EQ(clicks, 0);
    // A popup is recorded even when nothing is chosen or the choice is disabled.
    EXPECT_EQ(env.services.popups.size(), 3u);
}

TEST_F(FormTest, PopupOfAHiddenMenuOnAnotherFormRunsItsItems) {
    // The program keeps its popup menus as hidden top-level menus of a window
    // that is never shown, and pops them up over the main window.
    ui::Form menus(env, "Menus");
    auto& top = menus.AddMenu("WordMenu", "单词菜单");
    auto& sub = menus.AddMenu("Sub", "子菜单", &top);
    auto& item = menus.AddMenu("Item", "项", &sub);
    top.SetVisible(false);
    int clicks = 0;
    item.Click = [&] { ++clicks; };
    // The item sits two levels down, so a choice may come from a submenu of the popped-up menu.
    d.ChooseInNextPopup(item);
    f.PopupMenu(top);
    EXPECT_EQ(clicks, 1);
    // A hidden root may still be popped up, but hiding anything between it and the item makes the
    // item unchoosable: the count stays at 1.
    sub.SetVisible(false);  // a hidden submenu below the root hides its items
    d.ChooseInNextPopup(item);
    f.PopupMenu(top);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormTest, MenuBarListsTopLevelMenusInOrder) {
    auto& second = f.AddMenu("Second", "二");
    f.AddMenu("Child", "子", &second);
    // Menus with a parent, such as Tail and Child, are left out.
    EXPECT_EQ(f.MenuBar(), (std::vector<ui::Menu*>{&f.Popup, &second}));
}

TEST_F(FormTest, ScriptedPopupChoiceOutsideTheMenuIsATestError) {
    auto& other = f.AddMenu("OtherMenu", "其他");
    auto& item = f.AddMenu("OtherItem", "项", &other);
    d.ChooseInNextPopup(item);
    // The queued item is not below the menu being opened. That is reported as an error, since
    // treating it as a dismissal would hide a mistake in the script.
    EXPECT_THROW(f.PopupMenu(f.Popup), ui::Error);
}

TEST_F(FormTest, ShowHideLoadUnload) {
    ui::HeadlessEnvironment env2;
    // A form of its own, because the fixture's is already shown and its load has passed before a
    // test could bind handlers.
    SampleForm g(env2);
    int loads = 0, activations = 0;
    g.OnLoad = [&] { ++loads; };
    g.OnActivate = [&] { ++activations; };
    EXPECT_FALSE(g.IsLoaded());
    g.Load();
    EXPECT_FALSE(g.Visible());
    g.Show();
    // Showing a visible form again neither loads nor activates it.
    g.Show();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(activations, 1);
    // A non-zero cancel makes Unload return false and leaves the form loaded and visible.
    g.OnQueryUnload = [](int& cancel, int) { cancel = 1; };
    EXPECT_FALSE(g.Unload());
    EXPECT_TRUE(g.Visible());
    g.OnQueryUnload = nullptr;
    EXPECT_TRUE(g.Unload());
    EXPECT_FALSE(g.Visible());
    EXPECT_FALSE(g.IsLoaded());
    // Show loads an unloaded form by itself, hence the second OnLoad.
    g.Show();
    EXPECT_EQ(loads, 2);
}

TEST_F(FormTest, FormGeometryWindowStateAndLayeredFlags) {
    int resizes = 0;
    f.OnResize = [&] { ++resizes; };
    f.Move(100, 200, 9000, 6000);
    f.Move(150, 250);  // a move without a new size does not resize
    EXPECT_EQ(resizes, 1);
    EXPECT_THROW(f.SetWidth(-1), ui::Error);
    EXPECT_EQ(f.Width(), 9000);
    // The frame is taken off the outer size: 9000 - 240 = 8760 and 6000 - 600 = 5400.
    f.SetFrameSize(240, 600);
    EXPECT_EQ(f.ScaleWidth(), 8760);
    EXPECT_EQ(f.ScaleHeight(), 5400);
    f.SetWindowState(ui::WindowState::Maximized);
    EXPECT_EQ(f.WindowState(), ui::WindowState::Maximized);
    EXPECT_EQ(resizes, 2);
    f.SetTopMost(true);
    f.SetOpacity(200);
    EXPECT_TRUE(f.TopMost());
    EXPECT_EQ(f.Opacity(), 200);
    // Refused rather than cut to 255; the earlier 200 stays.
    EXPECT_THROW(f.SetOpacity(256), ui::Error);
    EXPECT_EQ(f.Opacity(), 200);
}

TEST_F(FormTest, ModalShowLetsTimersFireWhileOpen) {
    ui::HeadlessEnvironment env2;
    SampleForm owner(env2), dialog(env2);
    int ticks = 0;
    owner.Timer1.SetInterval(100);
    owner.Timer1.Tick = [&] {
        ++ticks;
        // Hiding is what ends the modal Show below, and it is done from a tick that runs inside
        // that call.
        if (ticks == 3) dialog.Hide();  // the dialog closes from a timer
    };
    env2.loop.SetHeadlessModalHoldMs(10'000);
    dialog.Show(true, &owner);
    // Show returned only once the dialog closed, after three ticks.
    EXPECT_EQ(ticks, 3);
    // Three ticks of 100 ms. The call ended with the hiding and did not use up the 10'000 ms hold.
    EXPECT_EQ(env2.NowMs(), 300);
    EXPECT_EQ(dialog.Owner(), &owner);
    EXPECT_FALSE(dialog.IsModal());
}

TEST_F(FormTest, MessageBoxIsRecordedAndTimersFireWhileItIsOpen) {
    int ticks = 0;
    f.Timer1.SetInterval(10);
    f.Timer1.Tick = [&] { ++ticks; };
    // The box stays open for 55 ms of virtual time, so a 10 ms timer ticks at 10, 20, 30, 40 and
    // 50.
    env.services.boxOpenMs = 55;
    env.services.msgBoxAnswers.push_back(ui::mb::No);
    int answer = env.Desktop().MsgBox("删除吗？", ui::mb::YesNo + ui::mb::Question, "提示");
    EXPECT_EQ(answer, ui::mb::No);
    EXPECT_EQ(ticks, 5);
    ASSERT_EQ(env.services.boxes.size(), 1u);
    EXPECT_EQ(env.services.boxes[0].prompt, "删除吗？");
    EXPECT_EQ(env.services.boxes[0].title, "提示");
    // The style was passed as one sum of buttons and icon; the record takes the two apart again.
    EXPECT_EQ(env.services.boxes[0].icon(), ui::mb::Question);
    EXPECT_EQ(env.services.boxes[0].buttons(), ui::mb::YesNo);
    // Unscripted boxes answer their first button.
    env.services.boxOpenMs = 0;
    EXPECT_EQ(env.Desktop().MsgBox("x", ui::mb::YesNoCancel), ui::mb::Yes);
    EXPECT_EQ(env.Desktop().MsgBox("x", ui::mb::RetryCancel), ui::mb::Retry);
    EXPECT_EQ(env.Desktop().MsgBox("x"), ui::mb::Ok);
}

TEST_F(FormTest, DialogsAnswerFromTheScriptOrCancel) {
    auto& s = env.services;
    s.inputAnswers.push_back(std::string("新课本"));
    // A queued nullopt means the user cancels, which InputBox reports as an empty string. Answers
    // are used up in the order they were queued.
    s.inputAnswers.push_back(std::nullopt);
    EXPECT_EQ(s.InputBox("名称", "输入", "默认"), "新课本");
    EXPECT_EQ(s.InputBox("名称", "输入", "默认"), "");      // cancelled
    EXPECT_EQ(s.InputBox("名称", "输入", "默认"), "默认");  // unscripted: OK with the default
    s.colorAnswers.push_back(ui::RGB(1, 2, 3));
    EXPECT_EQ(s.ChooseColor(0), ui::RGB(1, 2, 3));
    // With no answer left, the colour dialog counts as cancelled, unlike InputBox, which accepts
    // its default.
    EXPECT_EQ(s.ChooseColor(0), std::nullopt);
    s.fontAnswers.push_back(ui::Font{"Arial", 14, true, false, false});
    EXPECT_EQ(s.ChooseFont({})->Size, 14);
    EXPECT_EQ(s.ChooseFont({}), std::nullopt);
    s.openAnswers.push_back(std::string("/tmp/a.txt"));
    EXPECT_EQ(s.OpenFileName({"打开", "Text (*.txt)|*.txt", "", ""}), "/tmp/a.txt");
    EXPECT_EQ(s.SaveFileName({"保存", "", "", "b.txt"}), std::nullopt);
    // Open and save dialogs share one record, and the cancelled save is in it as well.
    EXPECT_EQ(s.fileDialogs.size(), 2u);
    EXPECT_EQ(s.fileDialogs[0].title, "打开");
}

TEST_F(FormTest, ScreenFactsAndClipboard) {
    auto& s = env.services;
    s.dpi = 120;
    s.screenWidthPx = 1600;
    s.screenHeightPx = 900;
    s.taskbarHeightPx = 30;
    const ui::Services& desk = env.Desktop();
    // 1440 twips per inch divided by 120 dots per inch.
    EXPECT_EQ(desk.TwipsPerPixel(), 12);
    EXPECT_EQ(desk.ScreenWidth(), 1600 * 12);
    // The work area is in pixels, unlike ScreenWidth, which is in twips: 900 - 30 = 870.
    EXPECT_EQ(desk.WorkArea(), (ui::Rect{0, 0, 1600, 870}));
    EXPECT_EQ(desk.TaskbarHeight(), 30);
    env.Desktop().SetClipboardText("复制");
    EXPECT_EQ(desk.ClipboardText(), "复制");
}

TEST_F(FormTest, ControlAtFindsTheTopmostShownControl) {
    f.Panel.Move(1000, 1000, 2000, 2000);
    auto& inner = f.Add<ui::Label>("Inner");
    inner.SetContainer(&f.Panel);
    inner.Move(100, 100, 500, 500);
    auto& shape = f.Add<ui::Shape>("Cover");
    shape.Move(0, 0, 10000, 10000);  // shapes let the mouse through
    // The remaining controls are hidden so that their default places cannot decide a hit.
    for (auto& c : f.Controls())
        if (c.get() != &f.Panel && c.get() != &inner && c.get() != &shape) c->SetVisible(false);
    // Inner covers 1100 to 1600 on the form, its own 100 added to the panel's 1000. So 1200 hits
    // it, while 1900 hits only the panel.
    EXPECT_EQ(f.ControlAt(1200, 1200), &inner);
    EXPECT_EQ(f.ControlAt(1900, 1900), &f.Panel);
    // Only the shape covers this point, and it does not count, so the result is the bare form.
    EXPECT_EQ(f.ControlAt(50, 50), nullptr);
    auto& over = f.Add<ui::Image>("Over");
    over.Move(1000, 1000, 300, 300);
    EXPECT_EQ(f.ControlAt(1200, 1200), &over);
    // At the back it lies under the panel, and therefore also under what the panel contains.
    over.ZOrder(1);
    EXPECT_EQ(f.ControlAt(1200, 1200), &inner);
}

TEST_F(FormTest, ObserverHearsFormChangesOnlyWhenValuesChange) {
    uitest::RecordingObserver obs;
    f.SetObserver(&obs);
    f.SetCaption("标题");
    f.SetCaption("标题");
    // Moving to the present position must not count as a change, and neither must the repeated
    // caption and full-screen calls: seven calls give four entries.
    f.Move(f.Left(), f.Top());  // no change
    f.SetTopMost(true);
    f.SetFullScreen(true);
    f.SetFullScreen(true);
    f.Hide();
    std::vector<std::string> expected = {
        "form SampleForm " + std::to_string(int(ui::FormProp::Caption)),
        "form SampleForm " + std::to_string(int(ui::FormProp::TopMost)),
        "form SampleForm " + std::to_string(int(ui::FormProp::FullScreen)),
        "form SampleForm " + std::to_string(int(ui::FormProp::Visible)),
    };
    EXPECT_EQ(obs.events, expected);
    // The observer is a local that dies before the fixture's form, so it must not stay attached.
    f.SetObserver(nullptr);
}

TEST_F(FormTest, FormsObserverHearsFormsComeAndGo) {
    struct Rec : ui::Environment::FormsObserver {
        std::vector<std::string> seen;
        // The fixture's own form was created before this observer was set, so it does not appear
        // in the list.
        void FormCreated(ui::Form& f) override { seen.push_back("+" + f.Name()); }
        void FormDestroyed(ui::Form& f) override { seen.push_back("-" + f.Name()); }
    } rec;
    env.SetFormsObserver(&rec);
    { ui::Form g(env, "Dialog"); }
    // Detached before the local observer ends, because the fixture's form is destroyed later and
    // would be reported to it.
    env.SetFormsObserver(nullptr);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"+Dialog", "-Dialog"}));
}

TEST_F(FormTest, EnvironmentKnowsItsForms) {
    EXPECT_EQ(env.Forms(), (std::vector<ui::Form*>{&f}));
    {
        SampleForm g(env);
        EXPECT_EQ(env.Forms().size(), 2u);
    }
    // A form leaves the environment's list when it is destroyed, so no stale pointer remains
    // there.
    EXPECT_EQ(env.Forms().size(), 1u);
}

}  // namespace form_test
