// The add-sentence dialog and the bulk import on a custom book.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/controls/window_frame.h"
#include "app/settings_slots.h"
#include "app/stored_file_bounds.h"
#include "audio/face.h"
#include "audio/voice_windows.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "content/lesson_record.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/editing.h"
#include "editing/menu_entries.h"
#include "editing_fixture.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "support/disk_faults.h"
#include "support/unread_files.h"

namespace editing::testing {
namespace add_sentence_test {

struct AddSentence : EditingFixture {
    AddSentenceForm& add = m.editing.Form8();
    void SetUp() override {
        OpenCustom(2, {Rec("A", "甲#0#0#######")});
        m.form2.editing.ytg[6].RaiseClick();
    }
    void Add(const std::string& english, const std::string& chinese) {
        add.Text2.SetText(english);
        add.Text3.SetText(chinese);
        add.Command1.RaiseClick();
    }
    // The dialog opened afresh on PickBook and PickIndex as they stand (a target kept in
    // the settings reaches the dialog so).
    void Reopen() {
        add.Unload();
        m.form2.editing.ytg[6].RaiseClick();
    }
};

TEST_F(AddSentence, OpensOnTheCustomLessonWithItsBooksAndTitles) {
    EXPECT_TRUE(add.Visible());
    EXPECT_EQ(add.Owner(), &m);
    EXPECT_EQ(add.Combo1.ListCount(), 100);
    EXPECT_EQ(add.Combo1.ListIndex(), 1);
    EXPECT_EQ(add.Combo2.ListCount(), 3);
    EXPECT_EQ(add.Combo2.Text(), kCustomBook);
    fx.env.Advance(100);
    EXPECT_TRUE(add.Text2.HasFocus());
}

TEST_F(AddSentence, AddsTheRecordAtTheEndAndOpensTheLessonThere) {
    Add("I like tea.", "");
    Add("Line\r\none", "两\r\n行");
    const auto file = Records(CustomLesson(2));
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[1], "^I$I$$$$$^ ^like$like$$$$$^ ^tea$tea$$$$$^.^#暂无中文#0#0#######");
    EXPECT_EQ(file[2], "^Lineone$Lineone$$$$$^#两行#0#0#######");
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_EQ(m.AllSenCount, 3);
    EXPECT_EQ(add.Text2.Text(), "");
    EXPECT_EQ(add.Label1.Caption(), "添加句子");
}

TEST_F(AddSentence, EmptyEnglishIsRefused) {
    Add("", "中文");
    EXPECT_EQ(LastBox(), "请输入英文！");
    EXPECT_EQ(add.Text3.Text(), "中文");
    EXPECT_EQ(Records(CustomLesson(2)).size(), 1u);
}

TEST_F(AddSentence, TheReservedMarksNeverReachTheFile) {
    Add("a*b#c", "甲*乙#丙^");
    const auto file = Records(CustomLesson(2));
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[1], "^a$a$$$$$^＊^b$b$$$$$^＃^c$c$$$$$^#甲＊乙＃丙＾#0#0#######");
}

// "w w w ... w": `words` words and the blanks between them, one token each.
std::string Words(int words) {
    std::string text = "w";
    for (int k = 1; k < words; ++k) text += " w";
    return text;
}

// One record whose Chinese fills the lesson's file to exactly `bytes` bytes.
std::string LessonFileOfBytes(size_t bytes) {
    auto lesson = [](size_t fill) { return content::JoinRecords({Rec("A", std::string(fill, 'x') + "#0#0#######")}); };
    const size_t overhead = base::MakeRtf(lesson(0)).size();
    std::string text = lesson(bytes - overhead);
    EXPECT_EQ(base::MakeRtf(text).size(), bytes);
    return text;
}

