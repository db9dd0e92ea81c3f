/*
 * Checks the properties controls have in common (text, geometry, containers, colours, fonts,
 * stacking, names) and how label text is measured and wrapped. A fixture test starts from a fresh
 * headless environment and a sample form that is never shown, calls setters directly, and then
 * reads back the property, what a handler wrote, or what an observer recorded. Refused values are
 * expected to throw ui::Error, and several tests then read the old value again, because a refused
 * call must change nothing. Change handlers run inside the setter, so their effects can be checked
 * as soon as it returns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"

namespace control_test {

using uitest::Log;
using uitest::SampleForm;

struct ControlTest : ::testing::Test {
    // Must stay ahead of the form: the form is constructed from it, and reverse destruction then
    // ends the form while its environment still exists.
    ui::HeadlessEnvironment env;
    SampleForm f{env};
    Log log;
};

TEST_F(ControlTest, SettingTextRaisesChangeInsideTheAssignment) {
    std::string seen;
    f.Input.Change = [&] { seen = f.Input.Text(); };
    f.Input.SetText("abc");
    EXPECT_EQ(seen, "abc");  // the handler ran before SetText returned
    // Emptied so that a second run of the handler would show: it would put "abc" back.
    seen.clear();
    f.Input.SetText("abc");  // same text: no change, no event
    EXPECT_EQ(seen, "");
    f.Caption.Change = log.Note("label");
    f.Caption.SetCaption("x");
    EXPECT_EQ(log.lines, std::vector<std::string>{"label"});
}

TEST_F(ControlTest, ChangeHandlerThatSetsTextAgainRunsNestedOnTheNewText) {
    // A handler that trims a trailing blank: the nested Change sees the trimmed
    // text and finds nothing more to do; then the outer handler goes on.
    std::vector<std::string> seen;
    // The copy t is taken before the nested assignment, so the outer call still logs "leave word "
    // although the box already holds "word". The inner enter and leave lines land between the
    // outer pair, which proves the nesting.
    f.Input.Change = [&] {
        std::string t = f.Input.Text();
        seen.push_back("enter " + t);
        if (!t.empty() && t.back() == ' ') f.Input.SetText(t.substr(0, t.size() - 1));
        seen.push_back("leave " + t);
    };
    f.Input.SetText("word ");
    EXPECT_EQ(seen, (std::vector<std::string>{"enter word ", "enter word", "leave word", "leave word "}));
    EXPECT_EQ(f.Input.Text(), "word");
}

TEST_F(ControlTest, ChangeHandlerThatKeepsChangingTheTextStopsAtTheDepthLimit) {
    int calls = 0;
    f.Input.Change = [&] {
        ++calls;
        f.Input.SetText(f.Input.Text() + "!");  // would recurse for ever without the limit
    };
    f.Input.SetText("hi");
    // Each call adds one mark before it returns. With a limit of n, call n still stores its text
    // but raises no further Change, so there are n calls and n marks after "hi".
    EXPECT_EQ(calls, ui::Control::kMaxChangeDepth);
    EXPECT_EQ(f.Input.Text(), "hi" + std::string(ui::Control::kMaxChangeDepth, '!'));
    // The depth is released afterwards: the next assignment raises Change again.
    calls = 0;
    f.Input.Change = [&] { ++calls; };
    f.Input.SetText("again");
    EXPECT_EQ(calls, 1);
}

TEST_F(ControlTest, ChangeGuardIsReleasedWhenTheHandlerThrows) {
    int calls = 0;
    f.Input.Change = [&] {
        ++calls;
        throw std::runtime_error("handler failed");
    };
    EXPECT_THROW(f.Input.SetText("a"), std::runtime_error);
    // "b" differs from any earlier text, so Change is due again. The handler must be reached a
    // second time even though the first call left by an exception.
    EXPECT_THROW(f.Input.SetText("b"), std::runtime_error);
    EXPECT_EQ(calls, 2);
}

TEST_F(ControlTest, RefusedGeometryThrowsAndLeavesTheControlUnchanged) {
    f.Caption.Move(100, 200, 300, 400);
    // The cases share one control and nothing resets it between them, so each refusal must leave
    // 100, 200, 300, 400 in place for the next.
    struct Case {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"negative width", [&] { f.Caption.SetWidth(-1); }},
        {"negative height", [&] { f.Caption.SetHeight(-0.5); }},
        {"NaN width", [&] { f.Caption.SetWidth(std::nan("")); }},
        {"infinite left", [&] { f.Caption.SetLeft(INFINITY); }},
        {"Move with a negative height", [&] { f.Caption.Move(1, 2, 3, -4); }},
        {"Move with a negative width", [&] { f.Caption.Move(1, 2, -3); }},
    };
    for (auto& c : cases) {
        EXPECT_THROW(c.act(), ui::Error) << c.what;
        EXPECT_EQ(f.Caption.Left(), 100) << c.what;
        EXPECT_EQ(f.Caption.Top(), 200) << c.what;
        EXPECT_EQ(f.Caption.Width(), 300) << c.what;
        EXPECT_EQ(f.Caption.Height(), 400) << c.what;
    }
    // Negative positions are fine: pages scroll by a negative Top.
    f.Caption.SetTop(-5000);
    EXPECT_EQ(f.Caption.Top(), -5000);
    // Move keeps omitted sizes.
    f.Caption.Move(7, 8);
    EXPECT_EQ(f.Caption.Width(), 300);
}

TEST_F(ControlTest, ErrorMessageNamesTheControl) {
    // Caught by hand rather than with EXPECT_THROW because the test needs the message: it has to
    // carry the array name and index, "Words(3)".
    try {
        f.Words.Load(3).SetWidth(-10);
        FAIL();
    } catch (const ui::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Words(3)"), std::string::npos) << e.what();
    }
}

TEST_F(ControlTest, ContainersNestPositionsAndVisibility) {
    f.Panel.Move(1000, 2000, 3000, 3000);
    f.Caption.SetContainer(&f.Panel);
    f.Caption.Move(10, 20);
    // Positions are relative to the container: 1000 + 10 and 2000 + 20.
    EXPECT_EQ(f.Caption.FormPosition(), (ui::Point{1010, 2020}));
    f.Panel.SetVisible(false);
    // Visible is the control's own flag and stays true; IsShown also takes the container into
    // account. Enabled and IsEffectivelyEnabled differ in the same way.
    EXPECT_TRUE(f.Caption.Visible());
    EXPECT_FALSE(f.Caption.IsShown());
    f.Panel.SetEnabled(false);
    EXPECT_FALSE(f.Caption.IsEffectivelyEnabled());
    // Refused containers.
    EXPECT_THROW(f.Caption.SetContainer(&f.Input), ui::Error);  // not a container
    EXPECT_THROW(f.Panel.SetContainer(&f.Panel), ui::Error);    // itself
    ui::HeadlessEnvironment env2;
    SampleForm g(env2);
    EXPECT_THROW(f.Caption.SetContainer(&g.Panel), ui::Error);  // another form
    // Still the panel assigned at the start, so none of the three refusals detached the label.
    EXPECT_EQ(f.Caption.Container(), &f.Panel);
}

// A bordered picture box keeps one pixel of the screen on each side for its border; a
// borderless one keeps its whole size, and a box smaller than its border has no inside.
TEST_F(ControlTest, ABorderedPictureBoxsInsideIsItsSizeLessAPixelOnEachSide) {
    // The border costs two pixels in each direction, and a pixel is 1440 / dpi twips: 15 at 96
    // dpi, 12 at 120, 10 at 144. So 2400 becomes 2370, 2376 or 2380. In the last case 20 - 30
    // would be negative and the result stops at 0.
    struct Case {
        int dpi, border;
        double width, height, insideWidth, insideHeight;
    };
    const Case cases[] = {
        {96, 1, 2400, 1500, 2370, 1470},
        {120, 1, 2400, 1500, 2376, 1476},
        {144, 1, 2400, 1500, 2380, 1480},
        {120, 0, 2400, 1500, 2400, 1500},
        {96, 1, 20, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi, border " + std::to_string(c.border));
        env.services.dpi = c.dpi;
        f.Panel.SetBorderStyle(c.border);
        f.Panel.Move(0, 0, c.width, c.height);
        EXPECT_DOUBLE_EQ(f.Panel.ScaleWidth(), c.insideWidth);
        EXPECT_DOUBLE_EQ(f.Panel.ScaleHeight(), c.insideHeight);
    }
}

TEST_F(ControlTest, ContainerCycleIsRefused) {
    auto& inner = f.Add<ui::PictureBox>("Inner");
    inner.SetContainer(&f.Panel);
    EXPECT_THROW(f.Panel.SetContainer(&inner), ui::Error);
    // A null container means the panel still sits directly on the form, as before the refused
    // call.
    EXPECT_EQ(f.Panel.Container(), nullptr);
}

TEST_F(ControlTest, ColoursUseTheClassicOrder) {
    EXPECT_EQ(ui::RGB(255, 0, 0), 255);
    EXPECT_EQ(ui::RGB(0, 255, 0), 65280);
    EXPECT_EQ(ui::RGB(0, 0, 255), 16711680);
    // Red is in the lowest byte: 1 + 2 * 256 + 3 * 65536 = 0x030201.
    EXPECT_EQ(ui::RGB(1, 2, 3), 0x030201);
    // Being constexpr, this line also requires RGB to be usable at compile time.
    constexpr long c = ui::RGB(12, 34, 56);
    EXPECT_EQ(ui::RedOf(c), 12);
    EXPECT_EQ(ui::GreenOf(c), 34);
    EXPECT_EQ(ui::BlueOf(c), 56);
}

TEST_F(ControlTest, FontPartsChangeOneAtATime) {
    f.Caption.SetFontName("Arial");
    f.Caption.SetFontSize(12);
    f.Caption.SetFontBold(true);
    f.Caption.SetFontUnderline(true);
    ui::Font expected{"Arial", 12, true, false, true};
    EXPECT_EQ(f.Caption.Font(), expected);
    // Refused: no size, a size beyond the largest font, no name; the font stays.
    EXPECT_THROW(f.Caption.SetFontSize(0), ui::Error);
    EXPECT_THROW(f.Caption.SetFontSize(-3), ui::Error);
    // Just over the limit; 2160 itself is accepted below, so the bound is inclusive.
    EXPECT_THROW(f.Caption.SetFontSize(2160.5), ui::Error);
    EXPECT_THROW(f.Caption.SetFontSize(1e29), ui::Error);
    EXPECT_THROW(f.Caption.SetFontName(""), ui::Error);
    EXPECT_EQ(f.Caption.Font(), expected);
    f.Caption.SetFontSize(2160);
    EXPECT_EQ(f.Caption.Font().Size, 2160);
}

TEST_F(ControlTest, ZOrderBringsToFrontAndSendsToBack) {
    auto& a = f.Add<ui::Label>("A");
    auto& b = f.Add<ui::Label>("B");
    EXPECT_GT(b.ZKey(), a.ZKey());  // later controls are on top
    a.ZOrder(0);
    EXPECT_GT(a.ZKey(), b.ZKey());
    // Sent to the back, it drops below even Caption, which was created before it.
    a.ZOrder(1);
    EXPECT_LT(a.ZKey(), f.Caption.ZKey());
    EXPECT_THROW(a.ZOrder(2), ui::Error);
}

TEST_F(ControlTest, DuplicateNamesAreRefused) {
    EXPECT_THROW(f.Add<ui::Label>("Caption"), ui::Error);
    EXPECT_THROW(f.Add<ui::Label>("Words"), ui::Error);  // an array's name
    // Controls and arrays share one set of names, so the clash is refused in this direction too.
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_THROW((ui::ControlArray<ui::Label>{f, "Input"}), ui::Error);
    EXPECT_EQ(f.Find("Caption"), &f.Caption);
}

TEST_F(ControlTest, LabelAutoSizeFollowsTheFixedMetric) {
    // em = 9 pt * 20 = 180 twips; narrow characters em/2, others em; line em * 1.25.
    struct Case {
        // Width is that of the widest line, height the number of lines times 225. "ab\r\nabcd"
        // gives 4 * 90 = 360 by 2 * 225 = 450, with \r\n as a single break. An empty caption has
        // no width but is still one line high.
        const char* caption;
        double width, height;
    } cases[] = {
        {"ab", 180, 225}, {"中文", 360, 225},       {"a中", 270, 225},
        {"", 0, 225},     {"ab\r\nabcd", 360, 450}, {"😀", 180, 225},  // one character above U+FFFF is one em
    };
    f.Caption.SetAutoSize(true);
    for (auto& c : cases) {
        f.Caption.SetCaption(c.caption);
        EXPECT_EQ(f.Caption.Width(), c.width) << c.caption;
        EXPECT_EQ(f.Caption.Height(), c.height) << c.caption;
    }
    // A font change measures again.
    f.Caption.SetCaption("ab");
    f.Caption.SetFontSize(18);
    EXPECT_EQ(f.Caption.Width(), 360);
    EXPECT_EQ(f.Caption.Height(), 450);
}

TEST_F(ControlTest, WordWrapLabelKeepsItsWidthAndGrowsInHeight) {
    f.Caption.SetWidth(900);  // 10 narrow characters of 90 twips
    f.Caption.SetWordWrap(true);
    f.Caption.SetAutoSize(true);
    // "hello world" would need 11 * 90 = 990 twips, more than 900, so the line breaks after the
    // blank.
    f.Caption.SetCaption("hello world again");  // "hello " | "world " | "again"
    EXPECT_EQ(f.Caption.Width(), 900);
    EXPECT_EQ(f.Caption.Height(), 3 * 225);
    // There are no blanks here, so lines break between characters: 5, 5 and 2.
    f.Caption.SetCaption("中文中文中文中文中文中文");  // 12 wide characters, 5 per line
    EXPECT_EQ(f.Caption.Height(), 3 * 225);
}

TEST(WrapLines, BreaksAtBlanksAndInsideLongWords) {
    ui::FixedTextMetrics m;
    ui::Font font;  // 9 pt: narrow 90, wide 180
    using V = std::vector<std::string>;
    // Exactly 5 * 90 = 450: a line that just fits is not broken.
    EXPECT_EQ(ui::WrapLines(m, font, "aa bb", 450), (V{"aa bb"}));
    // Four characters fit, but the break goes back to the blank, which stays at the end of the
    // first line.
    EXPECT_EQ(ui::WrapLines(m, font, "aa bb", 360), (V{"aa ", "bb"}));
    EXPECT_EQ(ui::WrapLines(m, font, "abcdefg", 270), (V{"abc", "def", "g"}));
    EXPECT_EQ(ui::WrapLines(m, font, "a\nb", 1000), (V{"a", "b"}));
    // Empty text yields one empty line, not none.
    EXPECT_EQ(ui::WrapLines(m, font, "", 100), (V{""}));
}

TEST_F(ControlTest, ObserverHearsCreationChangesAndDestruction) {
    uitest::RecordingObserver obs;
    f.SetObserver(&obs);
    f.Caption.SetCaption("new");
    f.Caption.SetCaption("new");  // unchanged: nothing
    f.Caption.SetLeft(5);
    auto& w = f.Words.Load(1);
    // A loaded array element starts hidden, so this is a real change and is reported.
    w.SetVisible(true);
    f.Words.Unload(1);
    std::vector<std::string> expected = {
        "changed Caption " + std::to_string(int(ui::Prop::Text)),
        "changed Caption " + std::to_string(int(ui::Prop::Geometry)),
        "created Words(1)",
        "changed Words(1) " + std::to_string(int(ui::Prop::Visible)),
        "destroyed Words(1)",
    };
    EXPECT_EQ(obs.events, expected);
    // The observer is a local and dies before the fixture's form, so it has to be detached first.
    f.SetObserver(nullptr);
}

}  // namespace control_test
