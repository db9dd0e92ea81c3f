#pragma once
// The inside of the video subsystem: video lessons' player window, preview pane, subtitle
// overlay, toolbar and full screen, with their handlers, helpers and own state, for video's
// own files and tests. Other subsystems call it through video/face.h.
#include <optional>

#include "ui/types.h"
#include "video/face.h"

namespace video {

class Inside final : public Video {
public:
    explicit Inside(app::MainForm& form) : m(form) {}

    // The face's procedures.
    void BindHandlers() override;
    void SetVideoForm() override;
    void SetMovieSize() override;
    void CloseResultsPage() override;
    double SubtitleBarTop() const override;
    void VideoReadCommand_Click() override;
    void VideoPauseCommand_Click() override;
    void VideoSizeZoom() override;
    // The study panels with their left edge at `left`, the page panels and the video panel by their offsets.
    void PlacePanelsAt(double left);
    void SetBookTreeView() override;
    void PlacePlayerInNormalWindow() override;
    void EnableVideoSizeMenu() override;
    void SetNoteVideo() override;
    void SetNoteTreeView() override;
    void LayOutSubtitles() override;
    void RebuildSubtitleWords() override;
    void GrowSubtitleWordLabels() override;
    void ToggleFullScreen() override;
    void AllScr() override;
    void AllBar() override;

    // --- Placing the player window and the subtitle bar (video_placement.cpp) ---
    // 100 ms after a resize: the player window shown for a video lesson, else hidden.
    void Timer8_Timer();

    // --- Continuous playback (video_playback.cpp) ---
    // The follower's tick: the current sentence moves on once the player passes its end;
    // past the lesson's last sentence, the next lesson or a stop.
    void VideoTimer_Timer();
    // The toolbar's single-sentence buttons hand over to the sentence path.
    void VideoToFirst();
    void VideoBackCommand_Click();
    void VideoNextCommand_Click();
    void VideoNextCommand_MouseMove();
    void VideoPlayCommand_Click();
    void VideoPlayCommand_MouseDown(int button);

    // --- The preview pane beside the course tree and its sizes (preview_pane_layout.cpp) ---
    // Form4's size menu: item 0 one step larger, item 1 one step smaller; the maximised
    // layout then applies the step.
    void VideoSize_Click(int index);

    // --- The backup engine's video windows (backup_video_windows.cpp) ---
    // The floating window is dragged by its bare parts with the left button.
    void Picture13_MouseDown(double x, double y);
    void Picture13_MouseMove(int button, double x, double y);
    // A click on the video area's picture plays or pauses and closes the word panel.
    void Picture9_Click();

    // --- The subtitle overlay (subtitles.cpp) ---
    // The word of subtitle label Form15.VideoIndex looked up, read aloud and shown in the
    // word tip at the pointer; nothing for a label that is no dictionary word.
    void VideoWord();
    // The subtitle switches: the toolbar icons act on the flag and set the menu caption;
    // the menu items leave the icons alone.
    void Image12_MouseUp();
    void Image13_MouseUp();
    void VideoSetEnglish_Click();
    void VideoSetChinese_Click();
    // The first subtitle label with the hand pointer whose right and bottom edges lie
    // beyond the screen point (twips); 0 when none does.
    int SubtitleWordAt(ui::Point screen) const;
    // Whether the screen point (twips) lies in the block of the subtitle words, the bottom
    // edge lowered by `below`; nullopt when the sentence has no words to measure.
    std::optional<bool> InSubtitleWordBox(ui::Point screen, double below = 0) const;
    // The pointer's screen position in twips.
    ui::Point PointerTwips() const;

    // --- Full screen (full_screen.cpp) ---
    // The menu command: refused with a message on the backup engine, else ToggleFullScreen.
    void AllScreen_Click();

    // --- The player window's events (player_window.cpp) ---
    void VideoForm_Resize();
    void ExitCommand_Click();
    void Text1_Change();
    // A left click in video mode: the subtitle word under the pointer, else play or pause.
    void WindowsMediaPlayer1_Click(int button);
    void WindowsMediaPlayer1_DoubleClick();
    // In full screen the toolbar state by whether the pointer has moved since its last report;
    // away from the subtitle words the tips close.
    void WindowsMediaPlayer1_MouseMove();
    void WindowsMediaPlayer1_MouseUp(int button);
    // Pauses playback nobody asked for, and keeps the window over the video or the preview.
    void WindowsMediaPlayer1_PlayStateChange();
    // Form4's video-window menu at the pointer.
    void PopUpVideoWindowMenu();

    int VideoSenTipIndex = 0;  // the strip segment whose English the tip holds; 0 none yet

private:
    void BindPlayerWindow();
    void FullScreenLayout(bool toolbar);
    // Full screen was entered from the normal window, which leaving it brings back.
    bool normalBeforeFullScreen_ = false;
    void CentreToolbar();
    // The lesson player as large as its window (its place kept), or filling it from 0, 0.
    void SizePlayerToWindow();
    void FillPlayerWindow();
    void BindSubtitles();
    // The pane, its backing and the player window for a lesson with video or without, the
    // course tree under the pane; `hidePlayerWithoutVideo` also hides the player then.
    void FitTreeUnderPane(bool video, bool hidePlayerWithoutVideo);
    bool NoteSentenceHasVideo() const;
    void Picture8_MouseUp();
    void Picture8_MouseMove();
    void Picture4_MouseDown();
    void Picture4_MouseMove();
    void Label3_Click(int i);
    void Label3_MouseMove(int i);
    void SubtitleLabel_Click(int i);
    void SubtitleLabel_MouseMove(int i);
    void ShowEnglishSubtitles(bool shown);
    void ShowChineseSubtitles(bool shown);
    void LayOutChineseLine(double barWidth);
    double SubtitleBarLeft() const override;
    struct WindowSpan {
        double left, bottom, width;
    };
    WindowSpan BackupPictureShown() const;
    bool FullScreen() const;
    bool VideoLessonShown() const;
    void HidePlayerWindow();
    void PlacePlayerOverVideoArea();
    void PlaceSubtitleBar();
    void BindToolbar();
    int SentenceCount() const;
    // The player's position as last read has passed the lesson's last sentence end.
    bool LessonPlayedOut() const;
    // Exactly one of the play and pause buttons shows; pause while it plays.
    void ShowPlaying(bool playing);
    void ShowSentence();
    void StopForOneSentence();

    app::MainForm& m;
};

// The inside of `video`, which MakeVideo built (for video's own tests).
inline Inside& InsideOf(Video& video) { return static_cast<Inside&>(video); }

}  // namespace video
