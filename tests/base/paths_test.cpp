/*
 * Checks how Windows-style paths are turned into real paths below a program folder, on a small
 * tree of files written for each test. Resolve ignores case and follows links that stay below the
 * root; it answers with an empty path when a path or link would leave it. The helpers
 * FindIgnoringCase, IsSafeFileName, SafeChild and IsInside are tested separately for their own
 * edge cases.
 */
#include "base/paths.h"

#include <gtest/gtest.h>

#include "base/temp_folder.h"

namespace paths_test {

using namespace base;
namespace fs = std::filesystem;

class PathsTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object and calls this before each test, so links and files
    // that one test adds are not in the `dir` of the next.
    void SetUp() override {
        dir.Write("Book/我的笔记本/1.dat", "x");
        dir.Write("Book/English 1/3.dat", "x");
        dir.Write("SETTING/Sound/Wrong.wav", "x");
        dir.Write("SETTING/lib.dll", "x");
    }
    base_test::TempFolder dir;
};

TEST_F(PathsTest, ResolveMapsWindowsPathsWhateverTheCase) {
    const ProgramFolder folder(dir.path());
    const fs::path root = dir.path();
    struct Case {
        const char* in;
        fs::path want;
    };
    // A leading backslash means the root of the program folder, not of the drive. Empty parts and
    // "." are dropped, and existing parts come back in their spelling on disk: "\\book\\New
    // Course\\1.dat" gives Book/New Course/1.dat, with only the missing part as typed.
    const Case cases[] = {
        {"\\SETTING\\lib.dll", root / "SETTING/lib.dll"},
        {"\\setting\\LIB.DLL", root / "SETTING/lib.dll"},
        {"SETTING/Sound/wrong.wav", root / "SETTING/Sound/Wrong.wav"},
        {"\\Book\\我的笔记本\\1.dat", root / "Book/我的笔记本/1.dat"},
        {"\\book\\english 1\\3.DAT", root / "Book/English 1/3.dat"},
        {"\\Book\\", root / "Book"},
        {"\\Book\\\\.\\English 1", root / "Book/English 1"},
        // Missing parts are kept as written, below the existing ones found.
        {"\\book\\New Course\\1.dat", root / "Book/New Course/1.dat"},
        {"\\SETTING\\Results\\x.dat", root / "SETTING/Results/x.dat"},
        {"", root},
    };
    for (const auto& c : cases) EXPECT_EQ(folder.Resolve(c.in), c.want) << c.in;
}

TEST_F(PathsTest, ResolveRefusesPathsLeavingTheRoot) {
    const ProgramFolder folder(dir.path());
    // A colon is refused in the middle of a part as well as after a drive letter. The refusal is
    // an empty path, so a caller has to test for it before use.
    for (const char* in : {"\\..\\etc\\passwd", "\\Book\\..\\..\\x", "C:\\Windows", "\\Book\\a:b"})
        EXPECT_TRUE(folder.Resolve(in).empty()) << in;
}

// A symbolic link is followed only as far as the root reaches: one that leads outside
// (however deep, or through a linked folder) or nowhere gives the empty path.
TEST_F(PathsTest, ResolveRefusesLinksLeadingOutOfTheRoot) {
    const base_test::TempFolder outside;
    outside.Write("x.txt", "secret");
    const fs::path root = dir.path();
    fs::create_symlink(outside.path() / "x.txt", root / "SETTING/out.rtf");
    fs::create_directory_symlink(outside.path(), root / "SETTING/OutFolder");
    fs::create_symlink(root / "SETTING/lib.dll", root / "SETTING/in.rtf");
    fs::create_directory_symlink(root / "Book", root / "SETTING/Books");
    // A relative link counts from the folder that holds it, so this one leads from Book to
    // SETTING/lib.dll and stays inside.
    fs::create_symlink("../SETTING/lib.dll", root / "Book/relative.dat");
    fs::create_symlink(root / "SETTING/nothing.rtf", root / "SETTING/broken.rtf");
    // From Book the three steps lead to the root, its parent and the folder above that, so the
    // link ends outside.
    fs::create_symlink("../../..", root / "Book/up");
    const ProgramFolder folder(root);
    struct Case {
        const char* in;
        fs::path want;
    };
    // A link that is allowed comes back under its own path, not that of its target. A missing file
    // is no excuse below a folder linked outside: new.txt does not exist there, yet the answer is
    // empty, unlike for missing parts in a real folder.
    const Case cases[] = {
        {"\\SETTING\\out.rtf", {}},
        {"\\setting\\OUT.RTF", {}},
        {"\\SETTING\\OutFolder\\x.txt", {}},
        {"\\SETTING\\outfolder\\new.txt", {}},
        {"\\SETTING\\broken.rtf", {}},
        {"\\Book\\up\\etc", {}},
        {"\\SETTING\\in.rtf", root / "SETTING/in.rtf"},
        {"\\SETTING\\Books\\我的笔记本\\1.dat", root / "SETTING/Books/我的笔记本/1.dat"},
        {"\\Book\\relative.dat", root / "Book/relative.dat"},
    };
    for (const auto& c : cases) EXPECT_EQ(folder.Resolve(c.in), c.want) << c.in;
}

