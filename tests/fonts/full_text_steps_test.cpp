// The full-text redisplay after a font step (the layout chosen, the translation rows
// re-flowed) and the full-text, sentence and mini font steps.
#include <gtest/gtest.h>

#include <string>

#include "app/controls/course.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/word_rows.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/face.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "fonts/fonts_fixture.h"
#include "fonts/menu_entries.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "practice/translation_page_controls.h"
#include "reading/face.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_strip_controls.h"
#include "reading/sentence_chinese_controls.h"

namespace fonts_test {
namespace full_text_steps_test {

// Gives the lower edge in the units of Top, so the tests can write an expected place as the bottom
// of the control above plus a gap.
double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

// The two tick pictures are written after the window has started but before the first refresh a
// test asks for. Their bytes are plain text, not image data, since the tests only compare the path
// of the chosen picture.
struct RefreshWindow : FontWindow {
    explicit RefreshWindow(int dpi = 96) : FontWindow(dpi) {
        w.fx.WriteBytes("\\Bitmap\\check_0.jpg", "unticked");
        w.fx.WriteBytes("\\Bitmap\\check_1.jpg", "ticked");
    }
    // English only on an ordinary course: the layout keeps AllRowWidth as the test sets it.
    void EnglishOnly() {
        // The check value "0" chooses the layout without Chinese lines, and the refresh leaves
        // that value as it is.
        m().reading.AllChineseCheck = "0";
        // This title is not treated as running text, so a refresh with the check at "0" still lays
        // out separate rows and leaves the sentence numbers item enabled.
        m().CurrentBook = "英语口语8000句";
    }
};

// Three rows of different widths go through one refresh, and everything hung on a row (text box,
// line, Chinese block, cover, horn) is checked against the row's new size.
TEST(FullTextRefresh, ARowWiderThanTheRowWidthWrapsByTheLayoutDivision) {
    RefreshWindow fw;
    app::MainForm& m = fw.m();
    fw.EnglishOnly();
    m.content.AllRowWidth = 5000;
    m.lessonTexts.EnglishTextLabel[0].SetAutoSize(true);
    m.lessonTexts.EnglishTextLabel[0].SetFontSize(12);  // one line 300 high in the test metric
    // Row 0 is the template, and its height serves as the height of one line. The horn places
    // expected below are worked out from this 300, so the test stops here if the metric differs.
    ASSERT_DOUBLE_EQ(m.lessonTexts.EnglishTextLabel[0].Height(), 300);
    const struct {
        int row;
        double size;
        int chars;
        double height, width;
    } cases[] = {
        {1, 12, 100, 900, 5045},  // 12000 wide: (12000 + 45) \ 5000 + 1 = 3 lines
        {2, 10, 50, 250, 5000},   // exactly the row width: one line as it is
        {3, 12, 50, 600, 5045},   // 6000 wide: 2 lines
    };
    // Sizes and captions of all three rows are set before the single refresh, because the top of a
    // row depends on the heights of the rows above it.
    for (const auto& c : cases) {
        m.lessonTexts.EnglishTextLabel[c.row].SetFontSize(c.size);
        m.lessonTexts.EnglishTextLabel[c.row].SetCaption(std::string(std::size_t(c.chars), 'a'));
    }
    InsideOf(m.fonts).AllFontRefresh();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const ui::Label& e = m.lessonTexts.EnglishTextLabel[c.row];
        EXPECT_DOUBLE_EQ(e.Height(), c.height);
        EXPECT_DOUBLE_EQ(e.Width(), c.width);
        EXPECT_DOUBLE_EQ(m.lessonTexts.Text2[c.row].Width(), c.width + 30);
        EXPECT_DOUBLE_EQ(m.lessonTexts.Text2[c.row].Height(), c.height);
        EXPECT_DOUBLE_EQ(m.lessonTexts.Text2[c.row].Top(), e.Top());
        // The line under the sentence follows the wrapped label: it lies at the label's lower edge
        // and is as long as the label is wide, 5045 for rows 1 and 3 and 5000 for row 2.
        const ui::Line& line = m.lessonTexts.SenLine[c.row];
        EXPECT_DOUBLE_EQ(line.Y1(), Bottom(e));
        EXPECT_DOUBLE_EQ(line.X2() - line.X1(), c.width);
        const ui::Label& above = m.lessonTexts.ChineseTextLabel[c.row - 1];
        EXPECT_DOUBLE_EQ(e.Top(), Bottom(above) + 60) << "each row under the Chinese block before it";
        const ui::Label& chinese = m.lessonTexts.ChineseTextLabel[c.row];
        EXPECT_DOUBLE_EQ(chinese.Top(), Bottom(e) + 60);
        // The cover reaches 45 above and 45 below the Chinese text, hence the 90 added to its
        // height.
        EXPECT_DOUBLE_EQ(m.lessonTexts.ChinesePointLabel[c.row].Top(), chinese.Top() - 45);
        EXPECT_DOUBLE_EQ(m.lessonTexts.ChinesePointLabel[c.row].Height(), chinese.Height() + 90);
        // The horn is centred on one line of the template, not on the whole wrapped label. Half of
        // 300 is used even for row 2, whose own line is only 250 high, and both halves are
        // whole-number divisions.
        EXPECT_DOUBLE_EQ(m.lessonTexts.HornImage[c.row].Top(),
                         e.Top() + double(base::LayoutIntDiv(300, 2) -
                                          base::LayoutIntDiv(m.lessonTexts.HornImage[c.row].Height(), 2)));
    }
    EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Height(), Bottom(m.lessonTexts.ChineseTextLabel[3]) + 180)
        << "the last row decides";
}

