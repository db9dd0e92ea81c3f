#include "base/paths.h"

#include <gtest/gtest.h>

#include "base/temp_folder.h"

namespace {

using namespace base;
namespace fs = std::filesystem;

class PathsTest : public ::testing::Test {
protected:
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
    struct Case { const char* in; fs::path want; };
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
    for (const char* in : {"\\..\\etc\\passwd", "\\Book\\..\\..\\x", "C:\\Windows", "\\Book\\a:b"})
        EXPECT_TRUE(folder.Resolve(in).empty()) << in;
}

TEST_F(PathsTest, ExactSpellingWinsOverOtherCase) {
    dir.Write("SETTING/Sound/wrong.wav", "y");
    EXPECT_EQ(FindIgnoringCase(dir.path() / "SETTING/Sound", "wrong.wav"), dir.path() / "SETTING/Sound/wrong.wav");
    EXPECT_EQ(FindIgnoringCase(dir.path() / "SETTING/Sound", "Wrong.wav"), dir.path() / "SETTING/Sound/Wrong.wav");
    EXPECT_EQ(FindIgnoringCase(dir.path() / "nowhere", "a.txt"), dir.path() / "nowhere/a.txt");
}

TEST(SafeNameTest, Table) {
    struct Case { std::string name; bool safe; };
    const Case cases[] = {
        {"新概念英语第一册", true}, {"apple", true}, {"My Book 2", true}, {"a..b", true},
        {"..", false}, {".", false}, {"", false}, {"a/b", false}, {"a\\b", false},
        {"../x", false}, {"a\nb", false}, {"a\tb", false}, {std::string("a\0b", 3), false},
        {"\x7F", false}, {"\xFF\xFE", false}, {std::string(256, 'a'), false}, {std::string(255, 'a'), true},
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
    EXPECT_FALSE(IsInside(root / "Book", root / "Bookish/x"));
    EXPECT_FALSE(IsInside(root, "/etc/passwd"));
    fs::create_directory_symlink("/tmp", root / "Book/link");
    EXPECT_FALSE(IsInside(root / "Book", root / "Book/link/x"));
}

}  // namespace
