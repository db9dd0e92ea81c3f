// The document viewer and its openers, the link rule on a real page, the "更多" menu's
// commands, and pages that are missing or damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/controls/window_layout.h"
#include "app/desktop_open.h"
#include "app/main_controls.h"
#include "base/temp_folder.h"
#include "dictionary/dictionary_elements.h"
#include "editing/bulk_import_form.h"
#include "editing/face.h"
#include "editing/voice_timing_form.h"
#include "menus/face.h"
#include "menus/form4.h"
#include "tutorials/document_viewer.h"
#include "tutorials/help_links.h"
#include "tutorials_fixture.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"

namespace tutorials::testing {
namespace document_viewer_test {

using M = app::MainControls;

// Opens the help pages through the program's own controls and checks what the one viewer shows and
// which addresses leave the program. A test writes page files below SETTING, runs an opener's
// click, reads the title and text back from Form11, then sets the caret in the text and clicks to
// see which address the shell was given. The file is read when an opener runs, so it has to be
// written first. Opened() and the message boxes add up over a test, so expected counts are
// cumulative unless a test clears the boxes.
struct DocumentViewer : TutorialsFixture {
    Form11& v = m.tutorials.Form11;

    void WritePages() {
        fx.WriteDocument("\\SETTING\\word.rtf", "单词的变化规则，详见点击这里。");
        fx.WriteDocument("\\SETTING\\download.rtf", "离线语音包：下载地址1（推荐） 下载地址2（备选）");
        fx.WriteDocument("\\SETTING\\sound.rtf", "语音制作的使用说明");
        fx.WriteDocument("\\SETTING\\1.txt", "Hello.\r\n你好。");
        fx.WriteDocument("\\SETTING\\2.txt", "你好。\r\nHello.");
    }
    // The click carries no position of its own; the caret set before it decides which link is
    // meant, so the two calls must stay in this order.
    void ClickAt(int caret) {
        v.RichTextBox1.SetSelStart(caret);
        d.Click(v.RichTextBox1);
    }
};

// Every opener: its title and its page in the one viewer, shown modeless over the main window.
TEST_F(DocumentViewer, EveryOpenerShowsItsTitleAndPage) {
    WritePages();
    editing::BulkImportForm& bulk = m.editing.Form10();
    struct Case {
        const char* opener;
        std::function<void()> open;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"word panel", [&] { m.Label1.Click(dictionary::DictionaryElements::kWordFormWord); }, "单词词形变化说明",
         "单词的变化规则，详见点击这里。"},
        {"word panel name", [&] { m.Label1.Click(dictionary::DictionaryElements::kWordFormName); }, "单词词形变化说明",
         "单词的变化规则，详见点击这里。"},
        {"voice pack", [&] { m.menus.Form4.DownLoadLesson.Click(); }, "离线语音包",
         "离线语音包：下载地址1（推荐） 下载地址2（备选）"},
        {"voice timing", [&] { m.editing.Form9().Label2_Click(); }, "使用说明", "语音制作的使用说明"},
        {"bulk import, English first",
         [&] {
             bulk.Option1.SetValue(true);
             bulk.Label7_Click();
         },
         "示例文本", "Hello.\r\n你好。"},
        {"bulk import, Chinese first",
         [&] {
             bulk.Option2.SetValue(true);
             bulk.Label7_Click();
         },
         "示例文本", "你好。\r\nHello."},
    };
    // The viewer is not closed between cases, so from the second case on an opener replaces the
    // page of a viewer that is already open.
    for (const Case& c : cases) {
        c.open();
        EXPECT_TRUE(v.Visible()) << c.opener;
        EXPECT_FALSE(v.IsModal()) << c.opener;
        EXPECT_EQ(v.Owner(), &m) << c.opener;
        EXPECT_EQ(v.Label1.Caption(), c.title) << c.opener;
        EXPECT_EQ(v.RichTextBox1.Text(), c.text) << c.opener;
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DocumentViewer, AFurtherOpenerReusesTheOpenViewerInPlace) {
    WritePages();
    m.editing.Form10().Label7_Click();
    EXPECT_EQ(v.Label1.Caption(), "示例文本");
    // Centring runs on load, so this place survives a second opener only if the viewer was not
    // loaded again.
    v.Move(300, 400);
    m.editing.Form9().Label2_Click();
    EXPECT_EQ(v.Left(), 300);
    EXPECT_EQ(v.Top(), 400);
    EXPECT_EQ(v.Width(), 11985);
    EXPECT_EQ(v.Label1.Caption(), "使用说明");
    EXPECT_EQ(v.RichTextBox1.Text(), "语音制作的使用说明");
    d.Click(v.ExitCommand);
    EXPECT_FALSE(v.IsLoaded());
    m.editing.Form9().Label2_Click();
    EXPECT_NE(v.Left(), 300) << "closed and opened again: centred afresh";
}

// The link rule on a page as the viewer holds it; a link opens its fixed address only.
TEST_F(DocumentViewer, LinkPhrasesOpenTheirPagesThroughTheShell) {
    WritePages();
    m.menus.Form4.DownLoadLesson.Click();
    // "离线语音包：" is 6 characters: the first phrase at 7, the second at 17.
    ClickAt(6);
    // Caret 6 is still in front of the phrase. A click counts from behind the phrase's first
    // character to behind its last: nine characters from index 6 give carets 7 to 15.
    EXPECT_TRUE(Opened().empty());
    ClickAt(7);
    EXPECT_EQ(Opened(), std::vector<std::string>{std::string(DefaultWebPage(WebPage::VoicePack))});
    ClickAt(15);
    ClickAt(16);
    EXPECT_EQ(Opened().size(), 2u) << "behind the closing parenthesis, then the blank";
    // The blank is character 15, so the second phrase begins at character 16 and its first caret
    // is 17.
    ClickAt(17);
    ASSERT_EQ(Opened().size(), 3u);
    EXPECT_EQ(Opened().back(), DefaultWebPage(WebPage::VoicePackMirror));

    m.Label1.Click(dictionary::DictionaryElements::kWordFormWord);
    ClickAt(11);
    ASSERT_EQ(Opened().size(), 4u);
    EXPECT_EQ(Opened().back(), DefaultWebPage(WebPage::WordForms));
    // A selection counts from its start.
    v.RichTextBox1.SetSelStart(12);
    // Four characters from 12 run past the full stop at 14, yet the start lies in the phrase and
    // decides.
    v.RichTextBox1.SetSelLength(4);
    d.Click(v.RichTextBox1);
    EXPECT_EQ(Opened().size(), 5u);

    // The learner's own address from the settings store; one that is no web page opens nothing.
    fx.platform.handles.settings->Set(kHelpPagesApplication, kHelpPagesSection, "WordFormsPage", "file:///etc/passwd");
    // The address is looked up at the click, as the page was not opened again after the setting
    // changed. The count staying at 5 also shows that a refused address is not replaced by the
    // built-in one.
    ClickAt(11);
    EXPECT_EQ(Opened().size(), 5u);
}

// The page's own hyperlinks are text: only the fixed phrases open, never a page's address.
TEST_F(DocumentViewer, APagesOwnFieldsAndObjectsAreNeverOpened) {
    fx.WriteBytes("\\SETTING\\word.rtf",
                  "{\\rtf1\\ansi{\\field{\\*\\fldinst HYPERLINK \"file:///bin/sh\"}{\\fldrslt see}} "
                  "{\\object\\objemb{\\*\\objclass Package}{\\*\\objdata 01050000}}{\\pict\\wmetafile8 0100}end}");
    m.Label1.Click(dictionary::DictionaryElements::kWordFormWord);
    EXPECT_EQ(v.RichTextBox1.Text(), "see end");
    // The field's result and the plain text leave seven characters. The loop goes on to caret 7
    // because a caret behind a character counts as a click on it.
    for (int caret = 0; caret <= v.RichTextBox1.TextLength(); ++caret) ClickAt(caret);
    EXPECT_TRUE(Opened().empty());
}

// A damaged file is shown as far as it can be read. Only a page that is missing or is a folder is
// told in a box; unclosed groups, bad escapes and an empty file pass without one.
TEST_F(DocumentViewer, AMissingOrDamagedPageLeavesAnEmptyUsableViewerAndSaysWhichFile) {
    struct Case {
        const char* what;
        std::function<void()> make;
        bool told;
        size_t length;
    };
    const std::string big(5 * 1024 * 1024, 'x');
    const Case cases[] = {
        {"missing", [&] { fx.Remove("\\SETTING\\sound.rtf"); }, true, 0},
        {"a folder", [&] { std::filesystem::create_directories(fx.Path("\\SETTING\\sound.rtf")); }, true, 0},
        {"empty", [&] { fx.WriteBytes("\\SETTING\\sound.rtf", ""); }, false, 0},
        {"truncated",
         [&] { fx.WriteBytes("\\SETTING\\sound.rtf", "{\\rtf1\\ansi \\'ca\\'b9\\'d3\\'c3{\\b \\'cb\\'b5"); }, false,
         std::string("使用说").size()},
        {"garbled", [&] { fx.WriteBytes("\\SETTING\\sound.rtf", "{\\rtf1 \\'zz\\u-99999999 a}}}}"); }, false,
         std::string("zz\uFFFD").size()},
        {"5 MB", [&] { fx.WriteBytes("\\SETTING\\sound.rtf", big); }, false, big.size()},
    };
    for (const Case& c : cases) {
        // The folder case leaves a directory under the page's name, which would stop the next case
        // from writing its file there.
        std::filesystem::remove_all(fx.Path("\\SETTING\\sound.rtf"));
        fx.env.services.boxes.clear();
        c.make();
        v.RichTextBox1.SetText("the page before");
        m.editing.Form9().Label2_Click();
        EXPECT_TRUE(v.Visible()) << c.what;
        EXPECT_EQ(v.Label1.Caption(), "使用说明") << c.what;
        EXPECT_EQ(v.RichTextBox1.Text().size(), c.length) << c.what;
        if (c.told) {
            ASSERT_EQ(fx.env.services.boxes.size(), 1u) << c.what;
            EXPECT_NE(fx.env.services.boxes[0].prompt.find("\\SETTING\\sound.rtf"), std::string::npos) << c.what;
            EXPECT_EQ(fx.env.services.boxes[0].title, "提示");
        } else {
            EXPECT_TRUE(fx.env.services.boxes.empty()) << c.what;
        }
        ClickAt(0);  // still usable
    }
}

// "常见问题" hands the local page over as a file address, only when it is there.
TEST_F(DocumentViewer, TheMoreMenusCommands) {
    m.menus.Form4.tsn.Click();
    EXPECT_TRUE(Opened().empty()) << "no question page, nothing opened";
    fx.WriteBytes("\\SETTING\\question.htm", "<html><body>常见问题</body></html>");
    m.menus.Form4.tsn.Click();
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], FileAddress(fx.Path("\\SETTING\\question.htm")));
    EXPECT_TRUE(Opened()[0].starts_with("file:///"));
    // An address holds no raw blanks, so one in a folder name must not come through as it stands.
    EXPECT_EQ(Opened()[0].find(' '), std::string::npos);

