// The panels' settings icons and the title bar's link label.
#include <gtest/gtest.h>

#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "audio/engine_controls.h"
#include "content/menu_entries.h"
#include "dictation/menu_entries.h"
#include "fillin/menu_entries.h"
#include "menus/form2.h"
#include "menus/menus.h"
#include "practice/menu_entries.h"
#include "presenter/face.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_study_menu.h"
#include "support/study_window.h"
#include "video/menu_entries.h"

namespace menus {
namespace settings_icons_test {

using testing_support::StudyWindow;

// Checks which popup menu each settings icon opens, and how the title bar's link label answers a
// press and a release. The headless services record the popups in order, so the tests read the
// newest record or compare the number of records before and after. Out-of-range icons and the
// key-sentence wording are tested by calling the icon handler itself. The link label is driven by
// pairs of mouse-down and mouse-up calls, and its caption decides what the release does.
TEST(SettingsIcons, EachIconPopsUpItsModesMenuAndChangesNothingElse) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    Form2& f = m.form2;
    // The menus are held by reference, so path and caption are read from the live menu after the
    // click.
    const struct {
        int icon;
        ui::Menu& menu;
        const char* caption;
    } cases[] = {
        {0, f.practice.OrderSet, "句子排序设置"},        {1, f.practice.ClickSet, "句子回想设置"},
        {2, f.sentenceStudy.SenModeSet, "句子浏览设置"}, {3, f.dictation.WriteSet, "听写测试设置"},
        {4, f.fullText.AllModeSet, "全文模式设置"},      {5, f.dictation.PenModeSet, "自由拼写设置"},
        {6, f.dictation.BackSet, "逆向听写设置"},        {7, f.fillin.CurrentWordModeSet, "单词填空设置"},
        {8, f.video.VideoModeSet, "视频播放设置"},       {9, f.fillin.RecordSet, "跟读对比"},
    };
    auto& popups = w.fx.env.services.popups;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        const int mode = m.ModeIndex, sentence = m.CurrentSentence;
        m.windowLayout.Image10.Click(
            c.icon);  // the panels of the other modes are hidden: their icons are clicked as bound
        // Stops here if nothing was recorded, since back() on an empty list is not allowed.
        ASSERT_FALSE(popups.empty());
        EXPECT_EQ(popups.back().menu, c.menu.Path());
        EXPECT_EQ(c.menu.Caption(), c.caption);
        EXPECT_EQ(m.ModeIndex, mode);
        EXPECT_EQ(m.CurrentSentence, sentence);
    }
    // The icons run from 0 to 9, so 10 is the first index past the end and -1 the first below the
    // start. Neither may add a record.
    const size_t shown = popups.size();
    InsideOf(m.menus).Image10_Click(10);
    InsideOf(m.menus).Image10_Click(-1);
    EXPECT_EQ(popups.size(), shown) << "no icon, no menu";
}

TEST(SettingsIcons, TheFullTextIconWordsTheKeySentenceItemForTheCurrentSentence) {
    StudyWindow w(3);
    app::MainForm& m = w.m;
    // The label just after AllSenOffset decides the wording: opaque offers to cancel the key
    // sentence, transparent offers to set it. The second click shows that the caption is worked
    // out again at each popup.
    const int first = m.presenter.AllSenOffset + 1;
    m.fullTextWords.AllWordTextLabel[first].SetBackStyle(ui::Opaque);
    InsideOf(m.menus).Image10_Click(4);
    EXPECT_EQ(m.form2.content.SetKeySen.Caption(), "取消当前句为重点句");
    m.fullTextWords.AllWordTextLabel[first].SetBackStyle(ui::Transparent);
    InsideOf(m.menus).Image10_Click(4);
    EXPECT_EQ(m.form2.content.SetKeySen.Caption(), "将当前句设为重点句");
}

TEST(SettingsIcons, WithNoSentenceLoadedThereIsNoKeySentence) {
    testing_support::ProgramFixture fx("");
    app::MainForm& m = fx.Form();
    // No label belongs to a sentence at this offset when no lesson is loaded, and the icon must
    // still give the "set" wording.
    m.presenter.AllSenOffset = 40;
    InsideOf(m.menus).Image10_Click(4);
    EXPECT_EQ(m.form2.content.SetKeySen.Caption(), "将当前句设为重点句");
}

TEST(LinkLabel, APressLooksPressedAndTheReleaseActsByTheCaption) {
    for (float dpi : {1.0f, 0.8f}) {
        SCOPED_TRACE(dpi);
        // A new window for each ratio, so position, caption, engine panel and popup records start
        // afresh.
        testing_support::ProgramFixture fx("");
        app::MainForm& m = fx.Form();
        m.DpiRatio = dpi;
        ui::Label& link = m.windowLayout.RegLabel;
        const double left = link.Left(), top = link.Top();
        ASSERT_EQ(link.Caption(), "语音") << "as the window is made";
        m.menus.RegLabel_MouseDown(2, 0, 0, 0);
        // The shift follows the ratio: 15 at 1.0 and 12 at 0.8. The ratio is a float, hence the
        // tolerance.
        EXPECT_NEAR(link.Left(), left + 15 * dpi, 1e-4);
        EXPECT_NEAR(link.Top(), top + 15 * dpi, 1e-4);
        m.menus.RegLabel_MouseDown(1, 0, 0, 0);  // a second press without release does not creep
        EXPECT_NEAR(link.Left(), left + 15 * dpi, 1e-4);
        // One release undoes both presses, and coordinates far from the press neither stop the
        // action nor affect the position.
        m.menus.RegLabel_MouseUp(2, 0, 5000, 5000);
        EXPECT_DOUBLE_EQ(link.Left(), left);
        EXPECT_DOUBLE_EQ(link.Top(), top);
        EXPECT_TRUE(m.engine.EnginePicture.Visible()) << "the right button acts like the left";
        m.menus.RegLabel_MouseDown(1, 0, 0, 0);
        m.menus.RegLabel_MouseUp(1, 0, 0, 0);
        // A second click leaves the panel open: the link shows it and does not toggle it.
        EXPECT_TRUE(m.engine.EnginePicture.Visible());
        EXPECT_TRUE(fx.env.services.popups.empty());

        link.SetCaption("更多");
        // Hidden by hand, because the clicks above left it open and the check below must show that
        // the new caption no longer opens it.
        m.engine.EnginePicture.SetVisible(false);
        fx.env.services.popupChoices.push_back(nullptr);  // dismissed
        m.menus.RegLabel_MouseDown(1, 0, 0, 0);
        m.menus.RegLabel_MouseUp(1, 0, 0, 0);
        ASSERT_EQ(fx.env.services.popups.size(), 1u);
        EXPECT_EQ(fx.env.services.popups[0].menu, m.menus.Form4.MoreSoftware.Path());
        EXPECT_FALSE(m.engine.EnginePicture.Visible());
        EXPECT_DOUBLE_EQ(link.Left(), left);
    }
}

TEST(LinkLabel, TheMoreMenuHoldsItsThreeItems) {
    testing_support::ProgramFixture fx("");
    const menus::Form4& form4 = fx.Form().menus.Form4;
    EXPECT_EQ(form4.MoreSoftware.Caption(), "更多");
    EXPECT_EQ(form4.tsn.Caption(), "常见问题");
    EXPECT_EQ(form4.DownLoadLesson.Caption(), "下载离线语音包");
    EXPECT_EQ(form4.WebSite.Caption(), "访问主页");
}

}  // namespace settings_icons_test
}  // namespace menus
