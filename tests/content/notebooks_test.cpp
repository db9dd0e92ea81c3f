// Notebook import, choice and deletion, and the notebooks that cannot take an import.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "app/controls/lesson_records.h"
#include "app/stored_file_bounds.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "content/content.h"
#include "content/content_elements.h"
#include "content/lesson_record.h"
#include "content/lesson_size.h"
#include "content/menu_entries.h"
#include "content/notebook_controls.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_word_controls.h"
#include "support/program_fixture.h"
#include "support/unread_files.h"

namespace content {
namespace notebooks_test {

using testing_support::ProgramFixture;
constexpr std::uintmax_t kNoteBookBound = app::kNoteBookFileBound;

std::string NoteBook(int n) { return "\\Book\\我的笔记本\\" + std::to_string(n) + ".dat"; }

struct NoteBookFixture : ::testing::Test {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    void Open(int node, int sentence) {
        fx.OpenNode(node);
        m.CurrentSentence = sentence;
        m.presenter.ShowCurrentSen();
    }
};

TEST_F(NoteBookFixture, ImportAppendsTheSentenceWithItsSource) {
    fx.WriteBytes("\\SETTING\\Sound\\Reg.wav", "RIFF");
    m.content.CurrentNoteIndex_Click(1);  // "第2笔记本", no file yet
    EXPECT_EQ(m.content.NoteBookIndex, 2);
    EXPECT_TRUE(m.form2.content.CurrentNoteIndex[1].Checked());
    EXPECT_FALSE(m.form2.content.CurrentNoteIndex[0].Checked());
    Open(4, 1);  // lesson 3
    InsideOf(m.content).ToNote_Click();
    EXPECT_EQ(fx.ReadDocument(NoteBook(2)),
              "*^Go$go$$$$$^ ^left$left$$$$$^.^#向左走。#0.4#1.6######英语口语8000句~3#*");
    EXPECT_TRUE(m.contentElements.NoteImportTip().Visible());
    ASSERT_EQ(fx.platform.handles.sounds->played.size(), 1u);
    EXPECT_EQ(fx.platform.handles.sounds->played[0].filename(), "Reg.wav");

    // A key sentence takes its mark behind the source; a second import appends.
    Open(2, 2);
    InsideOf(m.content).WordSetNote_Click();
    const auto text = fx.ReadDocument(NoteBook(2));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->ends_with("#2.1#3.4######英语口语8000句~1#@#*")) << *text;
    EXPECT_EQ(CountSentences(*text), 2);
}

TEST_F(NoteBookFixture, InTheMiniPlayerTheNoticeStaysOutOfSight) {
    Open(2, 1);
    m.ModeIndex = modes::ModeMini;
    InsideOf(m.content).WordSetNote_Click();
    EXPECT_EQ(CountSentences(*fx.ReadDocument(NoteBook(1))), 2);
    EXPECT_DOUBLE_EQ(m.contentElements.NoteImportTip().Top(), -2999);
}

TEST_F(NoteBookFixture, InsideTheNotebookTheCommandDeletes) {
    Open(11, 1);  // notebook 1, one sentence
    ASSERT_EQ(m.CurrentBook, "我的笔记本");
    fx.env.services.boxes.clear();  // the notice that its source recording is not installed
    m.form2.fullText.PointSen.SetCaption("显示全文");
    InsideOf(m.content).ToNote_Click();
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_EQ(fx.env.services.boxes[0].prompt, "请切换回“显示全文”模式再删除");
    EXPECT_TRUE(fx.ReadDocument(NoteBook(1)));

    m.form2.fullText.PointSen.SetCaption("只显示重点句");
    InsideOf(m.content).WordListNote_Click();
    EXPECT_FALSE(fx.ReadDocument(NoteBook(1)));
    EXPECT_EQ(m.NodeIndex, 2);
    EXPECT_EQ(m.CurrentBook, "英语口语8000句");
    ASSERT_EQ(fx.env.services.boxes.size(), 2u);
    EXPECT_EQ(fx.env.services.boxes[1].prompt, "已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）");
}

// A record cut short of its "#" in the middle of a notebook: Shift with a click on the
// sentence after it deletes the sentence clicked, and no other.
TEST_F(NoteBookFixture, AShiftClickDeletesTheSentenceClickedPastACutShortRecord) {
    const std::string first = "^A$a$$$$$^#甲#0.1#1######英语口语8000句~1#";
    const std::string cut = "^B$b$$$$$^";
    const std::string third = "^C$c$$$$$^#丙#2.1#3######英语口语8000句~1#";
    fx.WriteDocument(NoteBook(1), JoinRecords({first, cut, third}));
    Open(11, 1);
    ASSERT_EQ(m.CurrentBook, "我的笔记本");
    ASSERT_EQ(m.AllSenCount, 3);
    int label = 0;
    for (int k = 1; k <= m.AllWordCount && label == 0; ++k)
        if (m.fullTextWords.AllWordTextLabel[k].Caption() == "C") label = k;
    ASSERT_GT(label, 0);
    m.modes.ShiftDown = true;
    m.fullTextWords.AllWordTextLabel.MouseUp(label, 1, 0, 0, 0);
    const auto left = fx.ReadDocument(NoteBook(1));
    ASSERT_TRUE(left);
    EXPECT_EQ(*left, JoinRecords({first, cut}));
}

// Notebooks that were not read whole, or hold no lesson text: choosing one tells why, naming
// it, once (a lesson load reads it again); each filing is refused with the same reason, the
// file keeps every byte, and filing into another notebook still works.
TEST_F(NoteBookFixture, ANotebookThatCannotBeReadIsNeverWrittenOver) {
    const std::string whole = JoinRecords({"^Kept^#留#0#1######英语口语8000句~2#"});
    struct Case {
        std::string name, reason;
        std::function<void(const std::filesystem::path&)> make;
    };
    testing_support::OutsideFolder outside;
    std::vector<Case> cases = {
        {"garbled", "不是笔记本",
         [](const std::filesystem::path& f) { ASSERT_TRUE(base::AtomicWriteFile(f, "\x01\x02 not a notebook")); }},
    };
    for (const auto& kind : testing_support::UnreadFileKinds())
        cases.push_back({kind.name, kind.reason,
                         [&](const std::filesystem::path& f) { kind.make(f, whole, kNoteBookBound, outside.path()); }});
    const std::filesystem::path file = fx.Path(NoteBook(3));
    std::filesystem::create_directories(file.parent_path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ClearAt(file);
        c.make(file);
        const std::string before = testing_support::StandingAt(file);
        fx.env.services.boxes.clear();
        m.content.CurrentNoteIndex_Click(2);
        ASSERT_EQ(fx.env.services.boxes.size(), 1u);
        const std::string told = fx.env.services.boxes[0].prompt;
        EXPECT_NE(told.find("Book\\我的笔记本\\3.dat"), std::string::npos) << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_EQ(fx.env.services.boxes[0].title, "提示");

        Open(2, 1);  // the load reads the notebook again, and does not tell again
        InsideOf(m.content).ToNote_Click();
        ASSERT_EQ(fx.env.services.boxes.size(), 2u);
        EXPECT_EQ(fx.env.services.boxes[1].prompt, "本句没有导入到第3笔记本：" + told);
        EXPECT_EQ(testing_support::StandingAt(file), before);
        EXPECT_FALSE(m.contentElements.NoteImportTip().Visible());

        m.content.CurrentNoteIndex_Click(3);
        InsideOf(m.content).ToNote_Click();
        EXPECT_TRUE(m.contentElements.NoteImportTip().Visible());
        EXPECT_EQ(CountSentences(fx.ReadDocument(NoteBook(4)).value_or("")), 1);
        m.contentElements.NoteImportTip().SetVisible(false);
        fx.Remove(NoteBook(4));
    }
}

// The notebook that filings go to is read at every lesson load: one not read whole is told
// at the first, outside the notebook course only (nothing is filed inside it), and once.
TEST_F(NoteBookFixture, ANotebookNotReadWholeIsToldAtTheFirstLessonLoadOnly) {
    fx.WriteBytes(NoteBook(1),
                  base::MakeRtf("*^A^#甲#0#1######英语口语8000句~1#*") + "*^B^#乙#0#1######英语口语8000句~1#*");
    fx.env.services.boxes.clear();
    Open(11, 1);  // notebook 1 itself, in the notebook course: the loader's to tell of
    const size_t inTheNotebookCourse = fx.env.services.boxes.size();
    Open(2, 1);
    Open(4, 1);
    ASSERT_EQ(fx.env.services.boxes.size(), inTheNotebookCourse + 1);
    const std::string told = fx.env.services.boxes.back().prompt;
    EXPECT_TRUE(told.starts_with("文件“Book\\我的笔记本\\1.dat”没有完整读出：它已损坏")) << told;
}

// A whole notebook followed by blanks and NULs (as some editors leave it) is whole: the
// filing goes in after its sentences.
TEST_F(NoteBookFixture, ANotebookPaddedAfterItsEndTakesAFiling) {
    const std::string kept = "^Kept^#留#0#1######英语口语8000句~2#";
    fx.WriteBytes(NoteBook(3), base::MakeRtf(JoinRecords({kept})) + std::string(" \r\n\0\0\0", 6));
    fx.env.services.boxes.clear();
    m.content.CurrentNoteIndex_Click(2);
    Open(2, 1);
    InsideOf(m.content).ToNote_Click();
    EXPECT_TRUE(fx.env.services.boxes.empty());
    const std::vector<std::string> records = fx.ReadRecords(NoteBook(3));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], kept);
}

