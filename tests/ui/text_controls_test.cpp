/*
 * Drives a text box and a rich-text box on a shown form, checking selection, typing, character
 * formats, point-to-character lookup and document files. Positions and lengths count UTF-16 units.
 * Tests that need a selection set the text first, because assigning text puts the caret back at 0.
 * The rich-text tests reuse the plain fixture and add their own box to the same form. The file
 * tests work in a temporary folder named after the process id and remove it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixture.h"

namespace text_controls_test {

using uitest::SampleForm;

struct TextTest : uitest::ShownSampleForm {};

TEST_F(TextTest, SelectionCountsUtf16UnitsAndReplacesText) {
    auto& t = f.Input;
    t.SetText("a中😀b");  // units: a=0, 中=1, 😀=2..3, b=4
    t.SetSelStart(1);
    t.SetSelLength(3);
    EXPECT_EQ(t.SelText(), "中😀");
    // One unit replaces three, and the caret lands behind it at 1 + 1 = 2 with nothing selected.
    t.SetSelText("X");
    EXPECT_EQ(t.Text(), "aXb");
    EXPECT_EQ(t.SelStart(), 2);
    EXPECT_EQ(t.SelLength(), 0);
    // Out-of-range values are clamped; negative ones refused.
    t.SetSelStart(99);
    EXPECT_EQ(t.SelStart(), 3);
    t.SetSelStart(1);
    // Only two units follow position 1 in "aXb", so 99 is cut to 3 - 1 = 2.
    t.SetSelLength(99);
    EXPECT_EQ(t.SelLength(), 2);
    EXPECT_THROW(t.SetSelStart(-1), ui::Error);
    EXPECT_THROW(t.SetSelLength(-1), ui::Error);
    EXPECT_EQ(t.SelStart(), 1);
}

TEST_F(TextTest, TypingGoesThroughKeyPressThenChangesTheText) {
    std::vector<std::string> seen;
    // Both handlers log the text as they find it, which pins the order: 'h' arrives as 104 while
    // the box is still empty, and Change sees "h" before 'i' arrives as 105.
    f.Input.KeyPress = [&](int& k) { seen.push_back("press " + std::to_string(k) + " text=" + f.Input.Text()); };
    f.Input.Change = [&] { seen.push_back("change " + f.Input.Text()); };
    d.Type(f.Input, "hi");
    EXPECT_EQ(seen, (std::vector<std::string>{"press 104 text=", "change h", "press 105 text=h", "change hi"}));
}

TEST_F(TextTest, TypingTable) {
    struct Case {
        const char* start;
        int selStart, selLength;
        bool multiLine;
        std::vector<int> keys;
        const char* expected;
    } cases[] = {
        {"", 0, 0, false, {'a', 'b'}, "ab"},
        {"abc", 3, 0, false, {ui::key::Back}, "ab"},
        {"abc", 0, 0, false, {ui::key::Back}, "abc"},
        {"a😀", 3, 0, false, {ui::key::Back}, "a"},  // a surrogate pair goes as one
        {"abcd", 1, 2, false, {ui::key::Back}, "ad"},
        {"abcd", 1, 2, false, {'x'}, "axd"},
        {"ab", 2, 0, false, {ui::key::Return}, "ab"},
        {"ab", 1, 0, true, {ui::key::Return}, "a\r\nb"},
        {"ab", 2, 0, false, {ui::key::Escape, ui::key::Tab}, "ab"},
        {"", 0, 0, false, {0x4E2D, 0x6587}, "中文"},
    };
    for (auto& c : cases) {
        // The rows share one box, so each sets the flag anew; otherwise the row that allows line
        // breaks would affect the next one.
        f.Input.SetMultiLine(c.multiLine);
        f.Input.SetText(c.start);
        // The keys are sent to the form, not to the box, so the box needs the focus to receive
        // them.
        f.Input.SetFocus();
        // Must follow SetText: with the caret left at 0, Backspace on "abc" would delete nothing.
        f.Input.SetSelStart(c.selStart);
        f.Input.SetSelLength(c.selLength);
        for (int k : c.keys) d.KeyPress(f, k);
        EXPECT_EQ(f.Input.Text(), c.expected) << c.start;
    }
}

TEST_F(TextTest, LockedBoxAndMaxLengthRefuseTyping) {
    f.Input.SetLocked(true);
    d.Type(f.Input, "abc");
    EXPECT_EQ(f.Input.Text(), "");
    f.Input.SetLocked(false);
    // The limit counts the text already there: "a" and "b" fit, "c" is dropped.
    f.Input.SetMaxLength(2);
    d.Type(f.Input, "abc");
    EXPECT_EQ(f.Input.Text(), "ab");
    // Code may still assign any text.
    f.Input.SetText("longer");
    EXPECT_EQ(f.Input.Text(), "longer");
}

TEST_F(TextTest, AssigningTextPutsTheCaretAtTheStart) {
    f.Input.SetText("hello");
    f.Input.SetSelStart(5);
    // The old caret 5 clamped to "bye" would give 3; the expected 0 shows it is reset, not
    // clamped.
    f.Input.SetText("bye");
    EXPECT_EQ(f.Input.SelStart(), 0);
}

struct RichTest : TextTest {
    // Initialised after the base fixture, so f already exists here.
    ui::RichTextBox& r = f.Add<ui::RichTextBox>("Rich");
};

TEST_F(RichTest, FormatsApplyToTheSelectionOnly) {
    r.SetText("hello world");
    r.SetSelStart(6);
    // Covers "world", units 6 to 10; the space at 5 must keep the box's own format.
    r.SetSelLength(5);
    r.SetSelColor(ui::color::Red);
    r.SetSelUnderline(true);
    r.SetSelBold(true);
    EXPECT_EQ(r.FormatAt(5).color, r.ForeColor());
    EXPECT_FALSE(r.FormatAt(5).font.Underline);
    EXPECT_EQ(r.FormatAt(6).color, ui::color::Red);
    EXPECT_TRUE(r.FormatAt(10).font.Underline);
    EXPECT_TRUE(r.FormatAt(10).font.Bold);
    EXPECT_TRUE(r.SelUnderline());
    // Part of the run changes again; the rest keeps its format.
    r.SetSelStart(8);
    r.SetSelLength(1);
    r.SetSelFontSize(20);
    EXPECT_EQ(r.FormatAt(8).font.Size, 20);
    EXPECT_EQ(r.FormatAt(9).font.Size, 9);
    EXPECT_EQ(r.FormatAt(9).color, ui::color::Red);
    // The text has 11 units, so 10 is the last valid position and the length itself is refused.
    EXPECT_THROW(r.FormatAt(11), ui::Error);
    // A new Text resets every character to the box's own format.
    r.SetText("plain");
    EXPECT_EQ(r.FormatAt(0).color, r.ForeColor());
    EXPECT_FALSE(r.FormatAt(4).font.Underline);
}

TEST_F(RichTest, ReplacedTextTakesTheFormatAtTheCaret) {
    r.SetText("abc");
    r.SetSelStart(0);
    r.SetSelLength(3);
    r.SetSelColor(ui::color::Blue);
    // With the caret behind the blue "c" and nothing selected, "de" is inserted at 3 and 4 and
    // takes over the blue.
    r.SetSelStart(3);
    r.SetSelText("de");
    EXPECT_EQ(r.Text(), "abcde");
    EXPECT_EQ(r.FormatAt(4).color, ui::color::Blue);
    EXPECT_EQ(r.TextLength(), 5);
}

TEST_F(RichTest, CharFromPosUsesTheMetricAndLineBreaks) {
    r.SetMultiLine(true);
    r.Move(0, 0, 10000, 5000);
    r.SetText("abc\r\n中文");  // line 1: a b c (90 each); line 2: 中 文 (180 each); lines 225 high
    // The line break takes units 3 and 4, so the second line starts at 5. The point 269, 224 is
    // still inside "c", which ends at 270, on a line ending at 225; x = 200 is past the 180 of the
    // first wide character, giving 6. Points below the text fall to the last line.
    struct Case {
        double x, y;
        int expected;
    } cases[] = {
        {0, 0, 0},   {95, 10, 1},   {269, 224, 2},   {5000, 100, 2},  // past the end: last character
        {0, 230, 5}, {200, 300, 6}, {9000, 4000, 6},
    };
    for (auto& c : cases) EXPECT_EQ(r.CharFromPos(c.x, c.y), c.expected) << c.x << "," << c.y;
    r.SetText("");
    EXPECT_EQ(r.CharFromPos(0, 0), -1);
}

TEST_F(RichTest, CharFromPosWrapsAtTheBoxWidth) {
    r.SetMultiLine(true);
    r.Move(0, 0, 270, 5000);  // three narrow characters per line
    r.SetText("abcdef");
    EXPECT_EQ(r.CharFromPos(0, 230), 3);
    // The second line holds "def" from y = 225; x = 100 lies in its second 90-wide cell, so 3 + 1
    // = 4.
    EXPECT_EQ(r.CharFromPos(100, 230), 4);
    EXPECT_EQ(r.CharFromPos(100, 10), 1);
}

// The text box answers the character-from-point query by the rich-text box's rule,
// in its one font.
TEST_F(TextTest, CharFromPosFollowsTheRichTextRuleInTheBoxFont) {
    auto& t = f.Input;
    t.SetFontSize(9);         // narrow characters 90 wide, wide ones 180, lines 225 high
    t.Move(0, 0, 270, 5000);  // three narrow characters per line when multi-line
    t.SetText("abcdef");
    EXPECT_EQ(t.CharFromPos(185, 10), 2);
    EXPECT_EQ(t.CharFromPos(100, 230), 1) << "a single-line box does not wrap: below it, its one line";
    EXPECT_EQ(t.CharFromPos(5000, 10), 5) << "past the end: the last character";
    t.SetMultiLine(true);
    EXPECT_EQ(t.CharFromPos(0, 230), 3);
    EXPECT_EQ(t.CharFromPos(100, 230), 4);
    // Units 0 and 1 are "ab", 2 and 3 the break, 4 and 5 the wide characters. Two of those need
    // 360 of the 270 available, so the third line starts at y = 450.
    t.SetText("ab\r\n中文");  // "文" no longer fits beside "中" and wraps to a third line
    EXPECT_EQ(t.CharFromPos(200, 300), 4);
    EXPECT_EQ(t.CharFromPos(100, 480), 5);
    EXPECT_EQ(t.CharFromPos(5000, 100), 1) << "past a line's end: its last character";
    t.SetText("");
    EXPECT_EQ(t.CharFromPos(0, 0), -1);
}

TEST_F(RichTest, LoadAndSaveDocumentFiles) {
    auto dir = std::filesystem::temp_directory_path() / ("tavrilo_ui_rich_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const base::ProgramFolder folder(dir);
    auto file = dir / "doc.rtf";
    r.SetText("第一行\r\nsecond line");
    r.SaveFile(file);
    auto& other = f.Add<ui::RichTextBox>("Other2");
    // The exact file size is the tightest bound that still reads the whole file; one byte less
    // must give TooLarge.
    const std::uintmax_t bound = std::filesystem::file_size(file);
    EXPECT_TRUE(other.LoadFile(folder, "\\doc.rtf", bound).Whole());
    EXPECT_EQ(other.Text(), "第一行\r\nsecond line");
    // Nothing read keeps the text the box had.
    EXPECT_EQ(other.LoadFile(folder, "\\missing.rtf", bound).problem, base::ReadProblem::Missing);
    EXPECT_EQ(other.Text(), "第一行\r\nsecond line");
    r.SetText("other text");
    EXPECT_EQ(r.LoadFile(folder, "\\doc.rtf", bound - 1).problem, base::ReadProblem::TooLarge);
    EXPECT_EQ(r.Text(), "other text");
    // Saving does not create a missing folder; it throws.
    EXPECT_THROW(r.SaveFile(dir / "no_such_folder" / "x.rtf"), ui::Error);
    std::filesystem::remove_all(dir);
}

// A document read only in part shows what was read, formats included, and says so.
TEST_F(RichTest, ADocumentReadInPartShowsWhatWasRead) {
    auto dir = std::filesystem::temp_directory_path() / ("tavrilo_ui_rich_part_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The outer group is never closed, which makes the document partial, while the bold group is
    // complete. The temporary stream closes at the end of this statement, so the file is fully
    // written before it is loaded.
    std::ofstream(dir / "cut.rtf", std::ios::binary) << "{\\rtf1\\ansi {\\b bold} plain";
    auto& box = f.Add<ui::RichTextBox>("Cut");
    const base::StoredDocument read = box.LoadFile(base::ProgramFolder(dir), "cut.rtf", 1024);
    EXPECT_EQ(read.problem, base::ReadProblem::ReadInPart);
    EXPECT_EQ(box.Text(), "bold plain");
    box.SetSelStart(0);
    box.SetSelLength(4);
    EXPECT_TRUE(box.SelBold());
    std::filesystem::remove_all(dir);
}

}  // namespace text_controls_test
