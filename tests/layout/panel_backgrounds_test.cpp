// The study panels after start-up: each panel's bordered background is filled with the page
// colour behind everything in it, so a blank written in the page colour cannot be read, and
// no other shape of the array is filled; the result banners stand in their panels.
#include <gtest/gtest.h>

#include <set>

#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/typing_rows.h"
#include "app/controls/word_rows.h"
#include "presenter/face.h"
#include "support/study_window.h"

namespace layout_test {
namespace panel_backgrounds_test {

using testing_support::StudyWindow;

TEST(PanelBackgrounds, EachPanelIsFilledWithThePageColourAndNoOtherShapeIs) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    const std::set<int> panels(std::begin(app::MainControls::kModePanelShapes),
                               std::end(app::MainControls::kModePanelShapes));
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
        if (m.tabs.ModeShape.Exists(k) && !panels.count(k)) EXPECT_EQ(m.tabs.ModeShape[k].FillStyle(), 1) << "ModeShape " << k;
    EXPECT_EQ(m.tabs.ModeShape[0].Container(), &m.modePanels.CurrentWordModePicture);
}

TEST(PanelBackgrounds, ABlankOfWordDictationIsThePageOnThePage) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    ASSERT_GE(m.presenter.SenWordCount, 1);
    const ui::Label& blank = m.wordRows.WriteWordLabel[1];  // "Say"
    ASSERT_TRUE(m.wordRows.WriteWordLine[1].Visible());
    EXPECT_EQ(blank.ForeColor(), StudyWindow::kPage);
    EXPECT_TRUE(blank.BackStyle() == ui::Transparent || blank.BackColor() == StudyWindow::kPage);
}

TEST(PanelBackgrounds, TheResultBannersStandInTheirPanelsWithTheirTexts) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    EXPECT_EQ(m.CurrentWordRightTip().Container(), &m.modePanels.CurrentWordModePicture);
    EXPECT_EQ(m.RecordWordRightTip().Container(), &m.typingRows.RecordCopyPicture);
    for (ui::Label* text : {&m.CurrentWordRightText(), &m.RecordWordRightText()}) {
        EXPECT_TRUE(text->Visible()) << text->Name();
        EXPECT_TRUE(text->AutoSize()) << text->Name();
    }
    EXPECT_EQ(m.CurrentWordRightText().Container(), &m.CurrentWordRightTip());
    EXPECT_EQ(m.RecordWordRightText().Container(), &m.RecordWordRightTip());
}

}  // namespace panel_backgrounds_test
}  // namespace layout_test
