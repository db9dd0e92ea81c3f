// The two custom scroll bars: shown only while their page overhangs its view, and the
// current sentence brought to the middle of the view with the thumb in step.
#include <gtest/gtest.h>

#include "app/controls/full_text_page.h"
#include "app/controls/full_text_words.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/pages.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "layout/face.h"
#include "presenter/face.h"
#include "support/study_window.h"

namespace layout_test {
namespace scroll_bars_test {

using testing_support::StudyWindow;

void Present(app::MainForm& m, int f) {
    m.CurrentSentence = f;
    m.presenter.ShowCurrentSen();
}

TEST(ScrollBars, ALongLessonCentresItsSentenceWithinThePagesEnds) {
    StudyWindow w(80);
    app::MainForm& m = w.m;
    m.layout.NormalCommand_Click();
    const ui::PictureBox& view = m.pages.AllWordTextPicture;
    const ui::PictureBox& page = m.pages.AllWordMainPicture;
    ASSERT_GT(page.Height(), view.Height()) << "the fixture's lesson overhangs the view";
    m.layout.SetVScroll();
    EXPECT_TRUE(m.fullTextPage.AllWordDownCommand.Visible());
    EXPECT_TRUE(m.pages.AllWordMoveImage.Visible());
    EXPECT_FALSE(m.IconImage[m.kAllWordIdleBarIcon].Visible());

    // The first sentence: the page at rest, the thumb at its top.
    Present(m, 1);
    m.layout.AllSen();
    EXPECT_DOUBLE_EQ(page.Top(), 0);
    EXPECT_DOUBLE_EQ(m.pages.AllWordMoveImage.Top(), 255);

    // A middle sentence: its anchor at the middle of the view.
    Present(m, 40);
    m.layout.AllSen();
    const ui::Label& anchor = m.fullTextWords.AllWordTextLabel[m.presenter.AllSenOffset];
    EXPECT_DOUBLE_EQ(page.Top() + anchor.Top(), view.Height() / 2);
    const double thumb = m.pages.AllWordMoveImage.Top();
    EXPECT_GT(thumb, 255);
    EXPECT_LT(thumb + m.pages.AllWordMoveImage.Height(), m.fullTextPage.AllWordDownCommand.Top());

    // The last sentence: the page's bottom on the view's, the thumb's on the down button.
    Present(m, 80);
    m.layout.AllSen();
    EXPECT_DOUBLE_EQ(page.Top() + page.Height(), view.Height());
    EXPECT_DOUBLE_EQ(m.pages.AllWordMoveImage.Top() + m.pages.AllWordMoveImage.Height(), m.fullTextPage.AllWordDownCommand.Top());
}

TEST(ScrollBars, AShortLessonShowsTheIdleBarAndStaysAtRest) {
    StudyWindow w(1);
    app::MainForm& m = w.m;
    m.layout.NormalCommand_Click();
    ASSERT_LE(m.pages.AllWordMainPicture.Height(), m.pages.AllWordTextPicture.Height());
    m.layout.SetVScroll();
    for (const ui::Control* c : {static_cast<const ui::Control*>(&m.fullTextPage.AllWordUpCommand),
                                 static_cast<const ui::Control*>(&m.fullTextPage.AllWordDownCommand),
                                 static_cast<const ui::Control*>(&m.pages.AllWordMoveImage),
                                 static_cast<const ui::Control*>(&m.fullTextPage.AllWordVScrollImage),
                                 static_cast<const ui::Control*>(&m.windowLayout.UpCommand),
                                 static_cast<const ui::Control*>(&m.pages.MoveImage)})
        EXPECT_FALSE(c->Visible()) << c->Path();
    EXPECT_TRUE(m.IconImage[m.kAllWordIdleBarIcon].Visible());
    EXPECT_TRUE(m.IconImage[m.kAllWordIdleDownIcon].Visible());
    EXPECT_TRUE(m.IconImage[m.kIdleBarIcon].Visible());
    m.pages.AllWordMainPicture.SetTop(-50);
    m.pages.MainPicture.SetTop(-70);
    m.CurrentSentence = 1;
    m.layout.MainSen();
    EXPECT_DOUBLE_EQ(m.pages.MainPicture.Top(), -70) << "a page that fits is left where it is";
    m.layout.AllSen();
    EXPECT_DOUBLE_EQ(m.pages.AllWordMainPicture.Top(), 0) << "but the full text is back at rest at sentence 1";
}

TEST(ScrollBars, ATranslationRowIsCentredLikeTheFullText) {
    StudyWindow w(80);
    app::MainForm& m = w.m;
    m.layout.NormalCommand_Click();
    if (!(m.pages.MainPicture.Height() > m.pages.TextPicture.Height())) GTEST_SKIP() << "the rows fit their view";
    m.CurrentSentence = 40;
    m.layout.MainSen();
    EXPECT_DOUBLE_EQ(m.pages.MainPicture.Top() + m.lessonTexts.EnglishTextLabel[40].Top(), m.pages.TextPicture.Height() / 2);
    m.CurrentSentence = 80;
    m.layout.MainSen();
    EXPECT_DOUBLE_EQ(m.pages.MainPicture.Top() + m.pages.MainPicture.Height(), m.pages.TextPicture.Height());
}

}  // namespace scroll_bars_test
}  // namespace layout_test
