// The small pop-ups a learner opens from the settings menus and the title bar: each opened
// its own way shows its title, captions and buttons whole inside it, on the window, and each
// of its close buttons hides it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/controls/popup_buttons.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "content/content_elements.h"
#include "content/menu_entries.h"
#include "editing/menu_entries.h"
#include "menus/form2.h"
#include "scores/menu_entries.h"
#include "support/screen_audit.h"
#include "support/study_window.h"

namespace audio {
namespace popup_panels_test {

using M = app::MainControls;
using testing_support::StudyWindow;

// The captions of the shown controls in `panel` that lie in its sight.
std::vector<std::string> ShownCaptions(const app::MainForm& m, const ui::Control& panel) {
    // The list is gathered from all controls of the window, since a control knows its container
    // but the panel is not asked for its contents. Positions are compared in the form's
    // coordinates, which makes controls at different depths comparable.
    std::vector<std::string> captions;
    const ui::Point at = panel.FormPosition();
    for (const auto& c : m.Controls()) {
        // Text boxes are passed over, so only fixed wording counts as a caption; controls that are
        // not shown or have no caption add nothing.
        if (!c->IsShown() || c->Caption().empty() || c->kind() == ui::Kind::TextBox) continue;
        bool inside = false;
        // The walk climbs from container to container, so a control inside a frame of the panel
        // counts too. It starts at the control's container, which keeps the panel itself out of
        // its own list.
        for (const ui::Control* p = c->Container(); p && !inside; p = p->Container()) inside = p == &panel;
        const ui::Point p = c->FormPosition();
        // Only the control's top left corner is tested, against the panel's bottom and right
        // edges. For a panel at Y 1000 with height 500, a control at 1499 is taken and one at 1500
        // is not, which leaves out rows that a short panel cuts off.
        if (inside && p.Y < at.Y + panel.Height() && p.X < at.X + panel.Width()) captions.push_back(c->Caption());
    }
    return captions;
}

// One way of opening a pop-up. The captions must all be among those shown, though others may be
// shown as well, and every index in closeButtons gets a round of its own, opened afresh through
// open.
struct PanelCase {
    const char* what;
    std::function<void(app::MainForm&)> open;
    std::function<ui::Control&(app::MainForm&)> panel;
    std::vector<std::string> captions;
    std::vector<int> closeButtons;
};

// The table is built on the first call and handed out by reference, so the loop's references into
// it stay valid. The panel functions state a reference as their return type; without it a lambda
// would return by value.
const std::vector<PanelCase>& Cases() {
    static const std::vector<PanelCase> cases = {
        {"the voice timing panel from the tools menu",
         [](app::MainForm& m) { m.form2.scores.HelpTool.Click(1); },
         [](app::MainForm& m) -> ui::Control& { return m.audioElements.VoiceAdjustPicture(); },
         {"语音调整", "开始点：", "结束点：", "-", "+", "朗读", "保存", "截取", "批量调节>>",
          audio::AudioElements::kCloseButtonFace},
         {audio::AudioElements::kVoiceAdjustCloseCommand}},
        {"the engine chooser from the tools menu",
         [](app::MainForm& m) { m.form2.editing.ytg.Click(2); },
         [](app::MainForm& m) -> ui::Control& { return m.engine.EnginePicture; },
         {"选择发音引擎", "发音引擎", "默认引擎", "备用引擎", audio::AudioElements::kCloseButtonFace},
         {audio::AudioElements::kEngineCloseCommand}},
        {"the engine chooser from the title bar's link",
         [](app::MainForm& m) {
             // The label gets the caption "语音" before the mouse release is raised on it, so the
             // chooser is reached here through the title bar and not through the menu entry used
             // in the case before.
             m.windowLayout.RegLabel.SetCaption("语音");
             m.windowLayout.RegLabel.MouseUp(1, 0, 0, 0);
         },
         [](app::MainForm& m) -> ui::Control& { return m.engine.EnginePicture; },
         {"选择发音引擎", "发音引擎", "默认引擎", "备用引擎"},
         {audio::AudioElements::kEngineCloseCommand}},
        {"the notebook notice after an import",
         [](app::MainForm& m) { m.form2.content.ToNote.Click(); },
         [](app::MainForm& m) -> ui::Control& { return m.contentElements.NoteImportTip(); },
         {"提示", "已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）", "打开笔记本", "关闭",
          audio::AudioElements::kCloseButtonFace},
         {audio::AudioElements::kNoteImportCloseCommands[0], audio::AudioElements::kNoteImportCloseCommands[1]}},
        {"the note pop-up from the full text's menu",
         [](app::MainForm& m) { m.form2.Entry("SetAllAnno").RaiseClick(); },
         [](app::MainForm& m) -> ui::Control& { return m.contentElements.NotePicture(); },
         {"注释", audio::AudioElements::kCloseButtonFace},
         {audio::AudioElements::kNoteCloseCommand}},
    };
    return cases;
}

// The constructor's body runs after w and m are initialised, although they are declared below it,
// so playback can be stopped there before each test.
class PopupPanels : public ::testing::Test {
protected:
    PopupPanels() { w.StopPlayback(); }
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

// Each round opens the panel, audits its layout, looks for the captions and then closes it. Layout
// and caption checks are EXPECTs, so one bad panel is reported in full and the remaining rounds
// still run.
TEST_F(PopupPanels, EachShowsItsDesignWholeAndClosesByEachOfItsButtons) {
    for (const PanelCase& c : Cases()) {
        for (int close : c.closeButtons) {
            SCOPED_TRACE(std::string(c.what) + ", closed by Command12(" + std::to_string(close) + ")");
            // Opening belongs in the inner loop because the round before has closed the panel. The
            // notebook notice, with two close buttons, is therefore opened twice.
            c.open(m);
            ui::Control& panel = c.panel(m);
            std::vector<std::string> findings = testing_support::AuditPanel(m, panel);
            // The whole screen is audited besides the panel, and both lists are joined so that one
            // report names everything found.
            const auto screen = testing_support::AuditScreen(m);
            findings.insert(findings.end(), screen.begin(), screen.end());
            EXPECT_TRUE(findings.empty()) << testing_support::AuditReport(findings);
            const std::vector<std::string> shown = ShownCaptions(m, panel);
            for (const std::string& caption : c.captions)
                EXPECT_NE(std::find(shown.begin(), shown.end(), caption), shown.end())
                    << "\"" << caption << "\" is not shown";
            ui::Button& button = m.popupButtons.Command12[close];
            // The click below is raised by index and says nothing about whether a learner could
            // reach the button, so its being shown is asserted first.
            ASSERT_TRUE(button.IsShown()) << "the close button is not on the panel";
            m.popupButtons.Command12.Click(close);
            EXPECT_FALSE(panel.IsShown());
        }
    }
}

// "批量调节>>" uncovers the batch row, whole inside the taller panel.
TEST_F(PopupPanels, TheBatchLinkUncoversTheBatchRowInsideTheVoiceTimingPanel) {
    // The captions are listed twice, before and after the link is pressed. The first list must
    // lack the row's label, otherwise finding it in the second would not prove that the link
    // uncovered it.
    m.form2.scores.HelpTool.Click(1);
    ui::Control& panel = m.audioElements.VoiceAdjustPicture();
    const auto closed = ShownCaptions(m, panel);
    EXPECT_EQ(std::find(closed.begin(), closed.end(), "从当前句至末句每句调节："), closed.end())
        << "shown before the link";
    m.Label1.Click(audio::AudioElements::kVoiceAdjustBatchLink);
    // The panel's height has to grow along with the row: ShownCaptions drops whatever starts below
    // the bottom edge, and the row would be cut off.
    EXPECT_DOUBLE_EQ(panel.Height(), 2370 * m.DpiRatio);
    const auto open = ShownCaptions(m, panel);
    for (const char* caption : {"从当前句至末句每句调节：", "秒", "修改"})
        EXPECT_NE(std::find(open.begin(), open.end(), caption), open.end()) << "\"" << caption << "\" is not shown";
    // The shift box is checked by itself because ShownCaptions passes over text boxes and looks
    // only at a control's corner. Here the bottom edge, Top plus Height, must lie within the panel
    // too.
    const ui::Control& shift = m.audioElements.BatchShiftText();
    EXPECT_TRUE(shift.IsShown());
    EXPECT_LE(shift.Top() + shift.Height(), panel.Height());
    auto findings = testing_support::AuditPanel(m, panel);
    const auto screen = testing_support::AuditScreen(m);
    findings.insert(findings.end(), screen.begin(), screen.end());
    EXPECT_TRUE(findings.empty()) << testing_support::AuditReport(findings);
}

}  // namespace popup_panels_test
}  // namespace audio
