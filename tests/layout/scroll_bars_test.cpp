// The two custom scroll bars: shown only while their page overhangs its view, and the
// current sentence brought to the middle of the view with the thumb in step.
#include <gtest/gtest.h>

#include <utility>

#include "app/controls/lesson_texts.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "layout/face.h"
#include "layout/layout_elements.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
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
    const ui::PictureBox& view = m.fullTextView.AllWordTextPicture;
    const ui::PictureBox& page = m.fullTextView.AllWordMainPicture;
    ASSERT_GT(page.Height(), view.Height()) << "the fixture's lesson overhangs the view";
    m.layout.SetVScroll();
    EXPECT_TRUE(m.fullTextPage.AllWordDownCommand.Visible());
    EXPECT_TRUE(m.fullTextView.AllWordMoveImage.Visible());
    EXPECT_FALSE(m.IconImage[layout::LayoutElements::kAllWordIdleBarIcon].Visible());

    // The first sentence: the page at rest, the thumb at its top.
    Present(m, 1);
    m.layout.AllSen();
    EXPECT_DOUBLE_EQ(page.Top(), 0);
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMoveImage.Top(), 255);

    // A middle sentence: its anchor at the middle of the view.
    Present(m, 40);
    m.layout.AllSen();
    const ui::Label& anchor = m.fullTextWords.AllWordTextLabel[m.presenter.AllSenOffset];
    EXPECT_DOUBLE_EQ(page.Top() + anchor.Top(), view.Height() / 2);
    const double thumb = m.fullTextView.AllWordMoveImage.Top();
    EXPECT_GT(thumb, 255);
    EXPECT_LT(thumb + m.fullTextView.AllWordMoveImage.Height(), m.fullTextPage.AllWordDownCommand.Top());

    // The last sentence: the page's bottom on the view's, the thumb's on the down button.
    Present(m, 80);
    m.layout.AllSen();
    EXPECT_DOUBLE_EQ(page.Top() + page.Height(), view.Height());
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMoveImage.Top() + m.fullTextView.AllWordMoveImage.Height(),
                     m.fullTextPage.AllWordDownCommand.Top());
}

TEST(ScrollBars, AShortLessonShowsTheIdleBarAndStaysAtRest) {
    StudyWindow w(1);
    app::MainForm& m = w.m;
    m.layout.NormalCommand_Click();
    ASSERT_LE(m.fullTextView.AllWordMainPicture.Height(), m.fullTextView.AllWordTextPicture.Height());
    m.layout.SetVScroll();
    for (const ui::Control* c : {static_cast<const ui::Control*>(&m.fullTextPage.AllWordUpCommand),
                                 static_cast<const ui::Control*>(&m.fullTextPage.AllWordDownCommand),
                                 static_cast<const ui::Control*>(&m.fullTextView.AllWordMoveImage),
                                 static_cast<const ui::Control*>(&m.fullTextPage.AllWordVScrollImage),
                                 static_cast<const ui::Control*>(&m.windowLayout.UpCommand),
                                 static_cast<const ui::Control*>(&m.translationPage.MoveImage)})
        EXPECT_FALSE(c->Visible()) << c->Path();
    EXPECT_TRUE(m.IconImage[layout::LayoutElements::kAllWordIdleBarIcon].Visible());
    EXPECT_TRUE(m.IconImage[layout::LayoutElements::kAllWordIdleDownIcon].Visible());
    EXPECT_TRUE(m.IconImage[layout::LayoutElements::kIdleBarIcon].Visible());
    m.fullTextView.AllWordMainPicture.SetTop(-50);
    m.translationPage.MainPicture.SetTop(-70);
    m.CurrentSentence = 1;
    m.layout.MainSen();
    EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Top(), -70) << "a page that fits is left where it is";
    m.layout.AllSen();
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMainPicture.Top(), 0) << "but the full text is back at rest at sentence 1";
}

TEST(ScrollBars, ATranslationRowIsCentredLikeTheFullText) {
    StudyWindow w(80);
    app::MainForm& m = w.m;
    m.layout.NormalCommand_Click();
    if (!(m.translationPage.MainPicture.Height() > m.translationPage.TextPicture.Height()))
        GTEST_SKIP() << "the rows fit their view";
    m.CurrentSentence = 40;
    m.layout.MainSen();
    EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Top() + m.lessonTexts.EnglishTextLabel[40].Top(),
                     m.translationPage.TextPicture.Height() / 2);
    m.CurrentSentence = 80;
    m.layout.MainSen();
    EXPECT_DOUBLE_EQ(m.translationPage.MainPicture.Top() + m.translationPage.MainPicture.Height(),
                     m.translationPage.TextPicture.Height());
}

