// Sentence numbers, the Chinese lines check, the double-click pop-up and the note icons.
#include <gtest/gtest.h>

#include <vector>

#include "app/controls/lesson_texts.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "fonts/face.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "reading/change_engine_tip_controls.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/reading.h"
#include "support/study_window.h"
#include "ui/shapes.h"

namespace reading {
namespace full_text_chinese_test {

using testing_support::StudyWindow;

constexpr int kLabelsPerSentence = 7;  // "Say word i." and its end label

TEST(FullTextNumbers, TheMenuSwitchesNumbersAndSpeakersBackAndForth) {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    m.form2.fullText.ShowIndex.SetCaption("显示句子序号");
    for (const bool numbers : {true, false, true}) {
        SCOPED_TRACE(numbers);
        m.form2.fullText.ShowIndex.Click();
        EXPECT_EQ(m.form2.fullText.ShowIndex.Caption(), numbers ? "隐藏句子序号" : "显示句子序号");
        EXPECT_EQ(m.reading.ShowSenNum, numbers ? 1 : 0);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(m.lessonTexts.SenNumLabel[i].Visible(), numbers) << i;
            EXPECT_EQ(m.lessonTexts.AllVoiceImage[i].Visible(), !numbers) << i;
        }
    }
}

TEST(FullTextChinese, TheCheckHidesAndShowsTheLinesWithTheDoubleClickTip) {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    m.reading.AllChineseCheck = "1";
    m.fullTextChineseCheck.AllChineseCheckLabel.Click();
    EXPECT_EQ(m.reading.AllChineseCheck, "0");
    EXPECT_TRUE(m.fullTextPage.AllDblClickTip.Visible());
    EXPECT_FALSE(m.lessonTexts.AllChineseLabel[1].Visible());
    EXPECT_NE(m.fullTextChineseCheck.AllChineseCheckImage.Picture().find("check_0.jpg"), std::string::npos);
    m.fullTextChineseCheck.AllChineseCheckLabel.Click();
    EXPECT_EQ(m.reading.AllChineseCheck, "1");
    EXPECT_FALSE(m.fullTextPage.AllDblClickTip.Visible());
    EXPECT_TRUE(m.lessonTexts.AllChineseLabel[1].Visible());
    EXPECT_NE(m.fullTextChineseCheck.AllChineseCheckImage.Picture().find("check_1.jpg"), std::string::npos);
}

// The check is its picture and its caption: a click on either switches the lines.
TEST(FullTextChinese, TheCheckPictureSwitchesTheLinesAsItsCaptionDoes) {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    m.ModeIndex = modes::ModeAll;
    m.modes.ModeSelect();
    m.reading.AllChineseCheck = "1";
    for (ui::Control* part : {static_cast<ui::Control*>(&m.fullTextChineseCheck.AllChineseCheckImage),
                              static_cast<ui::Control*>(&m.fullTextChineseCheck.AllChineseCheckLabel)}) {
        SCOPED_TRACE(part->Name());
        ASSERT_TRUE(part->IsShown());
        w.d.Click(*part);
        EXPECT_EQ(m.reading.AllChineseCheck, "0");
        EXPECT_FALSE(m.lessonTexts.AllChineseLabel[1].Visible());
        w.d.Click(*part);
        EXPECT_EQ(m.reading.AllChineseCheck, "1");
        EXPECT_TRUE(m.lessonTexts.AllChineseLabel[1].Visible());
    }
}

class ChinesePopUp : public testing::Test {
protected:
    ChinesePopUp() { m.reading.AllChineseCheck = "0"; }
    // The double-click after the mouse-up of its first click.
    void DoubleClick(int n) {
        m.fullTextWords.AllWordTextLabel.MouseUp(n, 1, 0, 0, 0);
        m.fullTextWords.AllWordTextLabel.DblClick(n);
    }
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_F(ChinesePopUp, ShowsTheSentencesChineseUnderItsLastLineOnlyWhileTheLinesAreHidden) {
    m.reading.AllChineseCheck = "1";
    m.fullTextPage.AllChineseTip.SetVisible(false);
    DoubleClick(kLabelsPerSentence + 1);
    EXPECT_FALSE(m.fullTextPage.AllChineseTip.Visible());

    m.reading.AllChineseCheck = "0";
    const int n = kLabelsPerSentence + 3;
    DoubleClick(n);
    ASSERT_TRUE(m.fullTextPage.AllChineseTip.Visible());
    EXPECT_EQ(m.fullTextPage.AllChineseTipLabel.Caption(), "第2句。");
    const ui::Label& end = m.fullTextWords.AllWordTextLabel[2 * kLabelsPerSentence];
    EXPECT_DOUBLE_EQ(m.fullTextPage.AllChineseTip.Top(), end.Top() + m.fullTextWords.AllWordTextLabel[n].Height() + 30);
    EXPECT_DOUBLE_EQ(m.fullTextPage.AllChineseTip.Left(), m.fullTextWords.AllWordTextLabel[1].Left());
    EXPECT_DOUBLE_EQ(m.fullTextPage.AllChineseTip.Width(), m.fullTextPage.AllChineseTipLabel.Width() + 60);
    EXPECT_DOUBLE_EQ(m.fullTextPage.AllChineseTip.Height(), m.fullTextPage.AllChineseTipLabel.Height() + 90);
}

// A learner's first double-click is also their second click, whose release shows the
// beginner's engine tip beside the word: the pop-up stays in sight, no tip over it.
TEST_F(ChinesePopUp, TheEngineTipOfTheDoubleClicksReleaseStaysOffThePopUp) {
    m.reading.RunCount = 1;
    const int n = kLabelsPerSentence + 3;
    m.fullTextWords.AllWordTextLabel.MouseUp(n, 1, 0, 0, 0);
    m.fullTextWords.AllWordTextLabel.DblClick(n);
    m.fullTextWords.AllWordTextLabel.MouseUp(n, 1, 0, 0, 0);
    const ui::PictureBox& popUp = m.fullTextPage.AllChineseTip;
    ASSERT_TRUE(popUp.Visible());
    EXPECT_FALSE(m.changeEngineTip.ChangeEngineTip.Visible());
}

// Its sentence's words wrapped past its end label's line (a large font): the pop-up still
// stands under the last line; with another sentence current it goes.
TEST_F(ChinesePopUp, StandsUnderTheSentencesLowestWordAndGoesWithAnotherSentence) {
    const int n = kLabelsPerSentence + 3;
    ui::Label& word = m.fullTextWords.AllWordTextLabel[n];
    DoubleClick(n);
    ASSERT_TRUE(m.fullTextPage.AllChineseTip.Visible());
    word.SetTop(word.Top() + 2000);  // as a wrap leaves it, under the end label's line
    m.fullTextWords.AllWordTextLabel.DblClick(n);
    EXPECT_DOUBLE_EQ(m.fullTextPage.AllChineseTip.Top(), word.Top() + word.Height() + 30);

    w.d.PressKey(m, ui::key::PageDown);
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_FALSE(m.fullTextPage.AllChineseTip.Visible()) << "the pop-up of sentence 2 over sentence 3";
}

TEST_F(ChinesePopUp, AWideChineseWrapsAndAPopUpPastTheRightEdgeIsPulledBack) {
    std::string wide;
    for (int i = 0; i < 200; ++i) wide += "长";
    m.lessonTexts.ChineseTextLabel[1].SetCaption(wide);
    m.content.AllRowWidth = 3000;
    DoubleClick(1);
    const ui::Label& text = m.fullTextPage.AllChineseTipLabel;
    EXPECT_DOUBLE_EQ(text.Width(), 3000);
    EXPECT_GT(text.Height(), 0);
    const double viewport = m.fullTextView.AllWordTextPicture.Width();
    if (m.fullTextWords.AllWordTextLabel[1].Left() + text.Width() + 60 > viewport) {
        EXPECT_DOUBLE_EQ(m.fullTextPage.AllChineseTip.Left(), viewport - m.fullTextPage.AllChineseTip.Width() - 485);
    }

    m.content.AllRowWidth = 100000;  // now one line, far past the viewport
    DoubleClick(1);
    EXPECT_DOUBLE_EQ(m.fullTextPage.AllChineseTip.Left(), viewport - m.fullTextPage.AllChineseTip.Width() - 485);
}

TEST(FullTextChinese, ARightClickOnAChineseLineOpensThePageMenuForTheCurrentSentence) {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    m.CurrentSentence = 1;
    const size_t popups = w.fx.env.services.popups.size();
    m.lessonTexts.AllChineseLabel.MouseDown(3, 2, 0, 0, 0);
    ASSERT_EQ(w.fx.env.services.popups.size(), popups + 1);
    EXPECT_EQ(w.fx.env.services.popups.back().menu, m.form2.fullText.AllModeSet.Path());
    EXPECT_EQ(m.form2.content.SetKeySen.Caption(), "将当前句设为重点句");
    EXPECT_EQ(m.CurrentSentence, 1);
    m.lessonTexts.AllChineseLabel.MouseDown(3, 1, 0, 0, 0);
    EXPECT_EQ(w.fx.env.services.popups.size(), popups + 1);
}

TEST(FullTextNotes, ANoteIconMakesItsSentenceCurrentAndStopsPlayback) {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    m.reading.SenPlayCommand_Click();
    ASSERT_TRUE(w.Playing());
    m.lessonTexts.NoteImage.Click(3);
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_FALSE(w.Playing());
}

}  // namespace full_text_chinese_test
}  // namespace reading

