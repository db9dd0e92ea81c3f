// Sentence study's foot row: the Chinese check, its "中文" caption and the sentence counter
// stand side by side, the caption's box clear of the counter at every count.
#include <gtest/gtest.h>

#include "app/controls/window_layout.h"
#include "layout/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/sentence_chinese_check_controls.h"
#include "reading/sentence_position_controls.h"
#include "support/study_window.h"

namespace layout {
namespace position_row_test {

using testing_support::StudyWindow;

TEST(PositionRow, TheChineseCaptionEndsBeforeTheCounterBegins) {
    StudyWindow w{10};
    app::MainForm& m = w.m;
    m.modes.TabImage_Click(modes::ModeSen);
    const ui::Label& caption = m.windowLayout.SenShowChineseLabel;
    const ui::Label& counter = m.sentencePosition.SenPosLabel;
    for (const bool maximised : {false, true}) {
        if (maximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        for (const int sentence : {1, 9, 10}) {
            SCOPED_TRACE(std::string(maximised ? "maximised" : "normal") + ", sentence " + std::to_string(sentence));
            m.CurrentSentence = sentence;
            m.presenter.ShowCurrentSen();
            ASSERT_TRUE(caption.Visible());
            EXPECT_EQ(counter.Caption(), std::to_string(sentence) + " / 10");
            // The caption's box is drawn in the panel's colour: over the counter it hides
            // the counter's first digit.
            EXPECT_LE(caption.Left() + caption.Width(), counter.Left());
            EXPECT_GE(caption.Width(), m.env.Metrics().TextWidth(caption.Font(), caption.Caption()));
            const ui::Control& check = m.sentenceChineseCheck.SenChineseCheckImage;
            EXPECT_LE(check.Left() + check.Width(), caption.Left());
        }
    }
}

}  // namespace position_row_test
}  // namespace layout
