// The word list's point modes on a headless window: what each mode hides, the clicks on
// hidden and shown cells, the reset and the hover reading of the listening mode.
#include <gtest/gtest.h>

#include "app/controls/loader_timers.h"
#include "content/face.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "practice/menu_entries.h"
#include "practice/practice.h"
#include "practice_window.h"
#include "support/screen_audit.h"

namespace practice_test {
namespace word_list_modes_test {

// Runs the word list through its four point modes and checks what can be read, what a click does
// and when hovering reads a word aloud. Hidden text stays in place, drawn in the page colour, so
// the helpers judge rows by ForeColor. A mode is chosen by raising its menu item, cells are then
// clicked or hovered, and reading is observed through the timers it starts rather than through
// sound. Those timers and the last hovered row outlive a single action, so several tests clear
// them or move the clock first.
const std::string kLessonText = "*^Books$book$◆$$$$^ ^read$read$◆$$$$^.^#书。#0.2#1#####*"
                                "^Zed$zed$◆$$$$^ ^go$go$$$$$^#乙。#1.2#2#####*";

struct WordListModes : PracticeTest {
    WordListModes() : PracticeTest(kLessonText, modes::ModeAll) {}
    // Rows come from the words carrying the ◆ mark: Books, read and Zed. The word go has none and
    // gets no row, so the highest index is 3, and the tests rely on rows 1 to 3 existing.
    void SetUp() override { ASSERT_EQ(m.wordListRows.WordEnglishLabel.UBound(), 3); }
    void Choose(int mode) { m.form2.practice.WordPoint[mode].RaiseClick(); }
    bool WordShown(int r) const {
        // Word and phonetic must agree. A row with only one of them black is neither shown nor
        // hidden by these helpers, so a mode that forgets one label fails both checks.
        return m.wordListRows.WordEnglishLabel[r].ForeColor() == ui::color::Black &&
               m.wordListRows.WordPronLabel[r].ForeColor() == ui::color::Black;
    }
    bool WordHidden(int r) const {
        return m.wordListRows.WordEnglishLabel[r].ForeColor() == StudyWindow::kPage &&
               m.wordListRows.WordPronLabel[r].ForeColor() == StudyWindow::kPage;
    }
    bool MeaningShown(int r) const { return m.wordListRows.WordChineseLabel[r].ForeColor() == ui::color::Black; }
    // ReadWord starts the word-sound timer; whether a click read the word.
    bool Reads(ui::Label& cell) {
        // Switched off first, because a timer still running from an earlier click would make this
        // one look as if it had read the word. The clock is not moved between the click and the
        // answer.
        m.loaderTimers.WordSoundTimer().SetEnabled(false);
        d.Click(cell);
        return m.loaderTimers.WordSoundTimer().Enabled();
    }
};

TEST_F(WordListModes, EachModeHidesItsColumnsAndShowsTheResetOutsideBrowsing) {
    struct Case {
        int mode;
        // Mode 0 comes last so that it has to undo what mode 3 hid, and to take away a reset
        // button that is already showing; on a fresh list it could pass without doing anything.
        bool word, meaning, reset;
    } cases[] = {{1, true, false, true}, {2, false, true, true}, {3, false, false, true}, {0, true, true, false}};
    for (const Case& c : cases) {
        Choose(c.mode);
        EXPECT_EQ(m.menus.WordStudyIndex, c.mode);
        EXPECT_EQ(m.form2.practice.WordPoint.TickedIndex(), c.mode);
        EXPECT_EQ(m.form2.practice.WordPoint.TickCount(), 1);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(WordShown(r), c.word) << c.mode << " row " << r;
            EXPECT_EQ(WordHidden(r), !c.word) << c.mode << " row " << r;
            EXPECT_EQ(MeaningShown(r), c.meaning) << c.mode << " row " << r;
        }
        EXPECT_EQ(m.dictionaryElements.WordListResetPicture().Visible(), c.reset) << c.mode;
    }
}

// The reset button stands on the list's header bar over the settings column, whole and on
// top, and goes with the list when another mode is chosen.
TEST_F(WordListModes, TheResetStandsOnTheListsHeaderAndLeavesWithTheList) {
    ui::PictureBox& reset = m.dictionaryElements.WordListResetPicture();
    const ui::Control& bar = m.dictionaryElements.WordListHeadLabel();
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Choose(mode);
        ASSERT_TRUE(reset.IsShown());
        // The shared container is what makes the comparisons with the header bar meaningful if the
        // bar stands in it too, and it is also why the button leaves together with the list.
        EXPECT_EQ(reset.Container(), &m.wordList.WordListPicture);
        EXPECT_DOUBLE_EQ(reset.Top(), bar.Top());
        EXPECT_DOUBLE_EQ(reset.Height(), bar.Height());
        EXPECT_LE(reset.Left() + reset.Width(), bar.Left() + bar.Width());
        const std::vector<std::string> findings = testing_support::AuditPanel(m, reset);
        EXPECT_TRUE(findings.empty()) << testing_support::AuditReport(findings);
    }
    m.modes.TabImage_Click(modes::ModeSen);
    EXPECT_FALSE(reset.IsShown());
}

