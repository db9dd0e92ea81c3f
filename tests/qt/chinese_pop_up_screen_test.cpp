// The full text's Chinese pop-up at the largest full-text font, in the real window: the room
// it takes pushes the key-word list at the page's foot further down, and the page's bar
// still reaches the list's last row.
#include <gtest/gtest.h>

#include <string>

#include "app/controls/course.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "demo_window.h"
#include "dictionary/face.h"
#include "dictionary/word_list_row_controls.h"
#include "font_menus.h"
#include "fonts/menu_entries.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "reading/face.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "screen_actor.h"
#include "support/screen_audit.h"

namespace qt_test {
namespace chinese_pop_up_screen_test {

using ChinesePopUpOnScreen = DemoWindow;

TEST_F(ChinesePopUpOnScreen, AtTheLargestFontTheWordListStaysWithinReachOfTheBar) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeAll));
    ASSERT_TRUE(SetFontSize(m.form2.fonts.AllFontSize, kEnglishFontItem, 28)) << "the font dialog never came up";
    ASSERT_TRUE(SettleUntil([&] { return m.fullTextWords.AllWordTextLabel[1].Font().Size == 28; }));
    ASSERT_TRUE(OpenLessonTitled("在餐厅")) << "no lesson 在餐厅 in the demo's course tree";
    m.audio.VoicePause();
    if (m.reading.AllChineseCheck != "0") actor.Click(m.fullTextChineseCheck.AllChineseCheckLabel, ui::button::Left);
    ASSERT_TRUE(SettleUntil([&] { return m.reading.AllChineseCheck == "0"; }));
    const int rows = m.dictionary.WordListCount;
    ASSERT_GT(rows, 0) << "the lesson lists no key words";

    actor.Click(m.fullTextWords.AllWordTextLabel[1], ui::button::Left);
    actor.DblClick(m.fullTextWords.AllWordTextLabel[1]);
    ASSERT_TRUE(SettleUntil([&] { return m.fullTextPage.AllChineseTip.IsShown(); })) << "no Chinese pop-up";
    m.audio.VoicePause();
    Settle(200);
    const auto findings = testing_support::AuditScreen(m);
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << testing_support::AuditReport(findings);

    // Down the page as far as its bar goes: the last row of the list stands whole in the view.
    ui::Button& down = m.fullTextPage.AllWordDownCommand;
    for (int i = 0; i < 200 && down.IsShown() && down.IsEffectivelyEnabled(); ++i) actor.Click(down, ui::button::Left);
    Settle(200);
    const ui::PictureBox& view = m.fullTextView.AllWordTextPicture;
    const ui::PictureBox& page = m.fullTextView.AllWordMainPicture;
    const ui::Label& last = m.wordListRows.WordChineseLabel[rows];
    const ui::Control& list = *last.Container();
    const double bottomInView = page.Top() + list.Top() + last.Top() + last.Height();
    EXPECT_LE(bottomInView, view.ScaleHeight() + 15) << last.Caption() << " is cut at the view's foot";
    w->grab().save(QString::fromStdString((ArtifactFolder() / "qt-chinese-pop-up-28pt.png").string()));
}

}  // namespace chinese_pop_up_screen_test
}  // namespace qt_test
