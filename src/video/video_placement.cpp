// Where the default engine's player window and the subtitle bar stand: over the video
// area in video mode, over the preview pane in the other modes, hidden in the mini player
// and for lessons without video.
#include <algorithm>

#include "app/controls/course.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "content/catalogue.h"
#include "content/recording_rule.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "ui/guarded.h"
#include "video/menu_entries.h"
#include "video/subtitle_window.h"
#include "video/video.h"
#include "video/video_bar_controls.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"

namespace video {

namespace {

constexpr std::string_view kNotFullScreenCaption = "全屏播放";

}  // namespace

bool Inside::FullScreen() const { return VideoMenusOf(m.form2).AllScreen.Caption() != kNotFullScreenCaption; }

bool Inside::VideoLessonShown() const { return content::IsVideoLesson(m.CurrentBook, m.LessonIndex); }

void Inside::HidePlayerWindow() {
    // Hiding a window that was never loaded would load it.
    video::VideoForm& player = m.audio.videoForm;
    if (player.IsLoaded()) player.Hide();
}

void Inside::PlacePlayerOverVideoArea() {
    const double k = m.DpiRatio;
    m.audio.videoForm.Move(m.Left() + m.videoBar.VideoModePicture.Left() + 75 * k, m.Top() + 2030 * k,
                           m.videoOutputs.Picture8.Width(), m.videoOutputs.Picture8.Height());
}

// The part of the backup engine's picture the video area shows, in the window's client
// coordinates: the picture keeps its size in a larger area, so the bar goes on the picture
// itself and not on the bare area round it, where its white text stood on the area's grey.
Inside::WindowSpan Inside::BackupPictureShown() const {
    const ui::PictureBox& area = m.videoOutputs.Picture8;
    const ui::PictureBox& picture = m.videoOutputs.Picture9;
    const double insetX = (area.Width() - area.ScaleWidth()) / 2, insetY = (area.Height() - area.ScaleHeight()) / 2;
    const double left = std::max(0.0, picture.Left()), top = std::max(0.0, picture.Top());
    const double right = std::min(area.ScaleWidth(), picture.Left() + picture.Width());
    const double bottom = std::min(area.ScaleHeight(), picture.Top() + picture.Height());
    const double originX = m.videoBar.VideoModePicture.Left() + area.Left() + insetX;
    const double originY = m.videoBar.VideoModePicture.Top() + area.Top() + insetY;
    return {originX + left, originY + std::max(top, bottom), std::max(0.0, right - left)};
}

double Inside::SubtitleBarTop() const {
    const ui::Form& bar = m.Form15;
    if (m.audio.BackupEngine()) return m.Top() + BackupPictureShown().bottom - bar.Height();
    const video::VideoForm& player = m.audio.videoForm;
    return player.Top() + player.Height() - bar.Height();
}

double Inside::SubtitleBarLeft() const {
    if (m.audio.BackupEngine()) return m.Left() + BackupPictureShown().left;
    return m.audio.videoForm.Left();
}

void Inside::PlaceSubtitleBar() {
    const double width = m.audio.BackupEngine() ? BackupPictureShown().width : m.audio.videoForm.Width();
    m.Form15.Move(SubtitleBarLeft(), SubtitleBarTop(), width);
}

void Inside::SetVideoForm() {
    if (m.audio.BackupEngine()) return;
    if (m.ModeIndex == modes::ModeMini) {
        ui::Guarded([&] { HidePlayerWindow(); });
        return;
    }
    const double k = m.DpiRatio;
    const bool videoMode = m.ModeIndex == modes::ModeVideo;
    if (!videoMode) ui::Guarded([&] { m.audio.videoForm.Move(m.Left() + 105 * k, m.Top() + 1670 * k); });
    // In full screen the full-screen layout owns the window.
    if (FullScreen() || !videoMode) return;
    ui::Guarded([&] {
        PlacePlayerOverVideoArea();
        FillPlayerWindow();
    });
}

void Inside::SetMovieSize() {
    if (content::IsNoteBook(m.CurrentBook)) return;
    // A minimised window has no player or subtitles over it: shown, they would have the window
    // manager show the window again (a "—" clicked before the mode's focus step came was undone
    // so). Shown again, the window puts them back (Form_Resize).
    if (m.WindowState() == ui::WindowState::Minimized) return;
    const bool backup = m.audio.BackupEngine();
    video::VideoForm& player = m.audio.videoForm;
    if (m.ModeIndex != modes::ModeVideo) {
        m.Form15.Hide();
        if (m.WindowsMode == "1") {
            SetVideoForm();
            VideoSizeZoom();
        } else if (!backup) {
            player.Move(player.Left(), player.Top(), m.windowLayout.Picture6.Width(), m.windowLayout.Picture6.Height());
            m.course.TreeView1.SetWidth(m.windowLayout.Picture6.Width());
            PlacePlayerInNormalWindow();
        }
        SetVideoForm();
        SetBookTreeView();
        return;
    }
    const double k = m.DpiRatio;
    m.videoOutputs.Picture8.SetHeight(
        ui::Room(m.videoBar.VideoModePicture.Height() - m.videoBar.Picture4.Height() - 520 * k));
    m.videoOutputs.Picture8.SetWidth(ui::Room(m.videoBar.VideoModePicture.Width() - 120 * k));
    if (backup) {
        m.Form15.Show(false, &m);
    } else {
        // Over the video area whatever the full-screen state.
        player.Show(false, &m);
        PlacePlayerOverVideoArea();
        FillPlayerWindow();
        m.Form15.Show(false, &player);
    }
    PlaceSubtitleBar();
    LayOutSubtitles();
}

void Inside::CloseResultsPage() {
    m.resultsAndReverseInput.ResultsPicture.SetVisible(false);
    m.modes.SetModeFocus();
    if (m.audio.BackupEngine()) return;
    if (m.ModeIndex == modes::ModeMini) {
        HidePlayerWindow();
        return;
    }
    // Opening the panel hid the window only in the normal window.
    if (VideoLessonShown() && m.WindowsMode == "0") m.audio.videoForm.Show(false, &m);
}

void Inside::Timer8_Timer() {
    if (m.audio.BackupEngine()) return;
    // A minimised window has no player over it: shown, it would have the window manager show
    // the window again (mutter did). Shown again, the window starts this timer anew.
    if (m.WindowState() == ui::WindowState::Minimized) return;
    if (m.ModeIndex == modes::ModeMini) {
        ui::Guarded([&] { HidePlayerWindow(); });
        return;
    }
    ui::Guarded([&] {
        if (VideoLessonShown()) m.audio.videoForm.Show(false, &m);
        else if (!content::IsNoteBook(m.CurrentBook)) HidePlayerWindow();
    });
}

}  // namespace video
