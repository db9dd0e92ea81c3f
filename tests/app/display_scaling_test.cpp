// Off 96 dpi the window and every control keep their designed size in pixels.
#include <gtest/gtest.h>

#include "dictionary/face.h"

#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "modes/mode_table.h"
#include "reading/sentence_record_controls.h"
#include "support/program_fixture.h"

namespace app_test {
namespace display_scaling_test {

using testing_support::ProgramFixture;

struct Designed {
    ui::Button* button;
    ui::Line* line;
    ui::Image* fitted;
    ui::Image* stretched;
};

Designed Design(app::MainForm& m) {
    m.sentenceRecord.RecordStopCommand.Move(150, 300, 1200, 330);
    m.sentenceRecord.RecordStopCommand.SetFontSize(9);
    m.sentenceRecord.RecordStopCommand.SetEnabled(false);
    ui::Line& line = m.lessonTexts.SenLine[0];
    line.SetX1(100);
    line.SetX2(1300);
    line.SetY1(50);
    line.SetY2(50);
    ui::Image& fitted = m.IconImage[0];
    fitted.SetPicture("icon.gif");
    fitted.Move(300, 450, 300, 240);
    ui::Image& stretched = m.lessonTexts.HornImage[0];
    stretched.SetStretch(true);
    stretched.SetPicture("icon.gif");
    stretched.Move(300, 450, 300, 240);
    return {&m.sentenceRecord.RecordStopCommand, &line, &fitted, &stretched};
}

TEST(DisplayScaling, At120DpiEveryControlKeepsItsPixels) {
    ProgramFixture fx;
    fx.env.services.dpi = 120;
    fx.env.services.pictureSizes["icon.gif"] = {20, 16};
    app::MainForm& m = fx.Form();
    const Designed d = Design(m);
    bool shownEarly = false;
    m.OnStartUpStep = [&](int step) {
        if (step == 6) shownEarly = m.Visible();
    };
    m.Load();
    EXPECT_TRUE(shownEarly) << "the scaled window shows before the rest of start-up";

    EXPECT_DOUBLE_EQ(d.button->Left(), 120);
    EXPECT_DOUBLE_EQ(d.button->Top(), 240);
    EXPECT_DOUBLE_EQ(d.button->Width(), 960) << "80 pixels, as designed";
    EXPECT_DOUBLE_EQ(d.button->Height(), 264);
    EXPECT_FLOAT_EQ(float(d.button->Font().Size), 7.2f);
    EXPECT_FALSE(d.button->Enabled()) << "a disabled button stays disabled";

    EXPECT_DOUBLE_EQ(d.line->X1(), 80);
    EXPECT_DOUBLE_EQ(d.line->X2(), 1040);
    EXPECT_DOUBLE_EQ(d.line->Y1(), 40);
    EXPECT_DOUBLE_EQ(d.line->Y2(), 40);
    EXPECT_GT(d.line->ZKey(), d.button->ZKey()) << "lines come to the front";

    // An image that does not stretch shows its picture at the picture's size (12 twips a
    // pixel at 120 dpi); only its place is scaled.
    EXPECT_DOUBLE_EQ(d.fitted->Left(), 240);
    EXPECT_DOUBLE_EQ(d.fitted->Top(), 360);
    EXPECT_DOUBLE_EQ(d.fitted->Width(), 240);
    EXPECT_DOUBLE_EQ(d.fitted->Height(), 192);
    EXPECT_DOUBLE_EQ(d.stretched->Width(), 240);
    EXPECT_DOUBLE_EQ(d.stretched->Height(), 192);

    // The normal window: 12255 by 9115 twips at 96 dpi, the same pixels here.
    EXPECT_DOUBLE_EQ(m.Width(), 9804);
    EXPECT_DOUBLE_EQ(m.Height(), 7292);
    // The word list's height follows its rows each time it is rebuilt: 135 twips (scaled)
    // under its last row.
    m.dictionary.LoadWordList();
    const ui::Label& lastRow = m.wordListRows.WordEnglishLabel[m.dictionary.WordListCount];
    EXPECT_NEAR(m.wordList.WordListPicture.Height(), lastRow.Top() + lastRow.Height() + 135 * m.DpiRatio, 0.01);
}

TEST(DisplayScaling, At96DpiNothingIsScaledAndTheWindowShowsOnlyAfterStartUp) {
    ProgramFixture fx;
    fx.env.services.pictureSizes["icon.gif"] = {20, 16};
    app::MainForm& m = fx.Form();
    const Designed d = Design(m);
    m.Load();
    EXPECT_FALSE(m.Visible());
    EXPECT_DOUBLE_EQ(d.button->Width(), 1200);
    EXPECT_DOUBLE_EQ(d.button->Font().Size, 9);
    EXPECT_DOUBLE_EQ(d.line->X2(), 1300);
    EXPECT_DOUBLE_EQ(d.fitted->Width(), 300);
    EXPECT_DOUBLE_EQ(m.Width(), 12255);
    EXPECT_DOUBLE_EQ(m.Height(), 9115);
}

// A desktop that tells no dpi is taken at 96: the same window, every control in the same
// place, and the current mode's panel shown.
TEST(DisplayScaling, ADesktopThatTellsNoDpiStartsAsAt96Dpi) {
    struct Start {
        std::unique_ptr<ProgramFixture> fx = std::make_unique<ProgramFixture>();
        app::MainForm& Load(int dpi) {
            fx->env.services.dpi = dpi;
            app::MainForm& m = fx->Form();
            m.Load();
            return m;
        }
    } at96, atNone;
    const app::MainForm& designed = at96.Load(96);
    app::MainForm& m = atNone.Load(0);
    EXPECT_EQ(m.DpiRatio, 1.0f);
    EXPECT_EQ(m.ModeIndex, designed.ModeIndex);
    const ui::PictureBox* panel = modes::Row(m.ModeIndex).panel(m);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Visible()) << panel->Path();
    EXPECT_DOUBLE_EQ(m.Width(), 12255);
    EXPECT_DOUBLE_EQ(m.Height(), 9115);
    ASSERT_EQ(m.Controls().size(), designed.Controls().size());
    for (std::size_t k = 0; k < m.Controls().size(); ++k) {
        const ui::Control& c = *m.Controls()[k];
        const ui::Control& d = *designed.Controls()[k];
        EXPECT_EQ(c.Visible(), d.Visible()) << c.Path();
        EXPECT_EQ(std::vector({c.Left(), c.Top(), c.Width(), c.Height()}),
                  std::vector({d.Left(), d.Top(), d.Width(), d.Height()}))
            << c.Path();
    }
}

}  // namespace display_scaling_test
}  // namespace app_test
