#pragma once
// What the other subsystems call of the video subsystem (the player window and the preview
// pane placed for the mode and the window state, continuous playback, the subtitle overlay,
// full screen, the notebook's video), and the state they read. Its inside is video/video.h,
// for video's own files and tests.
#include <memory>

namespace app {
class MainForm;
}

namespace video {

class Video {
public:
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    virtual ~Video() = default;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    virtual void BindHandlers() = 0;

    // --- Placing the player window and the subtitle bar (video_placement.cpp) ---
    // The player window over the video area in video mode, over the preview pane in the
    // others (left where the full-screen layout put it), hidden in the mini player.
    virtual void SetVideoForm() = 0;
    // The video area sized, and in video mode the player and the subtitle bar shown over
    // it; in the other modes the preview's size and the course tree.
    virtual void SetMovieSize() = 0;
    // Closes the dictation results page, the focus back in the mode's input box and the
    // player window shown again for a video lesson in the normal window.
    virtual void CloseResultsPage() = 0;
    // The subtitle bar's top along the bottom of the video, and its left at the video's, by engine.
    virtual double SubtitleBarTop() const = 0;
    virtual double SubtitleBarLeft() const = 0;

    // --- Continuous playback (video_playback.cpp) ---
    // Plays on from the current sentence (from sentence 1 once the lesson has played out),
    // the follower on.
    virtual void VideoReadCommand_Click() = 0;
    // Pauses, the follower off, the play button shown.
    virtual void VideoPauseCommand_Click() = 0;

    // --- The preview pane beside the course tree and its sizes (preview_pane_layout.cpp) ---
    // The maximised window's pane, the player's cut-out and window, the course tree and the
    // study panels for size step VideoSizeIndex; nothing in video mode, on the backup
    // engine or for a step outside 1 to 4.
    virtual void VideoSizeZoom() = 0;
    // The pane shown for a video lesson on the default engine outside video mode, the
    // player window with it, and the course tree fitted under it.
    virtual void SetBookTreeView() = 0;
    // The normal window's cut-out on the lesson player, its automatic start off.
    virtual void PlacePlayerInNormalWindow() = 0;
    // "放大视频" enabled exactly below the largest step, "缩小视频" exactly above the smallest.
    virtual void EnableVideoSizeMenu() = 0;

    // --- The notebook's video (notebook_video.cpp) ---
    // The player window shown and the pane sized for a notebook sentence from a video lesson.
    virtual void SetNoteVideo() = 0;
    // The pane and the player window shown or hidden for the notebook sentence, the course
    // tree fitted under the pane.
    virtual void SetNoteTreeView() = 0;

    // --- The subtitle overlay (subtitles.cpp) ---
    // Lays the current sentence's subtitle words out in lines, the Chinese line under them,
    // and stands the overlay on the bottom edge of the video.
    virtual void LayOutSubtitles() = 0;
    // The overlay's words made again from the sentence panel's, hidden, in one row, and
    // its Chinese line (the engine switches).
    virtual void RebuildSubtitleWords() = 0;
    // Form15's word labels 1 to LongestSenTokenCount exist.
    virtual void GrowSubtitleWordLabels() = 0;

    // --- Full screen (full_screen.cpp) ---
    // Enters full screen (from the maximised layout) or leaves it for the window state it
    // was entered from.
    virtual void ToggleFullScreen() = 0;
    // The full-screen layouts: the video over the whole screen, or with the toolbar under it
    // and the exit button in its corner.
    virtual void AllScr() = 0;
    virtual void AllBar() = 0;

    int VideoEnglishCheck = 1;  // the English subtitle words are shown only when 1
    int VideoChineseCheck = 1;  // the Chinese subtitle line is shown when not 0

protected:
    Video() = default;
};

// The video subsystem of window `form`.
std::unique_ptr<Video> MakeVideo(app::MainForm& form);

}  // namespace video