// The Chinese text wraps to exactly the row width, without the 45 that a wrapped English row gets.
// A row width of 0 or below must skip the wrapping altogether, as the width is a divisor.
TEST(FullTextRefresh, AChineseRowWrapsUnwidenedUnderACoverAndANonPositiveRowWidthWrapsNothing) {
    for (double rowWidth : {6000.0, 0.0, -120.0}) {
        SCOPED_TRACE(rowWidth);
        RefreshWindow fw;
        app::MainForm& m = fw.m();
        fw.EnglishOnly();
        m.content.AllRowWidth = rowWidth;
        m.lessonTexts.ChineseTextLabel[0].SetAutoSize(true);
        m.lessonTexts.ChineseTextLabel[0].SetFontSize(9.6);  // 240 high
        ui::Label& chinese = m.lessonTexts.ChineseTextLabel[1];
        chinese.SetFontSize(9.6);
        chinese.SetCaption(std::string(95, 'x'));  // 95 x 96 = 9120 wide on one line
        InsideOf(m.fonts).AllFontRefresh();
        // Read as 0 when the label no longer sizes itself, so the comparison with the one-line
        // width below cannot pass by accident on a wrapped label.
        const double oneLine = chinese.AutoSize() ? chinese.Width() : 0;
        if (rowWidth > 0) {
            EXPECT_FALSE(chinese.AutoSize());
            EXPECT_DOUBLE_EQ(chinese.Width(), 6000);
            EXPECT_DOUBLE_EQ(chinese.Height(), 240.0 * double(base::WrapLineCount(95 * 96, 6000, 1)));
        } else {
            EXPECT_TRUE(chinese.AutoSize()) << "no division by a row that is not positive";
            EXPECT_DOUBLE_EQ(oneLine, 95 * 96);
            EXPECT_DOUBLE_EQ(chinese.Height(), 240);
        }
        // The cover takes the width of the Chinese label in both outcomes: 6000 when wrapped, 9120
        // when left on one line.
        EXPECT_DOUBLE_EQ(m.lessonTexts.ChinesePointLabel[1].Width(), chinese.Width());
    }
}

