// Key sentences and key words of the current sentence: the two toggles, their menu
// commands, the authoring box, and the copies the edits reach while the filter is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/lesson_records.h"
#include "app/controls/word_rows.h"
#include "content/authoring_controls.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "content/menu_entries.h"
#include "fillin/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_note_controls.h"
#include "support/program_fixture.h"

namespace content {
namespace key_marks_test {

using testing_support::ProgramFixture;

constexpr const char* kLesson = "\\Book\\英语口语8000句\\1.dat";

// Sentences 2 to 4 are key sentences; 3 and 4 are untimed and so share "0#0".
const std::vector<std::string> kFilterRecords = {
    "^One$one$$$$$^#一#1#2#####",
    "^Two$two$$$$$^ ^words$word$$$$$^#二#2#3#####@#",
    "^Three$three$$$$$^ ^words$word$$$$$^#三#0#0#####@#",
    "^Four$four$$$$$^ ^words$word$$$$$^#四#0#0#####@#",
    "^Five$five$$$$$^#五#5#6#####",
};

struct KeyMarksFixture : ::testing::Test {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    void SetUp() override { Open(); }
    void Open() { fx.OpenNode(2); }
    void OpenRecords(const std::vector<std::string>& records) {
        fx.WriteDocument(kLesson, JoinRecords(records));
        Open();
    }
    void Show(int sentence) {
        m.CurrentSentence = sentence;
        m.presenter.ShowCurrentSen();
    }
    std::vector<std::string> FileRecords() const { return fx.ReadRecords(kLesson); }
    // The sentence toggle, armed as Ctrl arms it.
    void CtrlClickSentence() {
        m.modes.AllSetWord = true;
        m.content.SetAllKeySen();
        m.modes.AllSetWord = false;
    }
    // The panel's word toggle on token k of the current sentence, as a Ctrl with right click runs it.
    void CtrlRightClickPanelWord(int k) {
        m.content.TokenIndex = k;
        ASSERT_TRUE(m.content.GetTokenWord());
        m.fillin.CurrentWriteIndex = k;
        m.modes.SenSetWord = true;
        m.content.SetSenKeyWord();
        m.modes.SenSetWord = false;
    }
    // Full-text labels of the current sentence, its end label included.
    std::vector<ui::Label*> SentenceLabels() const {
        std::vector<ui::Label*> out;
        for (int i = m.presenter.AllSenOffset + 1; i <= m.AllWordCount; ++i) {
            out.push_back(&m.fullTextWords.AllWordTextLabel[i]);
            if (m.fullTextWords.AllWordTextLabel[i].Caption().starts_with("#")) break;
        }
        return out;
    }
};

TEST_F(KeyMarksFixture, TheSentenceToggleMarksAndGivesTheRecordBackExactly) {
    const auto before = fx.ReadBytes(kLesson);
    const std::string record3 = m.lessonRecords.BasicLabel[3].Caption();
    Show(3);
    m.content.SetAllKeySen();  // not armed: nothing
    EXPECT_EQ(fx.ReadBytes(kLesson), before);

    CtrlClickSentence();
    EXPECT_EQ(FileRecords().at(2), record3 + "@#");
    EXPECT_EQ(m.lessonRecords.BasicLabel[3].Caption(), record3 + "@#");
    EXPECT_TRUE(m.presenterElements.KeySenIcon().Visible());
    for (ui::Label* l : SentenceLabels()) {
        EXPECT_EQ(l->BackStyle(), 1) << l->Caption();
        EXPECT_EQ(l->BackColor(), m.content.SenColor);
    }
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[1].BackStyle(), 0);  // sentence 1 stays as it was

    CtrlClickSentence();
    EXPECT_EQ(m.lessonRecords.BasicLabel[3].Caption(), record3);
    EXPECT_FALSE(m.presenterElements.KeySenIcon().Visible());
    for (ui::Label* l : SentenceLabels()) EXPECT_EQ(l->BackStyle(), 0);
    EXPECT_EQ(fx.ReadBytes(kLesson), before);
}

TEST_F(KeyMarksFixture, TheRecordNotTheBackgroundDecidesWhichWayTheSentenceGoes) {
    Show(2);  // a key sentence whose labels show no mark
    for (ui::Label* l : SentenceLabels()) l->SetBackStyle(0);
    CtrlClickSentence();
    EXPECT_EQ(FileRecords().at(1), "^How$how$$$$$^ ^are$be$$$$$^ ^you$you$$$$$^?^#你好吗？#2.1#3.4#####");
    EXPECT_FALSE(m.presenterElements.KeySenIcon().Visible());
}

TEST_F(KeyMarksFixture, TheWordToggleChangesOneTokenAndGivesItBack) {
    const auto before = fx.ReadBytes(kLesson);
    Show(3);
    const long plain = m.wordRows.SenWordLabel[0].ForeColor();
    CtrlRightClickPanelWord(5);  // "fine"
    EXPECT_EQ(FileRecords().at(2), "^I$I$$$$$^ ^am$be$$$$$^ ^fine$fine$◆$$$$^.^#我很好。#3.9#5.2#a note#1#");
    EXPECT_EQ(m.wordRows.SenWordLabel[5].ForeColor(), m.WordColor);
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[m.presenter.AllSenOffset + 5].ForeColor(), m.WordColor);
    EXPECT_EQ(m.wordRows.SenWordLabel[1].ForeColor(), plain);