// A notch of the wheel over a page, or over anything on it, steps the page as three
// presses of its bar's arrow do; a page that fits its view does not move.
TEST(ScrollBars, AWheelNotchStepsThePageAsThreeArrowPressesDo) {
    StudyWindow w(80);
    app::MainForm& m = w.m;
    m.layout.NormalCommand_Click();
    m.layout.SetVScroll();
    struct Page {
        const char* name;
        int mode;
        ui::PictureBox& page;
        ui::Button& down;
        ui::Button& up;
        ui::Image& thumb;
        ui::Control& under;  // what the pointer is over
    };
    const Page pages[] = {
        {"full text", modes::ModeAll, m.fullTextView.AllWordMainPicture, m.fullTextPage.AllWordDownCommand,
         m.fullTextPage.AllWordUpCommand, m.fullTextView.AllWordMoveImage, m.fullTextWords.AllWordTextLabel[3]},
        {"translation rows", modes::ModeText, m.translationPage.MainPicture, m.windowLayout.DownCommand,
         m.windowLayout.UpCommand, m.translationPage.MoveImage, m.lessonTexts.Text2[2]},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        m.ModeIndex = p.mode;
        m.modes.ModeSelect();
        ASSERT_TRUE(p.down.IsShown()) << "the fixture's lesson overhangs the view";
        p.page.SetTop(0);
        // Where three presses of the down arrow take the page and its thumb.
        for (int i = 0; i < 3; ++i) p.down.RaiseClick();
        const double pressedTop = p.page.Top(), pressedThumb = p.thumb.Top();
        ASSERT_LT(pressedTop, 0);
        p.page.SetTop(0);
        w.d.Wheel(p.under, -1);
        EXPECT_DOUBLE_EQ(p.page.Top(), pressedTop);
        EXPECT_DOUBLE_EQ(p.thumb.Top(), pressedThumb);
        // Down to the last row and back to the first.
        for (int i = 0; i < 400 && p.page.Top() + p.page.Height() > p.page.Container()->Height(); ++i)
            w.d.Wheel(p.under, -1);
        EXPECT_DOUBLE_EQ(p.page.Top() + p.page.Height(), p.page.Container()->Height()) << "the last row";
        EXPECT_DOUBLE_EQ(p.thumb.Top() + p.thumb.Height(), p.down.Top());
        w.d.Wheel(p.under, 400);
        EXPECT_DOUBLE_EQ(p.page.Top(), 0) << "the first row";
        EXPECT_DOUBLE_EQ(p.thumb.Top(), 255);
    }
    // A lesson that fits: the bar is hidden and the wheel leaves the page at rest.
    // (The thumbs' own test below: what lies under the pointer at a thumb is the thumb.)
    m.ModeIndex = modes::ModeAll;
    m.modes.ModeSelect();
    w.OpenLesson(1);
    m.layout.SetVScroll();
    ASSERT_FALSE(m.fullTextPage.AllWordDownCommand.Visible());
    m.fullTextView.AllWordMainPicture.SetTop(0);
    w.d.Wheel(m.fullTextView.AllWordMainPicture, -1);
    EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMainPicture.Top(), 0);
}

// The thumb lies over its track: a press on it reaches the thumb, which is dragged.
TEST(ScrollBars, APressOnAThumbReachesTheThumbNotTheTrackBehindIt) {
    StudyWindow w(80);
    app::MainForm& m = w.m;
    m.layout.NormalCommand_Click();
    for (const auto& [mode, thumb] : {std::pair<int, ui::Image*>{modes::ModeAll, &m.fullTextView.AllWordMoveImage},
                                      std::pair<int, ui::Image*>{modes::ModeText, &m.translationPage.MoveImage}}) {
        SCOPED_TRACE(thumb->Name());
        m.ModeIndex = mode;
        m.modes.ModeSelect();
        m.layout.SetVScroll();
        ASSERT_TRUE(thumb->IsShown());
        const ui::Point at = thumb->FormPosition();
        EXPECT_EQ(m.ControlAt(at.X + thumb->Width() / 2, at.Y + thumb->Height() / 2), thumb);
    }
}

}  // namespace scroll_bars_test
}  // namespace layout_test