    m.menus.Form4.WebSite.Click();
    ASSERT_EQ(Opened().size(), 2u);
    EXPECT_EQ(Opened()[1], DefaultWebPage(WebPage::Home));
    fx.platform.handles.settings->Set(kHelpPagesApplication, kHelpPagesSection, "HomePage", "--help");
    m.menus.Form4.WebSite.Click();
    EXPECT_EQ(Opened().size(), 2u) << "an option-like or non-web address is never handed over";

    fx.WriteDocument("\\SETTING\\download.rtf", "下载地址1（推荐）");
    m.menus.Form4.DownLoadLesson.Click();
    EXPECT_TRUE(v.Visible());
    EXPECT_EQ(v.Label1.Caption(), "离线语音包");
    EXPECT_EQ(v.RichTextBox1.Text(), "下载地址1（推荐）");

    // The menu's captions, in menu order.
    EXPECT_EQ(m.menus.Form4.tsn.Caption(), "常见问题");
    EXPECT_EQ(m.menus.Form4.DownLoadLesson.Caption(), "下载离线语音包");
    EXPECT_EQ(m.menus.Form4.WebSite.Caption(), "访问主页");
}

// When nothing opens the page (no browser can be started), the learner is told which one.
TEST_F(DocumentViewer, TheMoreMenusPagesThatNothingOpensAreToldOf) {
    fx.WriteBytes("\\SETTING\\question.htm", "<html><body>常见问题</body></html>");
    fx.platform.handles.shell->succeed = false;
    const struct {
        ui::Menu& item;
        std::string address;
    } cases[] = {
        {m.menus.Form4.tsn, FileAddress(fx.Path("\\SETTING\\question.htm"))},
        {m.menus.Form4.WebSite, std::string(DefaultWebPage(WebPage::Home))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        fx.env.services.boxes.clear();
        c.item.Click();
        ASSERT_EQ(fx.env.services.boxes.size(), 1u) << "nothing opened, and nothing said";
        EXPECT_EQ(fx.env.services.boxes[0].prompt, app::NothingOpenedText(c.address));
        EXPECT_EQ(fx.env.services.boxes[0].title, "提示");
    }
}

// A page or the question page linked to a file outside the program folder is neither shown
// nor handed over.
TEST_F(DocumentViewer, APageLinkedFromOutsideTheProgramFolderIsAMissingOne) {
    // Lives until the test ends, so the links below point at files that exist and the empty page
    // is not owed to a dangling link.
    const base_test::TempFolder outside;
    outside.Write("page.rtf", "不该出现");
    outside.Write("page.htm", "<html>不该出现</html>");
    std::filesystem::create_symlink(outside.path() / "page.rtf", fx.Path("\\SETTING\\sound.rtf"));
    std::filesystem::create_symlink(outside.path() / "page.htm", fx.Path("\\SETTING\\question.htm"));
    v.RichTextBox1.SetText("the page before");
    m.editing.Form9().Label2_Click();
    EXPECT_EQ(v.RichTextBox1.Text(), "");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("\\SETTING\\sound.rtf"), std::string::npos);
    m.menus.Form4.tsn.Click();
    EXPECT_TRUE(Opened().empty());
}

