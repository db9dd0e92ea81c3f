#include <gtest/gtest.h>

#include "fixture.h"

namespace control_array_test {

using uitest::SampleForm;

struct ArrayTest : ::testing::Test {
    ui::HeadlessEnvironment env;
    SampleForm f{env};
};

TEST_F(ArrayTest, LoadCopiesTheTemplateAndStartsHidden) {
    auto& t = f.Words[0];
    t.SetContainer(&f.Panel);
    t.Move(10, 20, 300, 400);
    t.SetCaption("模板");
    t.SetForeColor(ui::RGB(1, 2, 3));
    t.SetBackColor(ui::RGB(4, 5, 6));
    t.SetBackStyle(ui::Transparent);
    t.SetFontSize(14);
    t.SetFontBold(true);
    t.SetToolTipText("tip");
    t.SetTag("tag");
    t.SetMousePointer(99);
    t.SetAlignment(ui::Alignment::Center);
    t.SetEnabled(false);

    auto& e = f.Words.Load(5);
    EXPECT_EQ(e.Index(), 5);
    EXPECT_EQ(e.Name(), "Words");
    EXPECT_FALSE(e.Visible());
    EXPECT_EQ(e.Container(), &f.Panel);
    EXPECT_EQ(e.Left(), 10);
    EXPECT_EQ(e.Top(), 20);
    EXPECT_EQ(e.Width(), 300);
    EXPECT_EQ(e.Height(), 400);
    EXPECT_EQ(e.Caption(), "模板");
    EXPECT_EQ(e.ForeColor(), ui::RGB(1, 2, 3));
    EXPECT_EQ(e.BackColor(), ui::RGB(4, 5, 6));
    EXPECT_EQ(e.BackStyle(), ui::Transparent);
    EXPECT_EQ(e.Font(), t.Font());
    EXPECT_EQ(e.ToolTipText(), "tip");
    EXPECT_EQ(e.Tag(), "tag");
    EXPECT_EQ(e.MousePointer(), 99);
    EXPECT_EQ(e.Alignment(), ui::Alignment::Center);
    EXPECT_FALSE(e.Enabled());
    // The copy is independent of the template afterwards.
    t.SetCaption("changed");
    EXPECT_EQ(e.Caption(), "模板");
}

TEST_F(ArrayTest, UBoundExistsAndIndexingBeyondUBoundThrows) {
    EXPECT_EQ(f.Words.UBound(), 0);
    f.Words.Load(1);
    f.Words.Load(3);
    EXPECT_EQ(f.Words.UBound(), 3);
    EXPECT_EQ(f.Words.Count(), 3);
    EXPECT_TRUE(f.Words.Exists(3));
    EXPECT_FALSE(f.Words.Exists(2));
    EXPECT_THROW(f.Words[4], ui::Error);
    EXPECT_THROW(f.Words[-1], ui::Error);
    EXPECT_THROW(f.Words[2], ui::Error);  // a gap
    EXPECT_EQ(f.Find("Words", 3), &f.Words[3]);
    EXPECT_EQ(f.Find("Words", 2), nullptr);
}

TEST_F(ArrayTest, LoadOfALoadedOrNegativeIndexIsRefusedAndChangesNothing) {
    f.Words.Load(1);
    const auto before = f.Controls().size();
    EXPECT_THROW(f.Words.Load(1), ui::Error);
    EXPECT_THROW(f.Words.Load(0), ui::Error);
    EXPECT_THROW(f.Words.Load(-2), ui::Error);
    EXPECT_EQ(f.Controls().size(), before);
    EXPECT_EQ(f.Words.UBound(), 1);
}

// Unloading many elements, in any order, leaves the form's other controls in the order
// they were made, and what is loaded afterwards comes after them; the click finds only
// what is left.
TEST_F(ArrayTest, UnloadsLeaveTheRestInCreationOrder) {
    const auto before = f.Controls().size();
    for (int i = 1; i <= 300; ++i) f.Words.Load(i).Move(0, 0, 100, 100);
    for (int i = 300; i >= 1; --i)
        if (i % 3 != 0) f.Words.Unload(i);
    for (int i = 1; i <= 300; i += 3) f.Words[i + 2].SetVisible(i % 2 == 0);
    f.Words.Load(1);
    ASSERT_EQ(f.Controls().size(), before + 101);
    std::vector<int> order;
    for (size_t k = before; k < f.Controls().size(); ++k) order.push_back(f.Controls()[k]->Index());
    std::vector<int> expected;
    for (int i = 3; i <= 300; i += 3) expected.push_back(i);
    expected.push_back(1);
    EXPECT_EQ(order, expected);
    f.Show();
    ui::Control* hit = f.ControlAt(50, 50);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "Words");
    EXPECT_EQ(hit->Index() % 3, 0);
    EXPECT_TRUE(f.IsLive(hit));
}

