#pragma once
// The video subsystem: video lessons.
#include <optional>

#include "ui/types.h"

namespace app {
class MainForm;
}

namespace video {

class Video {
public:
    explicit Video(app::MainForm& form) : m(form) {}
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    // --- Placing the player window and the subtitle bar (video_placement.cpp) ---
    // The player window over the video area in video mode, over the preview pane in the
    // others (left where the full-screen layout put it), hidden in the mini player.
    void SetVideoForm();
    // The video area sized, and in video mode the player and the subtitle bar shown over
    // it; in the other modes the preview's size and the course tree.
    void SetMovieSize();
    // Closes the dictation results page, the focus back in the mode's input box and the
    // player window shown again for a video lesson in the normal window.
    void CloseResultsPage();
    // 100 ms after a resize: the player window shown for a video lesson, else hidden.
    void Timer8_Timer();
    // The subtitle bar's top along the bottom of the video, by engine.
    double SubtitleBarTop() const;

    // --- Continuous playback (video_playback.cpp) ---
    // Plays on from the current sentence (from sentence 1 once the lesson has played out),
    // the follower on.
    void VideoReadCommand_Click();
    // Pauses, the follower off, the play button shown.
    void VideoPauseCommand_Click();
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
    // The maximised window's pane, the player's cut-out and window, the course tree and the
    // study panels for size step VideoSizeIndex; nothing in video mode, on the backup
    // engine or for a step outside 1 to 4.
    void VideoSizeZoom();
    // The pane shown for a video lesson on the default engine outside video mode, the
    // player window with it, and the course tree fitted under it.
    void SetBookTreeView();
    // The normal window's cut-out on the lesson player, its automatic start off.
    void PlacePlayerInNormalWindow();
    // "放大视频" enabled exactly below the largest step, "缩小视频" exactly above the smallest.
    void EnableVideoSizeMenu();
    // Form4's size menu: item 0 one step larger, item 1 one step smaller; the maximised
    // layout then applies the step.
    void VideoSize_Click(int index);

    // --- The notebook's video (notebook_video.cpp) ---
    // The player window shown and the pane sized for a notebook sentence from a video lesson.
    void SetNoteVideo();
    // The pane and the player window shown or hidden for the notebook sentence, the course
    // tree fitted under the pane.
    void SetNoteTreeView();

    // --- The backup engine's video windows (backup_video_windows.cpp) ---
    // The floating window is dragged by its bare parts with the left button.
    void Picture13_MouseDown(double x, double y);
    void Picture13_MouseMove(int button, double x, double y);
    // A click on the video area's picture plays or pauses and closes the word panel.
    void Picture9_Click();


    // --- The subtitle overlay (subtitles.cpp) ---
    // Lays the current sentence's subtitle words out in lines, the Chinese line under them,
    // and stands the overlay on the bottom edge of the video.
    void LayOutSubtitles();
    // The word of subtitle label Form15.VideoIndex looked up, read aloud and shown in the
    // word tip at the pointer; nothing for a label that is no dictionary word.
    void VideoWord();
    // The subtitle switches: the toolbar icons act on the flag and set the menu caption;
    // the menu items leave the icons alone.
    void Image12_MouseUp();
    void Image13_MouseUp();
    void VideoSetEnglish_Click();
    void VideoSetChinese_Click();
    // The overlay's words made again from the sentence panel's, hidden, in one row, and
    // its Chinese line (the engine switches).
    void RebuildSubtitleWords();
    // Form15's word labels 1 to LongestSenTokenCount exist.
    void GrowSubtitleWordLabels();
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
    // Enters full screen (from the maximised layout) or leaves it for the window state it
    // was entered from.
    void ToggleFullScreen();
    // The full-screen layouts: the video over the whole screen, or with the toolbar under it
    // and the exit button in its corner.
    void AllScr();
    void AllBar();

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

    int VideoEnglishCheck = 1;  // the English subtitle words are shown only when 1
    int VideoChineseCheck = 1;  // the Chinese subtitle line is shown when not 0
    int VideoSenTipIndex = 0;   // the strip segment whose English the tip holds; 0 none yet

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
    double SubtitleBarLeft() const;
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

}  // namespace video
