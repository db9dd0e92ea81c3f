// The font menus on the real front end with the demo folder: a face and size set in the
// real font dialog and accepted, the panels laid out again with the real metrics.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/controls/lesson_texts.h"
#include "app/controls/mode_panels.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "demo_window.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "fonts/menu_entries.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_chinese_controls.h"

namespace qt_test {
namespace fonts_screen_test {

using FontsOnScreen = DemoWindow;

// Words of one row never overlap, each row stays inside the panel, and `below` starts
// under the last line of words.
void ExpectRowsLaidOut(const ui::ControlArray<ui::Label>& words, int count, double panelWidth,
                       const ui::Control& below) {
    double lastBottom = 0;
    int rows = 1;
    for (int i = 1; i <= count; ++i) {
        const ui::Label& b = words[i];
        if (!b.Visible() || b.Caption().empty()) continue;
        lastBottom = std::max(lastBottom, b.Top() + b.Height());
        EXPECT_LE(b.Left() + b.Width(), panelWidth + 1) << words.Name() << "(" << i << ") " << b.Caption();
        if (i == 1) continue;
        const ui::Label& a = words[i - 1];
        if (b.Top() == a.Top()) EXPECT_GE(b.Left(), a.Left() + a.Width() - 1) << words.Name() << "(" << i << ")";
        else ++rows;
    }
    EXPECT_GE(below.Top(), lastBottom) << below.Path() << " under the last line";
    ::testing::Test::RecordProperty(words.Name() + "_rows", rows);
}

TEST_F(FontsOnScreen, TheSentenceEnglishFontFromTheRealDialogLaysTheSentenceAndDictationPanelsOut) {
    app::MainForm& m = session->Form();
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeSen));
    bool answered = false;
    AnswerTheNextFontDialog(30, answered, "DejaVu Sans");
    m.form2.fonts.SenSize.Click(0);  // as the menu item does
    ASSERT_TRUE(answered) << "the font dialog never came up";
    m.audio.VoicePause();
    ASSERT_TRUE(SettleUntil([&] { return m.wordRows.SenWordLabel[0].Font().Name == "DejaVu Sans"; }))
        << "the sentence words are in " << m.wordRows.SenWordLabel[0].Font().Name;
    EXPECT_EQ(m.wordRows.SenWordLabel[0].Font().Name, "DejaVu Sans");
    EXPECT_FLOAT_EQ(m.wordRows.SenWordLabel[0].Font().Size, 30);
    EXPECT_NEAR(m.wordRows.SenWordLabel[0].Left() + m.wordRows.SenWordLabel[0].Width(), 390 * m.DpiRatio, 1);
    ExpectRowsLaidOut(m.wordRows.SenWordLabel, m.presenter.SenWordCount, m.modePanels.SenModePicture.Width(),
                      m.sentenceChinese.SenChineseLabel);
    w->grab().save(QString::fromStdString((ArtifactFolder() / "qt-fonts-sentence.png").string()));

    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeWriteWord));
    EXPECT_FLOAT_EQ(m.wordDictationRow.WriteWordLabel[1].Font().Size, 30);
    ExpectRowsLaidOut(m.wordDictationRow.WriteWordLabel, m.presenter.SenWordCount,
                      m.modePanels.WriteWordModePicture.Width(), m.wordDictationChinese.WriteWordChineseLabel);
    w->grab().save(QString::fromStdString((ArtifactFolder() / "qt-fonts-dictation.png").string()));
}

TEST_F(FontsOnScreen, ALargerFullTextFontFromTheRealDialogLaysThePageOut) {
    app::MainForm& m = session->Form();
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeAll));
    bool answered = false;
    AnswerTheNextFontDialog(24, answered, "DejaVu Serif");
    m.form2.fonts.AllFontSize.Click(0);
    ASSERT_TRUE(answered) << "the font dialog never came up";
    m.audio.VoicePause();
    ASSERT_TRUE(SettleUntil([&] { return m.fullTextWords.AllWordTextLabel[1].Font().Size == 24; }))
        << "the page's words are at " << m.fullTextWords.AllWordTextLabel[1].Font().Size << " pt";
    EXPECT_FLOAT_EQ(m.fullTextWords.AllWordTextLabel[1].Font().Size, 24);
    // Each sentence's words: no overlap on a line, inside the page; its Chinese line under it.
    int first = 1;
    int sentence = 0;
    for (int n = 1; n <= m.AllWordCount; ++n) {
        if (m.fullTextWords.AllWordTextLabel[n].Caption().rfind("#", 0) != 0) continue;
        ++sentence;
        const ui::Label& chinese = m.lessonTexts.AllChineseLabel[sentence];
        double bottom = 0;
        for (int k = first; k < n; ++k) {
            const ui::Label& b = m.fullTextWords.AllWordTextLabel[k];
            bottom = std::max(bottom, b.Top() + b.Height());
            EXPECT_LE(b.Left() + b.Width(), m.fullTextView.AllWordMainPicture.Width() + 1) << k;
            if (k > first && b.Top() == m.fullTextWords.AllWordTextLabel[k - 1].Top())
                EXPECT_GE(b.Left(), m.fullTextWords.AllWordTextLabel[k - 1].Left() +
                                        m.fullTextWords.AllWordTextLabel[k - 1].Width() - 1)
                    << k;
        }
        if (chinese.Visible()) EXPECT_GE(chinese.Top(), bottom) << sentence;
        first = n + 1;
    }
    EXPECT_GT(sentence, 0);
    w->grab().save(QString::fromStdString((ArtifactFolder() / "qt-fonts-fulltext.png").string()));
}

}  // namespace fonts_screen_test
}  // namespace qt_test
