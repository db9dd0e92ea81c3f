// The word list under the full text, and the phrase split of a sentence's token.
#include <gtest/gtest.h>

#include "base/document.h"

#include "content/face.h"
#include "content/lesson_record.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "dictionary/word_list_speaker_controls.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "menus/form2.h"
#include "practice/face.h"
#include "practice/menu_entries.h"
#include "presenter/face.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_view_controls.h"
#include "support/program_fixture.h"

namespace dictionary {
namespace word_list_test {

using M = app::MainControls;
using testing_support::ProgramFixture;

// Runs the word list and the phrase split against a lesson file on disk: a lesson is written,
// opened through its tree node, acted on through the form, and then checked in the controls or
// read back from the file. Rows come from tokens marked ◆, and a split rewrites the record in the
// file, which in turn changes the rows. The split needs the sentence shown, the label index set
// and the headword looked up before CutWord is called. Both fixtures reuse one form, so opening a
// second lesson also tests what the first left behind.
constexpr const char* kLesson = "\\Book\\英语900句\\1.dat";
// "look" and "after" have entries of their own beside the phrase, which the split and the meanings
// of a phrase's words rely on. "zed" is left out on purpose, to get a row without an explanation.
constexpr const char* kWords = "$book[buk]n. 书$read[]v. 读$look[luk]v. 看$after[a:ftə]在…之后$look after[]照顾$";

struct ListFixture : ::testing::Test {
    ProgramFixture fx;
    app::MainForm* m = nullptr;
    // May be called again within a test: the files are written each time, but the form is made and
    // the dictionary loaded only on the first call, so the list is refilled in the same window.
    void Open(const std::string& lesson) {
        fx.WriteDocument("\\SETTING\\lib.dll", kWords);
        fx.WriteDocument(kLesson, lesson);
        if (!m) {
            m = &fx.FormWithTree();
            m->dictionary.LoadWordData();
        }
        fx.OpenNode(6);
    }
    // One space joins the three captions; longer runs of spaces in the expected texts belong to
    // the captions themselves.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int n = 1; n <= m->dictionary.WordListCount; ++n) {
            rows.push_back(m->wordListRows.WordEnglishLabel[n].Caption() + " " +
                           m->wordListRows.WordPronLabel[n].Caption() + " " +
                           m->wordListRows.WordChineseLabel[n].Caption());
        }
        return rows;
    }
};

TEST_F(ListFixture, OneRowPerKeyWordLabelInLessonOrder) {
    Open("*^Books$book$◆$$$$^ ^read$read$◆$$$$^.^#书。#0#1#####*"
         "^Zed$zed$◆$$$$^ ^books$book$◆$$$$^#乙#1#2#####*"
         "^Books$book$$$$$^#丙#2#3#####*");
    // The marked "books" of sentence 2 gets its own row although "book" is already listed, and the
    // unmarked one of sentence 3 gets none. Rows show the headword, not the form written in the
    // sentence.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"book [buk] n. 书", "read []    v. 读", "zed []        暂无解释",
                                                "book [buk] n. 书"}));
    for (int n = 2; n <= 4; ++n) {
        EXPECT_GT(m->wordListRows.WordEnglishLabel[n].Top(), m->wordListRows.WordEnglishLabel[n - 1].Top());
        EXPECT_DOUBLE_EQ(m->wordListRows.WordChineseLabel[n].Left(), m->wordListRows.WordChineseLabel[1].Left());
    }
    EXPECT_GT(m->wordListRows.WordChineseLabel[1].Left(), m->wordListRows.WordPronLabel[1].Left());
    EXPECT_DOUBLE_EQ(m->dictionaryElements.WordListResetPicture().Left(),
                     m->wordList.WordAddImage[1].Left() - 75 * m->DpiRatio);

    // The row's sentence: the first that marks its headword, its first token of it.
    m->practice.WordListRow = 4;
    m->dictionary.WordInLesson();
    EXPECT_EQ(m->CurrentSentence, 1);
    EXPECT_EQ(m->presenter.ChosenWordIndex, 1);
}