// A pair the loader could not open once added is refused: the file and the boxes stay.
TEST_F(AddSentence, APairThatWouldMakeTheLessonUnloadableIsRefused) {
    const struct {
        const char* what;
        std::string lessonText;  // lesson 3, chosen in the dialog
        std::string english;
        const char* refusalBegins;
    } cases[] = {
        {"a sentence too long", content::JoinRecords({Rec("A", "甲#0#0#######")}), Words(3000),
         "这样修改后，课文太长，软件无法再载入这一课"},
        {"a file past 4 MB", LessonFileOfBytes(4 * 1024 * 1024 - 8), "Hello", "这样修改后，课文文件将超过4 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fx.WriteDocument(CustomLesson(3), c.lessonText);
        const auto before = fx.ReadBytes(CustomLesson(3));
        add.Combo1.SetListIndex(2);
        ASSERT_EQ(m.content.PickIndex, 3);
        fx.env.services.boxes.clear();
        Add(c.english, "中文");
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_TRUE(LastBox().starts_with(c.refusalBegins)) << LastBox();
        EXPECT_EQ(fx.ReadBytes(CustomLesson(3)), before);
        EXPECT_EQ(add.Text2.Text(), c.english);
        EXPECT_EQ(add.Label1.Caption(), "添加句子");
    }
}

TEST_F(AddSentence, TheRecordSeparatorsAtAndTildeNeverReachTheFile) {
    Add("Write to tom@example.org", "3~5岁@");
    const auto file = Records(CustomLesson(2));
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[1].find('@'), std::string::npos) << file[1];
    EXPECT_EQ(file[1].find('~'), std::string::npos) << file[1];
    EXPECT_NE(file[1].find("#3～5岁＠#"), std::string::npos) << file[1];
    EXPECT_FALSE(content::IsKeySentence(file[1]));
}

TEST_F(AddSentence, AnEditMadeMeanwhileInTheFileStays) {
    fx.WriteDocument(CustomLesson(2), content::JoinRecords({Rec("Edited", "改#0#0#######")}));
    Add("New", "新");
    const auto file = Records(CustomLesson(2));
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[0], Rec("Edited", "改#0#0#######"));
}

// A lesson whose last record a hand edit left without its closing "*": that record stays
// one of its own and the pair follows it, not glued onto it, without a word to the learner.
TEST_F(AddSentence, ALastRecordWithoutItsMarkStaysARecordBeforeThePair) {
    const std::string a = Rec("A", "甲#0#0#######"), b = Rec("B", "乙#0#0#######");
    for (const std::string& ending : {"", "\r\n"}) {
        SCOPED_TRACE(ending.empty() ? "the record last" : "a line break after it");
        fx.WriteDocument(CustomLesson(2), "*" + a + "*" + b + ending);
        fx.env.services.boxes.clear();
        Add("New", "新");
        EXPECT_TRUE(Boxes().empty()) << LastBox();
        EXPECT_EQ(fx.ReadDocument(CustomLesson(2)), content::JoinRecords({a, b, "^New$New$$$$$^#新#0#0#######"}));
    }
}

TEST_F(AddSentence, ChoosingALessonAndABook) {
    add.Combo1.SetListIndex(6);
    EXPECT_EQ(m.content.PickIndex, 7);
    Add("Seven", "七");
    EXPECT_EQ(Records(CustomLesson(7)).size(), 1u);
    add.Combo2.SetText("[自建]课本3");  // typed: chooses nothing
    EXPECT_EQ(m.PickBook, kCustomBook);
    add.Combo2.SetListIndex(1);
    EXPECT_EQ(m.PickBook, "[自建]课本2");
    EXPECT_EQ(m.content.PickIndex, 1);
    EXPECT_EQ(add.Combo1.ListIndex(), 0);
}

