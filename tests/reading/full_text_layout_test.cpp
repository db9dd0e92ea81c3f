// The full-text page's layouts: sentence by sentence with or without the Chinese lines,
// and running text; the translation rows that follow the page's line breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "app/controls/lesson_texts.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_panel_controls.h"
#include "menus/form2.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "reading/full_text_key_sink_controls.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/reading.h"
#include "support/study_window.h"

namespace reading {
namespace full_text_layout_test {

using testing_support::StudyWindow;

// A record from its tokens (words are "^w$w$$$$$^", anything else as given), Chinese and note.
std::string Record(const std::vector<std::string>& tokens, const std::string& chinese, const std::string& note = "") {
    std::string r = "^";
    for (const std::string& t : tokens) {
        // The cast keeps isalpha defined for the bytes of non-ASCII text, which may be negative as
        // plain char. A token such as "'em" starts with an apostrophe, so it goes in as given, not
        // as a word.
        const bool word = !t.empty() && std::isalpha(static_cast<unsigned char>(t.front()));
        r += (word ? t + "$" + t + "$$$$$" : t) + "^";
    }
    // Record({"Go", "."}, "走。") gives "^Go$Go$$$$$^.^#走。#0.2#1#####". The part from the first "#"
    // on becomes the caption of the sentence's end label, which is how FirstOf and the tests
    // recognise that label.
    return r + "#" + chinese + "#0.2#1#" + note + "####";
}

// Fixture for the layout tests. Open loads a lesson made by Record, the tests then set modes and
// call SetEnglishMode to lay the page out again, and the helpers turn sentence numbers into label
// numbers. Labels of tokens and sentence ends share one numbering from 1 to AllWordCount; label 0
// is the template whose size the expectations use.
class FullTextLayout : public ::testing::Test {
protected:
    // Loads a lesson of these records on a page of the given viewport width.
    void Open(const std::vector<std::string>& records, double viewportWidth = 9300) {
        // Records are separated by "*", with one before the first and one after the last.
        std::string text = "*";
        for (const std::string& r : records) text += r + "*";
        w.fx.WriteDocument("\\Book\\英语口语8000句\\1.dat", text);
        // The width has to be in place before the node is opened, because opening it lays out the
        // page.
        m.fullTextView.AllWordTextPicture.SetWidth(viewportWidth);
        w.fx.OpenNode(2);
        // ASSERT_EQ compiles only in a function returning void, so Open can't return a value. A
        // wrong count means the records were split differently from what the label arithmetic
        // below expects.
        ASSERT_EQ(m.AllSenCount, static_cast<int>(records.size()));
    }
    ui::Label& Word(int n) { return m.fullTextWords.AllWordTextLabel[n]; }
    // The label number of sentence i's first token.
    int FirstOf(int i) {
        // Counts the end labels passed so far; sentence i starts right after i - 1 of them. With
        // two sentences "Go" "." the labels are Go, ., #, Go, ., #, so FirstOf(2) is 4.
        int ends = 0;
        for (int n = 1; n <= m.AllWordCount; ++n) {
            if (ends == i - 1) return n;
            // front() needs a caption that is not empty, so each label from 1 to AllWordCount must
            // have text.
            if (Word(n).Caption().front() == '#') ++ends;
        }
        // Reached when i is one past the last sentence: the last end label is counted, but no
        // label follows it. EndOf relies on this 0.
        return 0;
    }
    // The end label is the one before the next sentence's first token, or the very last label for
    // the last sentence. In the example of two "Go" "." sentences, EndOf(1) is 3 and EndOf(2) is
    // 6.
    int EndOf(int i) { return FirstOf(i + 1) ? FirstOf(i + 1) - 1 : m.AllWordCount; }
    double Right(const ui::Control& c) { return c.Left() + c.Width(); }

