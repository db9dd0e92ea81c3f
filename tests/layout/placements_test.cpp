// The video sentence strip, the option strip, the test progress row and the full-text
// settings icon.
#include <gtest/gtest.h>

#include "app/controls/lesson_texts.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "dictation/dictation_elements.h"
#include "dictation/test_progress_controls.h"
#include "layout/face.h"
#include "layout/layout_elements.h"
#include "support/program_fixture.h"
#include "video/video_elements.h"
#include "video/video_output_controls.h"

namespace layout_test {
namespace placements_test {

// Each test sets known geometry on a fresh form, calls one layout method of m.layout and checks
// the resulting places in twips. The strip tests share the video area set here and differ only in
// the sentence count.
class Placements : public ::testing::Test {
protected:
    // The video area ends at 9075 on the right and 5850 at its foot. The anchor label starts at
    // 6240, away from that foot, so a test can tell whether SetPos moved it.
    Placements() : m(fx.Form()) {
        m.videoOutputs.Picture8.Move(75, 360, 9000, 5490);
        m.lessonTexts.Label3[0].Move(-45, 6240, 135, 60);
    }
    // Labels are only ever added: a smaller n lowers AllSenCount but leaves the higher labels
    // loaded. Index 0 is the anchor and is not created here.
    void Sentences(int n) {
        m.AllSenCount = n;
        for (int i = 1; i <= n; ++i) m.lessonTexts.Label3.LoadIfMissing(i);
    }
    // Must stay declared before m, which is bound to this fixture's form during construction.
    testing_support::ProgramFixture fx{""};
    app::MainForm& m;
};

TEST_F(Placements, TheSentenceStripSpansTheVideoAreaWithoutGaps) {
    for (int n : {1, 3, 7, 2000}) {
        SCOPED_TRACE(n);
        Sentences(n);
        m.layout.SetPos();
        const double x = 75, width = 9000;
        EXPECT_DOUBLE_EQ(m.lessonTexts.Label3[0].Top(), 360 + 5490);
        EXPECT_DOUBLE_EQ(m.lessonTexts.Label3[1].Left(), x) << "the first segment starts at the video's left edge";
        for (int i = 2; i <= n; ++i) {
            const ui::Label& prev = m.lessonTexts.Label3[i - 1];
            // Neighbours overlap by 15: with three sentences the first spans 75 to 3090 and the
            // second starts at 3075.
            ASSERT_DOUBLE_EQ(m.lessonTexts.Label3[i].Left(), prev.Left() + prev.Width() - 15) << i;
            ASSERT_EQ(m.lessonTexts.Label3[i].Top(), m.lessonTexts.Label3[0].Top());
        }
        // A single segment is also the last one, so it is trimmed to 9000 instead of having the
        // extra 15.
        if (n > 1) {
            EXPECT_NEAR(m.lessonTexts.Label3[1].Width(), width / n + 15, 1e-9);
        }
        const ui::Label& last = m.lessonTexts.Label3[n];
        EXPECT_NEAR(last.Left() + last.Width(), x + width, 1e-3) << "the last ends on the right edge";
        EXPECT_TRUE(last.Visible());
        EXPECT_DOUBLE_EQ(m.videoElements.VideoSenTipPicture().Top(), m.lessonTexts.Label3[0].Top() + 230);
    }
    // Three sentences: segments at 75, 3075 and 6075, the last trimmed to 3000.
    Sentences(3);
    // Labels 4 to 2000 are still loaded from the loop, so the strip has to end at AllSenCount, not
    // at the last loaded label.
    m.layout.SetPos();
    EXPECT_DOUBLE_EQ(m.lessonTexts.Label3[2].Left(), 3075);
    EXPECT_DOUBLE_EQ(m.lessonTexts.Label3[3].Left(), 6075);
    EXPECT_DOUBLE_EQ(m.lessonTexts.Label3[1].Width(), 3015);
    EXPECT_DOUBLE_EQ(m.lessonTexts.Label3[3].Width(), 3000);
    // Running it twice changes nothing.
    m.layout.SetPos();
    EXPECT_DOUBLE_EQ(m.lessonTexts.Label3[3].Width(), 3000);
}

TEST_F(Placements, WithoutSentencesTheAnchorKeepsItsPlaceAndOnlyTheTipMoves) {
    Sentences(0);
    m.layout.SetPos();
    EXPECT_DOUBLE_EQ(m.lessonTexts.Label3[0].Top(), 6240);
    EXPECT_DOUBLE_EQ(m.lessonTexts.Label3[0].Width(), 135);
    EXPECT_DOUBLE_EQ(m.videoElements.VideoSenTipPicture().Top(), 6240 + 230);
}

TEST_F(Placements, TheOptionStripStandsLeftOfTheCaptionButtons) {
    // The window is 12255 x 9115 scaled by 0.8. The strip runs from 7404 to 8340, which leaves
    // 1464 to its right; 0.8f is not exact, hence the tolerances.
    m.DpiRatio = 0.8f;
    m.Move(0, 0, 9804, 7292);
    // Emptied first so that the caption checked below can only come from SetOptionPicture.
    m.windowLayout.MiniLabel.SetCaption("");
    m.layout.SetOptionPicture();
    EXPECT_NEAR(m.layoutElements.OptionPicture().Width(), 936, 1e-3);
    EXPECT_NEAR(m.layoutElements.OptionPicture().Left(), 7404, 1e-3);
    EXPECT_EQ(m.windowLayout.MiniLabel.Caption(), "迷你");
}

TEST_F(Placements, TheProgressRowGrowsLeftwardsWithItsCount) {
    m.Move(0, 0, 12255, 9115);
    m.dictationElements.WriteProgressLabel().SetAutoSize(true);
    m.dictationElements.WriteProgressLabel().SetCaption("9 / 10");
    m.layout.SetProgressPos();
    const ui::PictureBox& row = m.dictationElements.TestProgressPicture();
    const double right = row.Left() + row.Width();
    // Copied as numbers because row is a reference and will show the new width after the second
    // layout.
    const double barLeft = m.testProgress.ProgressPicture.Left(), narrow = row.Width();
    EXPECT_DOUBLE_EQ(right, 12255 - 180);
    const ui::Label& count = m.dictationElements.WriteProgressLabel();
    EXPECT_DOUBLE_EQ(m.windowLayout.ProgressImage.Left(), count.Left() + count.Width() + 150);
    EXPECT_DOUBLE_EQ(barLeft, m.windowLayout.ProgressImage.Left() + 30);
    m.dictationElements.WriteProgressLabel().SetCaption("10 / 10");
    m.layout.SetProgressPos();
    // The bar stood 180 right of the count's old right edge, so the bracket gives back the old
    // label width, provided the label's left has not moved.
    const double wider = m.dictationElements.WriteProgressLabel().Width() -
                         (barLeft - 180 - m.dictationElements.WriteProgressLabel().Left());
    EXPECT_GT(wider, 0);
    EXPECT_DOUBLE_EQ(m.testProgress.ProgressPicture.Left() - barLeft, wider);
    EXPECT_DOUBLE_EQ(row.Width() - narrow, wider);
    EXPECT_DOUBLE_EQ(row.Left() + row.Width(), right) << "its right edge stays";
}

TEST_F(Placements, TheFullTextIconStands685LeftOfTheFramesRightEdge) {
    m.tabs.ModeShape.LoadIfMissing(9).Move(45, 345, 8895, 6240);
    m.layout.SetAllOptionPos();
    // The frame's right edge is 8940, so the icon stands at 8255.
    EXPECT_DOUBLE_EQ(m.windowLayout.Image10[4].Left(), 45 + 8895 - 685);
}

}  // namespace placements_test
}  // namespace layout_test