// Any positive number met here counts as ticked and is written back as "1", while "0" and text
// that is no number give the unticked picture and keep their value. Running text needs both an
// unticked check and a course title found in the list, so the last listed course with "1" keeps
// its numbers item enabled.
TEST(FullTextRefresh, TheCheckValueChoosesTheLayoutAndThePicture) {
    const struct {
        const char* check;
        const char* course;
        const char* after;
        const char* picture;
        bool numbersItemEnabled;  // off in running text
        bool chineseLines;
    } cases[] = {
        {"1", "英语口语8000句", "1", "check_1.jpg", true, true},
        {"2", "英语口语8000句", "1", "check_1.jpg", true, true},
        {"0", "英语口语8000句", "0", "check_0.jpg", true, false},
        {"0", "新概念第二册美音版", "0", "check_0.jpg", false, false},
        {"0", "新概念第二册", "0", "check_0.jpg", false, false},  // inside a longer listed title
        {"1", "新概念第二册", "1", "check_1.jpg", true, true},
        {"abc", "英语口语8000句", "abc", "check_0.jpg", true, false},  // no number: English only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.check) + " " + c.course);
        // A new window for each case, so that the check value, picture and menu state of one case
        // cannot carry over into the next.
        RefreshWindow fw;
        app::MainForm& m = fw.m();
        // The horns are hidden first, so a horn seen after the refresh must have been shown by the
        // refresh itself.
        for (int i = 1; i <= 3; ++i) m.lessonTexts.HornImage[i].SetVisible(false);
        m.reading.AllChineseCheck = c.check;
        m.CurrentBook = c.course;
        InsideOf(m.fonts).AllFontRefresh();
        EXPECT_EQ(m.reading.AllChineseCheck, c.after);
        EXPECT_NE(m.fullTextChineseCheck.AllChineseCheckImage.Picture().find(c.picture), std::string::npos)
            << m.fullTextChineseCheck.AllChineseCheckImage.Picture();
        EXPECT_EQ(m.form2.fullText.ShowIndex.Enabled(), c.numbersItemEnabled);
        EXPECT_EQ(m.lessonTexts.AllChineseLabel[1].Visible(), c.chineseLines);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.lessonTexts.HornImage[i].Visible(), std::string(c.after) == "1") << i;
    }
}

// The course name is looked for inside the list of titles with the letter case respected: "New
// Concept" is found within "$New Concept 2$", "new concept" is not.
TEST(FullTextRefresh, ACourseTitleInAnotherLetterCaseIsNotRunningText) {
    RefreshWindow fw;
    app::MainForm& m = fw.m();
    m.fullTextPage.AllTextStyleBooksLabel.SetCaption("$New Concept 2$\r\n\r\n$新概念第三册美音版$");
    m.reading.AllChineseCheck = "0";
    // The window is shared and the running title comes first, so the second pass also proves that
    // the refresh enables the numbers item again after having disabled it.
    for (const auto& [course, running] : {std::pair{"New Concept", true}, std::pair{"new concept", false}}) {
        m.CurrentBook = course;
        InsideOf(m.fonts).AllFontRefresh();
        EXPECT_EQ(m.form2.fullText.ShowIndex.Enabled(), !running) << course;
    }
}

TEST(FullTextRefresh, ALessonWithoutSentencesTouchesNoRow) {
    RefreshWindow fw;
    app::MainForm& m = fw.m();
    // This record holds no sentence, so the rows already on the page have nothing to show and must
    // be left alone by the refresh.
    fw.w.OpenLessonText("*");
    ASSERT_EQ(m.AllSenCount, 0);
    for (const char* count : {"0", "-1"}) {
        m.course.SenCountLabel.SetCaption(count);
        // An arbitrary height that serves as a marker: if the row layout ran at all, it would
        // replace it with a height computed from the last row.
        m.translationPage.MainPicture.SetHeight(4321);
        const double rowTop = m.lessonTexts.EnglishTextLabel[1].Top();
        InsideOf(m.fonts).AllFontRefresh();
        EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Height(), 4321) << count;
        EXPECT_DOUBLE_EQ(m.lessonTexts.EnglishTextLabel[1].Top(), rowTop) << count;
        // The early way out covers the rows only. The reset of translation practice, which brings
        // the page back to the top, must still happen with no sentences.
        EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Top(), 0) << "translation practice reset all the same";
    }
}

