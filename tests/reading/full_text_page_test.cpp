// The full-text page: the lesson's words flowed in rows across the page.
#include <gtest/gtest.h>

#include <algorithm>

#include "reading/reading.h"
#include "support/program_fixture.h"

namespace reading {
namespace {

using testing_support::ProgramFixture;

// The test for empty comes first because front() on an empty caption is undefined.
bool IsSentenceEnd(const ui::Label& l) { return !l.Caption().empty() && l.Caption().front() == '#'; }

TEST(FullTextPage, WordsFlowInRowsThatFitThePageWithTheirUnderlines) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.NodeIndex = 7;  // no file: lesson 1 of the first course, three sentences
    m.Load();
    ASSERT_EQ(m.AllSenCount, 3);
    int wideRows = 0;
    // The wide page has to come first: its row count is kept in wideRows for the narrow one to
    // exceed.
    for (double width : {9000.0, 1600.0}) {
        SCOPED_TRACE(width);
        m.AllWordMainPicture.SetWidth(width);
        m.reading.SetEnglishMode();
        int rows = 1, shown = 0;
        // Points to the last visible word, so hidden labels are skipped when neighbours are
        // compared.
        const ui::Label* previous = nullptr;
        double bottom = 0;
        for (int i = 1; i <= m.AllWordCount; ++i) {
            const ui::Label& word = m.AllWordTextLabel[i];
            EXPECT_EQ(word.Container(), &m.AllWordMainPicture) << i;
            if (IsSentenceEnd(word) || !word.Visible()) {
                EXPECT_FALSE(word.Visible()) << i;
                continue;
            }
            ++shown;
            // A greater Top begins a new row, which must start at 0 and not with a space.
            // Otherwise the word has to share the row and begin at or after the previous word's
            // right edge.
            if (previous && word.Top() > previous->Top()) {
                ++rows;
                EXPECT_EQ(word.Left(), 0) << i << " '" << word.Caption() << "' does not start its row";
                EXPECT_NE(word.Caption(), " ") << i;
            } else if (previous) {
                EXPECT_EQ(word.Top(), previous->Top()) << i;
                EXPECT_GE(word.Left(), previous->Left() + previous->Width()) << i << " overlaps the word before";
            }
            // A word at the left edge is exempt, since one wider than the page has no better place
            // to go.
            if (word.Left() > 0) {
                EXPECT_LE(word.Left() + word.Width(), width) << i << " runs off the page";
            }
            const ui::Line& line = m.AllWordLine[i];
            EXPECT_EQ(line.Container(), &m.AllWordMainPicture) << i;
            EXPECT_DOUBLE_EQ(line.X1(), word.Left()) << i;
            EXPECT_DOUBLE_EQ(line.X2(), word.Left() + word.Width()) << i;
            EXPECT_DOUBLE_EQ(line.Y1(), word.Top() + word.Height()) << i;
            // Tracks the lowest edge of the visible words, which the page has to reach.
            bottom = std::max(bottom, word.Top() + word.Height());
            previous = &word;
        }
        EXPECT_GT(shown, 10);
        EXPECT_GE(m.AllWordMainPicture.Height(), bottom);
        if (width > 5000) wideRows = rows;
        else EXPECT_GT(rows, wideRows) << "a narrow page keeps the rows of a wide one";
    }
}

TEST(FullTextPage, AShortLessonKeepsThePageAsTallAsItsFrame) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.NodeIndex = 7;
    m.Load();
    // Taller than the three sentences need at this width, so the frame and not the text decides
    // the page's height.
    m.AllWordTextPicture.SetHeight(6000);
    m.AllWordMainPicture.SetWidth(9000);
    m.reading.SetEnglishMode();
    EXPECT_DOUBLE_EQ(m.AllWordMainPicture.Height(), 6000);
    // With no labels there is no last word to measure from, and the page must still fill its
    // frame.
    m.AllWordCount = 0;  // nothing to flow
    m.reading.SetEnglishMode();
    EXPECT_DOUBLE_EQ(m.AllWordMainPicture.Height(), 6000);
}

}  // namespace
}  // namespace reading
