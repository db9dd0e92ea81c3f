// The player window's own events: its resize, the lesson player's click, double click,
// pointer moves, button release and play-state changes, and the full-screen exit button.
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/catalogue.h"
#include "dictionary/face.h"
#include "dictionary/word_tip_form.h"
#include "menus/face.h"
#include "menus/form4.h"
#include "modes/mode_index.h"
#include "ui/guarded.h"
#include "video/menu_entries.h"
#include "video/subtitle_window.h"
#include "video/video.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"
#include "video/video_form.h"

namespace video {

namespace {

constexpr int kRightButton = 2;
constexpr std::string_view kToolbarShown = "显示工具栏";
constexpr std::string_view kPlainFullScreen = "全屏模式";
constexpr double kTipBelowWords = 90;  // twips, the same at every resolution

}  // namespace

void Inside::BindPlayerWindow() {
    video::VideoForm& w = m.audio.videoForm;
    w.OnResize = [this] { VideoForm_Resize(); };
    w.ExitCommand.Click = [this] { ExitCommand_Click(); };
    w.Text1.Change = [this] { Text1_Change(); };
    ui::PictureBox& player = w.WindowsMediaPlayer1;
    // The platform raises a click for the left button only.
    player.Click = [this] { WindowsMediaPlayer1_Click(1); };
    player.DblClick = [this] { WindowsMediaPlayer1_DoubleClick(); };
    player.MouseMove = [this](int, int, double, double) { WindowsMediaPlayer1_MouseMove(); };
    player.MouseUp = [this](int button, int, double, double) { WindowsMediaPlayer1_MouseUp(button); };
}

void Inside::SizePlayerToWindow() {
    video::VideoForm& w = m.audio.videoForm;
    ui::PictureBox& player = w.WindowsMediaPlayer1;
    player.Move(player.Left(), player.Top(), w.Width(), w.Height());
}

void Inside::FillPlayerWindow() {
    video::VideoForm& w = m.audio.videoForm;
    w.WindowsMediaPlayer1.Move(0, 0, w.Width(), w.Height());
}

void Inside::VideoForm_Resize() {
    video::VideoForm& w = m.audio.videoForm;
    // Outside full screen the player fills the window in video mode; the full-screen layouts
    // size it there, and in the other modes the preview's cut-out does (a resize would undo it).
    if (!FullScreen() && m.ModeIndex == modes::ModeVideo) SizePlayerToWindow();
    w.ExitCommand.SetLeft(w.Width() - w.ExitCommand.Width() - 90 * m.DpiRatio);
}

void Inside::ExitCommand_Click() {
    ToggleFullScreen();
    VideoReadCommand_Click();
}

void Inside::Text1_Change() {
    if (m.audio.videoForm.Text1.Text() == kToolbarShown) AllBar();
    else AllScr();
    LayOutSubtitles();
}

void Inside::WindowsMediaPlayer1_Click(int button) {
    if (button != 1 || m.ModeIndex != modes::ModeVideo) return;
    const ui::Point at = PointerTwips();
    // Without subtitle words to measure the point lies outside them.
    bool inWords = false;
    ui::Guarded([&] { inWords = InSubtitleWordBox(at).value_or(false); });
    if (inWords) {
        ui::Guarded([&] {
            const int i = SubtitleWordAt(at);
            if (i == 0) return;  // between or after the words: neither a word nor play or pause
            m.Form15.VideoIndex = i;
            VideoWord();
        });
        return;
    }
    ui::Guarded([&] {
        if (m.videoBar.VideoReadCommand.Visible()) VideoReadCommand_Click();
        else VideoPauseCommand_Click();
    });
    ui::Guarded([&] { LayOutSubtitles(); });
}

void Inside::WindowsMediaPlayer1_DoubleClick() {
    platform::MediaPlayer* player = m.audio.LessonMediaPlayer();
    if (player && player->FullScreen()) player->SetFullScreen(false);
    ToggleFullScreen();
    VideoReadCommand_Click();
}

void Inside::WindowsMediaPlayer1_MouseMove() {
    const ui::Point at = PointerTwips();
    ui::Guarded([&] {
        if (!FullScreen() || InSubtitleWordBox(at).value_or(false)) return;
        video::VideoForm& w = m.audio.videoForm;
        w.Text2.SetText(base::NumText(at.X) + " " + base::NumText(at.Y));
        // A report where the one before was means the pointer rests: the toolbar goes.
        w.Text1.SetText(w.Text3.Text() == w.Text2.Text() ? kPlainFullScreen : kToolbarShown);
        w.Text3.SetText(w.Text2.Text());
    });
    bool nearWords = false;
    ui::Guarded([&] { nearWords = InSubtitleWordBox(at, kTipBelowWords).value_or(false); });
    if (nearWords) return;
    ui::Guarded([&] { m.dictionary.Form3.Hide(); });
    ui::Guarded([&] { m.videoElements.VideoSenTipPicture().SetVisible(false); });
}

void Inside::WindowsMediaPlayer1_MouseUp(int button) {
    if (m.ModeIndex == modes::ModeVideo) {
        if (button == kRightButton) m.PopupMenu(VideoMenusOf(m.form2).VideoModeSet);
        return;
    }
    if (m.WindowsMode == "1") PopUpVideoWindowMenu();
}

void Inside::PopUpVideoWindowMenu() { m.PopupMenu(m.menus.Form4.VideoWin); }

void Inside::WindowsMediaPlayer1_PlayStateChange() {
    platform::MediaPlayer* player = m.audio.LessonMediaPlayer();
    const bool playing = player && player->GetPlayState() == platform::PlayState::Playing;
    // Lesson playback nobody asked for in these two modes or in the notebook stops at once.
    const bool quietMode =
        m.ModeIndex == modes::ModeVoice || m.ModeIndex == modes::ModeCurrentWord || content::IsNoteBook(m.CurrentBook);
    if (playing && !m.NoteReadSen && quietMode) m.audio.VoicePause();
    const double k = m.DpiRatio;
    video::VideoForm& w = m.audio.videoForm;
    if (m.ModeIndex != modes::ModeVideo) w.Move(m.Left() + 105 * k, m.Top() + 1670 * k);
    if (!FullScreen() && m.ModeIndex == modes::ModeVideo) {
        PlacePlayerOverVideoArea();
        SizePlayerToWindow();
    }
}

}  // namespace video