TEST(FullTextRefresh, AGarbledSentenceCountStopsAtTheLoadedRows) {
    RefreshWindow fw;
    app::MainForm& m = fw.m();
    // The caption reads as the number 1000000000, so a loop trusting it would run far past the
    // three rows that exist.
    m.course.SenCountLabel.SetCaption("1E+9");
    InsideOf(m.fonts).AllFontRefresh();  // returns at once: three rows, not a billion
    // Row 3 standing 60 below the Chinese block of row 2 shows that the layout still went on to
    // the last loaded row and did not give up on the odd count.
    EXPECT_DOUBLE_EQ(m.lessonTexts.EnglishTextLabel[3].Top(), Bottom(m.lessonTexts.ChineseTextLabel[2]) + 60);
}

// --- Steps ---

struct Sizes {
    // The pron member is the template at index 0 and rowPron is row 2. The other members are read
    // from a loaded row, not from a template, so a step that changed the templates alone would be
    // noticed.
    double word, row, box, chinese, rowChinese, listWord, listMeaning, pron, rowPron;
};
// The values are matched to the members by position. All are doubles, so a swapped pair would
// compile and silently compare the wrong fonts; keep this order equal to the declaration.
Sizes FullTextSizes(app::MainForm& m) {
    return {m.fullTextWords.AllWordTextLabel[1].Font().Size,
            m.lessonTexts.EnglishTextLabel[2].Font().Size,
            m.lessonTexts.Text2[2].Font().Size,
            m.lessonTexts.AllChineseLabel[2].Font().Size,
            m.lessonTexts.ChineseTextLabel[2].Font().Size,
            m.wordListRows.WordEnglishLabel[1].Font().Size,
            m.wordListRows.WordChineseLabel[2].Font().Size,
            m.wordListRows.WordPronLabel[0].Font().Size,
            m.wordListRows.WordPronLabel[2].Font().Size};
}

// A full-text step changes the word, sentence, Chinese and list fonts by 3 times DpiRatio and the
// phonetics by 2 times DpiRatio, and a step back must undo it.
TEST(FullTextSteps, AStepMovesEveryFontOfTheGroupAndKeepsTheFirstRowsPlace) {
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        FontWindow fw(dpi);
        app::MainForm& m = fw.m();
        // The sizes below are read from word list rows 1 and 2, which exist only because the first
        // sentence has two key words.
        ASSERT_EQ(m.dictionary.WordListCount, 2);
        const double s = 3 * m.DpiRatio, p = 2 * m.DpiRatio;
        ui::Label& tpl = m.lessonTexts.ChineseTextLabel[0];
        // Row 1 hangs 60 times DpiRatio below the template's lower edge. When the template grows
        // with its font it must therefore move up by as much, or the first row would slide down
        // with every step.
        const double bottom = Bottom(tpl);
        const Sizes before = FullTextSizes(m);
        const double master = m.fullTextWords.AllWordTextLabel[0].Font().Size,
                     chineseMaster = m.lessonTexts.AllChineseLabel[0].Font().Size;
        InsideOf(m.fonts).AllSetFontBig();
        const Sizes after = FullTextSizes(m);
        for (const auto& [was, now] : {std::pair{before.word, after.word},
                                       {before.row, after.row},
                                       {before.box, after.box},
                                       {before.chinese, after.chinese},
                                       {before.rowChinese, after.rowChinese},
                                       {before.listWord, after.listWord},
                                       {before.listMeaning, after.listMeaning}})
            EXPECT_FLOAT_EQ(now, was + s);
        EXPECT_FLOAT_EQ(after.pron, before.pron + p);
        // Compared with the template's new size and not with the row's own earlier size, since the
        // rows copy the template instead of being stepped one by one.
        EXPECT_FLOAT_EQ(after.rowPron, after.pron) << "every row takes the template's phonetic size";
        EXPECT_FLOAT_EQ(m.fullTextWords.AllWordTextLabel[0].Font().Size, master + s);
        EXPECT_FLOAT_EQ(m.lessonTexts.AllChineseLabel[0].Font().Size, chineseMaster + s);
        EXPECT_NEAR(Bottom(tpl), bottom, 1e-3) << "row 1 starts where it did";
        EXPECT_NEAR(m.lessonTexts.EnglishTextLabel[1].Top(), Bottom(tpl) + 60 * m.DpiRatio, 1e-3);
        InsideOf(m.fonts).AllSetFontSmall();
        const Sizes back = FullTextSizes(m);
        EXPECT_FLOAT_EQ(back.word, before.word);
        EXPECT_FLOAT_EQ(back.pron, before.pron);
        EXPECT_NEAR(Bottom(tpl), bottom, 1e-3);
    }
}