TEST_F(AddSentence, ATargetOutsideTheCustomBooksIsRefused) {
    struct Case {
        const char* book;
        int lesson;
    };
    for (const Case& c : {Case{"英语900句", 1}, Case{"[自建]课本1", 0}, Case{"[自建]课本1", 101}, Case{"../x", 1}}) {
        m.PickBook = c.book;
        m.content.PickIndex = c.lesson;
        Reopen();
        Add("Hello", "你好");
        EXPECT_EQ(LastBox(), "请在“添加至”中选择一本自建课本（第1至100课）。") << c.book;
        EXPECT_EQ(add.Text2.Text(), "Hello");
    }
    EXPECT_EQ(Records(CustomLesson(2)).size(), 1u);
}

// The main window opens another custom lesson while the dialog stands: the pair goes into
// the lesson the dialog shows, which then opens at it; the other lesson is left alone.
TEST_F(AddSentence, APairGoesIntoTheLessonTheDialogShows) {
    const std::vector<std::string> third = {Rec("C", "丙#0#0#######")};
    fx.WriteDocument(CustomLesson(3), content::JoinRecords(third));
    fx.OpenNode(m.content.PickNode1 + 3);
    ASSERT_EQ(add.Combo1.ListIndex(), 1);  // still lesson 2
    Add("Hello", "你好");
    EXPECT_EQ(Records(CustomLesson(2)),
              (std::vector<std::string>{Rec("A", "甲#0#0#######"), "^Hello$Hello$$$$$^#你好#0#0#######"}));
    EXPECT_EQ(Records(CustomLesson(3)), third);
    EXPECT_EQ(m.LessonIndex, 2);
    EXPECT_EQ(m.CurrentSentence, 2);
}

// A custom book whose title cannot name its folder takes no sentence, and says why.
TEST_F(AddSentence, ABookWhoseTitleCannotNameItsFolderIsRefusedWithTheReason) {
    for (const char* title : {"", "[自建]a/b", "[自建]..\\..\\x"}) {
        m.content.NewBook2 = m.PickBook = title;
        m.content.PickIndex = 1;
        Reopen();
        fx.env.services.boxes.clear();
        Add("Hello", "你好");
        EXPECT_EQ(Boxes(), std::vector<std::string>{"这本自建课本的名称不能用作文件夹名，无法添加句子。"}) << title;
        EXPECT_EQ(add.Text2.Text(), "Hello") << title;
    }
    EXPECT_EQ(Records(CustomLesson(2)).size(), 1u);
}

// The titles the start-up refused are told in one message the first time the dialog opens.
TEST(AddSentenceNotice, TheTitlesRefusedAtStartUpAreToldOnceWhenTheDialogOpens) {
    testing_support::ProgramFixture fx;
    fx.WriteSettings({{113, "..\\..\\x"}, {115, "..\\..\\x"}, {117, "[自建]c:d\\e"}});
    app::MainForm& m = fx.Form();
    m.Load();
    fx.env.services.boxes.clear();
    m.editing.ShowAddSentenceForPick();
    AddSentenceForm& add = m.editing.Form8();
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_EQ(fx.env.services.boxes[0].prompt,
              "设置文件中的自建课本名称“..\\..\\x”不能用作文件夹名，已改用“[自建]课本1”。\n"
              "设置文件中的自建课本名称“[自建]c:d\\e”不能用作文件夹名，已改用“[自建]课本3”。");
    EXPECT_EQ(add.Combo2.Text(), "[自建]课本1");
    add.ExitCommand.RaiseClick();
    m.editing.ShowAddSentenceForPick();
    EXPECT_EQ(fx.env.services.boxes.size(), 1u);
}

