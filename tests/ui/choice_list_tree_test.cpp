/*
 * Checks the state and events of option buttons, check boxes, lists, combo boxes, trees, sliders,
 * progress bars, shapes and lines. A test adds its controls to the fixture's form, hooks handlers
 * that count or log, and then acts through setters and simulated user input. Setters can raise the
 * same events as the user does, so the expected counts often mix both. A refused value must throw
 * ui::Error and leave the control unchanged, which is why many checks after a throw expect the
 * earlier state.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace choice_list_tree_test {

using uitest::Log;
using uitest::SampleForm;

// Adds nothing to the shared fixture but gives these tests their own suite name. GoogleTest builds
// a new fixture for each test, so control names such as "Tree" can be used again.
struct KindsTest : uitest::ShownSampleForm {};

// The container forms the group, so the button moved to the panel keeps its value when B is
// chosen. A loses its value without a click of its own: the log holds only the "A click" from
// SetValue.
TEST_F(KindsTest, OptionButtonsAreExclusiveWithinTheirContainer) {
    auto& a = f.Add<ui::OptionButton>("A");
    auto& b = f.Add<ui::OptionButton>("B");
    auto& elsewhere = f.Add<ui::OptionButton>("C");
    elsewhere.SetContainer(&f.Panel);
    a.Click = log.Note("A click");
    b.Click = log.Note("B click");
    elsewhere.SetValue(true);
    a.SetValue(true);
    d.Click(b);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(elsewhere.Value());  // another group
    d.Click(b);                      // clicking the chosen one clicks again
    EXPECT_EQ(log.lines, (std::vector<std::string>{"A click", "B click", "B click"}));
}

TEST_F(KindsTest, CheckBoxValueRaisesClick) {
    auto& c = f.Add<ui::CheckBox>("Check");
    int clicks = 0;
    c.Click = [&] { ++clicks; };
    c.SetValue(ui::check::Checked);
    c.SetValue(ui::check::Checked);  // unchanged: no click
    d.Click(c);
    EXPECT_EQ(c.Value(), ui::check::Unchecked);
    // One click from the first SetValue and one from the user's click, which also turned Checked
    // into Unchecked.
    EXPECT_EQ(clicks, 2);
    EXPECT_THROW(c.SetValue(3), ui::Error);
}

TEST_F(KindsTest, ListBoxItemsSelectionAndRefusals) {
    auto& l = f.Add<ui::ListBox>("List");
    int clicks = 0;
    l.Click = [&] { ++clicks; };
    l.AddItem("b");
    // Inserting at 0 gives a, b; the next item is appended, so c lands at index 2, which NewIndex
    // reports. The 42 set below therefore belongs to c.
    l.AddItem("a", 0);
    l.AddItem("c");
    EXPECT_EQ(l.NewIndex(), 2);
    l.SetItemData(2, 42);
    EXPECT_EQ(l.ListCount(), 3);
    EXPECT_EQ(l.List(0), "a");
    l.SetListIndex(1);
    EXPECT_EQ(l.Text(), "b");
    EXPECT_EQ(clicks, 1);
    l.AddItem("z", 0);  // inserting before keeps the same item selected
    EXPECT_EQ(l.ListIndex(), 2);
    EXPECT_EQ(l.Text(), "b");
    // Removes the selected b from z, a, b, c. The selection is cleared instead of passing to a
    // neighbour, and c moves from 3 to 2 with its item data.
    l.RemoveItem(2);
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(l.Text(), "");
    EXPECT_EQ(l.ItemData(2), 42);
    // Three items are left, so 3 is one past the end. The refusals that follow must leave the
    // count at 3.
    EXPECT_THROW(l.SetListIndex(3), ui::Error);
    EXPECT_THROW(l.List(-1), ui::Error);
    EXPECT_THROW(l.RemoveItem(3), ui::Error);
    EXPECT_THROW(l.AddItem("x", 9), ui::Error);
    EXPECT_EQ(l.ListCount(), 3);
    d.ClickListItem(l, 0);
    EXPECT_EQ(l.Text(), "z");
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(l.ListIndex(), -1);
}

TEST_F(KindsTest, SortedListInsertsInOrder) {
    auto& l = f.Add<ui::ListBox>("Sorted");
    l.SetSorted(true);
    for (auto* s : {"pear", "apple", "fig"}) l.AddItem(s);
    EXPECT_EQ(l.List(0), "apple");
    EXPECT_EQ(l.List(2), "pear");
    // NewIndex tells where sorting put the last item, not the end of the list: fig went between
    // apple and pear.
    EXPECT_EQ(l.NewIndex(), 1);
}

// Choosing an item by code sets the text and raises Click but not Change; typing raises Change.
TEST_F(KindsTest, ComboBoxSelectionSetsTextWithoutChange) {
    auto& c = f.Add<ui::ComboBox>("Combo");
    int changes = 0, clicks = 0;
    c.Change = [&] { ++changes; };
    c.Click = [&] { ++clicks; };
    c.AddItem("宋体");
    c.AddItem("黑体");
    c.SetListIndex(1);
    EXPECT_EQ(c.Text(), "黑体");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(clicks, 1);
    d.Type(c, "x");
    EXPECT_EQ(c.Text(), "黑体x");
    EXPECT_EQ(changes, 1);
    // With style 2 the text can no longer be typed into, so "y" leaves it as it was.
    c.SetStyle(2);
    d.Type(c, "y");
    EXPECT_EQ(c.Text(), "黑体x");
}

// The relative node decides the parent, and the relation decides the place among that parent's
// children. Next and Previous place the node beside the relative, while First and Last go to the
// ends of the row whichever sibling is named. So b, d grows to b, c, d, then a, b, c, d, and then
// gains "first" in front and "last" behind.
TEST_F(KindsTest, TreeNodesAddRelativeToOthers) {
    auto& t = f.Add<ui::TreeView>("Tree");
    t.Add("root", "课本");
    t.Add("root", ui::tvw::Child, "b", "B");
    t.Add("root", ui::tvw::Child, "d", "D");
    t.Add("b", ui::tvw::Next, "c", "C");
    t.Add("b", ui::tvw::Previous, "a", "A");
    t.Add("c", ui::tvw::First, "first", "0");
    t.Add("a", ui::tvw::Last, "last", "Z");
    std::vector<std::string> keys;
    for (auto* n : t.Node("root")->Children()) keys.push_back(n->Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"first", "a", "b", "c", "d", "last"}));
    EXPECT_EQ(t.Node("c")->Parent(), t.Node("root"));
    EXPECT_EQ(t.Node("b")->Next(), t.Node("c"));
    EXPECT_EQ(t.Node("first")->Previous(), nullptr);
    EXPECT_EQ(t.NodeCount(), 7);
    EXPECT_EQ(t.NodeAt(1).Key(), "root");
    // Index counts from 1 in the order of adding, not in display order: d was added third but is
    // the fifth child.
    EXPECT_EQ(t.Node("d")->Index(), 3);
}

TEST_F(KindsTest, TreeRefusalsChangeNothing) {
    auto& t = f.Add<ui::TreeView>("Tree");
    t.Add("k", "one");
    EXPECT_THROW(t.Add("k", "dup"), ui::Error);
    EXPECT_THROW(t.Add("missing", ui::tvw::Child, "x", "x"), ui::Error);
    EXPECT_THROW(t.Add("k", 9, "y", "y"), ui::Error);
    // NodeAt counts from 1, so 2 is already past the single node.
    EXPECT_THROW(t.NodeAt(2), ui::Error);
    EXPECT_EQ(t.NodeCount(), 1);
    // Nodes without a key may repeat.
    t.Add("", "anon");
    t.Add("", "anon");
    EXPECT_EQ(t.NodeCount(), 3);
}

TEST_F(KindsTest, TreeRemoveTakesTheSubtreeAndTheSelection) {
    auto& t = f.Add<ui::TreeView>("Tree");
    t.Add("book", "Book");
    t.Add("book", ui::tvw::Child, "l1", "Lesson 1");
    t.Add("l1", ui::tvw::Child, "s1", "Sentence");
    t.Add("book2", "Book 2");
    t.SetSelectedItem(t.Node("s1"));
    EXPECT_TRUE(t.Node("s1")->Selected());
    t.Remove("l1");
    // The selected s1 went with its parent l1, so the tree must drop its selection too, or it
    // would point to a removed node.
    EXPECT_EQ(t.SelectedItem(), nullptr);
    EXPECT_EQ(t.Node("s1"), nullptr);
    EXPECT_EQ(t.NodeCount(), 2);
    EXPECT_TRUE(t.Node("book")->Children().empty());
    t.Add("l1", "again");  // the key is free again
    // Added without a relative, l1 is now a root beside book and book2, no longer a child of book.
    EXPECT_EQ(t.Roots().size(), 3u);
}

TEST_F(KindsTest, TreeNodeLookExpandAndClick) {
    auto& t = f.Add<ui::TreeView>("Tree");
    auto& n = t.Add("n", "Node");
    t.Expand = [&](ui::TreeNode& x) { log.Add("expand " + x.Key()); };
    t.Collapse = [&](ui::TreeNode& x) { log.Add("collapse " + x.Key()); };
    t.NodeClick = [&](ui::TreeNode& x) { log.Add("click " + x.Key()); };
    n.SetExpanded(true);
    n.SetExpanded(true);
    n.SetExpanded(false);
    n.SetBold(true);
    n.SetForeColor(ui::color::Red);
    d.ClickNode(n);
    // The second SetExpanded(true) changes nothing and raises nothing, and neither do bold and
    // colour. The click selects the node without expanding it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"expand n", "collapse n", "click n"}));
    EXPECT_TRUE(n.Selected());
    EXPECT_TRUE(n.Bold());
    EXPECT_EQ(n.ForeColor(), ui::color::Red);
}

TEST_F(KindsTest, SliderAndProgressBarKeepTheirRange) {
    auto& s = f.Add<ui::Slider>("Slider");
    s.SetMax(100);
    int changes = 0, scrolls = 0;
    s.Change = [&] { ++changes; };
    s.Scroll = [&] { ++scrolls; };
    s.SetValue(50);
    EXPECT_THROW(s.SetValue(101), ui::Error);
    EXPECT_THROW(s.SetMax(-1), ui::Error);
    EXPECT_EQ(s.Value(), 50);
    d.DragSlider(s, 70);
    EXPECT_EQ(s.Value(), 70);
    // One change from SetValue(50) and one from the drag; the refused 101 raised none. Only the
    // drag counts as a scroll.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(scrolls, 1);
    s.SetMax(60);  // the value follows a shrinking range
    EXPECT_EQ(s.Value(), 60);

    auto& p = f.Add<ui::ProgressBar>("Progress");
    p.SetValue(30);
    EXPECT_THROW(p.SetValue(101), ui::Error);
    EXPECT_THROW(p.SetValue(-1), ui::Error);
    // Unlike the slider, which pulls its value down to 60 above, the progress bar refuses a
    // maximum below its value and keeps 100.
    EXPECT_THROW(p.SetMax(20), ui::Error);  // below Value
    EXPECT_EQ(p.Value(), 30);
    EXPECT_EQ(p.Max(), 100);
}

TEST_F(KindsTest, ShapesAndLinesTakeNoMouseAndCheckTheirValues) {
    auto& s = f.Add<ui::Shape>("Box");
    s.SetShapeKind(3);
    s.SetFillStyle(0);
    s.SetFillColor(ui::color::Yellow);
    EXPECT_THROW(s.SetShapeKind(6), ui::Error);
    EXPECT_EQ(s.ShapeKind(), 3);
    EXPECT_FALSE(s.TakesMouse());
    auto& l = f.Add<ui::Line>("Under");
    l.SetX1(10);
    l.SetX2(500);
    l.SetY1(300);
    l.SetY2(300);
    // A width of 0 is refused, and the line keeps the width of 1 it started with.
    EXPECT_THROW(l.SetBorderWidth(0), ui::Error);
    EXPECT_EQ(l.X2(), 500);
    EXPECT_EQ(l.BorderWidth(), 1);
}

}  // namespace choice_list_tree_test