// A step that would take a member of the group too low is refused for the whole group, so the
// differences between the sizes survive a trip to the bound and back.
TEST(FullTextSteps, ReducingStopsWholeAtTheBoundAndEnlargingComesBack) {
    FontWindow fw;
    app::MainForm& m = fw.m();
    const Sizes start = FullTextSizes(m);
    int steps = 0;
    // Counts only the steps that had an effect: at the refused step the loop breaks before the
    // count goes up. The limit of 20 keeps a missing bound from looping on.
    for (; steps < 20; ++steps) {
        const double was = m.fullTextWords.AllWordTextLabel[1].Font().Size;
        InsideOf(m.fonts).AllSetFontSmall();
        if (m.fullTextWords.AllWordTextLabel[1].Font().Size == was) break;
    }
    // A count of 0 would mean that reducing never worked, and 20 that no bound was met; either
    // would make the sums below meaningless.
    ASSERT_GT(steps, 0);
    ASSERT_LT(steps, 20);
    const Sizes low = FullTextSizes(m);
    // Every member went down the same number of steps, none to 0.
    EXPECT_FLOAT_EQ(low.word, start.word - 3 * steps);
    // The loop watched the word font only. If the refused step had still moved the Chinese or the
    // list, these would be 3 too low, and the phonetics 2 too low. After 2 steps, for instance,
    // the words are down by 6 and the phonetics by 4.
    EXPECT_FLOAT_EQ(low.chinese, start.chinese - 3 * steps);
    EXPECT_FLOAT_EQ(low.listMeaning, start.listMeaning - 3 * steps);
    EXPECT_FLOAT_EQ(low.pron, start.pron - 2 * steps);
    for (double size :
         {low.word, low.row, low.box, low.chinese, low.rowChinese, low.listWord, low.listMeaning, low.pron})
        EXPECT_GT(size, 0);
    // As many steps up as there were effective steps down. The refused step must leave nothing
    // behind, or the sizes would not land on the starting values.
    for (int i = 0; i < steps; ++i) InsideOf(m.fonts).AllSetFontBig();
    const Sizes back = FullTextSizes(m);
    EXPECT_FLOAT_EQ(back.word, start.word);
    EXPECT_FLOAT_EQ(back.chinese, start.chinese);
    EXPECT_FLOAT_EQ(back.pron, start.pron);
}