TEST_F(ListFixture, TheHeaderNamesTheColumnsOverTheirRows) {
    Open("*^Books$book$◆$$$$^ ^read$read$◆$$$$^.^#书。#0#1#####*");
    ASSERT_EQ(m->dictionary.WordListCount, 2);
    // Pairs each heading with the control of row 1 that stands in its column; both must have the
    // same Left.
    const struct {
        int head;
        const char* caption;
        const ui::Control* column;
    } heads[] = {{dictionary::DictionaryElements::kWordListWordHead, "单词", &m->wordListRows.WordEnglishLabel[1]},
                 {dictionary::DictionaryElements::kWordListPronHead, "音标", &m->wordListRows.WordPronLabel[1]},
                 {dictionary::DictionaryElements::kWordListChineseHead, "释义", &m->wordListRows.WordChineseLabel[1]},
                 {dictionary::DictionaryElements::kWordListSetHead, "设置", &m->wordList.WordAddImage[1]}};
    const ui::Label& bar = m->dictionaryElements.WordListHeadLabel();
    for (const auto& h : heads) {
        const ui::Label& head = m->Label1[h.head];
        EXPECT_EQ(head.Caption(), h.caption);
        // A Left is relative to its container, so the comparison of positions below means
        // something only within one picture.
        EXPECT_EQ(head.Container(), &m->wordList.WordListPicture) << h.caption;
        EXPECT_TRUE(head.Visible()) << h.caption;
        EXPECT_DOUBLE_EQ(head.Left(), h.column->Left()) << h.caption;
        // The added 1 lets a heading's bottom edge touch the first row exactly.
        EXPECT_LT(head.Top() + head.Height(), m->wordListRows.EnglishClickLabel[1].Top() + 1)
            << h.caption << " above the rows";
    }
    EXPECT_EQ(bar.Container(), &m->wordList.WordListPicture);
    EXPECT_DOUBLE_EQ(bar.Width(), m->wordList.WordListPicture.Width());
    // The speaker stands left of the word, the word's hit area over the word.
    EXPECT_LE(m->wordListSpeakers.WordReadImage[1].Left() + m->wordListSpeakers.WordReadImage[1].Width(),
              m->wordListRows.WordEnglishLabel[1].Left());
    EXPECT_LE(m->wordListRows.EnglishClickLabel[1].Left(), m->wordListRows.WordEnglishLabel[1].Left());
    // The ids of the column lines follow one another, so the loop covers the lines from the first
    // column to the right edge.
    for (int id = dictionary::DictionaryElements::kWordListFirstColumnLine;
         id <= dictionary::DictionaryElements::kWordListRightLine; ++id)
        EXPECT_DOUBLE_EQ(m->Label1[id].Height(), m->wordList.WordListPicture.Height()) << id;
}

TEST_F(ListFixture, NoKeyWordNoRowAndTheListCanBeHidden) {
    Open("*^Books$book$$$$$^#书#0#1#####*");
    EXPECT_EQ(m->dictionary.WordListCount, 0);
    // With no rows there is no first settings icon to measure from, so the picture gets a fixed
    // place far to the left. The empty list itself stays visible.
    EXPECT_DOUBLE_EQ(m->dictionaryElements.WordListResetPicture().Left(), -5888);
    EXPECT_TRUE(m->wordList.WordListPicture.Visible());
    // Taken while the list is shown, since the hidden list must give back exactly its own height.
    const double withList = m->fullTextView.AllWordMainPicture.Height();
    InsideOf(m->dictionary).CloseWordList_Click();
    EXPECT_EQ(m->dictionary.CloseWord, 1);
    // The caption names what the next click will do, so it changes with each one.
    EXPECT_EQ(m->form2.dictionary.CloseWordList.Caption(), "显示单词列表");
    // The study modes cannot be chosen while the list is hidden.
    EXPECT_FALSE(m->form2.practice.WordStudyMode.Enabled());
    EXPECT_FALSE(m->wordList.WordListPicture.Visible());
    EXPECT_DOUBLE_EQ(m->fullTextView.AllWordMainPicture.Height(), withList - m->wordList.WordListPicture.Height());
    InsideOf(m->dictionary).CloseWordList_Click();
    EXPECT_EQ(m->form2.dictionary.CloseWordList.Caption(), "隐藏单词列表");
    EXPECT_TRUE(m->wordList.WordListPicture.Visible());
}