    // The window must stay declared before m and r: members are initialised in declaration order,
    // and both references reach into it.
    StudyWindow w{1};
    app::MainForm& m = w.m;
    Inside& r = InsideOf(m.reading);
};

TEST_F(FullTextLayout, SentencesStartUnderTheirChineseLinesAtTheMarginOfIconsOrNumbers) {
    Open({Record({"Sit", " ", "down", "."}, "请坐。"), Record({"Thank", " ", "you", "."}, "谢谢。")});
    for (int numbers : {0, 1}) {
        SCOPED_TRACE(numbers);
        r.ShowSenNum = numbers;
        // The menu caption names the opposite of the current state: it offers to hide the numbers
        // while they are shown. It is set along with ShowSenNum so that the two agree before the
        // layout runs.
        m.form2.fullText.ShowIndex.SetCaption(numbers ? "隐藏句子序号" : "显示句子序号");
        r.SetEnglishMode();
        // Numbers need 60 more than the icons, so the text moves from 510 to 570.
        const double start = numbers ? 570 : 510;
        EXPECT_DOUBLE_EQ(Word(1).Left(), start);
        EXPECT_DOUBLE_EQ(Word(1).Top(), 140);
        for (int i = 1; i <= 2; ++i) {
            const int first = FirstOf(i), end = EndOf(i);
            EXPECT_DOUBLE_EQ(Word(first).Left(), start) << i;
            // Tokens touch without a gap, because spaces are tokens of their own. The loop stops
            // before the hidden end label.
            for (int n = first + 1; n < end; ++n) EXPECT_DOUBLE_EQ(Word(n).Left(), Right(Word(n - 1))) << n;
            const ui::Label& chinese = m.lessonTexts.AllChineseLabel[i];
            EXPECT_TRUE(chinese.Visible());
            EXPECT_DOUBLE_EQ(chinese.Left(), start);
            // Measured from the last visible token, so the Chinese goes under the sentence's last
            // line even if the sentence wraps.
            EXPECT_DOUBLE_EQ(chinese.Top(), Word(end - 1).Top() + Word(end - 1).Height() + 60);
            EXPECT_FALSE(Word(end).Visible());
            const ui::Image& icon = m.lessonTexts.AllVoiceImage[i];
            // The icon is centred on the first word and then raised by 15. A word 300 high at 140
            // with an icon 240 high would put it at 140 + 150 - 120 - 15 = 155.
            EXPECT_DOUBLE_EQ(icon.Top(), Word(first).Top() + Word(first).Height() / 2 - icon.Height() / 2 - 15);
            EXPECT_DOUBLE_EQ(m.lessonTexts.SenNumLabel[i].Top(), icon.Top() - 15);
            EXPECT_EQ(m.lessonTexts.SenNumLabel[i].Caption(), std::to_string(i) + ".");
            // The number and the icon share the margin, so exactly one of them shows in each mode.
            EXPECT_EQ(m.lessonTexts.SenNumLabel[i].Visible(), numbers == 1);
            EXPECT_EQ(icon.Visible(), numbers == 0);
            // The underline has the word's own right edge and lies along its bottom, so it must be
            // moved whenever the word is.
            const ui::Line& line = m.fullTextWords.AllWordLine[first];
            EXPECT_DOUBLE_EQ(line.X2(), Right(Word(first)));
            EXPECT_DOUBLE_EQ(line.Y1(), Word(first).Top() + Word(first).Height());
        }
        const ui::Label& chinese1 = m.lessonTexts.AllChineseLabel[1];
        EXPECT_DOUBLE_EQ(Word(FirstOf(2)).Top(), chinese1.Top() + chinese1.Height() + 60);
        EXPECT_TRUE(m.form2.fullText.ShowIndex.Enabled());
    }
}

TEST_F(FullTextLayout, OnlyAWordStartsALineAndAWordWiderThanThePageStillDoes) {
    std::vector<std::string> tokens;
    // Every third word is "'em", which starts with no letter, and every fourth separator is a
    // comma with six spaces. Both are tokens that must not start a line, and the wide separator
    // makes overruns likely.
    for (int k = 0; k < 12; ++k) {
        tokens.push_back(k % 3 == 2 ? "'em" : "word");
        tokens.push_back(k % 4 == 3 ? ",      " : " ");
    }
    tokens.push_back("Extraordinarilylongwordthatfillsmorethanthewholelineofthepage");
    tokens.push_back(".");
    Open({Record(tokens, "长句。")}, 3000);
    // Lines break 300 before the page's right edge; the width is read after Open, when the page
    // has its final size.
    const double limit = m.fullTextView.AllWordMainPicture.Width() - 300;
    int lines = 1;
    // Starts at 2 because each label is compared with the one before it, and stops before the
    // hidden end label.
    for (int n = 2; n < m.AllWordCount; ++n) {
        const ui::Label& word = Word(n);
        // An equal Top means the label continues the line. The limit is checked only here, so a
        // label that starts a line, such as the overlong word, is exempt from it.
        if (word.Top() == Word(n - 1).Top()) {
            EXPECT_DOUBLE_EQ(word.Left(), Right(Word(n - 1))) << n;
            // Only what may not start a line runs past the limit.
            if (Right(word) > limit) {
                EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(word.Caption()[0]))) << n;
            }
            continue;
        }
        ++lines;
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(word.Caption()[0]))) << n << " '" << word.Caption() << "'";
        EXPECT_DOUBLE_EQ(word.Left(), 510) << n;
        // Lines within a sentence follow each other at exactly one label height; extra space comes
        // only between sentences.
        EXPECT_DOUBLE_EQ(word.Top(), Word(n - 1).Top() + Word(n - 1).Height()) << n;
    }
    // Without enough line breaks the checks above would pass without having tested anything.
    EXPECT_GT(lines, 3);
    // The last three labels are the long word, the full stop and the end label, hence the offset
    // of 2.
    const ui::Label& longWord = Word(m.AllWordCount - 2);
    EXPECT_DOUBLE_EQ(longWord.Left(), 510);
    EXPECT_GT(Right(longWord), limit);
}