// A lesson file that is no lesson, or was not read whole, takes no pair: the learner is told
// (a file not read whole by its name and why), the boxes keep the pair and the file every
// byte; once it is mended the pair goes in.
TEST_F(AddSentence, BadLessonFilesAreNeverWrittenOver) {
    const std::string path = CustomLesson(2);
    const std::filesystem::path file = fx.Path(path);
    const std::string lesson = content::JoinRecords({Rec("A", "甲#0#0#######")});
    const std::string named = "文件“Book\\[自建]课本1\\2.dat”没有完整读出：";
    struct Case {
        std::string what;
        std::function<void()> make;
        std::string told, reason;  // nothing told: the pair is added
    };
    testing_support::OutsideFolder outside;
    std::vector<Case> cases = {
        {"empty", [&] { fx.WriteBytes(path, ""); }, "", ""},
        {"blanks and NULs after the end",
         [&] { fx.WriteBytes(path, base::MakeRtf(lesson) + std::string(" \0\r\n", 4)); }, "", ""},
        {"garbled", [&] { fx.WriteBytes(path, "\x01\x02garbage without marks"); }, "课文文件无法读取，未做任何修改。",
         ""},
        {"truncated rtf", [&] { fx.WriteBytes(path, "{\\rtf1\\ansi *^A$a$$$$$^#x#0#0#"); }, named, "已损坏"},
    };
    for (const auto& kind : testing_support::UnreadFileKinds())
        cases.push_back(
            {kind.name, [&] { kind.make(file, lesson, app::kLessonFileBound, outside.path()); }, named, kind.reason});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ClearAt(file);
        c.make();
        const std::string before = testing_support::StandingAt(file);
        fx.env.services.boxes.clear();
        Add("Hello", "你好");
        if (c.told.empty()) {
            EXPECT_TRUE(Boxes().empty()) << LastBox();
            EXPECT_EQ(Records(path).back(), "^Hello$Hello$$$$$^#你好#0#0#######");
            continue;
        }
        EXPECT_EQ(testing_support::StandingAt(file), before);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_TRUE(LastBox().starts_with(c.told)) << LastBox();
        EXPECT_NE(LastBox().find(c.reason), std::string::npos) << LastBox();
        EXPECT_EQ(add.Text2.Text(), "Hello");
        EXPECT_EQ(add.Label1.Caption(), "添加句子");

        testing_support::ClearAt(file);
        fx.WriteDocument(path, lesson);
        add.Command1.RaiseClick();
        EXPECT_EQ(Records(path).size(), 2u);
    }
}

// A course list read in part still gives the dialog the titles read (the dialog never
// writes it), and the learner is told, by its name, that it was not read whole; one not
// read at all gives no titles. Adding a pair leaves the list as it was.
TEST_F(AddSentence, ACourseListNotReadWholeIsToldAndWhatWasReadIsListed) {
    const std::string listPath = "\\SETTING\\BookList\\[自建]课本1.dat";
    const std::filesystem::path file = fx.Path(listPath);
    const std::string list = "^Day 1^Day 2^Day 3^";
    testing_support::OutsideFolder outside;
    for (const auto& kind : testing_support::UnreadFileKinds()) {
        SCOPED_TRACE(kind.name);
        testing_support::ClearAt(file);
        kind.make(file, list, app::kCourseListBound, outside.path());
        const std::string before = testing_support::StandingAt(file);
        fx.env.services.boxes.clear();
        Reopen();
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_TRUE(LastBox().starts_with("文件“SETTING\\BookList\\[自建]课本1.dat”没有完整读出：")) << LastBox();
        EXPECT_NE(LastBox().find(kind.reason), std::string::npos) << LastBox();
        const bool partRead = std::string(kind.reason) == "已损坏";
        EXPECT_EQ(add.Combo1.ListCount(), partRead ? 3 : 0);
        if (partRead) EXPECT_EQ(add.Combo1.List(2), "Day 3");
        Add("Hello", "你好");
        EXPECT_EQ(Records(CustomLesson(2)).back(), "^Hello$Hello$$$$$^#你好#0#0#######");
        EXPECT_EQ(testing_support::StandingAt(file), before);
    }
}

TEST_F(AddSentence, AFailedWriteKeepsTheBoxesAndTheFile) {
    for (const auto& kind : testing_support::DiskFaultKinds()) {
        SCOPED_TRACE(kind.name);
        const auto fault = kind.start(fx.Path(CustomLesson(2)).parent_path());
        fx.env.services.boxes.clear();
        Add("Hello", "你好");
        EXPECT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(add.Text2.Text(), "Hello");
        EXPECT_EQ(add.Label1.Caption(), "添加句子");
    }
    EXPECT_EQ(Records(CustomLesson(2)).size(), 1u);
}

