// Video mode's continuous playback: the 10 ms follower that moves the current sentence
// along with the player and acts at the lesson end, and the toolbar's six buttons.
#include "app/controls/audio_timers.h"
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "base/number.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictionary/face.h"
#include "dictionary/word_tip_form.h"
#include "fillin/face.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "video/video.h"
#include "video/video_back_controls.h"
#include "video/video_bar_controls.h"
#include "video/video_elements.h"
#include "video/video_timer_controls.h"
#include "video/video_tool_controls.h"

namespace video {

namespace {

constexpr int kRightButton = 2;

}  // namespace

void Inside::BindToolbar() {
    m.videoTimer.VideoTimer.SetEnabled(false);
    m.videoTimer.VideoTimer.SetInterval(10);
    m.videoTimer.VideoTimer.Tick = [this] { VideoTimer_Timer(); };
    m.videoBar.VideoBegainCommand.Click = [this] { VideoToFirst(); };
    m.videoBack.VideoBackCommand.Click = [this] { VideoBackCommand_Click(); };
    m.videoBar.VideoReadCommand.Click = [this] { VideoReadCommand_Click(); };
    m.videoBar.VideoPauseCommand.Click = [this] { VideoPauseCommand_Click(); };
    m.videoTools.VideoNextCommand.Click = [this] { VideoNextCommand_Click(); };
    m.videoTools.VideoNextCommand.MouseMove = [this](int, int, double, double) { VideoNextCommand_MouseMove(); };
    m.videoTools.VideoPlayCommand.Click = [this] { VideoPlayCommand_Click(); };
    m.videoTools.VideoPlayCommand.MouseDown = [this](int button, int, double, double) {
        VideoPlayCommand_MouseDown(button);
    };
    m.videoBar.VideoModePicture.Click = [this] { m.dictionary.Form3.Hide(); };
    m.videoBar.VideoModePicture.MouseMove = [this](int, int, double, double) {
        m.videoElements.VideoSenTipPicture().SetVisible(false);
    };

    // The faces stand for the toolbar's pictures; the end-of-lesson tip names "■".
    const struct {
        ui::Button& button;
        double left, top, width, height;
        const char* tip;
        const char* face;
    } toolbar[] = {
        {m.videoBar.VideoBegainCommand, 2025, 135, 630, 480, "停止播放并返回首句", "■"},
        {m.videoBack.VideoBackCommand, 2685, 135, 750, 480, "上一句", "|◀"},
        // The tall play and pause buttons reach down to the bar's inside edge (its 765 less a
        // pixel of border a side), where the bar's border no longer cuts them.
        {m.videoBar.VideoReadCommand, 3435, 15, 660, 720, "播放", "▶"},
        {m.videoBar.VideoPauseCommand, 3435, 15, 660, 720, "暂停", "❚❚"},
        {m.videoTools.VideoNextCommand, 4095, 135, 750, 480, "下一句", "▶|"},
        {m.videoTools.VideoPlayCommand, 4845, 135, 555, 480, "复读当前句子", "↻"},
    };
    for (const auto& b : toolbar) {
        b.button.SetContainer(&m.videoBar.Picture4);
        b.button.Move(b.left, b.top, b.width, b.height);
        b.button.SetToolTipText(b.tip);
        if (b.button.Picture().empty()) b.button.SetCaption(b.face);
        b.button.SetVisible(&b.button != &m.videoBar.VideoPauseCommand);
    }
}

int Inside::SentenceCount() const { return static_cast<int>(base::Val(m.course.SenCountLabel.Caption())); }

bool Inside::LessonPlayedOut() const {
    return audio::HasPassed(m.audio.GetCurrentPosition - m.LessonPlayStart, m.LessonPlaySpan);
}

void Inside::ShowPlaying(bool playing) {
    m.videoBar.VideoReadCommand.SetVisible(!playing);
    m.videoBar.VideoPauseCommand.SetVisible(playing);
}

void Inside::ShowSentence() {
    m.presenter.ShowCurrentSen();
    m.fillin.GetWord();
}

void Inside::VideoTimer_Timer() {
    m.audio.VoiceGetPosition();
    const audio::MediaTime p = m.audio.GetCurrentPosition;
    // One sentence a tick at most: a jump forward is caught up tick by tick.
    if (m.CurrentSentence < SentenceCount() && audio::HasPassed(p, m.StretchEnd)) {
        m.CurrentSentence += 1;
        ShowSentence();
    }
    if (!LessonPlayedOut()) return;
    if (content::ContentMenusOf(m.form2).AutoNextLesson.Checked()) {
        // The lesson load that follows plays the next lesson on; the follower stays on.
        m.content.IntoNextLesson();
        return;
    }
    m.audio.VoicePause();
    m.videoTimer.VideoTimer.SetEnabled(false);
    ShowPlaying(false);
}

void Inside::VideoReadCommand_Click() {
    ShowPlaying(true);
    m.audioTimers.ReadTimer.SetEnabled(false);
    // The position is read afresh: one last read before a pause or a seek would tell an
    // old story about where the lesson stands.
    m.audio.VoiceGetPosition();
    if (LessonPlayedOut()) {
        m.CurrentSentence = 1;
        ShowSentence();
        m.audio.VoiceSetPosition();
    }
    ShowSentence();
    m.audio.VoicePlay();
    m.videoTimer.VideoTimer.SetEnabled(true);
    m.videoElements.SubtitleTip().SetVisible(false);
}

void Inside::VideoPauseCommand_Click() {
    ShowPlaying(false);
    m.audio.VoicePause();
    m.videoTimer.VideoTimer.SetEnabled(false);
    m.videoElements.SubtitleTip().SetVisible(false);
}

void Inside::StopForOneSentence() {
    m.audioTimers.ReadTimer.SetEnabled(false);
    m.videoTimer.VideoTimer.SetEnabled(false);
    m.audio.VoicePause();
    ShowPlaying(true);
}

void Inside::VideoToFirst() {
    StopForOneSentence();
    m.reading.GoToFirstSentence();
    m.audio.VoicePause();
    ShowPlaying(false);
    m.videoElements.SubtitleTip().SetVisible(false);
}

void Inside::VideoBackCommand_Click() {
    StopForOneSentence();
    if (reading::CanStepBack(m)) m.reading.SenBackCommand_Click();
    else ShowPlaying(false);  // on sentence 1 nothing plays: the play button stays
    m.videoElements.SubtitleTip().SetVisible(false);
}

void Inside::VideoNextCommand_Click() {
    StopForOneSentence();
    if (reading::CanStepForward(m)) m.reading.SenNextCommand_Click();
    else if (content::ContentMenusOf(m.form2).AutoNextLesson.Checked()) m.content.IntoNextLesson();
    else m.reading.GoToFirstSentence();
    m.videoElements.SubtitleTip().SetVisible(false);
}

void Inside::VideoNextCommand_MouseMove() {
    if (m.CurrentSentence != SentenceCount()) return;
    m.contentElements.NextLessonTip().SetVisible(true);
    m.loaderTimers.TipHideTimer().SetEnabled(true);
}

void Inside::VideoPlayCommand_Click() {
    m.audioTimers.ReadTimer.SetEnabled(false);
    m.videoTimer.VideoTimer.SetEnabled(false);
    m.reading.SenPlayCommand_Click();
    m.videoElements.SubtitleTip().SetVisible(false);
}

void Inside::VideoPlayCommand_MouseDown(int button) {
    if (button == kRightButton && !m.audio.BackupEngine()) m.PopupMenu(audio::AudioMenusOf(m.form2).RightMenu);
}

}  // namespace video
