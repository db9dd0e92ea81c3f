#pragma once
// The video subsystem: video lessons.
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
    void imk();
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
    void SetNoteVideo() {}  // PENDING: shows or hides the floating player for a notebook sentence
    void SetBookTreeView() {}  // PENDING: sizes the course tree for an ordinary course
    void SetNoteTreeView() {}  // PENDING: sizes the course tree for the notebook course
    void xdp() {}  // PENDING: lays out the clickable subtitle words
    void xxcc() {}  // PENDING: the full-screen switch
    void AllScr() {}  // PENDING: full-screen layout over the whole screen
    void AllBar() {}  // PENDING: full-screen layout leaving room for the control bar
    void VideoSetEnglish_Click() {}  // PENDING: English subtitles on or off, caption switched
    void VideoSetChinese_Click() {}  // PENDING: Chinese subtitles on or off, caption switched
    void EnableVideoSizeMenu() {}  // PENDING: enables the items of the maximised window video-size menu by VideoSizeIndex

    void VideoSizeZoom() {}  // PENDING: sizes the small video pane and the player by VideoSizeIndex
    void RebuildSubtitleWords() {}  // PENDING: loads the subtitle overlay hidden and copies the sentence's words and Chinese into it
    void GrowSubtitleWordLabels() {}  // PENDING: Form15's word labels 1 to LongestSenTokenCount exist
    void tly() {}  // PENDING: the lesson player inside VideoForm by course and DpiRatio, automatic start off (default engine only)
    void SetForm4VideoSize() {}  // PENDING: Form4's "缩小视频" disabled at VideoSizeIndex 1, "放大视频" at 4

    int VideoEnglishCheck = 1;  // the English subtitle words are shown only when 1
    int VideoChineseCheck = 1;  // the Chinese subtitle line is shown when not 0

private:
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