TEST_F(AddSentence, TheVoiceLinkShowsTheVoiceSettingsAndTheNotice) {
    const double left = add.Label7.Left(), top = add.Label7.Top();
    add.Label7.RaiseMouseDown(1, 0, 10, 10);
    EXPECT_EQ(add.Label7.Left(), left + 15);
    add.Label7.RaiseMouseUp(1, 0, 10, 10);
    EXPECT_EQ(add.Label7.Left(), left);
    EXPECT_EQ(add.Label7.Top(), top);
    add.Label7.RaiseClick();
    EXPECT_TRUE(m.audio.Form7.Visible());
    EXPECT_NE(LastBox().find("添加真人语音"), std::string::npos);
}

TEST_F(AddSentence, TheLoaderOfAnEmptyCustomLessonShowsTheDialog) {
    add.ExitCommand.RaiseClick();
    EXPECT_FALSE(add.IsLoaded());
    fx.OpenNode(m.content.PickNode1 + 9);  // no file
    EXPECT_TRUE(add.Visible());
    EXPECT_EQ(m.content.PickIndex, 9);
    EXPECT_EQ(add.Combo1.ListIndex(), 8);
}

struct BulkImport : AddSentence {
    BulkImportForm& bulk = m.editing.Form10();
    void SetUp() override {
        AddSentence::SetUp();
        app::settings::Slot(m, 5) = "0";  // English line first
        add.Command2.RaiseClick();
    }
    void Import(const std::string& text) {
        bulk.Text1.SetText(text);
        bulk.Command1.RaiseClick();
    }
};

TEST_F(BulkImport, PairsGoThroughTheAddActionInTheChosenOrder) {
    EXPECT_EQ(m.audio.InputLoad, 1);
    EXPECT_TRUE(bulk.Option1.Value());
    Import("Hello\r\n你好\r\n\r\nGood night\r\n晚安\r\n");
    auto file = Records(CustomLesson(2));
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[1], "^Hello$Hello$$$$$^#你好#0#0#######");
    EXPECT_EQ(file[2], "^Good$Good$$$$$^ ^night$night$$$$$^#晚安#0#0#######");
    EXPECT_EQ(LastBox(), "批量添加句子完成！");
    EXPECT_FALSE(bulk.IsLoaded());
    EXPECT_FALSE(add.IsLoaded());
    EXPECT_EQ(m.audio.InputLoad, 0);
    EXPECT_EQ(m.WindowState(), ui::WindowState::Normal);
}

// The window is minimised while the pairs go in and comes back in the state it was in,
// whether the import ends or stops part way.
TEST_F(BulkImport, TheWindowComesBackInTheStateItWasIn) {
    struct Case {
        bool maximised;
        bool diskFull;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "maximised " << c.maximised << ", disk full " << c.diskFull);
        if (c.maximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        const double width = m.Width(), height = m.Height();
        {
            std::optional<base::ScopedWriteFault> full;
            if (c.diskFull) full.emplace(base::ScopedWriteFault::Step::Write, ENOSPC, 0);
            Import("Hello\r\n你好\r\n");
        }
        EXPECT_EQ(m.WindowState(), ui::WindowState::Normal);
        EXPECT_EQ(m.WindowsMode, c.maximised ? "1" : "0");
        EXPECT_EQ(m.windowFrame.MaxCommand.Visible(), !c.maximised);
        EXPECT_EQ(m.Width(), width);
        EXPECT_EQ(m.Height(), height);
        if (!bulk.IsLoaded()) add.Command2.RaiseClick();
    }
}

