// The key-word commands of the word menus: each changes one token's mark, its labels'
// colours and the word list together, and leaves both toggles disarmed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/word_rows.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "dictionary/dictionary.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "practice/face.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_word_controls.h"
#include "support/program_fixture.h"
#include "ui/headless/driver.h"

namespace dictionary {
namespace key_word_commands_test {

using testing_support::ProgramFixture;

constexpr const char* kLesson = "\\Book\\英语900句\\1.dat";

// "saw" is written twice in sentence 1 under two headwords, both marked; "book" is
// marked twice in sentence 1 and once in sentence 2.
const std::vector<std::string> kRecords = {
    "^I$I$$$$$^ ^saw$see$◆$$$$^ ^a$a$$$$$^ ^saw$saw$◆$$$$^ ^books$book$◆$$$$^ ^book$book$◆$$$$^#甲#0#1#####",
    "^A$a$$$$$^ ^book$book$◆$$$$^ ^book$book$$$$$^#乙#1#2#####",
};

// Opens the lesson with known key words. Word tokens have odd numbers and the separators between
// them even ones: in sentence 1 the two "saw" are tokens 3 and 7, "books" is 9 and "book" 11.
struct KeyWordFixture : ::testing::Test {
    ProgramFixture fx;
    app::MainForm* m = nullptr;
    void SetUp() override { Open(kRecords); }
    // Writes the files again and opens the lesson anew, so a test can return to the starting
    // records. The form and the loaded dictionary are made once and kept, since m is set by the
    // first call.
    void Open(const std::vector<std::string>& records) {
        fx.WriteDocument("\\SETTING\\lib.dll", "$book[buk]n. 书$saw[so:]n. 锯$see[si:]v. 看见$");
        fx.WriteDocument(kLesson, content::JoinRecords(records));
        if (!m) {
            m = &fx.FormWithTree();
            m->dictionary.LoadWordData();
        }
        fx.OpenNode(6);
    }
    std::vector<std::string> FileRecords() const { return fx.ReadRecords(kLesson); }
    // Reads the captions as shown, from row 1 to the list's count. The caption need not be the
    // token's headword field: the token "saw$saw" also appears as "see".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int n = 1; n <= m->dictionary.WordListCount; ++n)
            rows.push_back(m->wordListRows.WordEnglishLabel[n].Caption());
        return rows;
    }
    // A press on word-list row n: its sentence shown, its word made current.
    void PressRow(int n) {
        // The row number has to be set first, because WordInLesson works from it.
        m->practice.WordListRow = n;
        m->dictionary.WordInLesson();
    }
    void Show(int sentence) {
        m->CurrentSentence = sentence;
        m->presenter.ShowCurrentSen();
    }
    // The full text keeps the words of all sentences in one array. AllSenOffset belongs to the
    // current sentence, so a token number here means a token of the sentence shown last.
    ui::Label& FullTextWord(int token) const {
        return m->fullTextWords.AllWordTextLabel[m->presenter.AllSenOffset + token];
    }
    // A command that marks or unmarks by itself must not leave a toggle on, or the learner's next
    // click on a word would change that word's mark as well.
    void ExpectDisarmed() const {
        EXPECT_FALSE(m->modes.AllSetWord);
        EXPECT_FALSE(m->modes.SenSetWord);
    }
};

// Row 4 stands for "book", token 11 of sentence 1, but the command looks for the first marked
// token with that headword and so clears token 9, "books". Token 11 and the "book" of sentence 2
// keep their marks.
TEST_F(KeyWordFixture, DeletingARowUnmarksTheFirstMarkedTokenOfItsHeadwordOnly) {
    m->ModeIndex = modes::ModeAll;
    ASSERT_EQ(Rows(), (std::vector<std::string>{"see", "see", "book", "book", "book"}));
    PressRow(4);
    ASSERT_EQ(m->CurrentSentence, 1);
    m->form2.dictionary.ListDelWord.SetCaption("删除当前单词");
    m->form2.dictionary.ListDelWord.Click();
    std::vector<std::string> expected = kRecords;
    // The one difference from the starting record is the missing mark after "books$book".
    expected[0] =
        "^I$I$$$$$^ ^saw$see$◆$$$$^ ^a$a$$$$$^ ^saw$saw$◆$$$$^ ^books$book$$$$$^ ^book$book$◆$$$$^#甲#0#1#####";
    EXPECT_EQ(FileRecords(), expected);
    // Label 0 of the array serves as the sample of the plain, unmarked colour.
    EXPECT_EQ(FullTextWord(9).ForeColor(), m->fullTextWords.AllWordTextLabel[0].ForeColor());
    EXPECT_EQ(FullTextWord(11).ForeColor(), m->WordColor);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"see", "see", "book", "book"}));
    ExpectDisarmed();
}

