// The borderless window's frame under the mouse: dragging the window by its title band,
// its title icon or its bare surface with the player windows following, the double-click
// between the two states, minimising, dragging the floating panels, and what the same
// handlers do for the icons and tips of their other indices.
#include <filesystem>
#include <memory>

#include "app/controls/loader_timers.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "audio/audio_elements.h"
#include "audio/face.h"
#include "content/content_elements.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/face.h"
#include "fillin/fill_in_elements.h"
#include "layout/geometry.h"
#include "layout/layout.h"
#include "layout/layout_elements.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "modes/modes_elements.h"
#include "reading/mini_player_menu.h"
#include "reading/reading_elements.h"
#include "scores/face.h"
#include "scores/scores_elements.h"
#include "video/face.h"
#include "video/subtitle_window.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"

namespace layout {

namespace {

using M = app::MainControls;

constexpr int kLeftButton = 1, kRightButton = 2;
constexpr double kPressOffset = 15;  // the word speakers' pressed look, not scaled
constexpr int kWordSoundIcons[] = {34, 35, 36};
constexpr int kDraggablePanels[] = {audio::AudioElements::kVoiceAdjustPicture, content::ContentElements::kNotePicture,
                                    content::ContentElements::kNoteImportTip, scores::ScoresElements::kStatPicture,
                                    dictionary::DictionaryElements::kSenTipPicture};

bool IsDraggablePanel(int index) {
    for (int k : kDraggablePanels)
        if (k == index) return true;
    return false;
}

}  // namespace

void PressedLooks::Press(ui::Control& c, double offset) {
    // The rest place is taken at the first press after a release, so presses without a
    // release keep the first rest place.
    const auto [it, fresh] = rest_.try_emplace(&c, Rest{c.Left(), c.Top()});
    c.Move(it->second.left + offset, it->second.top + offset);
}

void PressedLooks::Release(ui::Control& c) {
    const auto it = rest_.find(&c);
    if (it == rest_.end()) return;
    c.Move(it->second.left, it->second.top);
    rest_.erase(it);
}

std::unique_ptr<Layout> MakeLayout(app::MainForm& form) { return std::make_unique<Inside>(form); }

void Inside::BindHandlers() {
    FillTipTexts();
    BindWheelScrolling();
    m.windowFrame.MaxCommand.Click = [this] { MaxCommand_Click(); };
    m.windowFrame.NormalCommand.Click = [this] { NormalCommand_Click(); };
    m.windowFrame.MiniCommand.Click = [this] { MiniCommand_Click(); };
    m.OnSizedByWindowSystem = [this] { FollowImposedSize(); };
    m.windowLayout.FaceImage.MouseDown = [this](int, int b, int s, double x, double y) {
        FaceImage_MouseDown(b, s, x, y);
    };
    m.windowLayout.FaceImage.MouseMove = [this](int, int b, int s, double x, double y) {
        FaceImage_MouseMove(b, s, x, y);
    };
    m.windowLayout.FaceImage.DblClick = [this](int) { ToggleWindowState(); };
    m.MouseDown = [this](int b, int s, double x, double y) { Form_MouseDown(b, s, x, y); };
    m.MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    m.DblClick = [this] { ToggleWindowState(); };
    m.IconImage.MouseDown = [this](int i, int b, int s, double x, double y) { IconImage_MouseDown(i, b, s, x, y); };
    m.IconImage.MouseMove = [this](int i, int b, int s, double x, double y) { IconImage_MouseMove(i, b, s, x, y); };
    m.IconImage.MouseUp = [this](int i, int b, int s, double x, double y) { IconImage_MouseUp(i, b, s, x, y); };
    // The title icon's own: the other icons (scroll arrows, speakers, ticks) take a quick second
    // click as a click.
    m.modesElements.TitleIcon().DblClick = [this] { ToggleWindowState(); };
    m.Picture7.MouseDown = [this](int i, int b, int s, double x, double y) { Picture7_MouseDown(i, b, s, x, y); };
    m.Picture7.MouseMove = [this](int i, int b, int s, double x, double y) { Picture7_MouseMove(i, b, s, x, y); };
    m.Label1.MouseDown = [this](int i, int b, int s, double x, double y) { Label1_MouseDown(i, b, s, x, y); };
    m.Label1.MouseMove = [this](int i, int b, int s, double x, double y) { Label1_MouseMove(i, b, s, x, y); };
}

void Inside::StoreOrigin(const void* handle, double x, double y) {
    DragX = x;
    DragY = y;
    dragOrigin = handle;
}

// A move drags only with the left button alone, from an origin its own handle took: a
// stray move after a double-click restored the window finds no origin of its own.
bool Inside::Dragging(const void* handle, int button) const { return button == kLeftButton && dragOrigin == handle; }

void Inside::MoveWindowBy(double x, double y, bool bySurface) {
    const double d = m.DpiRatio;
    // The borderless window has no frame of the system's to drag it back by: it stays on
    // the work area.
    const WindowRect to = KeptInside({m.Left() - DragX + x, m.Top() - DragY + y, m.Width(), m.Height()}, WorkArea());
    m.Move(to.left, to.top);
    const bool backup = m.audio.BackupEngine();
    video::VideoForm& player = m.audio.videoForm;
    if (!backup) {
        Try([&] {
            if (m.ModeIndex == modes::ModeMini) {
                if (player.IsLoaded()) player.Hide();
            } else if (m.ModeIndex == modes::ModeVideo) {
                player.Move(m.Left() + m.videoBar.VideoModePicture.Left() + 75 * d, m.Top() + 2030 * d);
            } else {
                player.Move(m.Left() + 105 * d, m.Top() + 1670 * d);
            }
        });
    }
    if (!bySurface) return;
    Try([&] {
        if (backup) {
            m.Form15.Move(m.video.SubtitleBarLeft(), m.video.SubtitleBarTop());
        } else if (m.ModeIndex == modes::ModeVideo) {
            m.Form15.Move(player.Left(), player.Top() + player.Height() - m.Form15.Height());
        }
    });
}

void Inside::DragWindow(const void* handle, int button, double x, double y) {
    if (Dragging(handle, button)) MoveWindowBy(x, y, false);
}

void Inside::MovePanelBy(ui::Control& panel, const void* handle, int button, double x, double y) {
    if (!Dragging(handle, button)) return;
    // A panel stays inside the window, so that its close button can still be reached.
    const ui::Control* box = panel.Container();
    const double width = box ? box->Width() : m.ScaleWidth();
    const double height = box ? box->Height() : m.ScaleHeight();
    const WindowRect to = KeptInside({panel.Left() - DragX + x, panel.Top() - DragY + y, panel.Width(), panel.Height()},
                                     {0, 0, width, height});
    panel.Move(to.left, to.top);
}

void Inside::FaceImage_MouseDown(int, int, double x, double y) {
    if (m.WindowsMode == "0") StoreOrigin(&m.windowLayout.FaceImage, x, y);
}

void Inside::FaceImage_MouseMove(int button, int, double x, double y) {
    if (m.WindowsMode == "0" && Dragging(&m.windowLayout.FaceImage, button)) MoveWindowBy(x, y, false);
}

void Inside::Form_MouseDown(int, int, double x, double y) {
    if (m.WindowsMode == "0") StoreOrigin(&m, x, y);
}

void Inside::Form_MouseMove(int button, int, double x, double y) {
    if (m.WindowsMode == "0" && Dragging(&m, button)) MoveWindowBy(x, y, true);
    if (m.ModeIndex == modes::ModeVideo) {
        Try([&] {
            if (m.contentElements.NextLessonTip().Visible()) m.contentElements.NextLessonTip().SetVisible(false);
        });
        Try([&] {
            if (m.videoElements.SubtitleTip().Visible()) m.videoElements.SubtitleTip().SetVisible(false);
        });
    }
}

void Inside::ToggleWindowState() {
    if (m.windowFrame.MaxCommand.Visible()) {
        MaxCommand_Click();
    } else {
        NormalCommand_Click();
    }
    // The press that began the double-click is no origin for the window at its new place.
    dragOrigin = nullptr;
}

void Inside::MiniCommand_Click() {
    // The player and the subtitles over the window go down first: a window manager shows a
    // minimised window again for a window of its own still up over it (openbox and xfwm4 undid
    // the "—" of a video lesson so).
    if (!m.audio.BackupEngine() && m.audio.videoForm.IsLoaded()) m.audio.videoForm.Hide();
    if (m.Form15.IsLoaded()) m.Form15.Hide();
    m.SetWindowState(ui::WindowState::Minimized);
}

void Inside::IconImage_MouseDown(int index, int button, int, double x, double y) {
    switch (index) {
        case reading::ReadingElements::kMiniMenuIcon: m.PopupMenu(reading::MiniPlayerMenuOf(m.form2).MiniSet); return;
        case layout::LayoutElements::kVolumeIcon:
            // The player window owns the dialog only where it exists: on the default engine.
            m.audio.ShowVolumeDialog(m.audio.BackupEngine() ? static_cast<ui::Form*>(&m) : &m.audio.videoForm);
            return;
        case modes::ModesElements::kTitleIcon:
            if (m.WindowsMode == "0") StoreOrigin(&m.modesElements.TitleIcon(), x, y);
            return;
        case fillin::FillInElements::kRecordReadIcon:
            Try([&] {
                const std::filesystem::path pressed = m.programFolder.Resolve("\\Bitmap\\Read_1.gif");
                std::error_code ec;
                // Without the pressed picture the icon keeps the one it has.
                if (std::filesystem::is_regular_file(pressed, ec)) m.IconImage[index].SetPicture(pressed.string());
            });
            return;
        default: break;
    }
    for (int k : kWordSoundIcons)
        if (index == k) Try([&] { pressedLooks.Press(m.IconImage[index], kPressOffset); });
    (void)button;
}

void Inside::IconImage_MouseMove(int index, int button, int, double x, double y) {
    // The array has one binding: the statistics page's stars show their tips.
    if (scores::Scores::IsStarIcon(index)) {
        m.scores.StarIcon_MouseMove(index);
        return;
    }
    if (index == modes::ModesElements::kTitleIcon && m.WindowsMode == "0" &&
        Dragging(&m.modesElements.TitleIcon(), button))
        MoveWindowBy(x, y, false);
}

void Inside::IconImage_MouseUp(int index, int, int, double, double) {
    m.dictionary.IconImage_MouseUp(index);
    for (int k : kWordSoundIcons)
        if (index == k) Try([&] { pressedLooks.Release(m.IconImage[index]); });
}

void Inside::Picture7_MouseDown(int index, int button, int, double x, double y) {
    if (index == dictation::DictationElements::kBackInputPicture) {
        if (button == kRightButton) m.PopupMenu(dictation::DictationMenusOf(m.form2).BackSet);
        Try([&] { m.modes.SetModeFocus(); });
        return;
    }
    if (IsDraggablePanel(index)) StoreOrigin(&m.Picture7[index], x, y);
}

void Inside::Picture7_MouseMove(int index, int button, int, double x, double y) {
    if (index == content::ContentElements::kBackToFirstTip) {
        m.loaderTimers.TipHideTimer().Stop();
        return;
    }
    if (IsDraggablePanel(index)) MovePanelBy(m.Picture7[index], &m.Picture7[index], button, x, y);
}

void Inside::Label1_MouseDown(int index, int button, int shift, double x, double y) {
    if (index == dictionary::DictionaryElements::kSenTipChinese) StoreOrigin(&m.Label1[index], x, y);
    // The array has one binding: the presses that belong to the pop-up panels go on to audio.
    m.audio.Label1_MouseDown(index, button, shift, x, y);
}

void Inside::Label1_MouseMove(int index, int button, int, double x, double y) {
    switch (index) {
        case video::VideoElements::kVideoSenTipLabel:
            Try([&] {
                if (m.videoElements.VideoSenTipPicture().Visible())
                    m.videoElements.VideoSenTipPicture().SetVisible(false);
            });
            return;
        case modes::ModesElements::kBackToFirstText:
        case modes::ModesElements::kBackToFirstLink: m.loaderTimers.TipHideTimer().Stop(); return;
        case dictionary::DictionaryElements::kSenTipChinese:
            Try([&] { MovePanelBy(m.dictionaryElements.SenTipPicture(), &m.Label1[index], button, x, y); });
            return;
        default: return;
    }
}

}  // namespace layout