TEST_F(BulkImport, ChineseFirstIsTakenFromTheOption) {
    bulk.Option2.SetValue(true);
    bulk.Option2.RaiseClick();
    EXPECT_EQ(app::settings::Slot(m, 5), "1");
    EXPECT_EQ(bulk.Label2.Caption(), "文本格式：一行中文，一行英文，中文在上，英文在下");
    Import("你好\r\nHello");
    EXPECT_EQ(Records(CustomLesson(2)).at(1), "^Hello$Hello$$$$$^#你好#0#0#######");
}

TEST_F(BulkImport, RefusalsBeforeAnythingIsAdded) {
    Import("one line only");
    EXPECT_EQ(LastBox(), "格式不正确！");
    Import("a\r\nb\r\nc\r\n");
    EXPECT_EQ(LastBox(), "文本的行数为单数：每一行英文都需要一行对应的中文，请检查后再添加。");
    EXPECT_EQ(Records(CustomLesson(2)).size(), 1u);
    EXPECT_TRUE(bulk.Visible());
}

TEST_F(BulkImport, PairsWithoutEnglishAreCountedInTheEnd) {
    Import("A\r\n甲" + std::string(1839, '*') + "乙");
    // The run too long to fold leaves an empty English line before 乙.
    EXPECT_EQ(LastBox(), "批量添加句子完成！共添加1组句子，1组未添加。其中1组句子没有英文。");
    EXPECT_EQ(Records(CustomLesson(2)).size(), 2u);
}

TEST_F(BulkImport, PairsThatWouldMakeTheLessonUnloadableAreCountedNotShownOneByOne) {
    Import("Hello\r\n你好\r\n" + Words(3000) + "\r\n长\r\n" + Words(2600) + "\r\n也长\r\nGood night\r\n晚安\r\n");
    const auto file = Records(CustomLesson(2));
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[1], "^Hello$Hello$$$$$^#你好#0#0#######");
    EXPECT_EQ(file[2], "^Good$Good$$$$$^ ^night$night$$$$$^#晚安#0#0#######");
    // The notice that the import takes a while, then its result: no box on the way.
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(LastBox(), "批量添加句子完成！共添加2组句子，2组未添加。2组句子会使课文超出软件能载入的大小。");
    EXPECT_FALSE(bulk.IsLoaded());
}

// The disk fills after two pairs: they stay in the lesson, the learner is told how many
// went in, and the box holds the pairs not added, one line each, ready to be added later.
TEST_F(BulkImport, AnImportStoppedPartWayTellsWhatWentInAndKeepsTheRest) {
    const std::string twoAdded = content::JoinRecords({Rec("A", "甲#0#0#######"), "^Hello$Hello$$$$$^#你好#0#0#######",
                                                       "^Good$Good$$$$$^ ^night$night$$$$$^#晚安#0#0#######"});
    const base::ScopedWriteFault full(base::ScopedWriteFault::Step::Write, ENOSPC, base::MakeRtf(twoAdded).size());
    Import("Hello\r\n你好\r\n\r\nGood night\r\n晚安\r\nThird one\r\n第三\r\nFourth\r\n第四\r\n");
    EXPECT_EQ(fx.ReadDocument(CustomLesson(2)), twoAdded);
    EXPECT_EQ(LastBox(), "批量添加没有完成：已添加2组句子。其余2组句子没有添加，留在文本框中。");
    EXPECT_EQ(bulk.Text1.Text(), "Third one\r\n第三\r\nFourth\r\n第四");
    EXPECT_TRUE(bulk.IsLoaded());
    EXPECT_EQ(m.WindowState(), ui::WindowState::Normal);
}

// `pairs` pairs "Pair k" / "第k对" in the English-first order.
std::string NumberedPairs(int pairs) {
    std::string text;
    for (int k = 1; k <= pairs; ++k) text += "Pair " + std::to_string(k) + "\r\n第" + std::to_string(k) + "对\r\n";
    return text;
}