TEST_F(ListFixture, ARowWithoutAMarkedSentenceChangesNothing) {
    Open("*^Books$book$◆$$$$^#书#0#1#####*^Go$go$$$$$^#走#1#2#####*");
    // Starts on sentence 2, because the only marked sentence is 1 and a wrong match would move
    // there.
    m->CurrentSentence = 2;
    // The row's sentence is searched by the caption of its word, so a caption found nowhere in the
    // lesson makes a valid row without a match.
    m->wordListRows.WordEnglishLabel[1].SetCaption("nothing");
    m->practice.WordListRow = 1;
    m->dictionary.WordInLesson();
    EXPECT_EQ(m->CurrentSentence, 2);
    // A row number past the end of the list must leave the sentence alone as well.
    m->practice.WordListRow = 9;
    m->dictionary.WordInLesson();
    EXPECT_EQ(m->CurrentSentence, 2);
}

// Everything a row shows of itself, for each row of the list, and how many rows there are.
std::vector<std::string> RowLooks(const app::MainForm& m) {
    std::vector<std::string> looks;
    // Puts the properties into one string, so two lists can be compared with a single equality and
    // a failure prints the one that differs. Event handlers cannot be compared, so only whether
    // one is set is noted.
    auto look = [&](const ui::Control& c) {
        looks.push_back(c.Path() + " " + c.Caption() + " " + std::to_string(c.Left()) + "," + std::to_string(c.Top()) +
                        " " + std::to_string(c.Width()) + "x" + std::to_string(c.Height()) + " " +
                        std::to_string(c.Visible()) + " " + std::to_string(c.ForeColor()) + " " +
                        std::to_string(c.BackColor()) + " " + std::to_string(c.BackStyle()) + " " +
                        std::to_string(c.Font().Size) + " " + c.ToolTipText() + " " + std::to_string(bool(c.Click)) +
                        std::to_string(bool(c.MouseDown)));
    };
    for (const auto* rows :
         {&m.wordListRows.WordEnglishLabel, &m.wordListRows.WordPronLabel, &m.wordListRows.WordChineseLabel,
          &m.wordListRows.WordLineLabel, &m.wordListRows.EnglishClickLabel, &m.wordListRows.ChineseClickLabel}) {
        // The upper bound is recorded too, so surplus rows count as a difference.
        looks.push_back(rows->Name() + " up to " + std::to_string(rows->UBound()));
        for (const ui::Label& row : *rows) {
            look(row);
            // AutoSize is added to the line just written because the lambda takes a plain control,
            // while this property is read from the label.
            looks.back() += " " + std::to_string(row.AutoSize());
        }
    }
    for (const auto* icons : {&m.wordListSpeakers.WordReadImage, &m.wordList.WordAddImage}) {
        looks.push_back(icons->Name() + " up to " + std::to_string(icons->UBound()));
        for (const ui::Image& icon : *icons) look(icon);
    }
    return looks;
}

// Rows made again over those of a longer list, each row changed meanwhile as a learner's
// clicks change it, look as the rows of a list made first: nothing of the lesson before stays.
TEST_F(ListFixture, AShorterListAfterALongerOneLooksAsIfMadeFirst) {
    const std::string shorter = "*^Zed$zed$◆$$$$^ ^looks$look$◆$$$$^.^#乙。#0#1#####*";
    Open(shorter);
    // The reference is taken from the first list this form makes, before a longer one could leave
    // traces.
    const std::vector<std::string> madeFirst = RowLooks(*m);
    ASSERT_EQ(m->dictionary.WordListCount, 2);

    // Five marked tokens give five rows, so going back to two must both reset rows 1 and 2 and
    // remove 3 to 5.
    Open("*^Books$book$◆$$$$^ ^read$read$◆$$$$^ ^after$after$◆$$$$^.^#书。#0#1#####*"
         "^Look$look after$◆$$$$^ ^books$book$◆$$$$^#乙#1#2#####*");
    ASSERT_EQ(m->dictionary.WordListCount, 5);
    for (int n = 1; n <= 5; ++n) {
        // Each change touches a property that RowLooks records: colour, visibility, automatic
        // size, tip text and a click handler. One not reset would make the comparison fail.
        m->wordListRows.WordEnglishLabel[n].SetForeColor(ui::RGB(255, 0, 0));
        m->wordListRows.WordChineseLabel[n].SetVisible(false);
        m->wordListRows.WordPronLabel[n].SetAutoSize(true);
        m->wordListRows.EnglishClickLabel[n].SetToolTipText("old");
        m->wordListSpeakers.WordReadImage[n].Click = [] {};
    }
    Open(shorter);
    EXPECT_EQ(RowLooks(*m), madeFirst);
    EXPECT_FALSE(m->wordListRows.WordEnglishLabel.Exists(3));
}

