// The preview pane above the course tree outside video mode: its four sizes in the
// maximised window, the cut-out of the picture the player window shows over it, the
// course tree under it and the size menu.
#include "app/controls/course.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "content/catalogue.h"
#include "content/face.h"
#include "content/recording_rule.h"
#include "dictation/spelling_controls.h"
#include "layout/face.h"
#include "menus/face.h"
#include "menus/form4.h"
#include "modes/mode_index.h"
#include "reading/face.h"
#include "ui/guarded.h"
#include "video/preview_pane.h"
#include "video/video.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"
#include "video/video_form.h"

namespace video {

namespace {

// The window's design: the course tree's width and the study panels' left edge beside it.
constexpr double kDesignedTreeWidth = 2955, kDesignedPanelsLeft = 3125;

}  // namespace

void Inside::VideoSizeZoom() {
    if (m.audio.BackupEngine()) return;
    const double k = m.DpiRatio;
    if (m.ModeIndex == modes::ModeVideo) {
        // The video shows in its own panel: the left column as designed, narrow, as a maximise
        // in video mode leaves it, whatever size the preview had in the mode before.
        m.course.TreeView1.SetWidth(kDesignedTreeWidth * k);
        PlacePanelsAt(kDesignedPanelsLeft * k);
        return;
    }
    const std::optional<PaneStep> step = PaneStepOf(m.content.VideoSizeIndex);
    if (!step) return;
    ui::PictureBox& pane = m.windowLayout.Picture6;
    pane.SetHeight(step->height * k);
    pane.SetWidth(step->width * k);
    m.videoElements.VideoPaneFrameLabel().SetWidth(pane.Width() + 15 * k);
    m.videoElements.VideoPaneEdgeLabel().SetLeft(pane.Left() + pane.Width());
    // In the notebook the picture is the source course's.
    const std::string& shown = content::IsNoteBook(m.CurrentBook) ? m.NoteCurrentBook : m.CurrentBook;
    const std::optional<ui::Rect> cut =
        MaxCutOut(CutOutKindOf(shown), m.content.VideoSizeIndex, pane.Width(), pane.Height(), k);
    video::VideoForm& player = m.audio.videoForm;
    player.WindowsMediaPlayer1.Move(cut->Left, cut->Top, cut->Width, cut->Height);
    player.SetHeight(pane.Height());
    player.SetWidth(pane.Width());
    m.course.TreeView1.SetWidth(pane.Width());
    SetBookTreeView();
    PlacePanelsAt(step->panelsLeft * k);
}

void Inside::PlacePanelsAt(double left) {
    const double k = m.DpiRatio;
    m.modePanels.BackModePicture.SetLeft(left);
    for (ui::PictureBox* panel :
         {&m.modePanels.OrderModePicture, &m.modePanels.SenModePicture, &m.modePanels.VoiceModePicture,
          &m.spelling.WriteModePicture, &m.modePanels.ClickWordModePicture, &m.modePanels.WriteWordModePicture,
          &m.modePanels.CurrentWordModePicture})
        panel->SetLeft(left);
    m.tabs.TextModePicture.SetLeft(left - 15 * k);
    m.tabs.AllWordModePicture.SetLeft(left - 15 * k);
    m.videoBar.VideoModePicture.SetLeft(left - 45 * k);
}

void Inside::FitTreeUnderPane(bool video, bool hidePlayerWithoutVideo) {
    const double k = m.DpiRatio;
    // In video mode the video shows in the video panel instead.
    const bool paneShown = video && m.ModeIndex != modes::ModeVideo;
    ui::PictureBox& pane = m.windowLayout.Picture6;
    pane.SetVisible(paneShown);
    m.videoElements.VideoPaneFrameLabel().SetVisible(paneShown);
    if (paneShown && m.ModeIndex != modes::ModeMini) m.audio.videoForm.Show(false, &m);
    else if (video || hidePlayerWithoutVideo) HidePlayerWindow();
    m.course.TreeView1.SetTop(paneShown ? pane.Top() + pane.Height() + 15 * k : 1665 * k);
    if (m.ModeIndex == modes::ModeMini) return;
    // A window the window manager left smaller (the mini player's strip) gives no room.
    m.course.TreeView1.SetHeight(ui::Room(m.Height() - 400 * k - m.course.TreeView1.Top()));
    m.videoElements.VideoPaneFrameLabel().SetHeight(pane.Height() + 30 * k);
}

void Inside::SetBookTreeView() {
    const bool defaultEngine = !m.audio.BackupEngine();
    const bool video = defaultEngine && content::IsVideoLesson(m.CurrentBook, m.LessonIndex);
    // Pointing at the word list last puts the player away on a lesson without video.
    FitTreeUnderPane(video, defaultEngine && m.reading.PointKind == 2);
}

void Inside::PlacePlayerInNormalWindow() {
    if (m.audio.BackupEngine()) return;
    if (platform::MediaPlayer* player = m.audio.LessonMediaPlayer()) player->SetAutoStart(false);
    const ui::Rect cut = NormalCutOut(m.CurrentBook, m.LessonIndex, m.DpiRatio);
    m.audio.videoForm.WindowsMediaPlayer1.Move(cut.Left, cut.Top, cut.Width, cut.Height);
}

void Inside::EnableVideoSizeMenu() {
    const int step = m.content.VideoSizeIndex;
    menus::Form4& form4 = m.menus.Form4;
    form4.VideoSize[menus::Form4::kLargerVideo].SetEnabled(step < kLargestVideoSize);
    form4.VideoSize[menus::Form4::kSmallerVideo].SetEnabled(step > kSmallestVideoSize);
}

void Inside::VideoSize_Click(int index) {
    content::Content& c = m.content;
    menus::Form4& form4 = m.menus.Form4;
    if (index == menus::Form4::kLargerVideo) {
        form4.VideoSize[menus::Form4::kSmallerVideo].SetEnabled(true);
        c.VideoSizeIndex += 1;
    } else {
        form4.VideoSize[menus::Form4::kLargerVideo].SetEnabled(true);
        c.VideoSizeIndex -= 1;
    }
    c.CurrentVideoSize = c.VideoSizeIndex;
    EnableVideoSizeMenu();
    m.layout.MaxCommand_Click();
    if (content::IsNoteBook(m.CurrentBook)) SetNoteTreeView();
}

}  // namespace video