// The root itself may be reached through a link.
TEST_F(PathsTest, ARootReachedThroughALinkStillResolvesItsLinks) {
    const base_test::TempFolder other;
    fs::create_directory_symlink(dir.path(), other.path() / "program");
    // The target is spelled through the real folder while the root is spelled through the link.
    // Comparing the two texts would put the target outside, so the root has to be followed to its
    // real place first; the result still keeps the spelling the root was given in.
    fs::create_symlink(dir.path() / "SETTING/lib.dll", dir.path() / "SETTING/in.rtf");
    const ProgramFolder folder(other.path() / "program");
    EXPECT_EQ(folder.Resolve("\\SETTING\\in.rtf"), other.path() / "program/SETTING/in.rtf");
    EXPECT_EQ(folder.Resolve("\\SETTING\\lib.dll"), other.path() / "program/SETTING/lib.dll");
}

TEST_F(PathsTest, ExactSpellingWinsOverOtherCase) {
    // Both spellings now stand side by side, which needs a file system that tells case apart.
    dir.Write("SETTING/Sound/wrong.wav", "y");
    EXPECT_EQ(FindIgnoringCase(dir.path() / "SETTING/Sound", "wrong.wav"), dir.path() / "SETTING/Sound/wrong.wav");
    EXPECT_EQ(FindIgnoringCase(dir.path() / "SETTING/Sound", "Wrong.wav"), dir.path() / "SETTING/Sound/Wrong.wav");
    // A folder that does not exist is no error: the name is joined to it as given.
    EXPECT_EQ(FindIgnoringCase(dir.path() / "nowhere", "a.txt"), dir.path() / "nowhere/a.txt");
}

TEST(SafeNameTest, Table) {
    struct Case {
        std::string name;
        bool safe;
    };
    // Only the whole names "." and ".." are refused, so "a..b" passes. The length limit is 255
    // bytes. The name with a zero byte is given its length, since a plain literal would end at
    // that byte and be read as "a", a valid name. Bytes that are not UTF-8 are refused too.
    const Case cases[] = {
        {"新概念英语第一册", true},
        {"apple", true},
        {"My Book 2", true},
        {"a..b", true},
        {"..", false},
        {".", false},
        {"", false},
        {"a/b", false},
        {"a\\b", false},
        {"../x", false},
        {"a\nb", false},
        {"a\tb", false},
        {std::string("a\0b", 3), false},
        {"\x7F", false},
        {"\xFF\xFE", false},
        {std::string(256, 'a'), false},
        {std::string(255, 'a'), true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSafeFileName(c.name), c.safe) << c.name;
    EXPECT_EQ(SafeChild("/p", "x.dat"), fs::path("/p/x.dat"));
    EXPECT_FALSE(SafeChild("/p", "../x.dat").has_value());
}

TEST_F(PathsTest, IsInside) {
    const fs::path root = dir.path();
    EXPECT_TRUE(IsInside(root, root / "Book/x.dat"));
    EXPECT_TRUE(IsInside(root, root));
    EXPECT_TRUE(IsInside(root / "Book", root / "Book/../Book/new/file"));
    EXPECT_FALSE(IsInside(root / "Book", root / "Book/../SETTING/lib.dll"));
    // "Bookish" begins with the letters of "Book", so the comparison must go by whole path parts
    // and not by characters.
    EXPECT_FALSE(IsInside(root / "Book", root / "Bookish/x"));
    EXPECT_FALSE(IsInside(root, "/etc/passwd"));
    // By its text the path is below Book, but the link leads to /tmp, so links have to be followed
    // before comparing.
    fs::create_directory_symlink("/tmp", root / "Book/link");
    EXPECT_FALSE(IsInside(root / "Book", root / "Book/link/x"));
}

}  // namespace paths_test