// After a step the columns are placed by the widest cell, so both rows are measured against row 2,
// and the shorter word of row 1 leaves a wider gap.
TEST(FullTextSteps, TheWordListColumnsStartAfterTheirWidestCells) {
    FontWindow fw;
    app::MainForm& m = fw.m();
    const double d = m.DpiRatio;
    InsideOf(m.fonts).AllSetFontBig();
    auto right = [](const ui::Control& c) { return c.Left() + c.Width(); };
    // "morning" is wider than "Good": row 2 sets the phonetic column.
    ASSERT_GT(m.wordListRows.WordEnglishLabel[2].Width(), 0);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(m.wordListRows.WordPronLabel[i].Left(), right(m.wordListRows.WordEnglishLabel[2]) + 250 * d);
        EXPECT_DOUBLE_EQ(m.wordListRows.ChineseClickLabel[i].Left(), m.wordListRows.WordChineseLabel[i].Left());
        EXPECT_DOUBLE_EQ(m.wordListRows.WordEnglishLabel[i].Top(),
                         Bottom(m.wordListRows.WordEnglishLabel[i - 1]) + 130 * d);
        EXPECT_DOUBLE_EQ(m.wordListRows.WordLineLabel[i].Top(), Bottom(m.wordListRows.WordEnglishLabel[i]) + 60 * d);
        // Automatic sizing has to be off, or the label would shrink back to its own word and lose
        // the common column width.
        EXPECT_FALSE(m.wordListRows.WordEnglishLabel[i].AutoSize());
        EXPECT_DOUBLE_EQ(m.wordListRows.WordEnglishLabel[i].Width(), m.wordListRows.WordEnglishLabel[2].Width())
            << "the column's width";
    }
    // The template stands with its lower edge at the height of the measuring label, and row 1
    // follows 130 times DpiRatio below that edge.
    EXPECT_DOUBLE_EQ(m.wordListRows.WordEnglishLabel[0].Top(), m.dictionaryElements.WordListMeasureLabel().Height() -
                                                                   m.wordListRows.WordEnglishLabel[0].Height());
    EXPECT_DOUBLE_EQ(m.wordList.WordListPicture.Height(), Bottom(m.wordListRows.WordEnglishLabel[2]) + 135 * d);
    EXPECT_DOUBLE_EQ(m.Label1[dictionary::DictionaryElements::kWordListPronHead].Left(),
                     m.wordListRows.WordPronLabel[1].Left());
    // The labels at 137 and 136 follow the list: the first stays 60 times DpiRatio left of the
    // phonetic column, the second is as high as the list picture.
    EXPECT_DOUBLE_EQ(m.Label1[137].Left(), m.wordListRows.WordPronLabel[1].Left() - 60 * d);
    EXPECT_DOUBLE_EQ(m.Label1[136].Height(), m.wordList.WordListPicture.Height());
    EXPECT_DOUBLE_EQ(m.dictionaryElements.WordListResetPicture().Left(), m.wordList.WordAddImage[1].Left() - 75 * d);
}

// With no rows there is no widest cell to place the columns by, so the heads and the list height
// must keep the values read before the step.
TEST(FullTextSteps, WithoutAWordListTheHeadsStayAndTheResetButtonLeaves) {
    FontWindow fw;
    app::MainForm& m = fw.m();
    fw.w.OpenLesson(3);  // no key words
    ASSERT_EQ(m.dictionary.WordListCount, 0);
    const double head = m.Label1[dictionary::DictionaryElements::kWordListPronHead].Left();
    const double line = m.Label1[137].Left();
    const double listHeight = m.wordList.WordListPicture.Height();
    InsideOf(m.fonts).AllSetFontBig();
    EXPECT_DOUBLE_EQ(m.Label1[dictionary::DictionaryElements::kWordListPronHead].Left(), head);
    EXPECT_DOUBLE_EQ(m.Label1[137].Left(), line);
    EXPECT_DOUBLE_EQ(m.wordList.WordListPicture.Height(), listHeight);
    // The button is not hidden but moved to a place far to the left of its container's edge.
    EXPECT_DOUBLE_EQ(m.dictionaryElements.WordListResetPicture().Left(), -5888 * m.DpiRatio);
}

