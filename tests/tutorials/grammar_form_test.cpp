// The grammar tutorial window on the headless main window: its load, the remembered name,
// node clicks and what reaches the settings file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "base/temp_folder.h"
#include "support/unprivileged.h"

#include "tutorials/grammar_form.h"
#include "tutorials/grammar_tree.h"
#include "tutorials_fixture.h"

namespace tutorials::testing {
namespace grammar_form_test {

struct GrammarForm : TutorialsFixture {
    Form5& g = m.tutorials.Form5;

    void Open(const std::string& remembered) {
        m.tutorials.GraLesson = remembered;
        m.tutorials.ShowGrammarTutorial();
    }
    int Selected() const { return g.TreeView1.SelectedItem() ? g.TreeView1.SelectedItem()->Index() : 0; }
};

TEST_F(GrammarForm, LoadsTheTreeExpandedWithItsPicturesAndOpensModeless) {
    Open("");
    EXPECT_TRUE(g.Visible());
    EXPECT_FALSE(g.IsModal());
    EXPECT_EQ(g.Owner(), &m);
    EXPECT_EQ(g.Label1[111].Caption(), "语法教程");
    EXPECT_EQ(g.Width(), 12000);
    EXPECT_EQ(g.Height(), 9000);
    EXPECT_EQ(g.BorderStyle(), 0);
    ASSERT_EQ(g.TreeView1.NodeCount(), kGrammarNodeCount);
    EXPECT_EQ(g.TreeView1.Roots().size(), 21u);
    for (int i = 1; i <= g.TreeView1.NodeCount(); ++i) {
        const ui::TreeNode& node = g.TreeView1.NodeAt(i);
        EXPECT_TRUE(node.Expanded()) << i;
        EXPECT_EQ(node.Image(), node.Parent() ? 1 : 2) << i;
        EXPECT_EQ(node.Key(), node.Parent() ? "" : node.Text()) << i;
    }
    EXPECT_EQ(g.TreeView1.NodeAt(22).Text(), "反身代词");
    EXPECT_EQ(Form5::FullPath(g.TreeView1.NodeAt(22)), "代词\\反身代词");
    EXPECT_EQ(g.TreeView1.NodeAt(219).Text(), "比较need和dare");
    EXPECT_EQ(g.TreeView1.ImageList().size(), 2u);
    EXPECT_EQ(g.TreeView1.SelectedItem(), nullptr);
    EXPECT_EQ(g.RichTextBox1.Text(), "");
    EXPECT_TRUE(Boxes().empty());
}

// What the remembered name opens: its text, and the first node of that name selected
// without a click (so the name stays as it was).
TEST_F(GrammarForm, ReopensAtTheRememberedName) {
    WriteGrammar("名词", "名词的讲解");
    WriteGrammar("反身代词", "myself, yourself");
    WriteGrammar("独立主格", "独立主格的讲解");
    WriteGrammar("句子的种类", "陈述句、疑问句");
    WriteGrammar("附录", "不在树中的讲解");
    WriteGrammar("比较so和 such", "so 和 such");
    fx.WriteDocument("\\SETTING\\secret.txt", "不该出现");
    fx.WriteDocument("\\secret.txt", "不该出现");
    struct Case {
        std::string remembered;
        std::string text;
        int selected;
    };
    const Case cases[] = {
        {"", "", 0},
        {"名词", "名词的讲解", 1},
        {"反身代词", "myself, yourself", 22},
        {"独立主格", "独立主格的讲解", 101},  // the topic, which the search meets first
        {"句子的种类", "陈述句、疑问句", 140},
        {"比较so和 such", "so 和 such", 204},
        {"代词", "", 16},               // no file: the pane stays empty, no message
        {"附录", "不在树中的讲解", 0},  // a file but no node
        {"..\\secret", "", 0},
        {"../secret", "", 0},
        {"..\\..\\secret", "", 0},
        {"\xFF\xFE\xFD", "", 0},
        {"名词\\名词", "", 0},
    };
    for (const Case& c : cases) {
        Open(c.remembered);
        EXPECT_EQ(g.RichTextBox1.Text(), c.text) << c.remembered;
        EXPECT_EQ(Selected(), c.selected) << c.remembered;
        EXPECT_EQ(m.tutorials.GraLesson, c.remembered);
        EXPECT_EQ(g.TreeView1.NodeCount(), kGrammarNodeCount) << "built anew, not added to";
        g.Unload();
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(GrammarForm, ANodeClickLoadsItsTextOrSaysTheFileIsMissing) {
    WriteGrammar("代词", "代词总论");
    WriteGrammar("反身代词", "myself");
    Open("");
    d.ClickNode(g.TreeView1.NodeAt(16));
    EXPECT_EQ(g.RichTextBox1.Text(), "代词总论");
    EXPECT_EQ(m.tutorials.GraLesson, "代词");
    d.ClickNode(g.TreeView1.NodeAt(22));
    EXPECT_EQ(g.RichTextBox1.Text(), "myself");
    EXPECT_EQ(m.tutorials.GraLesson, "反身代词") << "an item's name is its own caption";

    // Clicking the shown node again loads its file again.
    WriteGrammar("反身代词", "myself, himself");
    d.ClickNode(g.TreeView1.NodeAt(22));
    EXPECT_EQ(g.RichTextBox1.Text(), "myself, himself");

    d.ClickNode(g.TreeView1.NodeAt(23));  // 相互代词: no file
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_EQ(fx.env.services.boxes[0].prompt, "文件不存在");
    EXPECT_EQ(fx.env.services.boxes[0].title, "Tavrilo") << "the program's own title, not 提示";
    EXPECT_EQ(fx.env.services.boxes[0].icon(), 0);
    EXPECT_EQ(g.RichTextBox1.Text(), "myself, himself") << "the pane keeps what it showed";
    EXPECT_EQ(m.tutorials.GraLesson, "相互代词") << "a missing file's name is remembered too";

    // The next opening selects that node, loads nothing and says nothing.
    g.Unload();
    Open(m.tutorials.GraLesson);
    EXPECT_EQ(Selected(), 23);
    EXPECT_EQ(g.RichTextBox1.Text(), "");
    EXPECT_EQ(fx.env.services.boxes.size(), 1u);
}

// A file that is there but cannot be read is told by name and reason, never as a missing
// one; the pane keeps what it showed, and the next opening tells it again.
TEST_F(GrammarForm, AFileThatCannotBeReadIsToldByNameAndReason) {
    WriteGrammar("名词", "名词的讲解");
    Open("");
    d.ClickNode(g.TreeView1.NodeAt(1));
    std::filesystem::create_directories(fx.Path("\\SETTING\\Grammar\\冠词和数词.txt"));  // a folder of that name
    d.ClickNode(g.TreeView1.NodeAt(9));
    const std::string told =
        "语法文件“SETTING\\Grammar\\冠词和数词.txt”无法打开：它不是普通文件（是文件夹、管道或设备）。";
    EXPECT_EQ(Boxes(), std::vector<std::string>{told});
    EXPECT_EQ(fx.env.services.boxes[0].title, "Tavrilo");
    EXPECT_EQ(g.RichTextBox1.Text(), "名词的讲解");
    g.Unload();
    Open("冠词和数词");
    EXPECT_EQ(g.RichTextBox1.Text(), "");
    EXPECT_EQ(Selected(), 9);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{told, told}));
}

// Without read permission (as a learner without privileges meets it): the file and the
// reason, not "文件不存在".
TEST_F(GrammarForm, ATextWithoutReadPermissionIsToldByNameAndReason) {
    WriteGrammar("名词", "名词的讲解");
    testing_support::MakeOpenToAll(fx.Root().string());
    ASSERT_EQ(::chmod(fx.Path("\\SETTING\\Grammar\\名词.txt").c_str(), 0), 0);
    Open("");
    std::string why;
    const auto result = testing_support::RunUnprivileged(
        [&] {
            d.ClickNode(g.TreeView1.NodeAt(1));
            if (Boxes() != std::vector<std::string>{"语法文件“SETTING\\Grammar\\名词.txt”无法打开：没有读取它的权限。"})
                return 2;
            if (!g.RichTextBox1.Text().empty()) return 3;
            return 0;
        },
        &why);
    if (!result) GTEST_SKIP() << why;
    EXPECT_EQ(*result, 0);
}

// A grammar text reached through a link out of the program folder is never read, and is
// told as such; a link that stays inside it is followed.
TEST_F(GrammarForm, ATextLinkedFromOutsideTheProgramFolderIsNotRead) {
    const base_test::TempFolder outside;
    outside.Write("名词.txt", "不该出现");
    WriteGrammar("代词", "代词总论");
    std::filesystem::create_symlink(outside.path() / "名词.txt", fx.Path("\\SETTING\\Grammar\\名词.txt"));
    std::filesystem::create_symlink(fx.Path("\\SETTING\\Grammar\\代词.txt"),
                                    fx.Path("\\SETTING\\Grammar\\反身代词.txt"));
    Open("");
    d.ClickNode(g.TreeView1.NodeAt(22));  // 反身代词
    EXPECT_EQ(g.RichTextBox1.Text(), "代词总论");
    d.ClickNode(g.TreeView1.NodeAt(1));  // 名词
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{
                  "语法文件“SETTING\\Grammar\\名词.txt”无法打开：它在程序文件夹之外（或是指向文件夹之外的链接）。"});
    EXPECT_EQ(g.RichTextBox1.Text(), "代词总论");

