// The page colour schemes, the custom page colour and the two cover colours.
#include <gtest/gtest.h>

#include "app/controls/lesson_texts.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_list_controls.h"
#include "menus/form2.h"
#include "menus/page_colours.h"
#include "modes/modes_elements.h"
#include "practice/translation_page_controls.h"
#include "presenter/presenter_elements.h"
#include "reading/full_text_view_controls.h"
#include "reading/reading_elements.h"
#include "reading/sentence_note_controls.h"
#include "support/study_window.h"

namespace menus {
namespace page_colour_commands_test {

using testing_support::StudyWindow;
using ui::RGB;

// Chooses the page-colour and cover-colour menu items on a study window, then checks which
// controls take the new colour, which item is ticked and whether the lesson was loaded again. A
// command that asks for a colour gets its answer from the headless services, so the answer is
// queued before the item is chosen. A reload is detected by painting one sentence label in a
// marker colour beforehand and looking for that marker afterwards. The last test uses a window
// without sentence rows and calls the click handler directly.
class PageColours : public ::testing::Test {
protected:
    PageColours() : m(w.m) {}
    ui::HeadlessServices& desktop() { return w.fx.env.services; }
    // Whether the lesson was loaded again: LoadData presents the sentence anew.
    bool Reloaded() {
        // Both halves are needed: the caption shows that the sentence is on display, the colour
        // that it was painted again. With the colour test alone, a row that had lost its text
        // would count as reloaded.
        const bool again =
            m.wordRows.SenWordLabel[1].Caption() == "Say" && m.wordRows.SenWordLabel[1].ForeColor() != marker;
        return again;
    }
    // Call this just before the command under test. A reload leaves the label in another colour,
    // so without a new mark the next Reloaded() would be true whatever the command did.
    void MarkSentence() { m.wordRows.SenWordLabel[1].SetForeColor(marker); }
    // Must stay declared above m: members are built in declaration order, and the constructor
    // binds m through w.
    StudyWindow w{3};
    app::MainForm& m;
    static constexpr long marker = RGB(1, 2, 3);
};

TEST_F(PageColours, ASchemeColoursEveryPanelAndReloadsTheLesson) {
    // Scheme 2 comes twice, so that choosing the scheme already in force must keep its tick, not
    // toggle it off, and must load the lesson again.
    const struct {
        int item;
        long page, header, english, chinese;
    } cases[] = {
        {0, RGB(255, 255, 255), RGB(245, 245, 245), RGB(240, 240, 240), RGB(235, 235, 235)},
        {1, RGB(241, 245, 251), RGB(238, 238, 238), RGB(230, 230, 230), RGB(225, 225, 225)},
        {2, RGB(199, 237, 204), RGB(227, 227, 227), RGB(220, 220, 220), RGB(215, 215, 215)},
        {2, RGB(199, 237, 204), RGB(227, 227, 227), RGB(220, 220, 220), RGB(215, 215, 215)},  // again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        MarkSentence();
        w.d.ChooseMenu(m.form2.BackColorSet[c.item]);
        for (int k = 0; k <= 2; ++k) EXPECT_EQ(m.form2.BackColorSet[k].Checked(), k == c.item);
        // The controls have different types, and the braced list needs a single element type,
        // hence the casts to the common base.
        for (const ui::Control* page : {static_cast<const ui::Control*>(&m.fullTextView.AllWordTextPicture),
                                        static_cast<const ui::Control*>(&m.fullTextView.AllWordMainPicture),
                                        static_cast<const ui::Control*>(&m.wordList.WordListPicture),
                                        static_cast<const ui::Control*>(&m.translationPage.TextPicture),
                                        static_cast<const ui::Control*>(&m.translationPage.MainPicture),
                                        static_cast<const ui::Control*>(&m.sentenceNote.SenNoteText),
                                        static_cast<const ui::Control*>(&m.spelling.WriteText)})
            EXPECT_EQ(page->BackColor(), c.page) << page->Path();
        EXPECT_EQ(m.tabs.ModeShape[3].FillColor(), c.page);
        EXPECT_EQ(m.dictionaryElements.WordListHeadLabel().BackColor(), c.header);
        EXPECT_EQ(m.dictionaryElements.WordListResetPicture().BackColor(), c.header);
        EXPECT_EQ(m.presenterElements.EnglishCoverColorLabel().BackColor(), c.english);
        EXPECT_EQ(m.modesElements.ChineseCoverColorLabel().BackColor(), c.chinese);
        // The covers carry the Chinese colour as their text colour, while the holder label above
        // and the lesson lines below carry it as their background.
        for (const ui::Label* cover : m.modesElements.ChineseCoverLabels()) EXPECT_EQ(cover->ForeColor(), c.chinese);
        for (int i = 0; i < m.lessonTexts.ChineseTextLabel.Count(); ++i) {
            EXPECT_EQ(m.lessonTexts.ChinesePointLabel[i].BackColor(), c.chinese) << i;
            EXPECT_EQ(m.lessonTexts.ChineseTextLabel[i].BackColor(), c.chinese) << i;
            // A transparent label does not paint its background, so the colour counts only
            // together with the opaque style.
            EXPECT_EQ(m.lessonTexts.ChineseTextLabel[i].BackStyle(), ui::Opaque) << i;
        }
        EXPECT_TRUE(Reloaded());
    }
}

TEST_F(PageColours, ACustomPageColourKeepsTheHeaderAndCoversAndTicksNoScheme) {
    // Scheme 1 first, so that there is a tick for the custom colour to clear and known values,
    // header 238 and English cover 230, for it to leave alone.
    w.d.ChooseMenu(m.form2.BackColorSet[1]);
    desktop().colorAnswers.push_back(RGB(0, 0, 0));
    MarkSentence();
    w.d.ChooseMenu(m.form2.BackColorSet[4]);
    EXPECT_EQ(m.fullTextView.AllWordTextPicture.BackColor(), RGB(0, 0, 0)) << "a black page stays black";
    EXPECT_EQ(m.translationPage.MainPicture.BackColor(), RGB(0, 0, 0));
    EXPECT_EQ(m.resultsAndReverseInput.BackText.BackColor(), RGB(0, 0, 0));
    // Runs to 4 so that the custom colour's own item is covered too: it must not be ticked either.
    for (int k = 0; k <= 4; ++k) EXPECT_FALSE(m.form2.BackColorSet[k].Checked()) << k;
    EXPECT_EQ(m.dictionaryElements.WordListHeadLabel().BackColor(), RGB(238, 238, 238));
    EXPECT_EQ(m.presenterElements.EnglishCoverColorLabel().BackColor(), RGB(230, 230, 230));
    EXPECT_TRUE(Reloaded());
}

TEST_F(PageColours, CancelChangesNothingAndReloadsNothing) {
    w.d.ChooseMenu(m.form2.BackColorSet[2]);
    const long page = m.fullTextView.AllWordTextPicture.BackColor();
    const long english = m.presenterElements.EnglishCoverColorLabel().BackColor(),
               chinese = m.modesElements.ChineseCoverColorLabel().BackColor();
    for (ui::Menu* item : {&m.form2.BackColorSet[4], &m.form2.FaceColor[0], &m.form2.FaceColor[1]}) {
        SCOPED_TRACE(item->Path());
        // An empty answer stands for a cancelled colour dialog. Each of the three items asks once,
        // so each pass queues one.
        desktop().colorAnswers.push_back(std::nullopt);
        MarkSentence();
        w.d.ChooseMenu(*item);
        EXPECT_EQ(m.fullTextView.AllWordTextPicture.BackColor(), page);
        EXPECT_EQ(m.presenterElements.EnglishCoverColorLabel().BackColor(), english);
        EXPECT_EQ(m.modesElements.ChineseCoverColorLabel().BackColor(), chinese);
        EXPECT_TRUE(m.form2.BackColorSet[2].Checked());
        EXPECT_FALSE(Reloaded()) << "no reload, no replay";
    }
}

TEST_F(PageColours, CoverColoursKeepBlackOffPureBlack) {
    // Black is stored as RGB(1, 1, 1) for both covers and other colours as chosen, unlike the page
    // colour, which may be pure black.
    const struct {
        int item;
        long chosen, stored;
    } cases[] = {
        {0, RGB(0, 0, 0), RGB(1, 1, 1)},
        {1, RGB(0, 0, 0), RGB(1, 1, 1)},
        {0, RGB(10, 20, 30), RGB(10, 20, 30)},
        {1, RGB(90, 80, 70), RGB(90, 80, 70)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Read before the command, because item 0 must leave the Chinese colour as it is. In the
        // third row, for example, it is still the RGB(1, 1, 1) stored by the second.
        const long otherChinese = m.modesElements.ChineseCoverColorLabel().BackColor();
        desktop().colorAnswers.push_back(c.chosen);
        MarkSentence();
        w.d.ChooseMenu(m.form2.FaceColor[c.item]);
        ui::Label& holder =
            c.item == 0 ? m.presenterElements.EnglishCoverColorLabel() : m.modesElements.ChineseCoverColorLabel();
        EXPECT_EQ(holder.BackColor(), c.stored);
        const long chinese = c.item == 1 ? c.stored : otherChinese;
        EXPECT_EQ(m.readingElements.SenChineseCoverLabel().ForeColor(), chinese);
        EXPECT_EQ(m.lessonTexts.ChinesePointLabel[0].BackColor(), chinese);
        EXPECT_FALSE(m.form2.FaceColor[c.item].Checked()) << "never ticked";
        EXPECT_TRUE(Reloaded());
    }
}

TEST(PageColoursWithoutRows, TheChineseCoverStillReachesTheTemplates) {
    testing_support::ProgramFixture fx("");
    app::MainForm& m = fx.Form();
    // Element 0 is then the only line there is, so the checks below show that the colour is set on
    // it even when no further rows exist.
    ASSERT_EQ(m.lessonTexts.ChineseTextLabel.Count(), 1);
    fx.env.services.colorAnswers.push_back(RGB(50, 60, 70));
    m.form2.FaceColor_Click(1);
    EXPECT_EQ(m.lessonTexts.ChinesePointLabel[0].BackColor(), RGB(50, 60, 70));
    EXPECT_EQ(m.lessonTexts.ChineseTextLabel[0].BackColor(), RGB(50, 60, 70));
}

}  // namespace page_colour_commands_test
}  // namespace menus
