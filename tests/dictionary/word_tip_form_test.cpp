// The word tip window: its design, its one scaling at load by the main window's factor, its
// click surface over the whole window, and its click opening the word menu.
#include <gtest/gtest.h>

#include "dictionary/dictionary.h"
#include "dictionary/word_tip_form.h"
#include "menus/form2.h"
#include "modes/mode_table.h"
#include "support/program_fixture.h"

namespace dictionary {
namespace {

using testing_support::ProgramFixture;

double Scaled(double v, float k) { return double(float(v) * k); }

TEST(WordTipForm, ScaledOnceAtLoadByTheFactorUnlessAtNinetySixDpi) {
    const struct {
        int dpi;
        float ratio;
        bool scales;
    } cases[] = {
        {96, 1.0f, false}, {0, 1.0f, false},  {120, 0.8f, true}, {144, 96.0f / 144, true},
        {72, 96.0f / 72, true}, {120, 1.0f, false},  // a factor of exactly 1 scales nothing
    };
    for (const auto& c : cases) {
        ProgramFixture fx;
        app::MainForm& m = fx.Form();
        m.DPI = c.dpi;
        m.DpiRatio = c.ratio;
        dictionary::Form3& tip = m.dictionary.Form3;
        tip.Load();
        const float k = c.scales ? c.ratio : 1.0f;
        EXPECT_TRUE(tip.TopMost()) << c.dpi;
        EXPECT_EQ(tip.BorderStyle(), 0);
        EXPECT_FALSE(tip.ShowInTaskbar());
        EXPECT_DOUBLE_EQ(tip.Width(), Scaled(8265, k)) << c.dpi;
        EXPECT_DOUBLE_EQ(tip.Height(), Scaled(390, k)) << c.dpi;
        EXPECT_DOUBLE_EQ(tip.Shape1.Width(), Scaled(8265, k)) << c.dpi;
        EXPECT_DOUBLE_EQ(tip.Label1.Left(), Scaled(135, k)) << c.dpi;
        EXPECT_DOUBLE_EQ(tip.Label2.Top(), Scaled(75, k)) << c.dpi;
        EXPECT_DOUBLE_EQ(tip.Label3.Left(), Scaled(1800, k)) << c.dpi;
        EXPECT_DOUBLE_EQ(tip.Label1.Font().Size, Scaled(12, k)) << c.dpi;
        EXPECT_DOUBLE_EQ(tip.Label2.Font().Size, Scaled(9.75, k)) << c.dpi;
        EXPECT_DOUBLE_EQ(tip.Label3.Font().Size, Scaled(9, k)) << c.dpi;
        EXPECT_EQ(tip.Label1.Font().Name, "Times New Roman");
        EXPECT_TRUE(tip.Label2.Font().Bold);
        // The click surface follows the window's size.
        EXPECT_DOUBLE_EQ(tip.Image1.Width(), tip.Width()) << c.dpi;
        EXPECT_DOUBLE_EQ(tip.Image1.Height(), tip.Height()) << c.dpi;

        // Unloaded at exit and loaded again, it is not scaled a second time.
        tip.Unload();
        tip.Load();
        EXPECT_DOUBLE_EQ(tip.Width(), Scaled(8265, k)) << c.dpi;
        EXPECT_DOUBLE_EQ(tip.Label1.Font().Size, Scaled(12, k)) << c.dpi;
    }
}

TEST(WordTipForm, AClickAnywhereOnTheTipOpensTheWordMenu) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    dictionary::Form3& tip = m.dictionary.Form3;
    tip.Show(false, &m);
    tip.SetWidth(3000);
    EXPECT_DOUBLE_EQ(tip.Image1.Width(), 3000);
    // Over the word's label as well as over the empty right end: the surface lies in front.
    for (double x : {tip.Label1.Left() + 10, 2990.0}) {
        fx.env.services.popups.clear();
        EXPECT_EQ(tip.ControlAt(x, 100), &tip.Image1) << x;
        tip.Image1.Click();
        ASSERT_EQ(fx.env.services.popups.size(), 1u) << x;
        EXPECT_EQ(fx.env.services.popups[0].menu, m.form2.WordMenu.Path());
    }
}

}  // namespace
}  // namespace dictionary