// The viewer shows an RTF page with its formats; a plain page takes the box's own font.
TEST_F(DocumentViewer, ShowsAnRtfPageWithItsFormatting) {
    fx.WriteBytes(
        "\\SETTING\\word.rtf",
        "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}{\\f1 Arial;}}"
        "{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24 plain {\\b bold}{\\cf1\\i red}\\par{\\f1\\ul\\fs32 big}}");
    m.Label1.Click(dictionary::DictionaryElements::kWordFormWord);
    ui::RichTextBox& box = v.RichTextBox1;
    // Offsets used below: plain with its blank is 0 to 5, bold 6 to 9, red 10 to 12, the line
    // break takes 13 and 14, and big starts at 15.
    ASSERT_EQ(box.Text(), "plain boldred\r\nbig");
    EXPECT_EQ(box.FormatAt(0).font.Name, "宋体");
    // RTF gives sizes in half points: \fs24 is 12, and \fs32 further down is 16.
    EXPECT_EQ(box.FormatAt(0).font.Size, 12);
    EXPECT_FALSE(box.FormatAt(0).font.Bold);
    EXPECT_TRUE(box.FormatAt(6).font.Bold);
    // \cf1 is the colour table's second entry, since the empty first one stands for the automatic
    // colour.
    EXPECT_EQ(box.FormatAt(10).color, ui::RGB(255, 0, 0));
    EXPECT_TRUE(box.FormatAt(10).font.Italic);
    EXPECT_FALSE(box.FormatAt(10).font.Bold);
    EXPECT_EQ(box.FormatAt(15).font.Name, "Arial");
    EXPECT_TRUE(box.FormatAt(15).font.Underline);
    EXPECT_EQ(box.FormatAt(15).font.Size, 16);

    // The box still holds the RTF formats, so the plain page must reset the font and not take over
    // the one used before.
    fx.WriteBytes("\\SETTING\\1.txt", "plain text");
    m.editing.Form10().Option1.SetValue(true);
    m.editing.Form10().Label7_Click();
    EXPECT_EQ(box.FormatAt(0).font.Name, "新宋体");
    EXPECT_EQ(box.FormatAt(0).font.Size, 10.5);
    EXPECT_FALSE(box.FormatAt(0).font.Bold);
}

