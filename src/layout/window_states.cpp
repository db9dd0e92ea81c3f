// The two window states and the fixed order of their steps: the state, the caption
// buttons, the window's rectangle, the skin, every panel's geometry and the placement
// routines of the study modes, then the timers. Every step is tried on its own: one that
// fails is skipped and the next one runs.
#include <cmath>
#include <optional>

#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/controls/tabs.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "dictation/face.h"
#include "dictionary/face.h"
#include "fillin/face.h"
#include "layout/geometry.h"
#include "layout/layout.h"
#include "layout/window_rect.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "practice/face.h"
#include "practice/translation_page_controls.h"
#include "reading/face.h"
#include "reading/full_text_view_controls.h"
#include "ui/guarded.h"
#include "video/face.h"
#include "video/subtitle_window.h"
#include "video/video_elements.h"

namespace layout {

namespace {

constexpr const char* kNoteBook = "我的笔记本";
constexpr int kTextFrame = 9, kAllFrame = 6;  // ModeShape
constexpr int kRightEdge = 0;                 // Image14

}  // namespace

void Inside::MaxCommand_Click() {
    const double d = m.DpiRatio;
    m.WindowsMode = "1";
    m.windowFrame.MaxCommand.SetVisible(false);
    m.windowFrame.NormalCommand.SetVisible(true);
    Try([&] {
        const std::optional<WindowRect> r = MaximisedRect();
        if (!r) return;
        m.SetLeft(r->left);
        m.SetTop(r->top);
        m.SetWidth(r->width);
        m.SetHeight(r->height);
    });
    Try([&] { m.video.VideoSizeZoom(); });
    Try([&] { SetOptionPicture(); });
    Try([&] { TileSkin(); });
    Try([&] { PlaceCaptionButtons(); });
    Try([&] { PlaceMaxPanels(); });
    Try([&] { PlaceMaxPageBars(); });
    Try([&] { m.dictionary.SetWordTop(); });
    Try([&] { m.video.SetBookTreeView(); });
    Try([&] { m.video.SetNoteTreeView(); });
    Try([&] {
        ui::Shape& frame = m.tabs.ModeShape[kTextFrame];
        frame.SetWidth(m.translationPage.TextPicture.Width() + 30 * d);
        frame.SetHeight(m.translationPage.TextPicture.Height() + 30 * d);
    });
    Try([&] { SetAllOptionPos(); });
    Try([&] {
        m.tabs.ModeShape[kAllFrame].SetWidth(m.tabs.ModeShape[kTextFrame].Width());
        m.tabs.ModeShape[kAllFrame].SetHeight(m.tabs.ModeShape[kTextFrame].Height());
    });
    Try([&] { m.videoElements.VideoPaneFrameLabel().SetHeight(m.windowLayout.Picture6.Height() + 15); });
    Try([&] { PlaceColumnEdge(); });
    SentenceSteps();
    ChineseSteps();
    Try([&] { PlaceVideoHeight(true); });
    Try([&] { PlaceMaxBottomRows(); });
    Try([&] { PlaceMaxIcons(); });
    Try([&] { PlaceTips(true); });
    Try([&] { SetProgressPos(); });
    FocusSteps();
    Try([&] { m.windowFrame.Image14[kRightEdge].ZOrder(0); });
    PlacementSteps();
    Try([&] { PlaceWordListWidths(); });
    Try([&] { m.dictionary.SetWordTop(); });
    ToolbarSteps();
    if (m.ModeIndex == modes::ModeVideo) {
        MaxModeIndex = modes::ModeVideo;
        Try([&] { m.Form15.Show(); });
    }
    if (MaxDone == "0") m.loaderTimers.VideoSetupTimer().Start();
    MaxDone = "1";
    if (m.CurrentBook == kNoteBook) Try([&] { m.video.SetNoteTreeView(); });
}

WindowRect Inside::WorkArea() const {
    const ui::Services& desktop = m.env.Desktop();
    const ui::Rect area = desktop.WorkArea();
    const double t = desktop.TwipsPerPixel();
    return {area.Left * t, area.Top * t, area.Width * t, area.Height * t};
}

bool Inside::NormalWindowFits() const {
    const ui::Services& desktop = m.env.Desktop();
    if (!UsableScreen(desktop.ScreenWidth(), desktop.ScreenHeight())) return true;
    return FitsWorkArea(NormalWindowRect(desktop.ScreenWidth(), desktop.ScreenHeight(), m.DpiRatio), WorkArea());
}

std::optional<WindowRect> Inside::MaximisedRect() const {
    if (imposedSize) return ImposedWindowRect({m.Left(), m.Top(), imposedSize->width, imposedSize->height}, m.DpiRatio);
    const ui::Services& desktop = m.env.Desktop();
    // Without a screen to measure the window keeps its rectangle.
    if (!UsableScreen(desktop.ScreenWidth(), desktop.ScreenHeight())) return std::nullopt;
    return MaxWindowRect(desktop.ScreenWidth(), desktop.ScreenHeight(), m.GetTaskbarHeight(), m.DpiRatio, WorkArea());
}

void Inside::FollowImposedSize() {
    if (m.ModeIndex == modes::ModeMini) return;
    const ui::Services& desktop = m.env.Desktop();
    if (UsableScreen(desktop.ScreenWidth(), desktop.ScreenHeight())) {
        const WindowRect normal = NormalWindowRect(desktop.ScreenWidth(), desktop.ScreenHeight(), m.DpiRatio);
        const double pixel = desktop.TwipsPerPixel();
        if (std::abs(m.Width() - normal.width) < pixel && std::abs(m.Height() - normal.height) < pixel) {
            NormalCommand_Click();
            return;
        }
    }
    // Left as it is, the window keeps the old layout in a corner of the new size.
    imposedSize = WindowRect{m.Left(), m.Top(), m.Width(), m.Height()};
    MaxCommand_Click();
}

void Inside::NormalCommand_Click() {
    imposedSize.reset();
    // A fixed-size window larger than the work area would put its caption buttons or its
    // bottom rows off the screen; the window that stretches to the screen takes its place.
    if (!NormalWindowFits()) {
        MaxCommand_Click();
        return;
    }
    const double d = m.DpiRatio;
    m.WindowsMode = "0";
    Try([&] { m.modes.SetModeFocus(); });
    m.windowFrame.NormalCommand.SetVisible(false);
    m.windowFrame.MaxCommand.SetVisible(true);
    Try([&] {
        ui::Services& desktop = m.env.Desktop();
        if (!UsableScreen(desktop.ScreenWidth(), desktop.ScreenHeight())) return;
        const WindowRect r =
            KeptInside(NormalWindowRect(desktop.ScreenWidth(), desktop.ScreenHeight(), m.DpiRatio), WorkArea());
        m.SetTop(r.top);
        m.SetLeft(r.left);
        m.SetWidth(r.width);
        m.SetHeight(r.height);
    });
    // The preview's cut-out is for the other modes; in video mode the player fills its window.
    if (m.ModeIndex != modes::ModeVideo) Try([&] { m.video.PlacePlayerInNormalWindow(); });
    Try([&] { PlaceVideoPaneNormal(); });
    Try([&] { m.video.SetBookTreeView(); });
    Try([&] { PlaceNormalPanels(); });
    Try([&] { PlaceNormalPageBars(); });
    Try([&] { PlaceCaptionButtons(); });
    Try([&] { NormalSkin(); });
    Try([&] { m.video.SetBookTreeView(); });
    Try([&] { m.video.SetNoteTreeView(); });
    Try([&] { m.videoElements.VideoPaneFrameLabel().SetHeight(m.windowLayout.Picture6.Height() + 15 * d); });
    Try([&] { PlaceColumnEdge(); });
    Try([&] { m.windowLayout.FaceImage[1].SetVisible(false); });
    Try([&] { m.windowLayout.Image6[1].SetVisible(false); });
    SentenceSteps();
    Try([&] { m.dictionary.SetWordTop(); });
    ChineseSteps();
    Try([&] { PlaceVideoHeight(false); });
    Try([&] { PlaceNormalBottomRows(); });
    Try([&] { PlaceTips(false); });
    Try([&] { SetProgressPos(); });
    Try([&] { PlaceNormalIcons(); });
    Try([&] { SetAllOptionPos(); });
    FocusSteps();
    PlacementSteps();
    ToolbarSteps();
    if (m.CurrentBook == kNoteBook) {
        Try([&] { PlaceVideoPaneNormal(); });
        Try([&] { m.video.PlacePlayerInNormalWindow(); });
    }
}

// The line ends where the tree does: the designed heights (7095 in the normal window, the
// window's height less 405 maximised) left it 45 twips below the tree's foot, a light strip
// over the window's dark edge at every resolution, or a hair above it.
void Inside::PlaceColumnEdge() {
    const ui::TreeView& tree = m.course.TreeView1;
    ui::Label& edge = m.videoElements.VideoPaneEdgeLabel();
    edge.SetHeight(ui::Room(tree.Top() + tree.Height() - edge.Top()));
}

// The steps both states take alike, in the places of their order.

// The video area, the re-flow, the wrap of the sentence and the Chinese line under it.
void Inside::SentenceSteps() {
    Try([&] { PlacePageWidths(); });
    Try([&] { PlaceVideoWidth(); });
    Try([&] { ReflowSenWords(); });
    Try([&] { WrapSentenceLabels(); });
    Try([&] { m.dictation.SetWriteSenLayout(); });
    Try([&] { PlaceSentenceChinese(); });
    Try([&] { m.dictation.SetUseNum(); });
    Try([&] {
        PlacePageWidths();
        m.fullTextView.AllWordMainPicture.SetWidth(m.translationPage.MainPicture.Width());
    });
}

// The full text laid out, the Chinese wrapped and copied, the rows under it.
void Inside::ChineseSteps() {
    Try([&] { m.reading.SetEnglishMode(); });
    Try([&] { PlaceVoiceRows(); });
    Try([&] { PlaceChineseFollowers(); });
    Try([&] { PlaceFreeSpellingRows(); });
    Try([&] { m.practice.PointToRest(); });
}

// Fill-in's row, the scroll bars, the focus and the strip, the input boxes, the timer.
void Inside::FocusSteps() {
    Try([&] { m.fillin.SetCue(); });
    Try([&] { PlaceFillInRow(); });
    Try([&] { SetVScroll(); });
    Try([&] { MainSen(); });
    Try([&] { AllSen(); });
    Try([&] { m.modes.SetModeFocus(); });
    Try([&] { SetPos(); });
    Try([&] { PlaceEnglishCheck(); });
    Try([&] { PlaceFreeSpellingBox(); });
    m.loaderTimers.SetFocusTimer.SetEnabled(false);
    m.loaderTimers.SetFocusTimer.SetEnabled(true);
    Try([&] { m.video.SetVideoForm(); });
    Try([&] { m.video.SetNoteVideo(); });
    Try([&] { m.dictation.SetModeCommand(); });
}

// The hint box, the markers, the covers, the reverse-dictation input, the first full-text
// row and the result banners.
void Inside::PlacementSteps() {
    Try([&] { PlaceBackHintBox(); });
    Try([&] { PlaceMarkers(); });
    Try([&] { SetChineseLabel(); });
    Try([&] { PlaceBackInput(); });
    Try([&] { FitInputBoxesToPanels(); });
    Try([&] { PlaceFirstFullTextRow(); });
    Try([&] { PlaceResultBanners(); });
}

// The option strip, the video toolbar and the video output.
void Inside::ToolbarSteps() {
    Try([&] { SetOptionPicture(); });
    Try([&] { CentreVideoToolbar(); });
    Try([&] { m.video.SetMovieSize(); });
}

}  // namespace layout