// The phrase is label 2 of sentence 1, shown in the word panel.
struct SplitFixture : ListFixture {
    // Does by hand what choosing a token does in the window. The sentence is shown first, the word
    // is looked up before the panel is filled from it, and CutWord comes last.
    void Split(const char* head) {
        m->CurrentSentence = 1;
        m->presenter.ShowCurrentSen();
        m->fillin.CurrentWriteIndex = 3;
        m->content.TokenWord = head;
        m->dictionary.CurrentWord = head;
        m->dictionary.FindCurrentWord();
        m->dictionary.WordPictureSet();
        InsideOf(m->dictionary).CutWord();
    }
    // Reads the file again instead of the form's copy, so the test sees what was really saved. The
    // file must exist, as the result is used unchecked.
    std::string FirstRecord() const { return std::string(content::SplitRecords(*fx.ReadDocument(kLesson)).at(0)); }
};

TEST_F(SplitFixture, APhraseBecomesWordTokensEvenWhenMarkedOrTwice) {
    const struct {
        const char* name;
        // The phrase's token is replaced by one token per word with a space token between them,
        // each word being its own headword. The ◆ of a key phrase is dropped, and a phrase
        // standing twice in the sentence is split in both places.
        std::string english, split;
    } cases[] = {
        {"plain", "^I$I$$$$$^ ^look after$look after$$$$$^.^", "^I$I$$$$$^ ^look$look$$$$$^ ^after$after$$$$$^.^"},
        {"key phrase", "^I$I$$$$$^ ^look after$look after$◆$$$$^.^",
         "^I$I$$$$$^ ^look$look$$$$$^ ^after$after$$$$$^.^"},
        {"twice", "^I$I$$$$$^ ^look after$look after$$$$$^ ^look after$look after$$$$$^",
         "^I$I$$$$$^ ^look$look$$$$$^ ^after$after$$$$$^ ^look$look$$$$$^ ^after$after$$$$$^"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the message found at the end is not the one from the case
        // before.
        fx.env.services.boxes.clear();
        Open("*" + c.english + "#照顾#0#1#####*");
        Split("look after");
        EXPECT_EQ(FirstRecord(), c.split + "#照顾#0#1#####") << c.name;
        ASSERT_FALSE(fx.env.services.boxes.empty());
        EXPECT_EQ(fx.env.services.boxes.back().prompt, "词组拆分完毕");
    }
}

// "book" holds no space, so there is nothing to divide: the record is written as it was and the
// closing message still appears.
TEST_F(SplitFixture, AWordWithoutSeparatorIsSavedUnchanged) {
    Open("*^I$I$$$$$^ ^book$book$$$$$^#书#0#1#####*");
    Split("book");
    EXPECT_EQ(FirstRecord(), "^I$I$$$$$^ ^book$book$$$$$^#书#0#1#####");
    EXPECT_EQ(fx.env.services.boxes.back().prompt, "词组拆分完毕");
}

// A lesson read only in part keeps its file: the refused save is told by name, and the split
// is not then called done.
TEST_F(SplitFixture, ALessonReadInPartIsNotSplitNorCalledDone) {
    const std::string lesson = "*^I$I$$$$$^ ^look after$look after$$$$$^.^#照顾#0#1#####*";
    Open(lesson);
    // Puts a second sentence behind the end of the RTF document, so the file holds more than its
    // document part.
    const std::string damaged = base::MakeRtf(lesson) + "^Go$go$$$$$^#走#1#2#####*";
    fx.WriteBytes(kLesson, damaged);
    // Opened again after the bytes were replaced, since the lesson in the form was still the one
    // read before the damage.
    fx.OpenNode(6);
    // Opening may already have shown messages; from here on only those of the split are left.
    fx.env.services.boxes.clear();
    Split("look after");
    // Compared byte for byte, so a save that merely kept the readable text would fail as well.
    EXPECT_EQ(fx.ReadBytes(kLesson), damaged);
    ASSERT_FALSE(fx.env.services.boxes.empty());
    for (const auto& box : fx.env.services.boxes) EXPECT_NE(box.prompt, "词组拆分完毕");
    EXPECT_NE(fx.env.services.boxes.back().prompt.find("没有保存"), std::string::npos)
        << fx.env.services.boxes.back().prompt;
}

// From the word list: the row's phrase shows its words' meanings, then is split; the key
// phrase's mark goes with it, and so does its row.
TEST_F(SplitFixture, TheListsPhraseShowsItsWordsAndSplits) {
    // The phrase stands in sentence 2, so the row has to lead there and not simply to the first
    // sentence.
    Open("*^Go$go$$$$$^#走#0#1#####*^I$I$$$$$^ ^look after$look after$◆$$$$^.^#照顾#1#2#####*");
    ASSERT_EQ(m->dictionary.WordListCount, 1);
    m->practice.WordListRow = 1;
    m->dictionary.WordInLesson();
    ASSERT_EQ(m->CurrentSentence, 2);
    // Hidden first, so that its being visible below is due to the menu item.
    m->wordPanel.WordPicture.SetVisible(false);
    m->form2.dictionary.LookWordFind.Click();
    EXPECT_TRUE(m->wordPanel.WordPicture.Visible());
    EXPECT_EQ(m->wordPanel.WordEnglishTextLabel.Caption(), "look after");
    // The phrase's words fill the labels in order, and the meaning at index 1 is that of "after"
    // on its own.
    EXPECT_EQ(m->Label1[dictionary::DictionaryElements::kPhraseWordLabels[0]].Caption(), "look");
    EXPECT_EQ(m->Label1[dictionary::DictionaryElements::kPhraseWordLabels[1]].Caption(), "after");
    EXPECT_EQ(m->Label1[dictionary::DictionaryElements::kPhraseChineseLabels[1]].Caption(), "在…之后");

    m->form2.dictionary.CutListWord.Click();
    // A missing file becomes an empty text, so the test fails at the count below instead of
    // reading an empty optional.
    const std::string file = fx.ReadDocument(kLesson).value_or("");
    const auto records = content::SplitRecords(file);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], "^I$I$$$$$^ ^look$look$$$$$^ ^after$after$$$$$^.^#照顾#1#2#####");
    EXPECT_EQ(fx.env.services.boxes.back().prompt, "词组拆分完毕");
    // The list was made anew after the save: the only ◆ went with the phrase, so no row is left.
    EXPECT_EQ(m->dictionary.WordListCount, 0);
}