    // The whole grammar folder linked to one outside.
    std::filesystem::remove_all(fx.Path("\\SETTING\\Grammar"));
    std::filesystem::create_directory_symlink(outside.path(), fx.Path("\\SETTING\\Grammar"));
    g.Unload();
    Open("名词");
    EXPECT_EQ(g.RichTextBox1.Text(), "");
}

// Bad grammar files: the pane shows what can be read, a file read only in part or not at
// all is told, and the window stays usable.
TEST_F(GrammarForm, BadGrammarFilesNeverStopTheWindow) {
    const std::string inPart = "语法文件“SETTING\\Grammar\\名词.txt”没有完整读出：它已损坏，只读出了一部分。";
    struct Case {
        const char* what;
        std::string bytes;
        const char* shown;  // null: the pane keeps what it showed
        std::string told;   // empty: nothing
    };
    const Case cases[] = {
        {"empty", "", "", ""},
        {"truncated rtf", "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0 SimSun;}}\\f0 abc\\'", "abc", inPart},
        {"garbled", std::string("\x00\xFF\x81\x30{\\}\\\\{{{", 12), nullptr, inPart},
        {"object and picture", "{\\rtf1 a{\\object{\\*\\objdata 0102}}{\\pict\\pngblip 89504e47}b}", "ab", ""},
        {"5 MB", std::string(5 * 1024 * 1024, 'a'), nullptr,
         "语法文件“SETTING\\Grammar\\名词.txt”无法打开：它超过了 4 MB，没有读取。"},
    };
    Open("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fx.env.services.boxes.clear();
        const std::string before = g.RichTextBox1.Text();
        fx.WriteBytes("\\SETTING\\Grammar\\名词.txt", c.bytes);
        d.ClickNode(g.TreeView1.NodeAt(1));
        EXPECT_TRUE(g.Visible());
        EXPECT_EQ(m.tutorials.GraLesson, "名词");
        if (c.shown) {
            EXPECT_EQ(g.RichTextBox1.Text(), c.shown);
        } else if (c.bytes.size() > 1024) {
            EXPECT_EQ(g.RichTextBox1.Text(), before);
        }
        EXPECT_EQ(Boxes(), c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
    }
    fx.env.services.boxes.clear();
    fx.WriteBytes("\\SETTING\\Grammar\\名词.txt", "{\\rtf1 a{\\object{\\*\\objdata 0102}}{\\pict 89504e47}b}");
    d.ClickNode(g.TreeView1.NodeAt(1));
    EXPECT_EQ(g.RichTextBox1.Text(), "ab") << "objects and pictures are skipped";
    EXPECT_TRUE(Boxes().empty());
}

// The name reaches the settings file at every writing, and a new start reads it back.
TEST_F(GrammarForm, TheRememberedNameSurvivesTheSettingsFileAndANewStart) {
    WriteGrammar("特殊的虚拟语气词：should", "should 的用法");
    Open("");
    d.ClickNode(g.TreeView1.NodeAt(166));
    ASSERT_EQ(m.tutorials.GraLesson, "特殊的虚拟语气词：should");
    m.SetDat();
    {
        testing_support::ProgramFixture again(fx.Root(), 0);
        app::MainForm& m2 = again.Form();
        m2.Load();
        EXPECT_EQ(m2.tutorials.GraLesson, "特殊的虚拟语气词：should");
        m2.tutorials.ShowGrammarTutorial();
        EXPECT_EQ(m2.tutorials.Form5.RichTextBox1.Text(), "should 的用法");
        EXPECT_EQ(m2.tutorials.Form5.TreeView1.SelectedItem()->Index(), 166);
    }
}

TEST_F(GrammarForm, OpeningWhileOpenOnlyShowsItAgainAndTheCloseButtonUnloads) {
    WriteGrammar("名词", "名词的讲解");
    Open("");
    d.ClickNode(g.TreeView1.NodeAt(1));
    g.Hide();
    m.tutorials.ShowGrammarTutorial();
    EXPECT_EQ(g.RichTextBox1.Text(), "名词的讲解") << "not loaded again";
    d.Click(g.ExitCommand);
    EXPECT_FALSE(g.IsLoaded());
    EXPECT_FALSE(g.Visible());
    m.tutorials.ShowGrammarTutorial();
    EXPECT_EQ(Selected(), 1) << "loaded afresh at the name";
}

// At 120 dpi the window and its panes keep their pixel sizes.
TEST_F(GrammarForm, ScalesAt120Dpi) {
    fx.env.services.dpi = 120;
    Open("");
    EXPECT_FLOAT_EQ(g.Width(), 9600);
    EXPECT_FLOAT_EQ(g.TreeView1.Left(), 72);
    EXPECT_FLOAT_EQ(g.TreeView1.Height(), 6672);
    EXPECT_FLOAT_EQ(g.TreeView1.Font().Size, 7.2f);
    EXPECT_FLOAT_EQ(g.RichTextBox1.Width(), 6864);
    EXPECT_FLOAT_EQ(g.ExitCommand.Left(), 9084);
    EXPECT_TRUE(g.Visible());
}

}  // namespace grammar_form_test
}  // namespace tutorials::testing