TEST_F(ArrayTest, LoadIfMissingLoadsOnceAndThenReturnsTheSameElement) {
    f.Words[0].SetCaption("模板");
    ui::Label& made = f.Words.LoadIfMissing(2);
    EXPECT_EQ(made.Caption(), "模板");
    made.SetCaption("own");
    EXPECT_EQ(&f.Words.LoadIfMissing(2), &made);
    EXPECT_EQ(made.Caption(), "own");  // not made again from the template
    EXPECT_EQ(&f.Words.LoadIfMissing(0), &f.Words[0]);
    EXPECT_EQ(f.Words.Count(), 2);
    EXPECT_THROW(f.Words.LoadIfMissing(-1), ui::Error);

    // Several arrays at once: each gets element i, made in the order given.
    uitest::RecordingObserver seen;
    f.SetObserver(&seen);
    ui::LoadIfMissing(3, f.Speed, f.Words, f.Speed);
    f.SetObserver(nullptr);
    std::vector<std::string> created;
    for (const auto& e : seen.events)
        if (e.rfind("created ", 0) == 0) created.push_back(e);
    EXPECT_EQ(created, (std::vector<std::string>{"created Speed(3)", "created Words(3)"}));
}

TEST_F(ArrayTest, UnloadRemovesAnElementButNotTheTemplate) {
    for (int i = 1; i <= 4; ++i) f.Words.Load(i);
    f.Words.Unload(4);
    f.Words.Unload(2);
    EXPECT_EQ(f.Words.UBound(), 3);
    EXPECT_THROW(f.Words.Unload(2), ui::Error);
    EXPECT_THROW(f.Words.Unload(0), ui::Error);
    f.Words.Load(2);  // may be loaded again
    EXPECT_EQ(f.Words.Count(), 4);
}

// An element made again over the one before is what Unload and Load would give: nothing
// of the old one stays (caption, colours, size, visibility, its own handler, its place in
// front), the front end sees it destroyed and created, and the array's events still reach it.
TEST_F(ArrayTest, ReloadMakesTheElementAsUnloadAndLoadWould) {
    f.Show();
    ui::Driver d(env);
    auto& t = f.Words[0];
    t.SetContainer(&f.Panel);
    t.Move(10, 20, 300, 400);
    t.SetCaption("模板");
    t.SetAutoSize(false);
    f.Panel.SetVisible(true);
    std::vector<std::string> seen;
    f.Words.Click = [&](int i) { seen.push_back("array " + std::to_string(i)); };

    auto& old = f.Words.Load(1);
    old.SetCaption("old word");
    old.SetForeColor(ui::RGB(200, 0, 0));
    old.SetBackColor(ui::RGB(0, 200, 0));
    old.SetBackStyle(ui::Transparent);
    old.SetFontSize(20);
    old.SetAutoSize(true);
    old.SetWordWrap(true);
    old.SetAlignment(ui::Alignment::Right);
    old.SetToolTipText("old tip");
    old.SetTag("old tag");
    old.SetVisible(true);
    old.Click = [&] { seen.push_back("old own"); };
    auto& other = f.Words.Load(2);
    other.Move(10, 20, 300, 400);
    other.SetVisible(true);  // made after element 1, so in front of it

    const std::size_t controlsBefore = f.Controls().size();
    uitest::RecordingObserver front;
    f.SetObserver(&front);
    ui::Label& fresh = f.Words.Reload(1);
    f.SetObserver(nullptr);
    EXPECT_EQ(front.events, (std::vector<std::string>{"destroyed Words(1)", "created Words(1)"}));
    EXPECT_EQ(&f.Words[1], &fresh);
    EXPECT_EQ(f.Find("Words", 1), &fresh);
    EXPECT_EQ(fresh.Index(), 1);
    EXPECT_EQ(fresh.Name(), "Words");
    EXPECT_FALSE(fresh.Visible());
    EXPECT_EQ(fresh.Caption(), "模板");
    EXPECT_EQ(fresh.ForeColor(), t.ForeColor());
    EXPECT_EQ(fresh.BackColor(), t.BackColor());
    EXPECT_EQ(fresh.BackStyle(), t.BackStyle());
    EXPECT_EQ(fresh.Font(), t.Font());
    EXPECT_FALSE(fresh.AutoSize());
    EXPECT_FALSE(fresh.WordWrap());
    EXPECT_EQ(fresh.Alignment(), t.Alignment());
    EXPECT_EQ(fresh.ToolTipText(), "");
    EXPECT_EQ(fresh.Tag(), "");
    EXPECT_EQ(fresh.Container(), &f.Panel);
    EXPECT_EQ(fresh.Width(), 300);
    EXPECT_EQ(fresh.Height(), 400);
    EXPECT_FALSE(fresh.Click);
    EXPECT_GT(fresh.ZKey(), other.ZKey());  // a new element comes in front

    fresh.SetVisible(true);
    d.Click(fresh, ui::button::Left, 0, 5, 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"array 1"}));
    EXPECT_EQ(f.Words.Count(), 3);
    EXPECT_EQ(f.Controls().size(), controlsBefore);
}