TEST_F(FullTextLayout, NumbersStepLeftAtTenAndAtAHundred) {
    std::vector<std::string> records;
    for (int i = 1; i <= 101; ++i) records.push_back(Record({"Go", "."}, "走。"));
    Open(records);
    // Label 0 is the template, and its Left is where numbers of one digit stand.
    const double base = m.lessonTexts.SenNumLabel[0].Left();
    struct Case {
        int sentence;
        // The shifts are totals from the base, not steps: 120 for two digits, then 90 more, 210 in
        // all, for three. The cases sit on both sides of each change.
        double left;
    } cases[] = {{1, base}, {9, base}, {10, base - 120}, {99, base - 120}, {100, base - 210}, {101, base - 210}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(m.lessonTexts.SenNumLabel[c.sentence].Left(), c.left) << c.sentence;
        EXPECT_EQ(m.lessonTexts.SenNumLabel[c.sentence].Caption(), std::to_string(c.sentence) + ".");
    }
}

TEST_F(FullTextLayout, AWideChineseLineWrapsInAFixedWidthAndPushesTheNextSentenceDown) {
    std::string longChinese;
    for (int k = 0; k < 60; ++k) longChinese += "长";
    Open({Record({"Go", "."}, longChinese), Record({"Stop", "."}, "停。")}, 6000);
    const double row = m.content.AllRowWidth;
    ASSERT_GT(row, 0);
    ui::Label& chinese = m.lessonTexts.AllChineseLabel[1];
    // The layout has already fixed this label's width, so autosize is switched on to measure the
    // text on a single line.
    chinese.SetAutoSize(true);
    // Has to be read before the next SetEnglishMode, which sets the width back to the row width.
    const double natural = chinese.Width();
    ASSERT_GT(natural, row);
    r.SetEnglishMode();
    // With a row of 5000 and a natural width of 12000, 12045 / 5000 is 2.409, so 3 lines. Because
    // 1 is added after floor, a padded width that is an exact multiple of the row still gets an
    // extra line: 10000 / 5000 gives 3.
    const double lines = std::floor(std::round(natural + 45) / std::round(row)) + 1;
    EXPECT_DOUBLE_EQ(chinese.Width(), row);
    // The height is a whole number of template lines, so the template label has to keep the height
    // of one line.
    EXPECT_DOUBLE_EQ(chinese.Height(), lines * m.lessonTexts.AllChineseLabel[0].Height());
    EXPECT_DOUBLE_EQ(Word(FirstOf(2)).Top(), chinese.Top() + chinese.Height() + 60);
    // The translation row's Chinese wraps the same way.
    EXPECT_DOUBLE_EQ(m.lessonTexts.ChineseTextLabel[1].Width(), row);
    // ChinesePointLabel follows the height of the wrapped text and stays 90 taller.
    EXPECT_DOUBLE_EQ(m.lessonTexts.ChinesePointLabel[1].Height(), m.lessonTexts.ChineseTextLabel[1].Height() + 90);
}