    // A label showing the plain colour over a marked token still unmarks it: the record decides.
    m.wordRows.SenWordLabel[5].SetForeColor(plain);
    CtrlRightClickPanelWord(5);
    EXPECT_EQ(m.wordRows.SenWordLabel[5].ForeColor(), plain);
    EXPECT_EQ(fx.ReadBytes(kLesson), before);

    // Not armed: nothing.
    m.content.SetSenKeyWord();
    EXPECT_EQ(fx.ReadBytes(kLesson), before);
}

TEST_F(KeyMarksFixture, WithTheFilterOnEditsReachTheirOwnWholeLessonRecord) {
    OpenRecords(kFilterRecords);
    m.form2.fullText.PointSen.Click();
    ASSERT_EQ(m.form2.fullText.PointSen.Caption(), "显示全文");
    ASSERT_EQ(m.AllSenCount, 3);

    // Filtered sentence 3 is record 4, which has the same times as record 3.
    Show(3);
    const auto before = fx.ReadBytes(kLesson);
    CtrlClickSentence();  // the sentence toggle is off under the filter
    EXPECT_EQ(fx.ReadBytes(kLesson), before);

    CtrlRightClickPanelWord(3);
    m.sentenceNote.SenNoteText.SetText("注");
    m.sentenceNote.SenNoteText.RaiseLostFocus();
    std::vector<std::string> expected = kFilterRecords;
    expected[3] = "^Four$four$$$$$^ ^words$word$◆$$$$^#四#0#0#注####@#";
    EXPECT_EQ(FileRecords(), expected);
    EXPECT_EQ(m.lessonRecords.BasicLabel[3].Caption(), expected[3]);

    m.form2.fullText.PointSen.Click();
    ASSERT_EQ(m.AllSenCount, 5);
    EXPECT_EQ(m.lessonRecords.BasicLabel[4].Caption(), expected[3]);
    EXPECT_EQ(m.lessonRecords.BasicLabel[3].Caption(), kFilterRecords[2]);
}

TEST_F(KeyMarksFixture, TheMenuCommandsToggleTheSentenceAndOnlyTheSettingsItemTells) {
    auto& boxes = fx.env.services.boxes;
    Show(3);
    const std::string record3 = m.lessonRecords.BasicLabel[3].Caption();
    const struct {
        const char* caption;
        const char* told;
        std::string record;
    } steps[] = {
        {"将当前句设为重点句", "已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）", record3 + "@#"},
        {"取消当前句为重点句", "已取消当前句子为重点句（快捷键：Ctrl+鼠标点击句子）", record3},
    };
    for (const auto& s : steps) {
        boxes.clear();
        m.form2.content.SetKeySen.SetCaption(s.caption);  // as the settings menu's opener sets it
        m.form2.content.SetKeySen.Click();
        ASSERT_EQ(boxes.size(), 1u) << s.caption;
        EXPECT_EQ(boxes.back().prompt, s.told);
        EXPECT_EQ(boxes.back().title, "提示");
        EXPECT_EQ(FileRecords().at(2), s.record);
        EXPECT_FALSE(m.modes.AllSetWord);
    }
    boxes.clear();
    m.form2.content.WordSetSen.Click();
    EXPECT_EQ(FileRecords().at(2), record3 + "@#");
    m.form2.content.WordListSen.Click();
    EXPECT_EQ(FileRecords().at(2), record3);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(m.modes.AllSetWord);
}

TEST_F(KeyMarksFixture, TheAuthoringBoxMarksTheFirstTokenOfAHeadwordAndLaterSavesKeepIt) {
    m.authoring.Text4.SetText("the word  b e  here");
    m.authoring.Text4.SetSelStart(9);
    m.authoring.Text4.SetSelLength(6);  // "  b e ": blanks around and inside are dropped
    OpenRecords({"^Be$be$$$$$^#甲#1#2#####", "^be$be$$$$$^#乙#2#3#####"});
    m.authoring.Text4.RaiseDblClick();
    EXPECT_EQ(FileRecords().at(0), "^Be$be$◆$$$$^#甲#1#2#####");
    EXPECT_EQ(FileRecords().at(1), "^be$be$$$$$^#乙#2#3#####");
    EXPECT_EQ(m.authoring.Text3.Text(), "");

    // A note saved afterwards writes the records from memory, with the mark.
    Show(2);
    m.sentenceNote.SenNoteText.SetText("n");
    m.sentenceNote.SenNoteText.RaiseLostFocus();
    EXPECT_EQ(FileRecords().at(0), "^Be$be$◆$$$$^#甲#1#2#####");
}

TEST_F(KeyMarksFixture, TheAuthoringBoxIgnoresAnEmptySelectionAndTheFilter) {
    OpenRecords({"^A$$$$$$^#甲#1#2#####@#", "^B$b$$$$$^#乙#2#3#####"});
    const auto before = fx.ReadBytes(kLesson);
    m.authoring.Text4.SetText("b");
    m.authoring.Text4.SetSelStart(0);
    m.authoring.Text4.SetSelLength(0);  // "" would mark the empty headword "$$"
    m.authoring.Text4.RaiseDblClick();
    EXPECT_EQ(fx.ReadBytes(kLesson), before);

    m.form2.fullText.PointSen.Click();
    ASSERT_EQ(m.form2.fullText.PointSen.Caption(), "显示全文");
    m.authoring.Text4.SetSelLength(1);
    m.authoring.Text4.RaiseDblClick();
    EXPECT_EQ(fx.ReadBytes(kLesson), before);
}

}  // namespace key_marks_test
}  // namespace content
