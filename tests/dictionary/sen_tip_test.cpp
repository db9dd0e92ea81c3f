// The word list's rows answering the mouse and the sentence tip: its layout as pure figures,
// and the tip built, placed and played from a row of a real lesson.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "content/lesson_record.h"
#include "content/menu_entries.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/menu_entries.h"
#include "dictionary/sen_tip_layout.h"
#include "dictionary/sentence_tip_controls.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "dictionary/word_list_speaker_controls.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/menu_entries.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "practice/face.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "support/study_window.h"

namespace dictionary {
namespace sen_tip_test {

using testing_support::StudyWindow;

// Drives the sentence tip at two levels: plain figures passed to LayOutSenTip, then a study window
// holding a three-sentence lesson and a small dictionary. In the window a row number in
// WordListRow leads WordInLesson to the row's sentence, and WordSenTip builds the tip from the
// sentence now current and places it by that row. The window tests therefore set the row first,
// and let WordInLesson or a mouse event choose the sentence before the tip opens. They share the
// fixture's form, so many steps first put a sentence, picture or panel into the opposite state, to
// make the change visible.
TEST(SenTipWord, LastLetterDecidesWhatMayStartALine) {
    const struct {
        const char* caption;
        bool word;
    } cases[] = {{"book", true}, {"I", true},  {"TV", true},  {"look after", true}, {"well-known", true}, {".", false},
                 {" ", false},   {"2", false}, {"书", false}, {"", false},          {"it's", true}};
    for (const auto& c : cases) EXPECT_EQ(IsTipWord(c.caption), c.word) << c.caption;
}

// Tokens 300 high on a first line at top 0; words w, separators s.
SenTipToken W(double width) { return {width, 300, true}; }
// The false flag marks a token that may not start a line: when it runs past the room it stays
// where it is, while a W token of the same width would move down.
SenTipToken S(double width) { return {width, 300, false}; }

// With ratio r, a one-line tip puts the Chinese 60r below the words and ends 90r below the
// Chinese. For "one line" that is 300 + 60 = 360 and 360 + 240 + 90 = 690; for ratio 1.5 it is 300
// + 90 = 390 and 390 + 240 + 135 = 765. The width is the larger of the last token's right edge
// plus 180 and the Chinese line's right edge: 737 + 400 + 180 = 1317 against 122 + 300 = 422.
TEST(SenTipLayout, LinesWidthAndTheChineseLine) {
    struct Case {
        const char* name;
        // The room decides where words break. In "wraps" the third token would end at 737 + 800 =
        // 1537, past 1500 - 60 = 1440, so it goes back to 137 on the line at 300. In "punctuation
        // stays" the separator ends at 1337 + 300 = 1637 and is left there, which makes the tip
        // 1817 wide, more than its room.
        double ratio, room;
        std::vector<SenTipToken> tokens;
        // The width of the Chinese as one unbroken line, given to the layout; chineseWidth2 below
        // is the width the layout hands back. They differ only in "chinese wraps", where 6970
        // comes back as 2788.
        double chineseWidth;
        std::vector<SenTipPlace> places;
        // For "chinese wraps" the room left is 3000 - 122 - 90 = 2788. 6970 / 2788 = 2.5 is
        // rounded up to three lines of 240, so the height is 720 and the tip ends at 360 + 720 +
        // 90 = 1170. The width stays 122 + 6970 = 7092.
        double width, chineseLeft, chineseTop, chineseWidth2, chineseHeight, height;
        bool wraps;
    };
    // The last two rows guard the division by the room left. With a room of 200 it would be 200 -
    // 212 = -12, so the Chinese stays on one line. With a room of -500 even the first word drops
    // to the second line, and the width is held at 0 instead of going negative.
    const Case cases[] = {
        // One line: as wide as the last token's right edge + 180.
        {"one line",
         1,
         9000,
         {W(500), S(100), W(400)},
         300,
         {{137, 0}, {637, 0}, {737, 0}},
         1317,
         122,
         360,
         300,
         240,
         690,
         false},
        // The Chinese line wider than the words gives the width.
        {"chinese wider", 1, 9000, {W(500)}, 2000, {{137, 0}}, 2122, 122, 360, 2000, 240, 690, false},
        // A word past the room less 60 starts the next line; the tip is the room wide.
        {"wraps",
         1,
         1500,
         {W(500), S(100), W(800), S(50)},
         300,
         {{137, 0}, {637, 0}, {137, 300}, {937, 300}},
         1500,
         122,
         660,
         300,
         240,
         990,
         false},
        // Punctuation past the room stays at the end of its line.
        {"punctuation stays",
         1,
         1500,
         {W(1200), S(300)},
         300,
         {{137, 0}, {1337, 0}},
         1817,
         122,
         360,
         300,
         240,
         690,
         false},
        // A Chinese line 2.5 rooms wide wraps into three lines of the room left; the tip keeps
        // the width its one line gave it.
        {"chinese wraps", 1, 3000, {W(500)}, 6970, {{137, 0}}, 7092, 122, 360, 2788, 720, 1170, true},
        // Scaled: every margin but the 180 grows with the factor.
        {"ratio 1.5", 1.5, 9000, {W(600)}, 300, {{205.5, 0}}, 985.5, 183, 390, 300, 240, 765, false},
        // No tokens: the Chinese alone on the first line, as wide as its right edge.
        {"no tokens", 1, 9000, {}, 300, {}, 422, 122, 0, 300, 240, 330, false},
        // A room too small to wrap into: the Chinese keeps its line, nothing divides by it.
        {"room too small", 1, 200, {S(100)}, 300, {{137, 0}}, 422, 122, 360, 300, 240, 690, false},
        {"room below zero", 1, -500, {W(100)}, 300, {{137, 300}}, 0, 122, 660, 300, 240, 990, false},
    };
    for (const Case& c : cases) {
        SenTipInput in;
        in.ratio = c.ratio;
        // The left margin is scaled here by the caller, not by the layout: at ratio 1.5 the first
        // token starts at 137 * 1.5 = 205.5.
        in.firstLeft = 137 * c.ratio;
        in.top = 0;
        in.lineHeight = 300;
        in.room = c.room;
        in.tokens = c.tokens;
        in.chineseWidth = c.chineseWidth;
        in.chineseHeight = 240;
        const SenTipLayout out = LayOutSenTip(in);
        // Fatal on purpose, since the loop below indexes out.tokens by the expected places and
        // would read past the end of a shorter result.
        ASSERT_EQ(out.tokens.size(), c.places.size()) << c.name;
        for (size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_DOUBLE_EQ(out.tokens[i].left, c.places[i].left) << c.name << " token " << i + 1;
            EXPECT_DOUBLE_EQ(out.tokens[i].top, c.places[i].top) << c.name << " token " << i + 1;
        }
        EXPECT_DOUBLE_EQ(out.width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(out.chineseLeft, c.chineseLeft) << c.name;
        EXPECT_DOUBLE_EQ(out.chineseTop, c.chineseTop) << c.name;
        EXPECT_DOUBLE_EQ(out.chineseWidth, c.chineseWidth2) << c.name;
        EXPECT_DOUBLE_EQ(out.chineseHeight, c.chineseHeight) << c.name;
        EXPECT_DOUBLE_EQ(out.height, c.height) << c.name;
        EXPECT_EQ(out.chineseWraps, c.wraps) << c.name;
    }
}

constexpr const char* kDictionary = "\\SETTING\\lib.dll";
// Entries stand between $ signs as headword, phonetic in brackets, meaning. "look after" has empty
// brackets, so a phrase without a phonetic is covered as well.
constexpr const char* kWords = "$book[buk]n. 书$look after[]照顾$read[ri:d]v. 读$";
// Row 1 "book" (key word of sentence 1, token 3), row 2 "look after" (sentence 2, token 1);
// sentence 3 has no token at all.
const std::vector<std::string> kRecords = {
    "^I$I$$$$$^ ^read$read$$$$$^ ^books$book$◆$$$$^.^#我读书。#0.2#1#####",
    "^Look after$look after$◆$$$$^ ^it$it$$$$$^.^#照顾它。#1.2#2#####@#",
    "#只有中文。#2.2#3#####",
};

struct SenTip : ::testing::Test {
    StudyWindow w{1};
    // A reference into w, so w has to be declared before it: members are initialised in the order
    // of their declaration.
    app::MainForm& m = w.m;
    // The dictionary file must exist before LoadWordData reads it. The mode is set before
    // ModeSelect, which takes no argument.
    void SetUp() override {
        w.fx.WriteDocument(kDictionary, kWords);
        m.dictionary.LoadWordData();
        w.OpenLessonText(content::JoinRecords(kRecords));
        m.ModeIndex = modes::ModeAll;
        m.modes.ModeSelect();
        // Playback is stopped so that a later Playing() can only be due to what the test itself
        // did.
        w.StopPlayback();
        // Two rows come from the two tokens marked ◆. A fatal failure in SetUp keeps the test body
        // from running, so the tests may index rows 1 and 2.
        ASSERT_EQ(m.dictionary.WordListCount, 2);
    }
    ui::PictureBox& Tip() const { return m.dictionaryElements.SenTipPicture(); }
    // Tip words are numbered from 1, so the upper bound is also their count, and 0 means a tip
    // without words.
    int TipWords() const { return m.sentenceTip.SenTipLabel.UBound(); }
};

TEST_F(SenTip, ADoubleClickOnARowShowsItsSentenceHighlightsTheWordAndPlaysIt) {
    m.fillin.ToolColor = std::to_string(ui::RGB(0, 128, 255));
    // Starts on the other sentence, so that ending on 1 shows the row was followed.
    m.CurrentSentence = 2;
    w.d.DblClick(m.wordListRows.EnglishClickLabel[1]);
    EXPECT_EQ(m.CurrentSentence, 1) << "the press chose the row's sentence";
    ASSERT_TRUE(Tip().Visible());
    ASSERT_EQ(TipWords(), m.presenter.SenWordCount);
    // Separators count as tokens too: I, space, read, space, books, full stop. That makes "books"
    // label 5 and the full stop label 6 in the checks below.
    ASSERT_EQ(TipWords(), 6);
    const double d = m.DpiRatio;
    EXPECT_DOUBLE_EQ(m.sentenceTip.SenTipLabel[1].Left(), 137 * d);
    for (int i = 1; i <= TipWords(); ++i) {
        EXPECT_EQ(m.sentenceTip.SenTipLabel[i].Caption(), m.wordRows.SenWordLabel[i].Caption());
        EXPECT_TRUE(m.sentenceTip.SenTipLabel[i].Visible());
        EXPECT_EQ(m.sentenceTip.SenTipLabel[i].Font().Name, m.fullTextWords.AllWordTextLabel[0].Font().Name);
    }
    EXPECT_EQ(m.sentenceTip.SenTipLabel[5].ForeColor(), ui::RGB(0, 128, 255)) << "books, the row's word";
    EXPECT_EQ(m.sentenceTip.SenTipLabel[1].ForeColor(), ui::color::Black);
    EXPECT_EQ(m.sentenceTip.SenTipLabel[5].MousePointer(), 99);
    EXPECT_EQ(m.sentenceTip.SenTipLabel[6].MousePointer(), 0) << "the full stop is no word";
    EXPECT_EQ(m.dictionaryElements.SenTipChineseLabel().Caption(), "我读书。");
    const ui::Label& last = m.sentenceTip.SenTipLabel[6];
    // The same rule as in the layout cases, computed here from the controls' measured positions
    // because text widths depend on the font.
    EXPECT_DOUBLE_EQ(Tip().Width(),
                     std::max(last.Left() + last.Width() + 180, m.dictionaryElements.SenTipChineseLabel().Left() +
                                                                    m.dictionaryElements.SenTipChineseLabel().Width()));
    // The row's own Left is relative to the picture holding it, so the pictures' offsets are
    // added, and then the word's width, which lets the tip open to the right of the word.
    EXPECT_DOUBLE_EQ(Tip().Left(), m.wordList.WordListPicture.Left() + m.wordListRows.EnglishClickLabel[1].Left() +
                                       m.tabs.AllWordModePicture.Left() + m.wordListRows.WordEnglishLabel[1].Width());
    EXPECT_GT(Tip().Top(), m.wordListRows.EnglishClickLabel[1].Top());
    EXPECT_TRUE(w.Playing()) << "the tip plays its sentence";

    // The next tip rebuilds its words.
    w.StopPlayback();
    // The row's speaker icon opens the tip as the word does. This sentence has four tokens against
    // six before, so labels left over from the first tip would show up in the count.
    w.d.DblClick(m.wordListSpeakers.WordReadImage[2]);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_EQ(TipWords(), m.presenter.SenWordCount);
    EXPECT_EQ(m.dictionaryElements.SenTipChineseLabel().Caption(), "照顾它。");
}

TEST_F(SenTip, ATokenlessSentenceShowsItsChineseAloneAndAMissingRowNothing) {
    m.CurrentSentence = 3;
    m.presenter.ShowCurrentSen();
    ASSERT_EQ(m.presenter.SenWordCount, 0);
    // Row 1 belongs to sentence 1, yet the tip shows sentence 3: the row only has to be valid and
    // gives the place, while the text comes from the current sentence.
    m.practice.WordListRow = 1;
    InsideOf(m.dictionary).WordSenTip();
    ASSERT_TRUE(Tip().Visible());
    EXPECT_EQ(TipWords(), 0);
    EXPECT_EQ(m.dictionaryElements.SenTipChineseLabel().Caption(), "只有中文。");
    EXPECT_DOUBLE_EQ(Tip().Width(), m.dictionaryElements.SenTipChineseLabel().Left() +
                                        m.dictionaryElements.SenTipChineseLabel().Width());

    // Hidden first, as the tip from above would otherwise still be visible and hide what the calls
    // did.
    Tip().SetVisible(false);
    // The list has rows 1 and 2, so these are the numbers just outside either end and a negative
    // one.
    for (int row : {0, 3, -1}) {
        m.practice.WordListRow = row;
        InsideOf(m.dictionary).WordSenTip();
        EXPECT_FALSE(Tip().Visible()) << row;
    }
}

TEST_F(SenTip, ANarrowPageWrapsTheWordsAndNeverDividesByTheRoom) {
    // The narrowest page gives a negative room: 10 - 330 at ratio 1 is already -320 before the
    // word's width is taken off.
    for (double pageWidth : {2600.0, 600.0, 10.0}) {
        m.fullTextView.AllWordMainPicture.SetWidth(pageWidth);
        m.practice.WordListRow = 1;
        m.dictionary.WordInLesson();
        InsideOf(m.dictionary).WordSenTip();
        ASSERT_TRUE(Tip().Visible()) << pageWidth;
        EXPECT_GT(m.sentenceTip.SenTipLabel[TipWords()].Top(), m.sentenceTip.SenTipLabel[1].Top()) << pageWidth;
        const double room = pageWidth - m.wordListRows.WordEnglishLabel[1].Width() - 330 * m.DpiRatio;
        // A wrapped tip is as wide as its room, and no less than 0 when the room is negative.
        EXPECT_DOUBLE_EQ(Tip().Width(), std::max(0.0, room)) << pageWidth;
        EXPECT_GT(Tip().Height(), m.dictionaryElements.SenTipChineseLabel().Top()) << pageWidth;
    }
}

TEST_F(SenTip, ARowNearTheWindowBottomOpensItsTipAboveTheRow) {
    m.practice.WordListRow = 1;
    m.dictionary.WordInLesson();
    // Puts the list's top at the window's full height, which leaves no space for a tip below the
    // row.
    m.wordList.WordListPicture.SetTop(m.Height());
    InsideOf(m.dictionary).WordSenTip();
    // Tops of the nested pictures around the row, added up to bring the row's Top into the
    // coordinates of the tip.
    const double offset = m.wordList.WordListPicture.Top() + m.fullTextView.AllWordMainPicture.Top() +
                          m.fullTextView.AllWordTextPicture.Top() + m.tabs.AllWordModePicture.Top();
    // The tip's bottom edge meets the row's top: Top + Height equals the row's top plus the
    // offset.
    EXPECT_DOUBLE_EQ(Tip().Top(), m.wordListRows.EnglishClickLabel[1].Top() - Tip().Height() + offset);
}

TEST_F(SenTip, AClickOnATipWordLooksItUpWithTheHeldKeysActions) {
    m.practice.WordListRow = 2;
    m.dictionary.WordInLesson();
    InsideOf(m.dictionary).WordSenTip();
    ASSERT_EQ(m.CurrentSentence, 2);
    m.wordPanel.WordPicture.SetVisible(false);

    // On the separator nothing happens.
    m.sentenceTip.SenTipLabel.Click(2);
    EXPECT_FALSE(m.wordPanel.WordPicture.Visible());

    // Ctrl armed: the sentence loses its key mark; the word is looked up.
    m.modes.AllSetWord = true;
    // Label 3 is "it", after "Look after" and the space. The flag is raised only around the click,
    // so the Shift click further down is not affected by it.
    m.sentenceTip.SenTipLabel.Click(3);
    m.modes.AllSetWord = false;
    EXPECT_TRUE(m.wordPanel.WordPicture.Visible());
    EXPECT_EQ(m.wordPanel.WordEnglishTextLabel.Caption(), "it");
    EXPECT_EQ(m.presenter.ChosenWordIndex, 3);
    const auto records = w.fx.ReadRecords("\\Book\\英语口语8000句\\1.dat");
    ASSERT_EQ(records.size(), 3u);
    // Index 1 is sentence 2, whose record ended in @# when the lesson was written.
    EXPECT_FALSE(records[1].ends_with("@#")) << records[1];

    // Shift: the sentence goes into the notebook.
    const size_t before = w.fx.ReadRecords("\\Book\\我的笔记本\\1.dat").size();
    m.modes.ShiftDown = true;
    m.sentenceTip.SenTipLabel.Click(1);
    m.modes.ShiftDown = false;
    // The panel shows the token's headword, not the "Look after" written in the sentence.
    EXPECT_EQ(m.wordPanel.WordEnglishTextLabel.Caption(), "look after");
    EXPECT_EQ(w.fx.ReadRecords("\\Book\\我的笔记本\\1.dat").size(), before + 1);
}

// What a press, a release or a click on each part of a row does, by study mode and button.
TEST_F(SenTip, RowEvents) {
    const std::string pressed = m.programFolder.Resolve("\\Bitmap\\Read_1.gif").string();
    const std::string idle = m.programFolder.Resolve("\\Bitmap\\Read_0.gif").string();
    enum Part { English, Chinese, Speaker, Settings, Pron };
    const struct {
        const char* name;
        Part part;
        // Button 1 is left and 2 is right. A left press pushes the speaker in only if the side
        // pressed is on show: the English in modes 0 and 1, the Chinese in modes 0 and 2, neither
        // in 3.
        int button, mode;
        bool speakerPressed, menu;
    } cases[] = {
        {"english left, browse", English, 1, 0, true, false},
        {"english left, meanings hidden", English, 1, 1, true, false},
        {"english left, words hidden", English, 1, 2, false, false},
        {"chinese left, browse", Chinese, 1, 0, true, false},
        {"chinese left, meanings hidden", Chinese, 1, 1, false, false},
        {"chinese left, words hidden", Chinese, 1, 2, true, false},
        {"chinese left, all hidden", Chinese, 1, 3, false, false},
        {"english right", English, 2, 0, false, true},
        {"chinese right", Chinese, 2, 3, false, true},
        {"speaker press", Speaker, 1, 0, true, false},
        {"settings icon", Settings, 1, 0, false, true},
    };
    for (const auto& c : cases) {
        m.menus.WordStudyIndex = c.mode;
        // Each case starts from the other sentence, a resting speaker and no popups, so nothing
        // carries over from the case before.
        m.CurrentSentence = 2;
        m.wordListSpeakers.WordReadImage[1].SetPicture(idle);
        w.fx.env.services.popups.clear();
        switch (c.part) {
            case English: m.wordListRows.EnglishClickLabel.MouseDown(1, c.button, 0, 10, 10); break;
            case Chinese: m.wordListRows.ChineseClickLabel.MouseDown(1, c.button, 0, 10, 10); break;
            case Speaker: m.wordListSpeakers.WordReadImage.MouseDown(1, c.button, 0, 10, 10); break;
            case Settings: m.wordList.WordAddImage.Click(1); break;
            case Pron: break;
        }
        // The speaker's press only changes its picture; the row's sentence is chosen on release,
        // which is checked further down.
        if (c.part != Speaker) {
            EXPECT_EQ(m.practice.WordListRow, 1) << c.name;
            EXPECT_EQ(m.CurrentSentence, 1) << c.name << ": the row's sentence";
        }
        EXPECT_EQ(m.wordListSpeakers.WordReadImage[1].Picture(), c.speakerPressed ? pressed : idle) << c.name;
        ASSERT_EQ(w.fx.env.services.popups.size(), c.menu ? 1u : 0u) << c.name;
        if (c.menu) {
            EXPECT_EQ(m.form2.dictionary.ListDelWord.Caption(), "删除当前单词") << c.name;
            EXPECT_TRUE(m.form2.dictionary.ListAddWord.Visible() && m.form2.dictionary.WebListWord[2].Visible() &&
                        m.form2.fillin.ToRecordMode.Visible())
                << c.name;
            EXPECT_FALSE(m.form2.dictionary.CutListWord.Visible()) << c.name << ": book is no phrase";
        }
    }
    m.menus.WordStudyIndex = 0;

    // The settings icon captions the key-sentence item for the row's sentence; a right click
    // leaves it as it was.
    m.form2.content.WordListSen.SetCaption("x");
    m.wordListRows.EnglishClickLabel.MouseDown(2, 2, 0, 10, 10);
    EXPECT_EQ(m.form2.content.WordListSen.Caption(), "x");
    EXPECT_TRUE(m.form2.dictionary.CutListWord.Visible() && m.form2.dictionary.LookWordFind.Visible())
        << "look after is a phrase";
    m.wordList.WordAddImage.Click(2);
    // Sentence 2 carries the key mark, so the item offers to remove it; for row 1, whose sentence
    // has none, it offers to set it.
    EXPECT_EQ(m.form2.content.WordListSen.Caption(), "取消单词所在句为重点句");
    EXPECT_EQ(m.reading.PointKind, 2);
    m.wordList.WordAddImage.Click(1);
    EXPECT_EQ(m.form2.content.WordListSen.Caption(), "将单词所在句设为重点句");

    // The speaker's release reads the row's word and shows it at rest again.
    m.wordListSpeakers.WordReadImage[1].SetPicture(pressed);
    m.CurrentSentence = 2;
    m.wordListSpeakers.WordReadImage.MouseUp(1, 1, 0, 10, 10);
    EXPECT_EQ(m.wordListSpeakers.WordReadImage[1].Picture(), idle);
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(m.fillInElements.RecordCurrentWordLabel().Caption(), "book");

    // The phonetic's own click hides it in the page colour and shows it again.
    const long normal = m.wordListRows.WordPronLabel[0].ForeColor();
    m.wordListRows.WordPronLabel.Click(1);
    // The label is hidden by colour alone, so it stays in place and can take the second click.
    EXPECT_EQ(m.wordListRows.WordPronLabel[1].ForeColor(), m.fullTextView.AllWordTextPicture.BackColor());
    m.wordListRows.WordPronLabel.Click(1);
    EXPECT_EQ(m.wordListRows.WordPronLabel[1].ForeColor(), normal);
}

}  // namespace sen_tip_test
}  // namespace dictionary