TEST_F(FullTextLayout, TheNoteIconSitsOverTheLastTokensTrailingSpaces) {
    Open({Record({"Go", "."}, "走。", "note"), Record({"Go", ". "}, "走。", "note"), Record({"Go", ".  "}, "走。"),
          Record({"Go", "."}, "走。", "note")});
    // One offset per record: no trailing space gives 30 right of the token, one space gives 45
    // left of its right edge, two give 135 left. The last record repeats the first, showing that
    // nothing carries over from the sentence between them.
    const double offsets[] = {30, -45, -135, 30};
    for (bool chinese : {true, false}) {
        SCOPED_TRACE(chinese);
        r.AllChineseCheck = chinese ? "1" : "0";
        r.SetEnglishMode();
        for (int i = 1; i <= 4; ++i) {
            // The label before the end label is the last visible token, with its trailing spaces
            // included in its width.
            const ui::Label& last = Word(EndOf(i) - 1);
            EXPECT_DOUBLE_EQ(m.lessonTexts.NoteImage[i].Left(), Right(last) + offsets[i - 1]) << i;
            EXPECT_DOUBLE_EQ(m.lessonTexts.NoteImage[i].Top(), last.Top()) << i;
        }
        // The icon of the third sentence is still positioned above; only its visibility depends on
        // the note.
        EXPECT_FALSE(m.lessonTexts.NoteImage[3].Visible()) << "a sentence without a note keeps its icon hidden";
        EXPECT_TRUE(m.lessonTexts.NoteImage[4].Visible());
    }
}

TEST_F(FullTextLayout, EnglishOnlyLeavesALinePlus165BetweenSentencesAndNoChinese) {
    Open({Record({"Sit", " ", "down", "."}, "请坐。"), Record({"Go", "."}, "走。"), Record({"Stop", "."}, "停。")});
    // The first pass, with Chinese on, records the sizes of the translation rows; the second,
    // without it, must leave them the same.
    r.AllChineseCheck = "1";
    r.SetEnglishMode();
    std::vector<double> rowWidths, rowHeights;
    for (int i = 1; i <= 3; ++i) {
        // The vectors count from 0 and the labels from 1, hence the i - 1 when they are compared
        // below.
        rowWidths.push_back(m.lessonTexts.EnglishTextLabel[i].Width());
        rowHeights.push_back(m.lessonTexts.EnglishTextLabel[i].Height());
    }
    r.AllChineseCheck = "0";
    r.SetEnglishMode();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(m.lessonTexts.AllChineseLabel[i].Visible()) << i;
        if (i > 1) {
            const ui::Label& end = Word(EndOf(i - 1));
            // The end label is hidden but keeps a position, and the next sentence is placed from
            // it.
            EXPECT_DOUBLE_EQ(end.Top(), Word(EndOf(i - 1) - 1).Top()) << "the end label stays on its line";
            // With labels 300 high and a sentence ending on a line at 140, the next one starts at
            // 140 + 300 + 165 = 605.
            EXPECT_DOUBLE_EQ(Word(FirstOf(i)).Top(), end.Top() + Word(FirstOf(i)).Height() + 165) << i;
            EXPECT_DOUBLE_EQ(Word(FirstOf(i)).Left(), 510) << i;
        }
        EXPECT_DOUBLE_EQ(m.lessonTexts.EnglishTextLabel[i].Width(), rowWidths[i - 1]) << i;
        EXPECT_DOUBLE_EQ(m.lessonTexts.EnglishTextLabel[i].Height(), rowHeights[i - 1]) << i;
    }
    EXPECT_TRUE(m.form2.fullText.ShowIndex.Enabled());
    // The page ends one line under the last label, with the word list under it.
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMainPicture.Height(),
                     Word(m.AllWordCount).Top() + Word(1).Height() + 90 + m.wordList.WordListPicture.Height());
}