// The menu opens inside the row's own mouse event (its right click or its settings icon): the
// rows made again under that event stand in their columns like the rows of a fresh rebuild.
TEST_F(KeyWordFixture, DeletingARowFromItsOwnMenuLeavesTheRowsInTheirColumns) {
    m->ModeIndex = modes::ModeAll;
    // The window must be shown and the mode applied before the driver can click on the rows.
    m->Show();
    m->modes.ModeSelect();
    ui::Driver d(fx.env);
    // Row 5 is the last: its elements have no row to be made anew for.
    const struct {
        const char* opener;
        bool icon;
        int row;
    } openers[] = {
        {"right click", false, 4}, {"settings icon", true, 4}, {"right click", false, 5}, {"settings icon", true, 5}};
    for (const auto& o : openers) {
        SCOPED_TRACE(std::string(o.opener) + " on row " + std::to_string(o.row));
        // The turn before has removed a mark from the lesson file, so the records are put back to
        // five rows.
        Open(kRecords);
        ASSERT_EQ(m->dictionary.WordListCount, 5);
        // The choice is set up before the click, because the menu opens and is answered inside the
        // mouse event itself.
        d.ChooseInNextPopup(m->form2.dictionary.ListDelWord);
        if (o.icon) d.Click(m->wordList.WordAddImage[o.row]);
        else d.MouseDown(m->wordListRows.EnglishClickLabel[o.row], ui::button::Right);
        // Rows 4 and 5 lead to the same list. Row 4 clears a "book" in sentence 1, row 5 the one
        // in sentence 2, and two "book" rows remain in either case.
        ASSERT_EQ(Rows(), (std::vector<std::string>{"see", "see", "book", "book"}));
        const auto& rows = m->wordListRows;
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE("row " + std::to_string(n));
            // From left to right a row has the word, its phonetic, the meaning and the settings
            // icon. The phonetic starts at one common left edge, no column may begin before the
            // one to its left has ended, and the tops must grow from row to row.
            EXPECT_TRUE(rows.WordPronLabel[n].Visible());
            EXPECT_EQ(rows.WordPronLabel[n].Left(), rows.WordPronLabel[1].Left());
            EXPECT_GE(rows.WordPronLabel[n].Left(), rows.WordEnglishLabel[n].Left() + rows.WordEnglishLabel[n].Width());
            EXPECT_GE(rows.WordChineseLabel[n].Left(), rows.WordPronLabel[n].Left() + rows.WordPronLabel[n].Width());
            EXPECT_GT(m->wordList.WordAddImage[n].Left(), rows.WordChineseLabel[n].Left());
            EXPECT_EQ(rows.WordChineseLabel[n].Caption(),
                      rows.WordEnglishLabel[n].Caption() == "see" ? "v. 看见" : "n. 书");
            EXPECT_GT(rows.WordEnglishLabel[n].Top(), n == 1 ? 0 : rows.WordEnglishLabel[n - 1].Top());
        }
        EXPECT_FALSE(m->wordListRows.WordEnglishLabel.Exists(5));
        // These are the two controls whose mouse events open the menu, so the one in row 5 may be
        // the control whose event is still running. Either may be left over after the rebuild, but
        // then it must be hidden.
        for (const ui::Control* left : {static_cast<const ui::Control*>(m->wordListRows.EnglishClickLabel.ElementAt(5)),
                                        static_cast<const ui::Control*>(m->wordList.WordAddImage.ElementAt(5))}) {
            if (left) EXPECT_FALSE(left->Visible()) << left->Path();
        }
        ExpectDisarmed();
    }
}

TEST_F(KeyWordFixture, TheSameWrittenFormUnderAnotherHeadwordKeepsItsMarkAndColour) {
    // Tokens 3 and 7 are both written "saw", with the headwords "see" and "saw". Unmarking by the
    // headword "saw" must reach token 7 alone, in the record, in the full text and in the sentence
    // row.
    m->ModeIndex = modes::ModeVoice;
    Show(1);
    m->fillInElements.RecordCurrentWordLabel().SetCaption("saw");  // written "saw" as the "see" before it
    m->form2.dictionary.ListDelWord.SetCaption("取消该单词为重点词");
    m->form2.dictionary.ListDelWord.Click();
    const std::string record = FileRecords().at(0);
    EXPECT_NE(record.find("^saw$see$◆$$$$^"), std::string::npos) << record;
    EXPECT_NE(record.find("^saw$saw$$$$$^"), std::string::npos) << record;
    EXPECT_EQ(FullTextWord(3).ForeColor(), m->WordColor);
    EXPECT_EQ(m->wordRows.SenWordLabel[3].ForeColor(), m->WordColor);
    EXPECT_EQ(FullTextWord(7).ForeColor(), m->fullTextWords.AllWordTextLabel[0].ForeColor());
    // Label 0 of the sentence row has the plain colour; the full text has its own sample, as the
    // two arrays need not share one.
    EXPECT_EQ(m->wordRows.SenWordLabel[7].ForeColor(), m->wordRows.SenWordLabel[0].ForeColor());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"see", "book", "book", "book"}));
    ExpectDisarmed();
}