// While a long import runs, the windows answer every 50 pairs with the bar showing how far
// it has come; meanwhile the dialog neither closes nor starts the import again.
TEST_F(BulkImport, ALongImportShowsItsProgressAndTheWindowsAnswer) {
    struct Look {
        bool barShown;
        double value, max;
        bool dialogLoaded;
    };
    std::vector<Look> looks;
    fx.env.Loop().SetDoEventsHook([&] {
        looks.push_back(
            {bulk.ImportProgress.Visible(), bulk.ImportProgress.Value(), bulk.ImportProgress.Max(), bulk.IsLoaded()});
        bulk.Command1.RaiseClick();
        bulk.ExitCommand.RaiseClick();
    });
    Import(NumberedPairs(120));
    fx.env.Loop().SetDoEventsHook(nullptr);
    ASSERT_EQ(looks.size(), 2u);
    for (size_t k = 0; k < looks.size(); ++k) {
        EXPECT_TRUE(looks[k].barShown);
        EXPECT_EQ(looks[k].value, 50.0 * double(k + 1));
        EXPECT_EQ(looks[k].max, 120.0);
        EXPECT_TRUE(looks[k].dialogLoaded);
    }
    EXPECT_FALSE(bulk.ImportProgress.Visible());
    EXPECT_EQ(Records(CustomLesson(2)).size(), 121u);  // each pair once
    EXPECT_EQ(LastBox(), "批量添加句子完成！");
    EXPECT_EQ(m.AllSenCount, 121);
}

// The disk fills part way through a long import, after the bar has moved; once there is
// room again the pairs left in the box go in as a run of their own, shorter than the bar
// had come, and the learner is told.
TEST_F(BulkImport, AnImportRetriedAfterAFullDiskAddsTheRestAndTells) {
    std::vector<std::string> records = {Rec("A", "甲#0#0#######")};
    for (int k = 1; k <= 110; ++k)
        records.push_back("^Pair$Pair$$$$$^ " + std::to_string(k) + "^#第" + std::to_string(k) + "对#0#0#######");
    const std::vector<std::string> first110(records.begin(), records.end());
    {
        const base::ScopedWriteFault full(base::ScopedWriteFault::Step::Write, ENOSPC,
                                          base::MakeRtf(content::JoinRecords(first110)).size());
        Import(NumberedPairs(120));
    }
    ASSERT_EQ(Records(CustomLesson(2)), first110);
    ASSERT_EQ(bulk.ImportProgress.Value(), 100.0);  // where the stopped run left the bar
    bulk.Command1.RaiseClick();
    EXPECT_EQ(LastBox(), "批量添加句子完成！");
    const auto file = Records(CustomLesson(2));
    ASSERT_EQ(file.size(), 121u);
    EXPECT_EQ(file[111], "^Pair$Pair$$$$$^ 111^#第111对#0#0#######");
    EXPECT_EQ(file[120], "^Pair$Pair$$$$$^ 120^#第120对#0#0#######");
    EXPECT_FALSE(bulk.IsLoaded());
}

// A sentence added by hand in the add-sentence dialog while the import runs stays in the
// lesson, before the pairs the import adds after it.
TEST_F(BulkImport, ASentenceAddedMeanwhileStays) {
    bool added = false;
    fx.env.Loop().SetDoEventsHook([&] {
        if (added) return;
        added = true;
        const std::string english = add.Text2.Text(), chinese = add.Text3.Text();
        Add("By hand", "手加");
        add.Text2.SetText(english);
        add.Text3.SetText(chinese);
    });
    Import(NumberedPairs(60));
    fx.env.Loop().SetDoEventsHook(nullptr);
    const auto file = Records(CustomLesson(2));
    ASSERT_EQ(file.size(), 62u);
    EXPECT_EQ(file[1], "^By$By$$$$$^ ^hand$hand$$$$$^#手加#0#0#######");
    EXPECT_EQ(file[2], "^Pair$Pair$$$$$^ 1^#第1对#0#0#######");
    EXPECT_EQ(file[61], "^Pair$Pair$$$$$^ 60^#第60对#0#0#######");
    EXPECT_EQ(LastBox(), "批量添加句子完成！");
}

