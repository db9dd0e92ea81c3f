// The deferred start-up step, the resize handler and the small window services of the
// main window.
#include <string>

#include "app/controls/loader_timers.h"
#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "app/settings_file.h"
#include "app/startup_rules.h"
#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/recording_rule.h"
#include "fillin/fill_in_elements.h"
#include "layout/face.h"
#include "modes/mode_index.h"
#include "platform/services.h"
#include "reading/face.h"
#include "scores/face.h"
#include "ui/guarded.h"
#include "video/face.h"
#include "video/subtitle_window.h"
#include "video/video_bar_controls.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"

namespace app {

namespace {

// The support address that mailLabel opens a new message to.
constexpr const char* kSupportMailAddress = "mailto:tavrilo-support@example.org";

constexpr const char* kNoteBookCourse = "我的笔记本";

}  // namespace

void MainForm::WinTimer_Timer() {
    // Field 5 of the settings text as it stands, through its marks: "1" is the maximised
    // layout, which is put into force here rather than leaving a normal window marked
    // maximised. No field 5 counts as the normal window.
    const auto windowState = settings::Field(SettingsText, SetSlashPos, 5);
    if (windowState && *windowState == "1") {
        ui::Guarded([&] { Move(0, 0); });
        layout.MaxCommand_Click();
        video.VideoSizeZoom();
    }
    windowFrame.WinTimer.SetEnabled(false);
    video.SetVideoForm();
    // The first full-text row: speaker and number centred on the first word.
    ui::Guarded([&] { reading.AlignFirstSentenceIcons(); });
    video.SetNoteVideo();
    ui::Guarded([&] {
        const long long width = base::RoundHalfEven(Width()), height = base::RoundHalfEven(Height());
        ui::PictureBox& popup = Picture7.LoadIfMissing(audio::AudioElements::kVoiceAdjustPicture);
        const long long popupWidth = base::RoundHalfEven(popup.Width());
        const long long popupHeight = base::RoundHalfEven(popup.Height());
        popup.Move(double(base::IntDiv(width, 2) - base::IntDiv(popupWidth, 2)) + 400 * DpiRatio,
                   double(base::IntDiv(height, 2) - base::IntDiv(popupHeight, 2)));
    });
    if (ModeIndex == modes::ModeVoice) {
        ui::Guarded([&] {
            ui::TextBox& copy = Text1.LoadIfMissing(fillin::FillInElements::kRecordCopyText);
            copy.SetText("");
            SetFocusTo(copy);
        });
        NoteReadSen = false;
        audio.VoicePause();
        loaderTimers.Timer19.SetEnabled(true);
    }
    if (ModeIndex == modes::ModeVideo) video.SetMovieSize();
    if (CurrentBook == kNoteBookCourse) {
        video.SetNoteVideo();
        video.SetNoteTreeView();
    }
}

void MainForm::Form_Resize() {
    // Maximised by the window system the window is laid out as the normal one stretched:
    // only a minimised window has no subtitles and no caption buttons to keep in place.
    const bool shown = WindowState() != ui::WindowState::Minimized;
    video::VideoForm& player = audio.videoForm;
    // Hiding a player window that was never loaded would load it; it is not shown then anyway.
    auto hidePlayer = [&] {
        if (player.IsLoaded()) player.Hide();
    };
    if (!engine.Option3.Value()) {
        ui::Guarded([&] {
            if (ModeIndex == modes::ModeMini) {
                hidePlayer();
            } else if (content::IsVideoLesson(CurrentBook, LessonIndex)) {
                // Minimised, the window has no player over it either: shown, it would have the
                // window manager show the window again.
                if (ModeIndex == modes::ModeVideo && shown) {
                    player.Show(false, this);
                } else {
                    hidePlayer();
                }
            } else {
                hidePlayer();
            }
        });
    }
    if (shown) {
        windowFrame.Timer8.SetEnabled(true);
        if (ModeIndex == modes::ModeVideo) ui::Guarded([&] { Form15.Show(); });
    } else if (ModeIndex == modes::ModeVideo) {
        Form15.Hide();
    }
    ui::Guarded([&] { Form15.SetTop(video.SubtitleBarTop()); });
    if (!shown) return;
    ui::Guarded([&] { scores.CentreStatPage(); });
    layout.SetOptionPicture();
    ui::Guarded([&] { windowFrame.VersionLabel.SetTop(Height() - 275 * DpiRatio); });
    ui::Guarded([&] {
        windowFrame.ExitCommand.SetLeft(Width() - windowFrame.ExitCommand.Width());
        windowFrame.MaxCommand.SetLeft(windowFrame.ExitCommand.Left() - windowFrame.MaxCommand.Width());
        windowFrame.NormalCommand.SetLeft(windowFrame.MaxCommand.Left());
        windowFrame.MiniCommand.SetLeft(windowFrame.MaxCommand.Left() - windowFrame.MiniCommand.Width());
        windowFrame.Image14[0].SetLeft(Width() - windowFrame.Image14[0].Width());
        windowFrame.Image9.LoadIfMissing(2).SetLeft(Width() - windowFrame.Image9[2].Width());
    });
}

short MainForm::GetTaskbarHeight() const {
    const ui::Services& desktop = env.Desktop();
    return TaskbarHeight(desktop.ScreenHeight(), desktop.TwipsPerPixel(), desktop.WorkArea());
}

// One fixed address, handed to the desktop's opener as one argument; a missing mail
// program is not reported.
void MainForm::mailLabel_Click() {
    if (services.shell) services.shell->Open(kSupportMailAddress);
}

}  // namespace app
