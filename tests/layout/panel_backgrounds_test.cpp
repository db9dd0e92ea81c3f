// The study panels after start-up: each panel's bordered background is filled with the page
// colour behind everything in it, so a blank written in the page colour cannot be read, and
// no other shape of the array is filled; the result banners stand in their panels; no empty
// box stands on the window's own band.
#include <gtest/gtest.h>

#include <set>

#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/window_frame.h"
#include "app/settings_elements.h"
#include "dictation/word_dictation_row_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/word_study_copy_controls.h"
#include "layout/face.h"
#include "presenter/face.h"
#include "support/study_window.h"

namespace layout_test {
namespace panel_backgrounds_test {

using testing_support::StudyWindow;

TEST(PanelBackgrounds, EachPanelIsFilledWithThePageColourAndNoOtherShapeIs) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    const std::set<int> panels(std::begin(app::SettingsElements::kModePanelShapes),
                               std::end(app::SettingsElements::kModePanelShapes));
    for (int k : panels) {
        SCOPED_TRACE(k);
        const ui::Shape& s = m.tabs.ModeShape[k];
        EXPECT_EQ(s.FillStyle(), 0);
        EXPECT_EQ(s.FillColor(), StudyWindow::kPage);
        ASSERT_NE(s.Container(), nullptr);
        // Behind every other control of its panel.
        for (const auto& c : m.Controls())
            if (c.get() != &s && c->Container() == s.Container()) EXPECT_LE(s.ZKey(), c->ZKey()) << c->Name();
    }
    for (int k = 0; k < m.tabs.ModeShape.Count(); ++k)
        if (m.tabs.ModeShape.Exists(k) && !panels.count(k))
            EXPECT_EQ(m.tabs.ModeShape[k].FillStyle(), 1) << "ModeShape " << k;
    EXPECT_EQ(m.tabs.ModeShape[0].Container(), &m.modePanels.CurrentWordModePicture);
}

TEST(PanelBackgrounds, ABlankOfWordDictationIsThePageOnThePage) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    ASSERT_GE(m.presenter.SenWordCount, 1);
    const ui::Label& blank = m.wordDictationRow.WriteWordLabel[1];  // "Say"
    ASSERT_TRUE(m.wordDictationRow.WriteWordLine[1].Visible());
    EXPECT_EQ(blank.ForeColor(), StudyWindow::kPage);
    EXPECT_TRUE(blank.BackStyle() == ui::Transparent || blank.BackColor() == StudyWindow::kPage);
}

TEST(PanelBackgrounds, TheResultBannersStandInTheirPanelsWithTheirTexts) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    EXPECT_EQ(m.fillInElements.CurrentWordRightTip().Container(), &m.modePanels.CurrentWordModePicture);
    EXPECT_EQ(m.fillInElements.RecordWordRightTip().Container(), &m.wordStudyCopy.RecordCopyPicture);
    for (ui::Label* text : {&m.fillInElements.CurrentWordRightText(), &m.fillInElements.RecordWordRightText()}) {
        EXPECT_TRUE(text->Visible()) << text->Name();
        EXPECT_TRUE(text->AutoSize()) << text->Name();
    }
    EXPECT_EQ(m.fillInElements.CurrentWordRightText().Container(), &m.fillInElements.CurrentWordRightTip());
    EXPECT_EQ(m.fillInElements.RecordWordRightText().Container(), &m.fillInElements.RecordWordRightTip());
}

// A label on the window itself that shows no text (the version line at the window's foot)
// lets the window's band show through it, in both window states, unless a colour of its own
// is its face (the edge line beside the course tree): a label of the default face would stand
// there as an empty light box.
TEST(PanelBackgrounds, NoEmptyLabelBoxStandsOnTheWindowsBand) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        maximised ? m.layout.MaxCommand_Click() : m.layout.NormalCommand_Click();
        ASSERT_TRUE(m.windowFrame.VersionLabel.IsShown());
        EXPECT_EQ(m.windowFrame.VersionLabel.Container(), nullptr);
        EXPECT_EQ(m.windowFrame.VersionLabel.BackStyle(), ui::Transparent);
        for (const auto& c : m.Controls()) {
            if (c->kind() != ui::Kind::Label || c->Container() || !c->IsShown() || !c->Caption().empty()) continue;
            EXPECT_TRUE(c->BackStyle() == ui::Transparent || c->BackColor() != ui::color::ButtonFace) << c->Path();
        }
    }
}

}  // namespace panel_backgrounds_test
}  // namespace layout_test