TEST_F(FullTextLayout, RunningTextFlowsInParagraphsWithoutIconsOrNumbers) {
    std::vector<std::string> tokens;
    for (int k = 0; k < 10; ++k) {
        tokens.push_back("word");
        tokens.push_back(" ");
    }
    tokens.push_back("I");
    tokens.push_back(".");
    // The paragraph mark stands in the rest of the record, which the end label carries.
    Open({Record(tokens, "一。|"), Record({"Next", " ", "paragraph", "."}, "二。")}, 3300);
    // Open has already laid the lesson out sentence by sentence. The title and the switched-off
    // Chinese take effect only with the SetEnglishMode call below.
    m.CurrentBook = "新概念第二册美音版";
    r.AllChineseCheck = "0";
    r.SetEnglishMode();
    // A paragraph starts at 855 plus the width of the template label, while a wrapped line starts
    // at 360.
    const double indent = 855 + Word(0).Width();
    EXPECT_DOUBLE_EQ(Word(1).Left(), indent);
    EXPECT_FALSE(m.form2.fullText.ShowIndex.Enabled());
    int wrapped = 0;
    for (int n = 2; n <= m.AllWordCount; ++n) {
        const ui::Label& word = Word(n);
        if (word.Caption().front() == '#') {
            EXPECT_FALSE(word.Visible());
            continue;
        }
        // For the first word of a sentence the label before is a hidden end label, so this works
        // only because end labels also get the Top of their line.
        if (word.Top() == Word(n - 1).Top()) continue;
        // Only the first sentence's end label holds the "|", so the break after it is a paragraph
        // and other breaks are plain wraps.
        const bool paragraph = Word(n - 1).Caption().find('|') != std::string::npos;
        EXPECT_DOUBLE_EQ(word.Left(), paragraph ? indent : 360) << n;
        EXPECT_DOUBLE_EQ(word.Top(), Word(n - 1).Top() + word.Height() + 60) << n;
        if (!paragraph) ++wrapped;
    }
    // Makes sure the 360 margin was really tested and not just the paragraph indent.
    EXPECT_GT(wrapped, 0);
    EXPECT_DOUBLE_EQ(Word(FirstOf(2)).Left(), indent) << "the sentence after a \"|\" starts a paragraph";
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FALSE(m.lessonTexts.AllVoiceImage[i].Visible());
        EXPECT_FALSE(m.lessonTexts.SenNumLabel[i].Visible());
        EXPECT_FALSE(m.lessonTexts.AllChineseLabel[i].Visible());
        // In running text the note icon is parked left of the page's edge instead of beside its
        // sentence.
        EXPECT_LT(m.lessonTexts.NoteImage[i].Left(), 0);
    }
    // An empty course title names no running-text course.
    m.CurrentBook.clear();
    // AllChineseCheck is still "0" here, so the change back to the sentence layout comes from the
    // title alone.
    r.SetEnglishMode();
    EXPECT_TRUE(m.form2.fullText.ShowIndex.Enabled());
}

TEST_F(FullTextLayout, TheSamePageTwice) {
    Open({Record({"Sit", " ", "down", ", ", "please", "."}, "请坐。", "n"), Record({"Go", "."}, "走。")}, 2800);
    // Collects the positions and sizes the layout computes, so that two passes can be compared as
    // one list. A layout that built on its own earlier results would drift and show up here.
    auto snapshot = [&] {
        std::vector<double> v;
        // Starts at 0 to include the template label, which the layout must not move either.
        for (int n = 0; n <= m.AllWordCount; ++n) v.insert(v.end(), {Word(n).Left(), Word(n).Top()});
        for (int i = 1; i <= m.AllSenCount; ++i) {
            v.insert(v.end(), {m.lessonTexts.AllChineseLabel[i].Top(), m.lessonTexts.AllChineseLabel[i].Height(),
                               m.lessonTexts.NoteImage[i].Left(), m.lessonTexts.EnglishTextLabel[i].Top(),
                               m.lessonTexts.ChineseTextLabel[i].Top(), m.lessonTexts.HornImage[i].Top()});
        }
        v.push_back(m.fullTextView.AllWordMainPicture.Height());
        v.push_back(m.translationPage.MainPicture.Height());
        return v;
    };
    for (const char* chinese : {"1", "0"}) {
        r.AllChineseCheck = chinese;
        r.SetEnglishMode();
        // The first pass after a mode change is the reference; the second runs with the same
        // settings and must match it exactly, with no tolerance.
        const auto first = snapshot();
        r.SetEnglishMode();
        EXPECT_EQ(snapshot(), first) << chinese;
    }
}