// The pairs of an import follow a last record left without its closing "*", each a record.
TEST_F(BulkImport, PairsFollowALastRecordWithoutItsMark) {
    const std::string a = Rec("A", "甲#0#0#######"), b = Rec("B", "乙#0#0#######");
    fx.WriteDocument(CustomLesson(2), "*" + a + "*" + b);
    Import("Hello\r\n你好\r\nGood night\r\n晚安");
    EXPECT_EQ(fx.ReadDocument(CustomLesson(2)),
              content::JoinRecords(
                  {a, b, "^Hello$Hello$$$$$^#你好#0#0#######", "^Good$Good$$$$$^ ^night$night$$$$$^#晚安#0#0#######"}));
    EXPECT_EQ(LastBox(), "批量添加句子完成！");
}

TEST_F(BulkImport, CancelLeavesEverythingAsItWas) {
    bulk.Command2.RaiseClick();
    EXPECT_EQ(m.audio.InputLoad, 0);
    EXPECT_TRUE(add.Visible());
    EXPECT_EQ(Records(CustomLesson(2)).size(), 1u);
}

// The files a bulk import leaves, byte for byte those of the same pairs added one by one
// through the add action in the same window state (each add saves the lesson and opens it,
// which saves the settings, the study data and the word data).
TEST(BulkImportFiles, AreThoseOfThePairsAddedOneByOne) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"Hello", "你好"}, {"Good night", "晚安"}, {"See you at 3.", "三点见。"}};
    struct Window {
        testing_support::ProgramFixture fx;
        app::MainForm& m = fx.FormWithTree();
        AddSentenceForm& add = m.editing.Form8();
        Window() {
            fx.WriteDocument(EditingFixture::CustomLesson(2), content::JoinRecords({Rec("A", "甲#0#0#######")}));
            EXPECT_TRUE(m.content.LoadPickNode());
            fx.OpenNode(m.content.PickNode1 + 2);
            app::settings::Slot(m, 5) = "0";  // English line first
            m.form2.editing.ytg[6].RaiseClick();
        }
        std::vector<std::optional<std::string>> Files() const {
            std::vector<std::optional<std::string>> bytes;
            for (const std::string& path :
                 {EditingFixture::CustomLesson(2), std::string("\\SETTING\\SetFile.dat"),
                  std::string("\\SETTING\\StudyData.dat"), std::string("\\SETTING\\WordData.dat")})
                bytes.push_back(fx.ReadBytes(path));
            return bytes;
        }
    };
    Window bulk, oneByOne;
    std::string text;
    for (const auto& [english, chinese] : pairs) text += english + "\r\n" + chinese + "\r\n";
    bulk.add.Command2.RaiseClick();
    bulk.m.editing.Form10().Text1.SetText(text);
    bulk.m.editing.Form10().Command1.RaiseClick();
    ASSERT_EQ(bulk.fx.env.services.boxes.back().prompt, "批量添加句子完成！");

    oneByOne.m.layout.MiniCommand_Click();  // as the import does before its first pair
    for (const auto& [english, chinese] : pairs) {
        oneByOne.add.Text2.SetText(english);
        oneByOne.add.Text3.SetText(chinese);
        oneByOne.add.Command1.RaiseClick();
    }
    const auto expected = oneByOne.Files();
    ASSERT_EQ(bulk.fx.ReadRecords(EditingFixture::CustomLesson(2)).size(), 4u);
    const char* names[] = {"lesson", "SetFile.dat", "StudyData.dat", "WordData.dat"};
    const auto files = bulk.Files();
    for (size_t k = 0; k < files.size(); ++k) {
        ASSERT_TRUE(files[k].has_value()) << names[k];
        EXPECT_EQ(files[k], expected[k]) << names[k];
    }
}

}  // namespace add_sentence_test
}  // namespace editing::testing