TEST_F(ArrayTest, ReloadOfAMissingElementLoadsItAndTheTemplateIsRefused) {
    f.Words[0].SetCaption("模板");
    EXPECT_EQ(f.Words.Reload(3).Caption(), "模板");
    EXPECT_EQ(f.Words.UBound(), 3);
    EXPECT_THROW(f.Words.Reload(0), ui::Error);
    EXPECT_TRUE(f.Words.Exists(0));
    EXPECT_THROW(f.Words.Reload(-1), ui::Error);
}

// A container that still holds controls, which Unload refuses, Reload refuses too, and the
// element stays as it was.
TEST_F(ArrayTest, ReloadKeepsAnElementThatCannotBeUnloaded) {
    ui::ControlArray<ui::PictureBox> pics{f, "Pics"};
    auto& p = pics.Load(1);
    p.SetTag("kept");
    f.Caption.SetContainer(&p);
    EXPECT_THROW(pics.Reload(1), ui::Error);
    EXPECT_EQ(&pics[1], &p);
    EXPECT_EQ(p.Tag(), "kept");
    f.Caption.SetContainer(nullptr);
}

// An element reloaded from inside its own event (a list row whose menu rebuilds the list) is
// made anew in the object that event still runs in: the front end sees it go and come, and
// it has the template's properties and a place in front, as a new element has.
TEST_F(ArrayTest, ReloadFromInsideTheElementsOwnEventMakesItAnewInPlace) {
    auto& t = f.Words[0];
    t.Move(10, 20, 300, 400);
    t.SetCaption("模板");
    auto& w = f.Words.Load(1);
    w.SetCaption("busy");
    w.Move(500, 600, 70, 80);
    w.SetVisible(true);
    const auto& other = f.Words.Load(2);
    uitest::RecordingObserver front;
    f.SetObserver(&front);
    ui::Label* made = nullptr;
    std::string after;
    w.Click = [&] {
        made = &f.Words.Reload(1);
        after = w.Caption();  // the event's code goes on in its control
    };
    f.Words.Click = [&](int i) { after += " array " + std::to_string(i); };
    w.RaiseClick();
    f.SetObserver(nullptr);
    EXPECT_EQ(made, &w);
    EXPECT_EQ(&f.Words[1], &w);
    EXPECT_EQ(after, "模板 array 1");
    EXPECT_EQ(front.events, (std::vector<std::string>{"destroyed Words(1)", "created Words(1)"}));
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(w.Left(), 10);
    EXPECT_EQ(w.Top(), 20);
    EXPECT_GT(w.ZKey(), other.ZKey());
    EXPECT_FALSE(w.IsRaisingEvent());
    // Unloading it from inside its event is still refused, as on the platform.
    bool refused = false;
    w.Click = [&] {
        try {
            f.Words.Unload(1);
        } catch (const ui::Error&) {
            refused = true;
        }
    };
    w.RaiseClick();
    EXPECT_TRUE(refused);
    EXPECT_EQ(&f.Words[1], &w);
}

// A reloaded element that held the focus gives it up, as an unloaded one does.
TEST_F(ArrayTest, ReloadingAFocusedElementDropsTheFocus) {
    ui::ControlArray<ui::TextBox> boxes{f, "Boxes"};
    f.Show();
    auto& b = boxes.Load(1);
    b.SetVisible(true);
    b.SetFocus();
    int lost = 0;
    b.LostFocus = [&] { ++lost; };
    ui::TextBox& fresh = boxes.Reload(1);
    EXPECT_EQ(f.ActiveControl(), nullptr);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(fresh.HasFocus());
}