// The sentence words, the Chinese and the measuring labels go up by 3 times DpiRatio, the hint
// labels by 2 times. The rows of the other exercises take their size from the sentence fonts.
TEST(SentenceSteps, AStepMovesTheSentenceGroupAndEndsTheTemplatesAtTheMargin) {
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        FontWindow fw(dpi);
        app::MainForm& m = fw.m();
        const double s = 3 * m.DpiRatio, h = 2 * m.DpiRatio;
        const double english = m.wordRows.SenWordLabel[0].Font().Size,
                     chinese = m.sentenceChinese.SenChineseLabel.Font().Size;
        const double hint0 = m.fillInHints.CurrentWordTextLabel[0].Font().Size,
                     hint3 = m.fillInHints.CurrentWordTextLabel[3].Font().Size;
        std::vector<double> measures;
        // The later loop goes through the same indexes in the same order and pairs them with these
        // sizes by position, so the two lists must be changed together.
        for (int k : {55, 53, 57, 59, 60, 75, 76}) measures.push_back(m.Label1[k].Font().Size);
        const double miniWords = m.miniStrip.MiniEnglishTextLabel[0].Font().Size;
        InsideOf(m.fonts).SenSetFontBig();
        EXPECT_FLOAT_EQ(m.wordRows.SenWordLabel[0].Font().Size, english + s);
        EXPECT_FLOAT_EQ(m.sentenceChinese.SenChineseLabel.Font().Size, chinese + s);
        int i = 0;
        for (int k : {55, 53, 57, 59, 60, 75, 76})
            EXPECT_FLOAT_EQ(m.Label1[k].Font().Size, measures[std::size_t(i++)] + s) << k;
        EXPECT_FLOAT_EQ(m.fillInHints.CurrentWordTextLabel[0].Font().Size, hint0 + h);
        EXPECT_FLOAT_EQ(m.fillInHints.CurrentWordTextLabel[3].Font().Size, hint3 + h);
        // Hint 2 is not stepped from its own size; it takes over that of hint 0, which is why its
        // expected value is built on hint0.
        EXPECT_FLOAT_EQ(m.fillInHints.CurrentWordTextLabel[2].Font().Size, hint0 + h) << "the new size of hint 0";
        // The templates grow with the font, so their left edge has to move for the right edge to
        // stay at 390 times DpiRatio. Word 1 begins at that edge, and the sentence would otherwise
        // drift with each step. Places are rounded to single precision, hence the cast and the
        // tolerance.
        for (const ui::Label* tpl : {&m.wordRows.SenWordLabel[0], &m.wordStudyRow.RecordWordLabel[0]})
            EXPECT_NEAR(tpl->Left() + tpl->Width(), float(390 * m.DpiRatio), 0.01) << tpl->Path();
        EXPECT_NEAR(m.wordRows.SenWordLabel[1].Left(), float(390 * m.DpiRatio), 0.01) << "word 1 starts at the margin";
        for (int k = 1; k <= m.wordRows.SenWordLabel.UBound(); ++k) {
            EXPECT_FLOAT_EQ(m.wordDictationRow.WriteWordLabel[k].Font().Size, english + s) << k;
            EXPECT_FLOAT_EQ(m.fillInRow.CurrentWordSenLabel[k].Font().Size, english + s) << k;
        }
        for (const ui::Label* line : {&m.Label1[114], &m.Label1[122], &m.wordStudyChinese.VoiceChineseTextLabel})
            EXPECT_FLOAT_EQ(line->Font().Size, chinese + s) << line->Path();
        EXPECT_FLOAT_EQ(m.miniStrip.MiniEnglishTextLabel[0].Font().Size, miniWords)
            << "the mini window's labels keep theirs";
        // After the presenter and GetWord, the dictation tips stand where SetCue puts them.
        EXPECT_DOUBLE_EQ(m.dictationElements.WriteWordRightTip().Left(), m.dictationElements.WriteSenDoneTip().Left());
    }
}

TEST(SentenceSteps, ReducingStopsWholeAtTheBound) {
    FontWindow fw;
    app::MainForm& m = fw.m();
    // Twelve steps would take 24 points off the hints at this resolution, which is meant to run
    // well into the bound. The extra step further down confirms that it was reached.
    for (int i = 0; i < 12; ++i) InsideOf(m.fonts).SenSetFontSmall();
    // The hint labels bound it: one more step would take one of them to 0 or below.
    for (int hint : {0, 1, 3}) EXPECT_GT(m.fillInHints.CurrentWordTextLabel[hint].Font().Size, 0) << hint;
    const double english = m.wordRows.SenWordLabel[0].Font().Size,
                 chinese = m.sentenceChinese.SenChineseLabel.Font().Size;
    InsideOf(m.fonts).SenSetFontSmall();
    EXPECT_FLOAT_EQ(m.wordRows.SenWordLabel[0].Font().Size, english) << "nothing moves at the bound";
    EXPECT_FLOAT_EQ(m.sentenceChinese.SenChineseLabel.Font().Size, chinese);
    // One step up must work at once from the bound, however many reductions were refused before
    // it. The 3 is the plain step, DpiRatio being 1 at 96 dpi.
    InsideOf(m.fonts).SenSetFontBig();
    EXPECT_FLOAT_EQ(m.wordRows.SenWordLabel[0].Font().Size, english + 3);
}

