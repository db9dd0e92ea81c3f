// The word test and the strict fit of the re-flow, the re-flow of the current sentence
// after a size change, and the Chinese covers over their lines.
#include <gtest/gtest.h>

#include <string>

#include "app/controls/mode_panels.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "dictation/dictation_elements.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "layout/face.h"
#include "layout/word_flow.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/practice_elements.h"
#include "practice/recall_row_controls.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "support/study_window.h"
#include "ui/form.h"
#include "ui/headless/headless_environment.h"
#include "ui/label.h"
#include "ui/text_box.h"

namespace layout_test {
namespace reflow_test {

using testing_support::StudyWindow;

// Checks how a sentence's word labels are broken into lines and how the other panels follow those
// breaks. FlowLabel is first tried alone on three hand-placed labels; the later tests open a
// lesson in a StudyWindow, switch the window state and compare the labels that result. The
// sentence panel's row is the reference: its positions are read back after a switch, and other
// rows, underlines, icons and covers are measured against it. The switch runs the re-flow, so it
// has to come before those positions are read.
TEST(FlowLabel, OnlyAWordPastTheLimitBeginsALine) {
    ui::HeadlessEnvironment env;
    ui::Form f(env, "F");
    ui::Label& first = f.Add<ui::Label>("First");
    ui::Label& previous = f.Add<ui::Label>("Previous");
    ui::Label& label = f.Add<ui::Label>("Label");
    // A new line returns to the left edge of first and drops below previous. A label 200 wide
    // would end at 1000 + 200 = 1200, the limit itself, and stays; 201 passes it and goes to left
    // 120, top 500 + 360 + 30 = 890.
    first.Move(120, 500, 300, 360);
    previous.Move(700, 500, 300, 360);  // ends at 1000
    const struct {
        const char* caption;
        double width, limit;
        bool newLine;
    } cases[] = {
        {"word", 200, 1200, false},                              // exactly on the limit stays
        {"word", 201, 1200, true},                               // one twip further begins the next line
        {",", 500, 1200, false},                                 // a separator never begins a line
        {" ", 500, 1200, false},    {"I", 500, 1200, true},      // a capital is a letter too
        {"TV", 500, 1200, true},    {"1990", 500, 1200, false},  // numbers are no words
        {"中文", 500, 1200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.width));
        label.SetCaption(c.caption);
        // The label starts at 0, 0, which is neither expected place, so both outcomes need
        // FlowLabel to have moved it.
        label.Move(0, 0, c.width, 360);
        layout::FlowLabel(label, previous, first, c.limit, 30);
        if (c.newLine) {
            EXPECT_DOUBLE_EQ(label.Left(), 120);
            EXPECT_DOUBLE_EQ(label.Top(), 500 + 360 + 30);
        } else {
            EXPECT_DOUBLE_EQ(label.Left(), 1000);
            EXPECT_DOUBLE_EQ(label.Top(), 500);
        }
    }
}

// A sentence of `words` words ("worda", "wordb", ...) with spaces between and a full stop.
std::string LongSentenceLesson(int words) {
    std::string english;
    // Each word, space and stop is a token of its own, opened by ^. For 50 words that is 50 + 49
    // spaces + 1 stop = 100 tokens.
    for (int i = 1; i <= words; ++i) {
        // The letter comes round again after 26 words: the 27th is worda once more, so tokens are
        // told apart by index and not by text.
        const std::string w = "word" + std::string(1, char('a' + (i - 1) % 26));
        if (i > 1) english += "^ ";
        english += "^" + w + "$" + w + "$$$$$";
    }
    english += "^.^";
    return "*" + english + "#很长的一句话，真的很长。#0.2#5#####*" + testing_support::SentenceRecord(2) + "*";
}

// GoogleTest builds a new fixture for each test, so every test starts with its own window and
// freshly opened lesson, whatever state another test left its window in.
class Reflow : public ::testing::Test {
protected:
    Reflow() : w(1) { w.OpenLessonText(LongSentenceLesson(kWords)); }
    static constexpr int kWords = 50;
    app::MainForm& m() { return w.m; }
    int Count() const { return w.m.presenter.SenWordCount; }
    // How far fill-in's row stands aside for its answer box: the practice word by the box's
    // room before its letters, the words after it on its line by the whole room.
    double AsideForTheAnswerBox(int i) {
        // Lines are told apart by Top, so the sentence row must already be re-flowed when this is
        // called. The text box's constants are pixels; the factor 15 turns them into twips at 96
        // dpi.
        const int k = m().fillin.CurrentWriteIndex;
        const auto& sen = m().wordRows.SenWordLabel;
        if (i < k || sen[i].Top() != sen[k].Top()) return 0;
        return (i == k ? ui::TextBox::kBorderedLeadPixels : ui::TextBox::kBorderedSideRoomPixels) * 15;
    }
    StudyWindow w;
};

TEST_F(Reflow, EveryPanelTakesTheSentencePanelsLineBreaksAfterASizeChange) {
    app::MainForm& m = this->m();
    ASSERT_EQ(Count(), kWords * 2);  // the words, the spaces between them and the full stop
    // Maximising first means the return to normal is a real change of width, and the second pass
    // shows that breaks made for the wide panel are replaced.
    for (auto state : {&layout::Layout::MaxCommand_Click, &layout::Layout::NormalCommand_Click}) {
        (m.layout.*state)();
        SCOPED_TRACE(m.WindowsMode);
        // The right limit for words is 300 short of the panel's width: in the normal window 8985 -
        // 300 = 8685.
        const double limit = m.modePanels.SenModePicture.Width() - 300;
        int lines = 1;
        for (int i = 1; i <= Count(); ++i) {
            const ui::Label& sen = m.wordRows.SenWordLabel[i];
            // Each of these rows holds one label per token under the same index as the sentence
            // row. Only the fill-in row may differ, and only in Left.
            for (auto* copy :
                 {&m.recallRow.ClickWordLabel, &m.wordDictationRow.WriteWordLabel, &m.fillInRow.CurrentWordSenLabel,
                  &m.orderingSlots.OrderLabel, &m.reverseDictationRow.BackLabel}) {
                // ASSERT ends the test at the first stray label; later labels on the line would be
                // off as well and repeat the same failure.
                ASSERT_DOUBLE_EQ((*copy)[i].Left(),
                                 sen.Left() + (copy == &m.fillInRow.CurrentWordSenLabel ? AsideForTheAnswerBox(i) : 0))
                    << copy->Name() << i;
                ASSERT_DOUBLE_EQ((*copy)[i].Top(), sen.Top()) << copy->Name() << i;
            }
            const ui::Line& line = m.recallRow.ClickWordLine[i];
            EXPECT_DOUBLE_EQ(line.X1(), sen.Left());
            EXPECT_DOUBLE_EQ(line.X2(), sen.Left() + sen.Width());
            EXPECT_DOUBLE_EQ(line.Y1(), sen.Top() + sen.Height());
            EXPECT_DOUBLE_EQ(m.orderingSlots.OrderLine[i].X2(),
                             m.recallRow.ClickWordLabel[i].Left() + m.recallRow.ClickWordLabel[i].Width());
            if (i == 1) continue;
            const ui::Label& prev = m.wordRows.SenWordLabel[i - 1];
            // A changed Top is the only sign of a break. The checks then cover the new line's
            // height, its left edge, and that the word really would have passed the limit on the
            // line before.
            if (sen.Top() != prev.Top()) {
                ++lines;
                // The re-flow's line gap is 30, the presenter's 60.
                EXPECT_DOUBLE_EQ(sen.Top(), prev.Top() + prev.Height() + 30);
                EXPECT_DOUBLE_EQ(sen.Left(), m.wordRows.SenWordLabel[1].Left());
                EXPECT_GT(prev.Left() + prev.Width() + sen.Width(), limit) << "it did not fit";
            } else if (i > 1) {
                // Only adjacency is checked here, not the limit: a space or full stop may stand
                // past it, because separators never begin a line.
                EXPECT_DOUBLE_EQ(sen.Left(), prev.Left() + prev.Width());
            }
            // Word-in-sentence study keeps breaks of its own, its lines touching.
            const ui::Label& rec = m.wordStudyRow.RecordWordLabel[i];
            // This row is compared with its own previous label, since its breaks need not fall
            // where the sentence panel's do.
            const ui::Label& recPrev = m.wordStudyRow.RecordWordLabel[i - 1];
            if (rec.Top() != recPrev.Top()) {
                EXPECT_DOUBLE_EQ(rec.Top(), recPrev.Top() + recPrev.Height());
            }
        }
        // Without a break in at least this state, the new line checks above would never run and
        // the test would pass without testing them. The wider maximised panel is not required to
        // wrap.
        if (m.WindowsMode == "0") {
            EXPECT_GT(lines, 1) << "the normal panel wraps this sentence";
        }
        // The banners and the key-sentence icon after the last token, the first choice under the first slot.
        const ui::Label& last = m.wordRows.SenWordLabel[Count()];
        EXPECT_DOUBLE_EQ(m.presenterElements.KeySenIcon().Left(), last.Left() + last.Width() + 30);
        EXPECT_DOUBLE_EQ(m.dictationElements.WriteSenDonePicture().Left(), m.presenterElements.KeySenIcon().Left());
        EXPECT_DOUBLE_EQ(m.orderingChoices.ShowClickLabel[1].Left(), m.orderingSlots.OrderLabel[1].Left());
        // The choices follow the slots down: their top is 140 below the bottom of the last slot,
        // so another line of slots pushes them lower.
        EXPECT_DOUBLE_EQ(
            m.orderingChoices.ShowClickLabel[0].Top(),
            m.orderingSlots.OrderLabel[Count()].Top() + m.orderingSlots.OrderLabel[Count()].Height() + 140);
        // The presenter's shared word index is left on the last token, not one past it.
        EXPECT_EQ(m.presenter.WordLoopIndex, Count());
    }
}

TEST_F(Reflow, TheCoversLieOverTheirChineseLines) {
    app::MainForm& m = this->m();
    m.layout.MaxCommand_Click();
    const ui::Label& chinese = m.sentenceChinese.SenChineseLabel;
    // Compares exactly, without a tolerance: a cover even slightly off its line could leave part
    // of the text showing.
    auto sameRect = [](const ui::Label& a, const ui::Label& b) {
        return a.Left() == b.Left() && a.Top() == b.Top() && a.Width() == b.Width() && a.Height() == b.Height();
    };
    for (ui::Label* l :
         {&m.readingElements.SenChineseCoverLabel(), &m.dictationElements.BackChineseLabel(),
          &m.dictationElements.BackChineseCoverLabel(), &m.fillInElements.CurrentWordChineseLabel(),
          &m.fillInElements.CurrentWordChineseCoverLabel(), &m.practiceElements.ClickChineseCoverLabel()})
        EXPECT_TRUE(sameRect(*l, chinese)) << l->Path();
    // This cover is checked apart from the list above because its top comes from word dictation's
    // own Chinese line while its width is the sentence panel's.
    EXPECT_DOUBLE_EQ(m.dictationElements.WriteChineseCoverLabel().Top(),
                     m.wordDictationChinese.WriteWordChineseLabel.Top());
    EXPECT_DOUBLE_EQ(m.dictationElements.WriteChineseCoverLabel().Width(), chinese.Width());
    EXPECT_TRUE(sameRect(m.fillInElements.RecordChineseCoverLabel(), m.wordStudyChinese.VoiceChineseTextLabel));
    // The ordering page's Chinese line has no fixed height: it stands 150 below the last choice,
    // whose index is BlankCount.
    const ui::Label& lastChoice = m.orderingChoices.ShowClickLabel[m.presenter.BlankCount];
    EXPECT_DOUBLE_EQ(m.practiceElements.OrderChineseCoverLabel().Top(), lastChoice.Top() + lastChoice.Height() + 150);
    EXPECT_DOUBLE_EQ(m.practiceElements.OrderChineseLabel().Top(), m.practiceElements.OrderChineseCoverLabel().Top());
}

TEST_F(Reflow, TheLayoutMovesNothingIntoOrOutOfSight) {
    app::MainForm& m = this->m();
    // Visibility is noted before the two switches and compared after them, so the test does not
    // depend on which controls the mode shows.
    const bool cover = m.readingElements.SenChineseCoverLabel().Visible(),
               line = m.recallRow.ClickWordLine[1].Visible();
    m.layout.MaxCommand_Click();
    m.layout.NormalCommand_Click();
    EXPECT_EQ(m.readingElements.SenChineseCoverLabel().Visible(), cover);
    EXPECT_EQ(m.recallRow.ClickWordLine[1].Visible(), line);
}

TEST(ReflowEdges, OneTokenAndAWordWiderThanItsPanel) {
    StudyWindow w(1);
    app::MainForm& m = w.m;
    // With a single token the first label is also the last, and there is no previous label to flow
    // after.
    const std::string huge(400, 'w');
    w.OpenLessonText("*^" + huge + "$" + huge + "$$$$$^#宽。#0.2#1#####*");
    ASSERT_EQ(m.presenter.SenWordCount, 1);
    m.layout.NormalCommand_Click();
    const ui::Label& word = m.wordRows.SenWordLabel[1];
    // Confirms the fixture: the word must be too wide for any line, or the checks below would
    // prove nothing about that case.
    EXPECT_GT(word.Width(), m.modePanels.SenModePicture.Width());
    EXPECT_DOUBLE_EQ(m.recallRow.ClickWordLabel[1].Left(), word.Left());
    EXPECT_DOUBLE_EQ(m.presenterElements.KeySenIcon().Left(), word.Left() + word.Width() + 30);
}

}  // namespace reflow_test
}  // namespace layout_test