TEST_F(WordListModes, CellsTheModeHidesToggleAndTheOthersReadTheWord) {
    Choose(0);
    EXPECT_TRUE(Reads(m.wordListRows.EnglishClickLabel[1]));
    EXPECT_TRUE(Reads(m.wordListRows.ChineseClickLabel[1]));
    Choose(1);
    EXPECT_TRUE(Reads(m.wordListRows.EnglishClickLabel[2]));
    // A click on a hidden cell only uncovers it and reads nothing, whereas the word cell of the
    // same row, which this mode leaves visible, still reads.
    EXPECT_FALSE(Reads(m.wordListRows.ChineseClickLabel[2]));
    EXPECT_TRUE(MeaningShown(2));
    d.Click(m.wordListRows.ChineseClickLabel[2]);
    EXPECT_FALSE(MeaningShown(2));
    Choose(2);
    EXPECT_FALSE(Reads(m.wordListRows.EnglishClickLabel[3]));
    EXPECT_TRUE(WordShown(3)) << "word and phonetic together";
    EXPECT_TRUE(Reads(m.wordListRows.ChineseClickLabel[3]));
    Choose(3);
    // With both columns hidden each one toggles by itself: uncovering the word must not give away
    // the meaning.
    d.Click(m.wordListRows.EnglishClickLabel[1]);
    EXPECT_TRUE(WordShown(1));
    EXPECT_FALSE(MeaningShown(1));
    d.Click(m.wordListRows.ChineseClickLabel[1]);
    EXPECT_TRUE(MeaningShown(1));
    // The reset hides again what the mode hides.
    m.content.WordListHover = 2;
    d.Click(m.Label1[dictionary::DictionaryElements::kWordListResetLink]);
    EXPECT_TRUE(WordHidden(1));
    EXPECT_FALSE(MeaningShown(1));
    EXPECT_EQ(m.content.WordListHover, 0);
}

TEST_F(WordListModes, TheListeningModeReadsARowOnceAfterAQuarterSecond) {
    Choose(3);
    // Cleared so that the first move counts as entering a new row, whatever was hovered before.
    m.content.WordListHover = 0;
    d.MouseMove(m.wordListRows.EnglishClickLabel[2]);
    EXPECT_EQ(m.practice.WordListRow, 2);
    EXPECT_TRUE(m.loaderTimers.WordHoverReadTimer().Enabled());
    // Just past the quarter second: the hover timer has fired and switched itself off, and the
    // reading it started shows in the icon timer.
    d.Advance(260);
    EXPECT_FALSE(m.loaderTimers.WordHoverReadTimer().Enabled());
    EXPECT_TRUE(m.loaderTimers.WordReadIconTimer().Enabled());
    d.Advance(200);
    d.MouseMove(m.wordListRows.ChineseClickLabel[2]);
    EXPECT_FALSE(m.loaderTimers.WordHoverReadTimer().Enabled()) << "moving within the row reads nothing more";
    // Entering a different row arms the timer again, so the rule is one reading per entry, with
    // the row remembered in WordListRow.
    d.MouseMove(m.wordListRows.EnglishClickLabel[3]);
    EXPECT_EQ(m.practice.WordListRow, 3);
    EXPECT_TRUE(m.loaderTimers.WordHoverReadTimer().Enabled());
    // A row whose word was shown by a click is not read on hover.
    d.Advance(500);
    d.Click(m.wordListRows.EnglishClickLabel[1]);
    d.MouseMove(m.wordListRows.EnglishClickLabel[1]);
    EXPECT_FALSE(m.loaderTimers.WordHoverReadTimer().Enabled());
    // Choosing the mode again keeps the row last armed.
    Choose(3);
    // Row 3 is still the last one armed, because row 1 was already shown and armed nothing. Coming
    // back to row 3 is therefore no change of row and stays silent.
    d.MouseMove(m.wordListRows.EnglishClickLabel[3]);
    EXPECT_FALSE(m.loaderTimers.WordHoverReadTimer().Enabled());
    Choose(2);
    d.MouseMove(m.wordListRows.EnglishClickLabel[2]);
    EXPECT_FALSE(m.loaderTimers.WordHoverReadTimer().Enabled()) << "only the listening mode reads on hover";
}

}  // namespace word_list_modes_test
}  // namespace practice_test