TEST_F(ArrayTest, UnloadingAFocusedElementDropsTheFocus) {
    ui::ControlArray<ui::TextBox> boxes{f, "Boxes"};
    f.Show();
    auto& b = boxes.Load(1);
    b.SetVisible(true);
    b.SetFocus();
    boxes.Unload(1);
    EXPECT_EQ(f.ActiveControl(), nullptr);
}

TEST_F(ArrayTest, ContainerWithChildrenCannotBeUnloaded) {
    ui::ControlArray<ui::PictureBox> pics{f, "Pics"};
    auto& p = pics.Load(1);
    f.Caption.SetContainer(&p);
    EXPECT_THROW(pics.Unload(1), ui::Error);
    EXPECT_TRUE(pics.Exists(1));
    f.Caption.SetContainer(nullptr);
    pics.Unload(1);
    EXPECT_FALSE(pics.Exists(1));
}

TEST_F(ArrayTest, IterationVisitsLoadedElementsInIndexOrder) {
    f.Words.Load(4);
    f.Words.Load(2);
    std::vector<int> seen;
    for (auto& w : f.Words) seen.push_back(w.Index());
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 4}));
}

TEST_F(ArrayTest, ArrayEventsReceiveTheIndexAfterTheElementsOwnHandler) {
    f.Show();
    ui::Driver d(env);
    std::vector<std::string> seen;
    f.Words.Click = [&](int i) { seen.push_back("array " + std::to_string(i)); };
    f.Words.MouseDown = [&](int i, int button, int shift, double x, double y) {
        seen.push_back("down " + std::to_string(i) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                       std::to_string(int(x)) + "," + std::to_string(int(y)));
    };
    auto& w = f.Words.Load(7);
    w.SetVisible(true);
    w.Click = [&] { seen.push_back("own"); };
    d.Click(w, ui::button::Left, ui::shift::Ctrl, 12, 34);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 7 1 2 12,34", "own", "array 7"}));
}

TEST_F(ArrayTest, LoadedMenuItemsFollowTheElementWithTheNextLowerIndex) {
    f.Speed.Load(2).SetCaption("二");
    f.Speed.Load(1).SetCaption("一");
    std::vector<std::string> captions;
    for (auto* m : f.Popup.Children()) captions.push_back(m->Caption());
    // Tail was created after Speed(0); the loaded items sit right after their lower neighbour.
    EXPECT_EQ(captions, (std::vector<std::string>{"常速", "一", "二", "末项"}));
    f.Speed.Unload(1);
    EXPECT_EQ(f.Popup.Children().size(), 3u);
}

TEST_F(ArrayTest, ElementsOutliveTheirArrayObjectSafely) {
    ui::Label* element = nullptr;
    int arrayClicks = 0;
    {
        ui::ControlArray<ui::Label> temp{f, "Temp"};
        temp.Click = [&](int) { ++arrayClicks; };
        element = &temp.Load(1);
    }
    element->RaiseClick();  // the array's handler is gone with it
    EXPECT_EQ(arrayClicks, 0);
    EXPECT_EQ(f.Find("Temp", 1), nullptr);
}

TEST_F(ArrayTest, FiveThousandLabelsLoadAndMeasure) {
    auto& t = f.Words[0];
    t.SetAutoSize(true);
    for (int i = 1; i <= 5000; ++i) {
        auto& w = f.Words.Load(i);
        w.SetCaption("word");
    }
    EXPECT_EQ(f.Words.UBound(), 5000);
    EXPECT_EQ(f.Words[5000].Width(), 360);
}

// A long lesson needs more full-text word labels than a 16-bit index reaches.
TEST_F(ArrayTest, IndicesPastSixteenBitsLoad) {
    for (int i = 1; i <= 40000; ++i) f.Words.Load(i);
    ui::Label& far = f.Words.Load(100000);
    far.SetCaption("far");
    EXPECT_EQ(f.Words.UBound(), 100000);
    EXPECT_EQ(f.Words.Count(), 40002);
    EXPECT_EQ(f.Words[32768].Caption(), f.Words[0].Caption());
    EXPECT_EQ(f.Find("Words", 100000), &far);
}

}  // namespace control_array_test
