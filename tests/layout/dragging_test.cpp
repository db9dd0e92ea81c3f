// Dragging the borderless window and its floating panels, the double-click between the
// states, minimising, and the icons and tips of the same mouse handlers.
#include <gtest/gtest.h>

#include "app/controls/loader_timers.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "content/content_elements.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictionary/dictionary_elements.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "modes/modes_elements.h"
#include "reading/mini_player_menu.h"
#include "reading/reading_elements.h"
#include "scores/scores_elements.h"
#include "support/backup_picture.h"
#include "support/study_window.h"
#include "video/subtitle_window.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"

namespace layout_test {
namespace dragging_test {

using M = app::MainControls;
using testing_support::StudyWindow;

// Drives the main window's mouse handlers directly and checks where the window, its floating
// panels, the player and the subtitles end up. A press stores an origin and a later move with the
// left button shifts the target by the distance from it, so the order of MouseDown and MouseMove
// decides each result. The window state, ModeIndex and the chosen engine change what a move does,
// and the tests set these first. The button values are bits, so both buttons held are kLeft |
// kRight = 3.
constexpr int kLeft = 1, kRight = 2;

// Gives each test a fresh study window in the normal state at 3000, 2000, the base of the expected
// positions. The member w must stay declared before m: members are initialised in declaration
// order, and m is bound from w.m.
class Dragging : public ::testing::Test {
protected:
    Dragging() : m(w.m) {
        // The normal state comes first, since the drag tests count on a window that can move from
        // a known place.
        m.layout.NormalCommand_Click();
        m.Move(3000, 2000);
    }
    // Sets both options to opposite values so that exactly one engine is chosen: Option3 for the
    // backup, Option4 for the default.
    void SetEngine(bool backup) {
        m.engine.Option3.SetValue(backup);
        m.engine.Option4.SetValue(!backup);
    }
    StudyWindow w{3};
    app::MainForm& m;
};

TEST_F(Dragging, TheTitleBandTheIconAndTheSurfaceMoveTheNormalWindow) {
    // Three routes to the same drag: the title band and icon are elements of control arrays and
    // pass an index first, while the form's own handlers take none.
    const struct {
        const char* what;
        std::function<void(app::MainForm&, int button, double x, double y)> down, move;
    } handles[] = {
        {"title band",
         [](app::MainForm& m, int b, double x, double y) { m.windowLayout.FaceImage.MouseDown(1, b, 0, x, y); },
         [](app::MainForm& m, int b, double x, double y) { m.windowLayout.FaceImage.MouseMove(1, b, 0, x, y); }},
        {"title icon",
         [](app::MainForm& m, int b, double x, double y) {
             m.IconImage.MouseDown(modes::ModesElements::kTitleIcon, b, 0, x, y);
         },
         [](app::MainForm& m, int b, double x, double y) {
             m.IconImage.MouseMove(modes::ModesElements::kTitleIcon, b, 0, x, y);
         }},
        {"surface", [](app::MainForm& m, int b, double x, double y) { m.MouseDown(b, 0, x, y); },
         [](app::MainForm& m, int b, double x, double y) { m.MouseMove(b, 0, x, y); }},
    };
    for (const auto& h : handles) {
        SCOPED_TRACE(h.what);
        // Each handle starts from the same place, because the previous round leaves the window at
        // 3310, 2220.
        m.Move(3000, 2000);
        h.down(m, kLeft, 100, 50);
        h.move(m, kLeft, 400, 250);
        // The shift is the move less the press: 3000 + (400 - 100) = 3300 and 2000 + (250 - 50) =
        // 2200.
        EXPECT_DOUBLE_EQ(m.Left(), 3300);
        EXPECT_DOUBLE_EQ(m.Top(), 2200);
        EXPECT_DOUBLE_EQ(m.Width(), 12255) << "the size is kept";
        // The right button, or both, moves nothing; an origin stored by any button is still the origin.
        h.move(m, kRight, 900, 900);
        h.move(m, kLeft | kRight, 900, 900);
        EXPECT_DOUBLE_EQ(m.Left(), 3300);
        // The right press replaces the origin 100, 50 by 0, 0, so the left move to 10, 20 adds 10
        // and 20. With the old origin the left edge would go to 3300 - 90 = 3210.
        h.down(m, kRight, 0, 0);
        h.move(m, kLeft, 10, 20);
        EXPECT_DOUBLE_EQ(m.Left(), 3310);
        EXPECT_DOUBLE_EQ(m.Top(), 2220);
    }
}

TEST_F(Dragging, TheMaximisedWindowStoresNoOriginAndStays) {
    // Maximising puts the window at 0, 0; a drag that still worked would take it to 300, 200.
    m.layout.MaxCommand_Click();
    m.windowLayout.FaceImage.MouseDown(1, kLeft, 0, 100, 50);
    m.windowLayout.FaceImage.MouseMove(1, kLeft, 0, 400, 250);
    m.MouseDown(kLeft, 0, 100, 50);
    m.MouseMove(kLeft, 0, 400, 250);
    EXPECT_DOUBLE_EQ(m.Left(), 0);
    EXPECT_DOUBLE_EQ(m.Top(), 0);
}

TEST_F(Dragging, ADoubleClickTogglesByTheMaximiseButtonAndLeavesNoOriginBehind) {
    // A double-click begins with a press, which stores an origin in the normal state; the toggle
    // has to discard it.
    m.windowLayout.FaceImage.MouseDown(1, kLeft, 0, 100, 50);
    m.windowLayout.FaceImage.DblClick(1);
    EXPECT_EQ(m.WindowsMode, "1");
    m.modesElements.TitleIcon().RaiseDblClick();
    EXPECT_EQ(m.WindowsMode, "0");
    // The position is read after the restore, so the check below sees just the effect of the stray
    // move. An origin left at 100, 50 would shift the window by 3900, 2950.
    const double left = m.Left(), top = m.Top();
    // The move after the restoring double-click has no press of its own: the window stays.
    m.windowLayout.FaceImage.MouseMove(1, kLeft, 0, 4000, 3000);
    EXPECT_DOUBLE_EQ(m.Left(), left);
    EXPECT_DOUBLE_EQ(m.Top(), top);
    m.DblClick();
    EXPECT_EQ(m.WindowsMode, "1");
    EXPECT_FALSE(m.IconImage.DblClick) << "only the title icon of the icons toggles";
    // A control array may have gaps, so Exists is asked before an element is read.
    for (int i = 0; i <= m.IconImage.UBound(); ++i)
        if (i != modes::ModesElements::kTitleIcon && m.IconImage.Exists(i))
            EXPECT_FALSE(m.IconImage[i].TakesDoubleClick()) << "icon " << i;
}

TEST_F(Dragging, ThePlayerWindowFollowsByModeOnTheDefaultEngine) {
    SetEngine(false);
    video::VideoForm& player = m.audio.videoForm;
    player.Show();
    // Offsets of the player from the main window's corner after the drag. A left of -1 marks a
    // value worked out from VideoModePicture in the loop, and the zeros of the hidden case are not
    // read.
    const struct {
        int mode;
        double left, top;
        bool shown;
    } cases[] = {
        {modes::ModeAll, 105, 1670, true},
        {modes::ModeVideo, -1, 2030, true},
        {modes::ModeMini, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        m.ModeIndex = c.mode;
        // Shown again in each round, so that a hidden player in mini mode is the result of the
        // move and not left over from before.
        player.Show();
        m.Move(3000, 2000);
        m.MouseDown(kLeft, 0, 0, 0);
        m.MouseMove(kLeft, 0, 15, 30);
        EXPECT_EQ(player.Visible(), c.shown);
        if (!c.shown) continue;
        const double left = c.left < 0 ? m.videoBar.VideoModePicture.Left() + 75 : c.left;
        // The drag of 15, 30 takes the window to 3015, 2030; in ModeAll the player therefore lands
        // at 3015 + 105 = 3120 and 2030 + 1670 = 3700.
        EXPECT_DOUBLE_EQ(player.Left(), 3015 + left);
        EXPECT_DOUBLE_EQ(player.Top(), 2030 + c.top);
        if (c.mode == modes::ModeVideo) {
            // Form15 shares the player's left and bottom edges, so its own height may vary without
            // breaking the alignment.
            EXPECT_DOUBLE_EQ(m.Form15.Left(), player.Left());
            EXPECT_DOUBLE_EQ(m.Form15.Top() + m.Form15.Height(), player.Top() + player.Height());
        }
    }
}

TEST_F(Dragging, TheBackupEngineMovesTheSubtitlesAndNoPlayer) {
    SetEngine(true);
    video::VideoForm& player = m.audio.videoForm;
    // Read before the drag, since on this engine the player must stay put while Form15 lines up
    // with the picture inside the main window.
    const double playerLeft = player.Left();
    m.ModeIndex = modes::ModeAll;
    m.MouseDown(kLeft, 0, 0, 0);
    m.MouseMove(kLeft, 0, 15, 30);
    EXPECT_DOUBLE_EQ(player.Left(), playerLeft);
    const testing_support::ScreenSpan picture = testing_support::BackupPictureOnScreen(m);
    EXPECT_DOUBLE_EQ(m.Form15.Left(), picture.left);
    EXPECT_DOUBLE_EQ(m.Form15.Top() + m.Form15.Height(), picture.bottom);
}

// A panel follows the mouse up to the window's edges and no further, so that its close
// button stays within reach.
TEST_F(Dragging, FloatingPanelsMoveInBothStatesAndStayInsideTheWindow) {
    // The normal state has to come first: the fixture supplies it, and the maximise button is
    // clicked just for the second round.
    for (const char* state : {"0", "1"}) {
        SCOPED_TRACE(state);
        if (std::string_view(state) == "1") m.layout.MaxCommand_Click();
        for (int k : {audio::AudioElements::kVoiceAdjustPicture, content::ContentElements::kNotePicture,
                      content::ContentElements::kNoteImportTip, scores::ScoresElements::kStatPicture,
                      dictionary::DictionaryElements::kSenTipPicture}) {
            // The panel may not exist yet in the control array, so it is loaded before it is
            // moved.
            ui::PictureBox& panel = m.Picture7.LoadIfMissing(k);
            panel.Move(1000, 1000);
            m.Picture7.MouseDown(k, kLeft, 0, 50, 50);
            m.Picture7.MouseMove(k, kLeft, 0, 150, 60);
            // The panel moves by the move less the press: 1000 + (150 - 50) = 1100 and 1000 + (60
            // - 50) = 1010.
            EXPECT_DOUBLE_EQ(panel.Left(), 1100) << k;
            EXPECT_DOUBLE_EQ(panel.Top(), 1010) << k;
            // Dragged past each edge from 1000, 1000 with the press at 50, 50.
            const double right = m.ScaleWidth() - panel.Width(), bottom = m.ScaleHeight() - panel.Height();
            // Each axis is limited on its own. Past the left edge, x would be 1000 - 20050 =
            // -19050 and stops at 0, while y still follows by 10 to 1010. On the right and bottom
            // the limit is the window's inner size less the panel's size.
            const struct {
                const char* past;
                double x, y, left, top;
            } edges[] = {
                {"the left edge", -20000, 60, 0, 1010},
                {"the right edge", 90000, 60, right, 1010},
                {"the top", 60, -20000, 1010, 0},
                {"the bottom right corner", 90000, 90000, right, bottom},
            };
            for (const auto& e : edges) {
                // Position and press are renewed for each edge, as the previous case leaves the
                // panel at a limit.
                panel.Move(1000, 1000);
                m.Picture7.MouseDown(k, kLeft, 0, 50, 50);
                m.Picture7.MouseMove(k, kLeft, 0, e.x, e.y);
                EXPECT_DOUBLE_EQ(panel.Left(), e.left) << k << " past " << e.past;
                EXPECT_DOUBLE_EQ(panel.Top(), e.top) << k << " past " << e.past;
            }
        }
        // The word tip's Chinese line drags its panel.
        ui::PictureBox& tip = m.dictionaryElements.SenTipPicture();
        tip.Move(500, 500);
        // The events go to the label but the panel holding it must move: 500 + 100 = 600 and 500 +
        // 50 = 550.
        m.Label1.MouseDown(dictionary::DictionaryElements::kSenTipChinese, kLeft, 0, 10, 10);
        m.Label1.MouseMove(dictionary::DictionaryElements::kSenTipChinese, kLeft, 0, 110, 60);
        EXPECT_DOUBLE_EQ(tip.Left(), 600);
        EXPECT_DOUBLE_EQ(tip.Top(), 550);
        // A move over one panel after a press on another moves nothing.
        const double statTop = m.scoresElements.StatPicture().Top();
        // The statistics panel was pressed in the loop above, but the latest press was on the word
        // tip, so that older origin must no longer count.
        m.Picture7.MouseMove(scores::ScoresElements::kStatPicture, kLeft, 0, 999, 999);
        EXPECT_DOUBLE_EQ(m.scoresElements.StatPicture().Top(), statTop);
    }
}

TEST_F(Dragging, MinimisingHidesThePlayerOnlyOnTheDefaultEngine) {
    for (bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        SetEngine(backup);
        // The second round would otherwise begin with the window still minimised by the first.
        m.SetWindowState(ui::WindowState::Normal);
        m.audio.videoForm.Show();
        m.layout.MiniCommand_Click();
        EXPECT_EQ(m.WindowState(), ui::WindowState::Minimized);
        // The expected visibility equals the flag: hidden when backup is false, still shown when
        // it is true.
        EXPECT_EQ(m.audio.videoForm.Visible(), backup);
        // WindowsMode tells normal from maximised and is left alone by minimising.
        EXPECT_EQ(m.WindowsMode, "0");
    }
}

TEST_F(Dragging, IconsAndTipsAnswerTheMouse) {
    // The mini player's menu on any button.
    w.d.ChooseInNextPopup(nullptr);
    m.IconImage.MouseDown(reading::ReadingElements::kMiniMenuIcon, kRight, 0, 0, 0);
    // An assertion that stops the test, because back() on an empty list is undefined.
    ASSERT_FALSE(w.fx.env.services.popups.empty());
    EXPECT_EQ(w.fx.env.services.popups.back().menu, m.form2.miniPlayer.MiniSet.Path());
    // The reverse-dictation input: the menu only on the right button, the focus back on any.
    const size_t popups = w.fx.env.services.popups.size();
    m.Picture7.MouseDown(dictation::DictationElements::kBackInputPicture, kLeft, 0, 0, 0);
    EXPECT_EQ(w.fx.env.services.popups.size(), popups);
    m.Picture7.MouseDown(dictation::DictationElements::kBackInputPicture, kRight, 0, 0, 0);
    // The last popup before this was the mini player's, so a right press that opened nothing would
    // fail here.
    EXPECT_EQ(w.fx.env.services.popups.back().menu, m.form2.dictation.BackSet.Path());
    // The tip of the first sentence stays while the mouse is over it.
    m.loaderTimers.TipHideTimer().Start();
    // The timer is started by hand first, so finding it disabled shows that this move stopped it.
    // Button 0 means a plain hover.
    m.Label1.MouseMove(modes::ModesElements::kBackToFirstLink, 0, 0, 0, 0);
    EXPECT_FALSE(m.loaderTimers.TipHideTimer().Enabled());
    m.loaderTimers.TipHideTimer().Start();
    m.Picture7.MouseMove(content::ContentElements::kBackToFirstTip, 0, 0, 0, 0);
    EXPECT_FALSE(m.loaderTimers.TipHideTimer().Enabled());
    // The video sentence tip hides under the mouse.
    m.videoElements.VideoSenTipPicture().SetVisible(true);
    m.Label1.MouseMove(video::VideoElements::kVideoSenTipLabel, 0, 0, 0, 0);
    EXPECT_FALSE(m.videoElements.VideoSenTipPicture().Visible());
}

TEST_F(Dragging, TheSurfaceHidesTheVideoTipsInVideoModeOnly) {
    for (int mode : {modes::ModeVideo, modes::ModeAll}) {
        SCOPED_TRACE(mode);
        m.ModeIndex = mode;
        // Both tips are shown again in each round, because the video round hides them and the
        // second must find them visible.
        m.contentElements.NextLessonTip().SetVisible(true);
        m.videoElements.SubtitleTip().SetVisible(true);
        m.layout.MaxCommand_Click();
        // A hover with no button held is enough to hide the tips, and it works in the maximised
        // window, where dragging does not.
        m.MouseMove(0, 0, 10, 10);
        EXPECT_EQ(m.contentElements.NextLessonTip().Visible(), mode != modes::ModeVideo);
        EXPECT_EQ(m.videoElements.SubtitleTip().Visible(), mode != modes::ModeVideo);
    }
}

TEST_F(Dragging, TheSpeakersPressedLookAlwaysComesBackToItsRestPlace) {
    ui::Image& speaker = m.IconImage.LoadIfMissing(35);
    speaker.Move(600, 300);
    m.IconImage.MouseDown(35, kRight, 0, 0, 0);
    // The pressed look is an offset of 15 on both axes from the rest place 600, 300.
    EXPECT_DOUBLE_EQ(speaker.Left(), 615);
    EXPECT_DOUBLE_EQ(speaker.Top(), 315);
    m.IconImage.MouseDown(35, kLeft, 0, 0, 0);  // a press whose release was lost
    // The second press must still count from 600; counting from the shifted place would give 630.
    EXPECT_DOUBLE_EQ(speaker.Left(), 615) << "no creeping";
    // Release returns to the place held before the first press. Had the second press recorded 615
    // as the rest place, the speaker would stay displaced.
    m.layout.pressedLooks.Release(speaker);
    EXPECT_DOUBLE_EQ(speaker.Left(), 600);
    EXPECT_DOUBLE_EQ(speaker.Top(), 300);
}

}  // namespace dragging_test
}  // namespace layout_test
