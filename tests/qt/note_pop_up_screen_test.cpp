// The note pop-up opened from the full text's settings menu over the key-word list, in the real
// window: its box shows the empty note and none of the list under it, on the X server's screen,
// as it opens, in either window state, and while the page scrolls under it.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>

#include "app/main_form.h"
#include "audio/face.h"
#include "content/content_elements.h"
#include "content/note_popup_controls.h"
#include "demo_window.h"
#include "font_menus.h"
#include "fonts/menu_entries.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_word_controls.h"
#include "screen_actor.h"
#include "screen_picture.h"
#include "server_clicks.h"
#include "settings_menu_clicks.h"

namespace qt_test {
namespace note_pop_up_screen_test {

// Pixels of `shot` within `r` that differ from the colour at r's top left corner (the box's
// own ground, where the empty note shows nothing).
int OtherPixels(const QImage& shot, const QRect& r) {
    const QRgb ground = shot.pixel(r.topLeft());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shot.valid(x, y) && shot.pixel(x, y) != ground) ++n;
    return n;
}

struct Case {
    const char* name;
    bool maximised;
    bool largestFont;  // the page then scrolls under the pop-up
};

class NotePopUpOnScreen : public DrivenDemoWindow, public ::testing::WithParamInterface<Case> {};

TEST_P(NotePopUpOnScreen, ItsBoxShowsNothingOfTheListUnderIt) {
    app::MainForm& m = session->Form();
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeAll));
    if (GetParam().largestFont) {
        ASSERT_TRUE(SetFontSize(m.form2.fonts.AllFontSize, kEnglishFontItem, 28)) << "the font dialog never came up";
        ASSERT_TRUE(SettleUntil([&] { return m.fullTextWords.AllWordTextLabel[1].Font().Size == 28; }));
    }
    if (GetParam().maximised) m.layout.MaxCommand_Click();
    ASSERT_TRUE(OpenLessonTitled("问候与介绍")) << "no lesson 问候与介绍 in the demo's course tree";
    m.audio.VoicePause();
    ASSERT_NO_FATAL_FAILURE(AwaitModeFocus());
    m.CurrentSentence = 2;
    m.presenter.ShowCurrentSen();
    Settle(300);
    ASSERT_TRUE(ChooseFromTheSettingsMenu(*env, m, {"查看/添加当前句注释"}));
    ASSERT_TRUE(SettleUntil([&] { return m.contentElements.NotePicture().IsShown(); })) << "no note pop-up";
    ASSERT_EQ(m.notePopup.AllNoteText.Text(), "");

    // Inside its frame the empty box is all one colour once drawn; the list's letters and lines
    // would be another.
    const QRect box = RectOnScreen(*w, m.notePopup.AllNoteText).adjusted(3, 3, -3, -3);
    auto look = [&](const std::string& when) {
        SCOPED_TRACE(when);
        QImage shot;
        const bool clean = SettleUntil(
            [&] {
                shot = ScreenPicture();
                return OtherPixels(shot, box) == 0;
            },
            3000);
        shot.save(QString::fromStdString(
            (ArtifactFolder() / ("note-pop-up-" + std::string(GetParam().name) + "-" + FileSafe(when) + ".png"))
                .string()));
        EXPECT_TRUE(clean) << OtherPixels(shot, box) << " pixels of something else in the empty note's box at "
                           << box.x() << "," << box.y();
    };
    look("opened");
    ScreenActor actor(*w);
    ui::Button& down = m.fullTextPage.AllWordDownCommand;
    for (int step = 1; step <= 3 && down.IsShown() && down.IsEffectivelyEnabled(); ++step) {
        actor.Click(down, ui::button::Left);
        look("the page down " + std::to_string(step));
    }
}

INSTANTIATE_TEST_SUITE_P(States, NotePopUpOnScreen,
                         ::testing::Values(Case{"Normal", false, false}, Case{"Maximised", true, false},
                                           Case{"LargestFont", false, true}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace note_pop_up_screen_test
}  // namespace qt_test