namespace reading::full_text_chinese_test {

// The tops of the lesson's words, lines, icons and numbers on the page (the arrays' elements
// but panels: the tips of a click stand by the word clicked), as the layout left them.
std::vector<double> PagePlaces(const app::MainForm& m) {
    std::vector<double> tops;
    for (const auto& c : m.Controls()) {
        if (c->Container() != &m.fullTextView.AllWordMainPicture || c->Index() < 0 || c->kind() == ui::Kind::PictureBox)
            continue;
        if (c->kind() == ui::Kind::Line) tops.push_back(static_cast<const ui::Line&>(*c).Y1());
        else tops.push_back(c->Top());
    }
    return tops;
}

// The pop-up opens just under its sentence's last line; the sentences under it move down so
// that it covers none of their lines, and go back up when it goes: at the default fonts and
// at the largest sizes the learner sets (28 points).
TEST(ChinesePopUpRoom, TheSentencesBelowMoveClearOfThePopUpAndBackWhenItGoes) {
    struct Case {
        const char* name;
        int fontMenuItem;  // -1: the default fonts
    } cases[] = {{"default fonts", -1}, {"English at 28 points", 0}, {"Chinese at 28 points", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StudyWindow w(3);
        app::MainForm& m = w.m;
        w.StopPlayback();
        w.d.Click(m.fullTextChineseCheck.AllChineseCheckLabel);
        ASSERT_EQ(m.reading.AllChineseCheck, "0");
        if (c.fontMenuItem >= 0) {
            w.fx.env.services.fontAnswers.push_back(ui::Font{"Times New Roman", 28});
            m.fonts.AllFontSize_Click(c.fontMenuItem);
        }
        auto& words = m.fullTextWords.AllWordTextLabel;
        const ui::PictureBox& tip = m.fullTextPage.AllChineseTip;
        const std::vector<double> laidOut = PagePlaces(m);
        const double pageHeight = m.fullTextView.AllWordMainPicture.Height();
        std::vector<double> wordTops;
        for (int k = 0; k <= m.AllWordCount; ++k) wordTops.push_back(words[k].Top());

        for (int sentence : {1, 2}) {
            const int first = (sentence - 1) * kLabelsPerSentence + 1;
            words.MouseUp(first, 1, 0, 0, 0);
            words.DblClick(first);
            ASSERT_TRUE(tip.Visible());
            const double tipBottom = tip.Top() + tip.Height();
            const double lastLineBottom = words[first + 5].Top() + words[first + 5].Height();
            EXPECT_GE(tip.Top(), lastLineBottom) << "sentence " << sentence;
            for (const auto& control : m.Controls()) {
                const ui::Control& k = *control;
                if (k.Container() != &m.fullTextView.AllWordMainPicture || &k == &tip || !k.Visible() ||
                    k.kind() == ui::Kind::Line || k.Top() < lastLineBottom)
                    continue;
                EXPECT_GE(k.Top(), tipBottom) << k.Path() << " under the pop-up of sentence " << sentence;
            }
            // Its own sentence stands where the layout put it, the room of the pop-up before given back.
            EXPECT_DOUBLE_EQ(words[first].Top(), wordTops[first]) << "sentence " << sentence;
        }
        w.d.Click(m.fullTextView.AllWordTextPicture);
        EXPECT_FALSE(tip.Visible());
        EXPECT_EQ(PagePlaces(m), laidOut);
        EXPECT_DOUBLE_EQ(m.fullTextView.AllWordMainPicture.Height(), pageHeight);
    }
}

// A page that just fits its view, its word list at the foot: the room the pop-up takes makes
// it overhang, and its bar lets the learner reach the last row; the room given back, the
// page fits again.
TEST(ChinesePopUpRoom, APageTheRoomMakesOverhangGetsItsBarUntilThePopUpGoes) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    w.StopPlayback();
    w.d.Click(m.fullTextChineseCheck.AllChineseCheckLabel);
    ASSERT_EQ(m.reading.AllChineseCheck, "0");
    ui::PictureBox& view = m.fullTextView.AllWordTextPicture;
    const ui::PictureBox& page = m.fullTextView.AllWordMainPicture;
    view.SetHeight(page.Height() + 30);  // a window just tall enough for the page
    m.layout.SetVScroll();
    const ui::Button& down = m.fullTextPage.AllWordDownCommand;
    ASSERT_FALSE(down.Visible());

    auto& words = m.fullTextWords.AllWordTextLabel;
    words.MouseUp(1, 1, 0, 0, 0);
    words.DblClick(1);
    ASSERT_TRUE(m.fullTextPage.AllChineseTip.Visible());
    ASSERT_GT(page.Height(), view.Height());
    EXPECT_TRUE(down.Visible()) << "no bar over a page longer than its view";
    w.d.Wheel(view, -20);
    EXPECT_LE(page.Top() + page.Height(), view.Height() + 1) << "the page's foot out of reach";

    w.d.Click(view);
    EXPECT_FALSE(m.fullTextPage.AllChineseTip.Visible());
    EXPECT_FALSE(down.Visible());
    EXPECT_DOUBLE_EQ(page.Top(), 0);
}

}  // namespace reading::full_text_chinese_test