TEST_F(FullTextLayout, ARowIsAsWideAndAsManyLinesHighAsItsSentenceOnThePage) {
    std::vector<std::string> tokens;
    for (int k = 0; k < 14; ++k) {
        tokens.push_back("word");
        tokens.push_back(" ");
    }
    tokens.push_back(".");
    Open({Record({"Go", "."}, "走。"), Record(tokens, "长。")}, 3000);
    const int first = FirstOf(2), end = EndOf(2);
    double widest = 0;
    int lines = 1;
    for (int n = first; n < end; ++n) {
        // The width of a line is its rightmost edge less the margin of 510; the widest line
        // decides the width of the row.
        widest = std::max(widest, Right(Word(n)) - 510);
        // The test for n > first keeps the first token from being compared with the end label of
        // the sentence before.
        if (n > first && Word(n).Top() != Word(n - 1).Top()) ++lines;
    }
    // On a single line the height check below could not tell a line count from a fixed height.
    ASSERT_GT(lines, 1);
    const ui::Label& row = m.lessonTexts.EnglishTextLabel[2];
    EXPECT_DOUBLE_EQ(row.Width(), widest);
    EXPECT_DOUBLE_EQ(row.Height(), lines * Word(0).Height());
    EXPECT_DOUBLE_EQ(row.Top(),
                     m.lessonTexts.ChineseTextLabel[1].Top() + m.lessonTexts.ChineseTextLabel[1].Height() + 60);
    // Text2 is 30 wider than the English label it belongs to.
    EXPECT_DOUBLE_EQ(m.lessonTexts.Text2[2].Width(), widest + 30);
    EXPECT_DOUBLE_EQ(m.lessonTexts.ChineseTextLabel[2].Top(), row.Top() + row.Height() + 60);
    // The translation page ends 180 below its last Chinese row, so its height depends on all the
    // rows above.
    EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Height(),
                     m.lessonTexts.ChineseTextLabel[2].Top() + m.lessonTexts.ChineseTextLabel[2].Height() + 180);
}

TEST_F(FullTextLayout, TheRowsStartAtTheTemplatesLeftWithTheirSpeakersBesideThem) {
    Open({Record({"Go", "."}, "走。"), Record({"Come", " ", "here", "."}, "过来。")});
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const double left = m.lessonTexts.EnglishTextLabel[0].Left();
        // Pins the template's own position, so that the comparisons below can't all pass with a
        // shifted template.
        EXPECT_DOUBLE_EQ(left, 515);
        EXPECT_DOUBLE_EQ(m.lessonTexts.EnglishTextLabel[i].Left(), left);
        EXPECT_DOUBLE_EQ(m.lessonTexts.Text2[i].Left(), left);
        EXPECT_DOUBLE_EQ(m.lessonTexts.ChineseTextLabel[i].Left(), left);
        // The speaker starts left of the English, inside the page (its picture, 240 wide,
        // ends before the English).
        const ui::Image& horn = m.lessonTexts.HornImage[i];
        EXPECT_GE(horn.Left(), 0);
        // With the English at 515 the speaker may start anywhere from 0 to 275.
        EXPECT_LE(horn.Left() + 240, left);
    }
}

}  // namespace full_text_layout_test
}  // namespace reading

namespace reading {
namespace full_text_layout_test {

using testing_support::StudyWindow;

// A page three steps taller than its viewport, the bar shown: up button at 0, down at 1455,
// a thumb 200 high.
class FullTextScroll : public ::testing::Test {
protected:
    // No lesson is opened here; the geometry is set by hand. The page can move up by 3500 - 2000 =
    // 1500, and the thumb can travel from 255 to 1455 - 200 = 1255.
    void SetUp() override {
        m.fullTextView.AllWordTextPicture.SetHeight(2000);
        m.fullTextView.AllWordMainPicture.SetHeight(3500);
        m.fullTextView.AllWordMainPicture.SetTop(0);
        m.fullTextPage.AllWordUpCommand.SetTop(0);
        m.fullTextPage.AllWordDownCommand.SetTop(1455);
        m.fullTextView.AllWordMoveImage.SetHeight(200);
        m.fullTextView.AllWordMoveImage.SetVisible(true);
    }
    StudyWindow w{1};
    app::MainForm& m = w.m;
    Inside& r = InsideOf(m.reading);
};

TEST_F(FullTextScroll, ButtonsAndArrowKeysStepThePageAndTheThumbFollows) {
    // Comes to 1000, the distance the thumb covers while the page moves through its 1500.
    const double track = 1455 - 200 - 255;
    // Three steps of 500 reach the bottom; the fourth must leave the page at -1500.
    for (int k = 1; k <= 4; ++k) r.AllWordDownCommand_Click();
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMainPicture.Top(), -1500);
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMoveImage.Top(), 255 + track);
    // 38 is the key code of the up arrow.
    int up = 38;
    m.fullTextKeySink.Combo2.RaiseKeyDown(up, 0);
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMainPicture.Top(), -1000);
    // The position goes through a whole percentage: 1000 of 1500 is cut to 66, so the thumb stands
    // at 255 + 660 = 915 and not at about 921.7.
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMoveImage.Top(), 255 + 66 * track / 100);
    int other = 65;
    m.fullTextKeySink.Combo2.RaiseKeyDown(other, 0);
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMainPicture.Top(), -1000) << "other keys do not move the page";
    // With the bar hidden the arrows change nothing.
    m.fullTextView.AllWordMoveImage.SetVisible(false);
    m.fullTextKeySink.Combo2.RaiseKeyDown(up, 0);
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMainPicture.Top(), -1000);
    // The bar is still hidden, yet the buttons go on stepping the page: two steps take it from
    // -1000 to 0.
    r.AllWordUpCommand_Click();
    r.AllWordUpCommand_Click();
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMainPicture.Top(), 0);
}

