// The word tip window: its design, its one scaling at load by the main window's factor, its
// click surface over the whole window, and its click opening the word menu.
#include <gtest/gtest.h>

#include "app/startup_rules.h"
#include "dictionary/dictionary.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_tip_form.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "support/program_fixture.h"

namespace dictionary {
namespace word_tip_form_test {

using testing_support::ProgramFixture;

double Scaled(double v, float k) { return double(float(v) * k); }

TEST(WordTipForm, ScaledOnceAtLoadByTheFactorUnlessAtNinetySixDpi) {
    // The factor as start-up finds it from the screen's DPI: 1 at 96 dpi and at 0 (none read).
    for (int dpi : {96, 0, 120, 144, 72}) {
        const float ratio = app::DpiRatioFor(dpi);
        const bool scales = dpi != 96 && dpi != 0;
        ASSERT_EQ(ratio == 1.0f, !scales) << dpi;
        ProgramFixture fx;
        app::MainForm& m = fx.Form();
        m.DpiRatio = ratio;
        dictionary::Form3& tip = m.dictionary.Form3;
        tip.Load();
        const float k = scales ? ratio : 1.0f;
        EXPECT_TRUE(tip.TopMost()) << dpi;
        EXPECT_EQ(tip.BorderStyle(), 0);
        EXPECT_FALSE(tip.ShowInTaskbar());
        EXPECT_DOUBLE_EQ(tip.Width(), Scaled(8265, k)) << dpi;
        EXPECT_DOUBLE_EQ(tip.Height(), Scaled(390, k)) << dpi;
        EXPECT_DOUBLE_EQ(tip.Shape1.Width(), Scaled(8265, k)) << dpi;
        EXPECT_DOUBLE_EQ(tip.Label1.Left(), Scaled(135, k)) << dpi;
        EXPECT_DOUBLE_EQ(tip.Label2.Top(), Scaled(75, k)) << dpi;
        EXPECT_DOUBLE_EQ(tip.Label3.Left(), Scaled(1800, k)) << dpi;
        EXPECT_DOUBLE_EQ(tip.Label1.Font().Size, Scaled(12, k)) << dpi;
        EXPECT_DOUBLE_EQ(tip.Label2.Font().Size, Scaled(9.75, k)) << dpi;
        EXPECT_DOUBLE_EQ(tip.Label3.Font().Size, Scaled(9, k)) << dpi;
        EXPECT_EQ(tip.Label1.Font().Name, "Times New Roman");
        EXPECT_TRUE(tip.Label2.Font().Bold);
        // The click surface follows the window's size.
        EXPECT_DOUBLE_EQ(tip.Image1.Width(), tip.Width()) << dpi;
        EXPECT_DOUBLE_EQ(tip.Image1.Height(), tip.Height()) << dpi;

        // Unloaded at exit and loaded again, it is not scaled a second time.
        tip.Unload();
        tip.Load();
        EXPECT_DOUBLE_EQ(tip.Width(), Scaled(8265, k)) << dpi;
        EXPECT_DOUBLE_EQ(tip.Label1.Font().Size, Scaled(12, k)) << dpi;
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
        EXPECT_EQ(fx.env.services.popups[0].menu, m.form2.dictionary.WordMenu.Path());
    }
}

}  // namespace word_tip_form_test
}  // namespace dictionary