// With the key-sentence filter on, the split reaches the whole lesson's own record, found by
// its position: of two equal key sentences only the one shown changes.
TEST_F(SplitFixture, UnderTheFilterTheShownRecordOfTheWholeLessonIsSplit) {
    const std::string phrase = "^I$I$$$$$^ ^look after$look after$$$$$^.^#照顾#1#2#####@#";
    // The two records are equal to the last character, so a search by text would find the first
    // and change the wrong one.
    Open("*^Go$go$$$$$^#走#0#1#####*" + phrase + "*" + phrase + "*");
    m->form2.fullText.PointSen.Click();
    // The caption now offers the whole text again, which shows that the filter is on before the
    // split is tried.
    ASSERT_EQ(m->form2.fullText.PointSen.Caption(), "显示全文");
    ASSERT_EQ(m->AllSenCount, 2);
    // Second among the filtered sentences, but third in the file, because the first record has no
    // key mark. The steps of Split are repeated here since that helper goes to sentence 1.
    m->CurrentSentence = 2;
    m->presenter.ShowCurrentSen();
    m->fillin.CurrentWriteIndex = 3;
    m->content.TokenWord = "look after";
    m->dictionary.CurrentWord = "look after";
    m->dictionary.FindCurrentWord();
    m->dictionary.WordPictureSet();
    InsideOf(m->dictionary).CutWord();
    const std::string file = fx.ReadDocument(kLesson).value_or("");
    const auto records = content::SplitRecords(file);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], "^Go$go$$$$$^#走#0#1#####");
    // The equal record that was not shown keeps its phrase, while the third is split and keeps its
    // own @# mark.
    EXPECT_EQ(records[1], phrase);
    EXPECT_EQ(records[2], "^I$I$$$$$^ ^look$look$$$$$^ ^after$after$$$$$^.^#照顾#1#2#####@#");
}

}  // namespace word_list_test
}  // namespace dictionary