TEST_F(FullTextScroll, DraggingTheThumbPinsItAndMovesThePage) {
    m.fullTextView.AllWordMoveImage.SetTop(400);
    r.AllWordMoveImage_MouseDown(0, 50);
    // A move of 5000 is far longer than the track, so the thumb stops at its lower end, 1255, and
    // the page at -1500.
    r.AllWordMoveImage_MouseMove(1, 5000);
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMoveImage.Top(), 1255);
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMainPicture.Top(), -1500);
    r.AllWordMoveImage_MouseMove(2, -5000);
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMoveImage.Top(), 1255) << "only the left button drags";
    // The drag begun by the one MouseDown is still in force, and the opposite move takes both back
    // to their upper ends.
    r.AllWordMoveImage_MouseMove(1, -5000);
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMoveImage.Top(), 255);
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMainPicture.Top(), 0);
}

TEST_F(FullTextScroll, TheRightButtonOffersToMarkOrUnmarkTheCurrentSentence) {
    m.presenter.AllSenOffset = 0;
    for (int style : {ui::Transparent, ui::Opaque}) {
        // The back style of the sentence's first label is the mark itself: opaque means it is a
        // key sentence, and the menu then offers to cancel that. The conditional below relies on
        // Transparent being zero.
        m.fullTextWords.AllWordTextLabel[1].SetBackStyle(style);
        r.AllWordMainPicture_MouseDown(2);
        EXPECT_EQ(m.form2.content.SetKeySen.Caption(), style ? "取消当前句为重点句" : "将当前句设为重点句");
    }
    // Has to stop the test here, since calling back() on an empty list is undefined.
    ASSERT_FALSE(w.fx.env.services.popups.empty());
    EXPECT_EQ(w.fx.env.services.popups.back().menu, m.form2.fullText.AllModeSet.Path());
    // Popups add up over the test, so the left button is checked against the count so far and not
    // against zero.
    const size_t shown = w.fx.env.services.popups.size();
    r.AllWordMainPicture_MouseDown(1);
    EXPECT_EQ(w.fx.env.services.popups.size(), shown) << "the left button opens no menu";
}

TEST_F(FullTextScroll, ClicksOnThePageClosePopUpsAndMouseMovesTakeTheKeyboardFourTimes) {
    m.wordPanel.WordPicture.SetVisible(true);
    m.fullTextPage.AllDblClickTip.SetVisible(true);
    m.fullTextPage.AllChineseTip.SetVisible(true);
    // Set to false first, so that the click can be seen to turn it on.
    m.NoteReadSen = false;
    r.AllWordTextPicture_Click();
    EXPECT_FALSE(m.wordPanel.WordPicture.Visible());
    EXPECT_FALSE(m.fullTextPage.AllChineseTip.Visible());
    EXPECT_TRUE(m.fullTextPage.AllDblClickTip.Visible()) << "the viewport leaves the double-click tip";
    EXPECT_TRUE(m.NoteReadSen);
    r.AllWordMainPicture_Click();
    EXPECT_FALSE(m.fullTextPage.AllDblClickTip.Visible());

    m.content.AllMoveCount = 0;
    // Starts away from 0 so that the reset by the mouse moves is visible.
    m.content.TreeMoveCount = 3;
    for (int k = 1; k <= 6; ++k) r.AllWordModePicture_MouseMove();
    EXPECT_EQ(m.content.AllMoveCount, 6);
    EXPECT_EQ(m.content.TreeMoveCount, 0);
}

}  // namespace full_text_layout_test
}  // namespace reading