// A mini step changes labels 75 and 76, which a sentence step moves too, but it must leave the
// mini window's Chinese label and the sentence words as they were.
TEST(MiniSteps, OnlyTheTwoMeasuringLabelsMove) {
    for (int dpi : {96, 120}) {
        FontWindow fw(dpi);
        app::MainForm& m = fw.m();
        const double s = 3 * m.DpiRatio;
        const double english = m.Label1[75].Font().Size, chinese = m.Label1[76].Font().Size;
        const double master = m.miniChinese.MiniChineseTextLabel.Font().Size,
                     sentence = m.wordRows.SenWordLabel[0].Font().Size;
        InsideOf(m.fonts).MiniSetFontBig();
        EXPECT_FLOAT_EQ(m.Label1[75].Font().Size, english + s);
        EXPECT_FLOAT_EQ(m.Label1[76].Font().Size, chinese + s);
        EXPECT_FLOAT_EQ(m.miniChinese.MiniChineseTextLabel.Font().Size, master);
        EXPECT_FLOAT_EQ(m.wordRows.SenWordLabel[0].Font().Size, sentence);
        InsideOf(m.fonts).MiniSetFontSmall();
        EXPECT_FLOAT_EQ(m.Label1[76].Font().Size, chinese);
    }
}

}  // namespace full_text_steps_test
}  // namespace fonts_test

namespace fonts_test {
namespace full_text_steps_test {

// A full-text English font chosen in its dialog gives the translation rows' template one
// line of the font: each row's speaker stands level with the middle of its row's first line,
// below the Chinese cover of the row above (not level with it, as at the template's old height).
TEST(FullTextMenu, AChosenEnglishFontStandsEachSpeakerLevelWithItsRowsFirstLine) {
    // One size well above the other, so the horn is checked against a tall first line and a low
    // one.
    for (const double size : {28.0, 9.0}) {
        SCOPED_TRACE(size);
        FontWindow f;
        app::MainForm& m = f.m();
        // The full-text page is opened before the font command, so that the command acts on the
        // rows shown there.
        m.modes.TabImage_Click(modes::ModeText);
        // The answer must be queued before the menu entry is chosen, because the dialog asks for
        // it while the command is running.
        f.Answer(ui::Font{"Times New Roman", size});
        f.Choose(m.form2.fonts.AllFontSize, 0);
        // The rows under another row (the first row's speaker follows the sentence's own).
        for (int i = 2; i <= 3; ++i) {
            const ui::Label& english = m.lessonTexts.EnglishTextLabel[i];
            const ui::Image& horn = m.lessonTexts.HornImage[i];
            const ui::Label& coverAbove = m.lessonTexts.ChineseTextLabel[i - 1];
            // The line height is measured with the row's own font, independently of the template,
            // so a template left at its old height would show up as an offset horn.
            const double line = m.Env().Metrics().TextHeight(english.Font());
            // The tolerance of 1 leaves room for the whole-number halving of the line and the
            // horn.
            EXPECT_NEAR(horn.Top() + horn.Height() / 2, english.Top() + line / 2, 1) << "row " << i;
            EXPECT_GT(horn.Top() + horn.Height() / 2, coverAbove.Top() + coverAbove.Height()) << "row " << i;
        }
        // A worked place for row 2: the row starts at 1217.5, half of the 700 high line is 350 and
        // half of the horn is 247, which gives 1320.5.
        if (size == 28.0) EXPECT_DOUBLE_EQ(m.lessonTexts.HornImage[2].Top(), 1217.5 + 350 - 247);
    }
}

}  // namespace full_text_steps_test
}  // namespace fonts_test
