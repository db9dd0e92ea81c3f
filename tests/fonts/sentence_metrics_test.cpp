// FitSentencePanelLabels: the secondary labels of the sentence panels from the two masters, and the stack of
// word-in-sentence study built again in the new heights.
#include <gtest/gtest.h>

#include "app/controls/word_rows.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "fonts/fonts_fixture.h"
#include "presenter/face.h"
#include "reading/sentence_chinese_controls.h"

namespace fonts_test {
namespace sentence_metrics_test {

// Checks how one call to FitSentencePanelLabels sizes labels from two master fonts, the English
// SenWordLabel[0] and SenChineseLabel, and then stacks the word study labels by their new heights.
// The tests set a master, run the fit and read the labels back, so a changed master shows only
// after the next fit. Bottom gives the lower edge from which the gap to the next label in the
// stack is measured.
double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

TEST(SentenceMetrics, TheFactorsOfTheTwoMasters) {
    const struct {
        // The sizes are fixed multiples of a master: for English 20, current is 20 * 1.458 =
        // 29.16, pron 20 * 0.55 = 11 and row 20 * 0.79 = 15.8. For Chinese 12, hint is 12 * 0.857
        // = 10.284 and pronHint 12 * 0.929 = 11.148.
        double english, chinese;
        double current, pron, row, hint, pronHint;
    } cases[] = {
        {20, 12, 29.16, 11, 15.8, 10.284, 11.148}, {18, 10.5, 26.244, 9.9, 14.22, 8.9985, 9.7545},  // the defaults
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        FontWindow fw;
        app::MainForm& m = fw.m();
        m.wordRows.SenWordLabel[0].SetFont({"Courier New", c.english});
        m.sentenceChinese.SenChineseLabel.SetFont({"楷体", c.chinese});
        // Both phonetic faces are read before the fit, because those labels take a new size but
        // must keep their own face.
        const std::string pronFace = m.fillInElements.RecordWordPronLabel().Font().Name;
        const std::string hintPronFace = m.fillInHints.CurrentWordTextLabel[2].Font().Name;
        m.fonts.FitSentencePanelLabels();
        ExpectFont(m.fillInElements.RecordCurrentWordLabel(), "Courier New", c.current);
        ExpectFont(m.fillInElements.RecordWordPronLabel(), pronFace, c.pron);
        EXPECT_FLOAT_EQ(m.wordStudyRow.RecordWordLabel[0].Font().Size, c.row);
        for (int i = 1; i <= m.wordRows.SenWordLabel.UBound(); ++i)
            EXPECT_EQ(m.wordStudyRow.RecordWordLabel[i].Font(), m.wordStudyRow.RecordWordLabel[0].Font()) << i;
        // Index 2 is left out because it has its own face and factor, and index 4 because it stays
        // at 9.
        for (int hint : {0, 1, 3}) ExpectFont(m.fillInHints.CurrentWordTextLabel[hint], "楷体", c.hint);
        ExpectFont(m.fillInHints.CurrentWordTextLabel[2], hintPronFace, c.pronHint);
        EXPECT_FLOAT_EQ(m.fillInHints.CurrentWordTextLabel[4].Font().Size, 9) << "the 复读 hint is not touched";
        for (int k : {114, 115, 116, 117, 118, 119, 120, 121, 122, 151, 144})
            ExpectFont(m.Label1[k], "楷体", c.chinese);
        EXPECT_FLOAT_EQ(m.wordStudyChinese.VoiceChineseTextLabel.Font().Size, c.chinese);
    }
}

TEST(SentenceMetrics, AGrownEnglishFontPushesTheWordStudyStackDown) {
    FontWindow fw;
    app::MainForm& m = fw.m();
    const double d = m.DpiRatio;
    m.wordRows.SenWordLabel[0].SetFont({"Arial", 18});
    m.fonts.FitSentencePanelLabels();
    const double pronTop = m.fillInElements.RecordWordPronLabel().Top(),
                 meaningTop = m.fillInElements.RecordWordChineseLabel().Top();
    const double rowTop = m.wordStudyRow.RecordWordLabel[0].Top(),
                 chineseTop = m.wordStudyChinese.VoiceChineseTextLabel.Top();
    // The old height is stored negated, so adding the new one later gives the growth: -400 + 660 =
    // 260.
    const double currentGrowth = -m.fillInElements.RecordCurrentWordLabel().Height();
    const double pronGrowth = -m.fillInElements.RecordWordPronLabel().Height();

    m.wordRows.SenWordLabel[0].SetFont({"Arial", 30});
    m.fonts.FitSentencePanelLabels();
    const double grown = currentGrowth + m.fillInElements.RecordCurrentWordLabel().Height();
    const double pronGrown = pronGrowth + m.fillInElements.RecordWordPronLabel().Height();
    // Without real growth the shifted positions below would equal the old ones and prove nothing.
    ASSERT_GT(grown, 0);
    EXPECT_DOUBLE_EQ(m.fillInElements.RecordWordPronLabel().Top(), pronTop + grown);
    // The meaning stands below both grown labels, so it moves by the sum of their growths, while
    // the phonetic line moves by the first alone.
    EXPECT_DOUBLE_EQ(m.fillInElements.RecordWordChineseLabel().Top(), meaningTop + grown + pronGrown);
    EXPECT_DOUBLE_EQ(m.wordStudyRow.RecordWordLabel[0].Top(), rowTop + grown + pronGrown);
    EXPECT_DOUBLE_EQ(m.fillInElements.RecordWordPronLabel().Top(),
                     Bottom(m.fillInElements.RecordCurrentWordLabel()) + 150 * d);
    EXPECT_DOUBLE_EQ(m.fillInElements.RecordWordChineseLabel().Top(),
                     Bottom(m.fillInElements.RecordWordPronLabel()) + 150 * d);
    EXPECT_DOUBLE_EQ(m.wordStudyRow.RecordWordLabel[0].Top(),
                     Bottom(m.fillInElements.RecordWordChineseLabel()) + 230 * d);
    // The right edge is held at 390 * d whatever width the larger font gives; the tolerance
    // absorbs rounding in the sum.
    EXPECT_NEAR(m.wordStudyRow.RecordWordLabel[0].Left() + m.wordStudyRow.RecordWordLabel[0].Width(), 390 * d, 1e-6);
    for (int i = 1; i <= m.wordRows.SenWordLabel.UBound(); ++i)
        EXPECT_DOUBLE_EQ(m.wordStudyRow.RecordWordLabel[i].Top(), m.wordStudyRow.RecordWordLabel[0].Top());
    // Index 0 is the template, so the sentence's last word sits at index SenWordCount.
    const ui::Label& last = m.wordStudyRow.RecordWordLabel[m.presenter.SenWordCount];
    EXPECT_DOUBLE_EQ(m.wordStudyChinese.VoiceChineseTextLabel.Top(), Bottom(last) + 90 * d);
    EXPECT_GT(m.wordStudyChinese.VoiceChineseTextLabel.Top(), chineseTop);
    EXPECT_DOUBLE_EQ(m.fillInRow.CurrentWordSenLabel[0].Left(), m.wordRows.SenWordLabel[0].Left());
}

TEST(SentenceMetrics, NoSentenceWordsYetLeavesTheChineseSentenceWhereItIs) {
    FontWindow fw;
    app::MainForm& m = fw.m();
    // With a count of 0 the last-word index falls on the template, which then carries the 90 * d
    // gap.
    m.presenter.SenWordCount = 0;
    m.fonts.FitSentencePanelLabels();
    EXPECT_DOUBLE_EQ(m.wordStudyChinese.VoiceChineseTextLabel.Top(),
                     Bottom(m.wordStudyRow.RecordWordLabel[0]) + 90 * m.DpiRatio)
        << "placed under the template when the sentence has no tokens";
}

}  // namespace sentence_metrics_test
}  // namespace fonts_test