// Two ways to miss in the full text: a row whose caption is no headword of its sentence, and row
// 99 where the list has five. In both, the file and the list stay as they are.
TEST_F(KeyWordFixture, AWordNotFoundChangesNothing) {
    m->ModeIndex = modes::ModeAll;
    const auto before = fx.ReadBytes(kLesson);
    PressRow(1);
    m->wordListRows.WordEnglishLabel[1].SetCaption("nothing");
    m->form2.dictionary.ListDelWord.Click();
    m->practice.WordListRow = 99;
    m->form2.dictionary.ListDelWord.Click();
    EXPECT_EQ(fx.ReadBytes(kLesson), before);
    EXPECT_EQ(m->dictionary.WordListCount, 5);

    // Word-in-sentence study with a word the current sentence does not hold.
    m->ModeIndex = modes::ModeVoice;
    // Sentence 2 holds "a" and "book" but not "see", so neither marking nor unmarking finds a
    // token to change.
    Show(2);
    for (const char* caption : {"将该单词设为重点词", "取消该单词为重点词"}) {
        m->fillInElements.RecordCurrentWordLabel().SetCaption(
            "see");  // each command ends by showing the practice word again
        m->form2.dictionary.ListDelWord.SetCaption(caption);
        m->form2.dictionary.ListDelWord.Click();
    }
    EXPECT_EQ(fx.ReadBytes(kLesson), before);
    ExpectDisarmed();
}

// The caption of the menu item decides between marking and unmarking. Sentence 2 has "book" as
// tokens 3 and 5, with token 3 marked. Unmarking clears 3; marking again takes the first unmarked
// match, which is 3 once more, so the record returns to its start.
TEST_F(KeyWordFixture, WordInSentenceStudyMarksAndUnmarksTheCurrentSentencesWordByTheCaption) {
    m->ModeIndex = modes::ModeVoice;
    Show(2);
    m->fillInElements.RecordCurrentWordLabel().SetCaption("book");
    // Token 1 is "A". If the command used this index and not the word on the label, the wrong
    // token would change.
    m->content.TokenIndex = 1;  // left over from an earlier click

    // Its first "book" is marked: unmarked there, not in sentence 1.
    m->form2.dictionary.ListDelWord.SetCaption("取消该单词为重点词");
    m->form2.dictionary.ListDelWord.Click();
    EXPECT_EQ(FileRecords().at(1), "^A$a$$$$$^ ^book$book$$$$$^ ^book$book$$$$$^#乙#1#2#####");
    // Sentence 1 has marked "book" tokens too; its record shows that the search stays within the
    // current sentence.
    EXPECT_EQ(FileRecords().at(0), kRecords[0]);
    EXPECT_EQ(m->wordRows.SenWordLabel[3].ForeColor(), m->wordRows.SenWordLabel[0].ForeColor());

    m->form2.dictionary.ListDelWord.SetCaption("将该单词设为重点词");
    m->form2.dictionary.ListDelWord.Click();
    EXPECT_EQ(FileRecords().at(1), "^A$a$$$$$^ ^book$book$◆$$$$^ ^book$book$$$$$^#乙#1#2#####");
    // The word just marked becomes the practice word: token 3 of the sentence.
    EXPECT_EQ(m->fillin.CurrentWriteIndex, 3);
    EXPECT_EQ(m->wordRows.SenWordLabel[3].ForeColor(), m->WordColor);
    EXPECT_EQ(FullTextWord(3).ForeColor(), m->WordColor);
    EXPECT_EQ(m->dictionary.WordListCount, 5);
    ExpectDisarmed();
}