TEST_F(NoteBookFixture, EmptyAndCutNotebooksLoseNothing) {
    const struct {
        const char* name;
        const char* text;
        const char* after;
    } cases[] = {
        {"empty file", "", "*N##英语口语8000句~1#*"},
        {"only the star", "*", "*N##英语口语8000句~1#*"},
        {"cut in a record", "*a#b#0#0#####*c#d", "*a#b#0#0#####*c#d*N##英语口语8000句~1#*"},
    };
    for (const auto& c : cases) {
        fx.WriteDocument(NoteBook(4), c.text);
        m.content.CurrentNoteIndex_Click(3);
        Open(2, 1);
        m.lessonRecords.BasicLabel[1].SetCaption("N#");  // a short record keeps the expected text small
        m.content.SetNote();
        const auto text = fx.ReadDocument(NoteBook(4));
        ASSERT_TRUE(text) << c.name;
        EXPECT_EQ(*text, c.after) << c.name;
    }
}

// A notebook at the loader's bounds: a filing that would take it past them is refused with
// a message naming the notebook, so that every sentence in it stays in reach.
TEST_F(NoteBookFixture, AFilingThatWouldMakeTheNotebookUnopenableIsRefused) {
    const std::string source = "#甲#0#0######英语口语8000句~1#";
    // 40 sentences of 4,999 tokens fill the word labels a lesson may have, exactly.
    std::string longEnglish = "^";
    for (int k = 0; k < 4999; ++k) longEnglish += "a^";
    const std::vector<std::string> atTheLabelBound(40, longEnglish + source);
    // One sentence whose document falls a few bytes short of the file-size bound.
    auto fillerOf = [&](size_t bytes) {
        return std::vector<std::string>{"^a^" + source + std::string(bytes, 'x') + "#"};
    };
    auto documentBytes = [](const std::vector<std::string>& records) {
        return base::MakeRtf(JoinRecords(records)).size();
    };
    const size_t target = kMaxLessonFileBytes - 16;
    size_t filler = target - documentBytes(fillerOf(0));
    while (documentBytes(fillerOf(filler)) > target) filler -= documentBytes(fillerOf(filler)) - target;
    const struct {
        const char* what;
        std::vector<std::string> records;
    } cases[] = {{"word labels", atTheLabelBound}, {"file size", fillerOf(filler)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string notebook = JoinRecords(c.records);
        ASSERT_FALSE(UnloadableEditNotice(notebook, base::MakeRtf(notebook).size()));
        fx.WriteDocument(NoteBook(4), notebook);
        m.content.CurrentNoteIndex_Click(3);
        Open(2, 1);
        fx.env.services.boxes.clear();
        InsideOf(m.content).ToNote_Click();
        ASSERT_EQ(fx.env.services.boxes.size(), 1u);
        const std::string& told = fx.env.services.boxes[0].prompt;
        EXPECT_TRUE(told.starts_with("本句没有导入到第4笔记本：这样修改后，")) << told;
        EXPECT_NE(told.find("软件无法再载入这一课"), std::string::npos) << told;
        EXPECT_EQ(fx.ReadDocument(NoteBook(4)), notebook);
        EXPECT_EQ(m.notebook.RichTextBox1.Text(), notebook);
        EXPECT_FALSE(m.contentElements.NoteImportTip().Visible());
    }
}

// Two sources whose course and lesson run together into the same text are two recordings:
// "[自建]Book" lesson 12, then "[自建]Book1" lesson 2.
TEST_F(NoteBookFixture, EachSourceOpensItsOwnRecording) {
    fx.WriteDocument(NoteBook(1), JoinRecords({"^A^#甲#0#1######[自建]Book~12#", "^B^#乙#0#1######[自建]Book1~2#"}));
    Open(11, 1);
    ASSERT_EQ(m.CurrentBook, "我的笔记本");
    EXPECT_EQ(m.GetCurrentPath, fx.Path("\\Sound\\[自建]Book\\12.mp3").string());
    m.CurrentSentence = 2;
    m.presenter.ShowCurrentSen();
    EXPECT_EQ(m.GetCurrentPath, fx.Path("\\Sound\\[自建]Book1\\2.mp3").string());
}

TEST_F(NoteBookFixture, ANotebookNumberOutsideOneToTenUsesNotebookOne) {
    for (int n : {0, 11}) {
        fx.Remove(NoteBook(1));
        m.content.NoteBookIndex = n;
        Open(2, 1);  // the load reads the notebook in use
        m.content.SetNote();
        EXPECT_EQ(CountSentences(*fx.ReadDocument(NoteBook(1))), 1) << n;
        EXPECT_FALSE(fx.ReadDocument(NoteBook(n))) << n;
    }
    m.content.NoteBookIndex = 1;
    m.content.CurrentNoteIndex_Click(10);
    EXPECT_EQ(m.content.NoteBookIndex, 1);
}

}  // namespace notebooks_test
}  // namespace content