TEST_F(DocumentViewer, TheFrameAt120Dpi) {
    // A pixel is 1440 / 120 = 12 twips here instead of 15 at 96 dpi, so sizes shrink to 0.8: width
    // 11985 is 799 pixels and becomes 9588, and the 10.5 point font becomes 8.4.
    fx.env.services.dpi = 120;
    m.editing.Form9().Label2_Click();
    EXPECT_FLOAT_EQ(v.Width(), 9588);
    EXPECT_FLOAT_EQ(v.Height(), 7200);
    EXPECT_FLOAT_EQ(v.RichTextBox1.Left(), 48);
    EXPECT_FLOAT_EQ(v.RichTextBox1.Width(), 9504);
    EXPECT_FLOAT_EQ(v.RichTextBox1.Font().Size, 8.4f);
    EXPECT_FLOAT_EQ(v.ExitCommand.Left(), 9060);
    EXPECT_TRUE(v.Visible());
}

}  // namespace document_viewer_test
}  // namespace tutorials::testing

namespace tutorials::testing {
namespace document_viewer_test {

// From the first lesson on, the title-bar link reads "更多" and its release pops up the more
// menu, whose commands then run.
TEST(MoreMenu, TheTitleBarLinkOpensItFromTheFirstLessonOn) {
    testing_support::ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    EXPECT_EQ(m.windowLayout.RegLabel.Caption(), "语音");
    fx.OpenNode(6);
    ASSERT_GT(m.AllSenCount, 0);
    EXPECT_EQ(m.windowLayout.RegLabel.Caption(), "更多");
    fx.WriteBytes("\\SETTING\\question.htm", "<html></html>");
    // The popup takes its choice from this queue, so the choice has to be there before the mouse
    // is released.
    fx.env.services.popupChoices.push_back(&m.menus.Form4.tsn);
    m.menus.RegLabel_MouseDown(1, 0, 0, 0);
    m.menus.RegLabel_MouseUp(1, 0, 0, 0);
    ASSERT_EQ(fx.platform.handles.shell->opened.size(), 1u);
    EXPECT_EQ(fx.platform.handles.shell->opened[0], FileAddress(fx.Path("\\SETTING\\question.htm")));
    fx.env.services.popupChoices.push_back(&m.menus.Form4.WebSite);
    // The second time only the release is sent: it alone opens the menu.
    m.menus.RegLabel_MouseUp(1, 0, 0, 0);
    ASSERT_EQ(fx.platform.handles.shell->opened.size(), 2u);
    EXPECT_EQ(fx.platform.handles.shell->opened[1], DefaultWebPage(WebPage::Home));
}

}  // namespace document_viewer_test
}  // namespace tutorials::testing
