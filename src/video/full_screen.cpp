// Full-screen video: the menu command with its refusal on the backup engine, the switch
// ToggleFullScreen, and the two full-screen layouts, with and without the toolbar. The menu item's
// caption is the only record of the state; the window system's full-screen state follows it.
#include <utility>

#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/face.h"
#include "base/number.h"
#include "layout/face.h"
#include "layout/window_rect.h"
#include "video/menu_entries.h"
#include "video/subtitle_window.h"
#include "video/video.h"
#include "video/video_bar_controls.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"

namespace video {

namespace {

constexpr std::string_view kNotFullScreenCaption = "全屏播放";
constexpr std::string_view kFullScreenCaption = "退出全屏";
constexpr const char* kNoFullScreenOnBackup =
    "您当前使用的备用发音引擎不支持全屏播放，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。";

// Half of a length rounded to whole twips, the remainder dropped.
double HalfOf(double twips) { return double(base::RoundHalfEven(twips) / 2); }

}  // namespace

void Inside::AllScreen_Click() {
    if (m.audio.BackupEngine()) {
        m.env.Desktop().MsgBox(kNoFullScreenOnBackup, ui::mb::Information, app::kTipTitle);
        return;
    }
    ToggleFullScreen();
}

void Inside::CentreToolbar() {
    m.videoBar.Picture4.SetLeft(HalfOf(m.videoBar.VideoModePicture.Width()) - HalfOf(m.videoBar.Picture4.Width()));
}

void Inside::ToggleFullScreen() {
    // Full screen starts from the maximised layout; leaving it, the window goes back to the
    // state it was in.
    const bool normal = m.WindowsMode == "0";
    if (normal) m.layout.MaxCommand_Click();
    const double k = m.DpiRatio;
    const ui::Services& desktop = m.env.Desktop();
    video::VideoForm& player = m.audio.videoForm;
    if (!FullScreen()) {
        normalBeforeFullScreen_ = normal;
        VideoMenusOf(m.form2).AllScreen.SetCaption(kFullScreenCaption);
        m.Form15.Move(0, m.Form15.Top(), desktop.ScreenWidth());
        LayOutSubtitles();
        AllScr();
        // The window manager's full-screen state once the window has the screen's size: over
        // the desktop's panels, which stand over any other window.
        m.SetFullScreen(true);
        // The subtitles stand on the video where the layout has just put it, not where the
        // window was before.
        LayOutSubtitles();
        // The maximising's own timers place the video over the video area again shortly;
        // the full-screen timer takes it back after them, as after a lesson load.
        m.loaderTimers.FullScreenTimer().Restart();
        return;
    }
    VideoMenusOf(m.form2).AllScreen.SetCaption(kNotFullScreenCaption);
    m.SetFullScreen(false);
    player.ExitCommand.SetVisible(false);
    // Back to the maximised window's rectangle: the work area, out from under the panels.
    const layout::WindowRect maximised = layout::MaxWindowRect(desktop.ScreenWidth(), desktop.ScreenHeight(),
                                                               m.GetTaskbarHeight(), m.DpiRatio, m.layout.WorkArea());
    m.Move(m.Left(), m.Top(), maximised.width, maximised.height);
    ui::PictureBox& panel = m.videoBar.VideoModePicture;
    const ui::PictureBox& reference = m.modePanels.BackModePicture;
    panel.Move(reference.Left() - 45 * k, reference.Top());
    panel.Move(panel.Left(), panel.Top(), m.Width() - 90 * k - panel.Left(), reference.Height());
    m.videoOutputs.Picture8.Move(75 * k, 360 * k, panel.Width() - 120 * k,
                                 panel.Height() - 515 * k - m.videoBar.Picture4.Height());
    player.Move(panel.Left() + m.Left() + 75 * k, m.Top() + 2030 * k, m.videoOutputs.Picture8.Width(),
                m.videoOutputs.Picture8.Height());
    SizePlayerToWindow();
    m.videoBar.Picture4.SetTop(panel.Height() - m.videoBar.Picture4.Height() - 45 * k);
    CentreToolbar();
    m.lessonTexts.Label3[0].SetLeft(-45 * k);
    m.layout.SetPos();
    m.Move(maximised.left, maximised.top);
    m.Form15.Move(player.Left(), m.Form15.Top(), player.Width());
    LayOutSubtitles();
    if (std::exchange(normalBeforeFullScreen_, false)) m.layout.NormalCommand_Click();
}

void Inside::FullScreenLayout(bool toolbar) {
    const double k = m.DpiRatio;
    const ui::Services& desktop = m.env.Desktop();
    video::VideoForm& player = m.audio.videoForm;
    ui::PictureBox& panel = m.videoBar.VideoModePicture;
    player.ExitCommand.SetVisible(toolbar);
    panel.Move(0, 0);
    // The taskbar's band is covered too.
    m.Move(m.Left(), m.Top(), desktop.ScreenWidth(), desktop.ScreenHeight());
    panel.Move(0, 0, m.Width(), m.Height());
    panel.ZOrder(0);
    const double videoHeight = toolbar ? panel.Height() - 200 * k - m.videoBar.Picture4.Height() : panel.Height();
    m.videoOutputs.Picture8.Move(0, 0, m.Width(), videoHeight);
    player.Move(0, 0, m.videoOutputs.Picture8.Width(), m.videoOutputs.Picture8.Height());
    SizePlayerToWindow();
    // Without the toolbar it waits just below the bottom of the screen.
    m.videoBar.Picture4.SetTop(toolbar ? panel.Height() - m.videoBar.Picture4.Height() - 45 * k : panel.Height());
    CentreToolbar();
    m.lessonTexts.Label3[0].SetLeft(-120 * k);
    m.layout.SetPos();
    // The subtitles span the screen, also after the video was put back over the video area
    // meanwhile; the layout of the subtitles that follows stands them on the video's edge.
    m.Form15.SetWidth(desktop.ScreenWidth());
}

void Inside::AllScr() { FullScreenLayout(false); }

void Inside::AllBar() { FullScreenLayout(true); }

}  // namespace video