// Using the item twice on the same word must bring the file back byte for byte, both in the full
// text and on a sentence panel.
TEST_F(KeyWordFixture, TheWordMenuItemTogglesTheClickedWordOnEveryPage) {
    const auto before = fx.ReadBytes(kLesson);
    // Full text: the right-clicked full-text word.
    m->ModeIndex = modes::ModeAll;
    Show(2);
    // The index counts through the whole text, so the sentence's offset is added to token 5.
    m->reading.AllCurrentWord = m->presenter.AllSenOffset + 5;  // the second "book"
    m->form2.dictionary.AddKeyWord.Click();
    EXPECT_EQ(FileRecords().at(1), "^A$a$$$$$^ ^book$book$◆$$$$^ ^book$book$◆$$$$^#乙#1#2#####");
    EXPECT_EQ(FullTextWord(5).ForeColor(), m->WordColor);
    EXPECT_EQ(m->dictionary.WordListCount, 6);
    m->form2.dictionary.AddKeyWord.Click();
    EXPECT_EQ(fx.ReadBytes(kLesson), before);
    ExpectDisarmed();

    // A sentence panel: word CurrentWriteIndex, whatever token an earlier click left.
    m->ModeIndex = modes::ModeSen;
    // The two indexes differ on purpose. Token 3 is already marked, so a command that followed
    // TokenIndex would clear that mark instead of setting the one on token 5.
    m->fillin.CurrentWriteIndex = 5;
    m->content.TokenIndex = 3;
    m->content.GetTokenWord();
    m->form2.dictionary.AddKeyWord.Click();
    EXPECT_EQ(FileRecords().at(1), "^A$a$$$$$^ ^book$book$◆$$$$^ ^book$book$◆$$$$^#乙#1#2#####");
    EXPECT_EQ(m->wordRows.SenWordLabel[5].ForeColor(), m->WordColor);
    EXPECT_EQ(m->wordRows.SenWordLabel[3].ForeColor(), m->WordColor);
    m->fillin.CurrentWriteIndex = 5;  // the command's GetWord made the first key word the practice word
    m->form2.dictionary.AddKeyWord.Click();
    EXPECT_EQ(fx.ReadBytes(kLesson), before);

    // A separator is no word: nothing.
    m->fillin.CurrentWriteIndex = 2;
    m->form2.dictionary.AddKeyWord.Click();
    EXPECT_EQ(fx.ReadBytes(kLesson), before);
    ExpectDisarmed();
}

// Each item is chosen twice, since the help must appear on the second choice as on the first and
// not be shown just once.
TEST_F(KeyWordFixture, TheTwoHelpItemsTellEveryTimeAndChangeNothing) {
    const auto before = fx.ReadBytes(kLesson);
    const struct {
        const char* item;
        const char* text;
    } items[] = {
        {"ListAddWord",
         "请使用鼠标右键点击课文中需要导入的单词，在查词界面点击箭头图标并选择“将当前单词设为重点词”即可将其导入到单词列表"
         "（快捷键：Ctrl+鼠标右键点击课文中的单词）。"},
        {"SetKeyWord",
         "添加重点词方法：鼠标右键点击句中单词，在查词界面点击箭头图标并选择“将当前单词设为重点词”，取消重点词请重复该操作"
         "（快捷键：Ctrl+鼠标右键点击单词）。"},
    };
    auto& boxes = fx.env.services.boxes;
    for (const auto& i : items) {
        for (int time = 0; time < 2; ++time) {
            // Emptied before each click, so that a size of 1 proves one message for one click.
            boxes.clear();
            m->form2.Entry(i.item).Click();
            ASSERT_EQ(boxes.size(), 1u) << i.item;
            EXPECT_EQ(boxes.back().prompt, i.text);
            EXPECT_EQ(boxes.back().title, "提示");
        }
    }
    EXPECT_EQ(fx.ReadBytes(kLesson), before);
    EXPECT_EQ(m->dictionary.WordListCount, 5);
}

// Token numbers start at 1 and count separators, so the three words are 1, 3 and 5, and 0 means
// not found. The last argument limits the search to marked tokens: "saw" gives 3 without it and 5
// with it. "Saw" gives 0, because the written form is not searched and the headword is compared
// with its case. An empty word or a record without fields gives 0 as well.
TEST(FirstTokenWithHeadWord, FindsTheTokenByItsHeadwordNotItsWrittenForm) {
    const std::string r = "^Saw$see$◆$$$$^ ^saw$saw$$$$$^ ^saw$saw$◆$$$$^.^#甲#0#1#####";
    EXPECT_EQ(content::FirstTokenWithHeadWord(r, "saw", false), 3);
    EXPECT_EQ(content::FirstTokenWithHeadWord(r, "saw", true), 5);
    EXPECT_EQ(content::FirstTokenWithHeadWord(r, "see", true), 1);
    EXPECT_EQ(content::FirstTokenWithHeadWord(r, "Saw", false), 0);
    EXPECT_EQ(content::FirstTokenWithHeadWord(r, "", false), 0);
    EXPECT_EQ(content::FirstTokenWithHeadWord("no fields", "saw", false), 0);
}

}  // namespace key_word_commands_test
}  // namespace dictionary
