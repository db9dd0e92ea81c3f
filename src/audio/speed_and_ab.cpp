// Playback speed (one speed for every mode, refused on the backup engine) and sentence
// study's A-B repeat, whose three presses take a start, take an end and put the
// sentence's own times back.
#include "app/controls/audio_timers.h"
#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/ab_repeat_controls.h"
#include "audio/ab_tip_controls.h"
#include "audio/audio.h"
#include "audio/playback_rules.h"
#include "base/number.h"
#include "menus/form2.h"
#include "menus/shared_lists.h"
#include "platform/media_player.h"
#include "presenter/face.h"
#include "presenter/sentence_rules.h"
#include "reading/face.h"
#include "video/video_timer_controls.h"

namespace audio {
namespace {

constexpr std::string_view kNoSpeedOnBackup =
    "您当前使用的备用发音引擎不支持变速播放，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，"
    "选择“默认引擎”。";
constexpr std::string_view kABOnlyWhilePlaying = "请在朗读状态下使用A-B复读功能";
constexpr std::string_view kTipTakeStart = "点击选取朗读开始点";
constexpr std::string_view kTipTakeEnd = "点击选取朗读结束点";
constexpr std::string_view kTipLoopSet = "点击“朗读”可进行A-B复读，点击“重置”恢复整句朗读";
constexpr double kTipMargin = 150;
constexpr double kSlowRate = 0.5, kNormalRate = 1.0;

}  // namespace

// On the backup engine only the notice appears: the ticks, the rate and the timers stay as they
// were. Otherwise the new rate is set first, both timers go off, and the play command then starts
// the sentence at that rate.
void Inside::SetRateMenu() {
    if (BackupEngine()) {
        m.env.Desktop().MsgBox(kNoSpeedOnBackup, ui::mb::Information, app::kTipTitle);
        return;
    }
    const int speed = m.form2.PlaySpeed;
    m.form2.TickEverySpeedMenu(speed);
    // Only kSpeedSlow gives 0.5; every other speed value plays at 1.0.
    if (platform::MediaPlayer* p = LessonMediaPlayer())
        p->SetRate(speed == menus::kSpeedSlow ? kSlowRate : kNormalRate);
    m.audioTimers.ReadTimer.SetEnabled(false);
    m.videoTimer.VideoTimer.SetEnabled(false);
    m.reading.SenPlayCommand_Click();
}

void Inside::ShowABTip(std::string_view text) {
    m.abRepeat.ABTipLabel.SetCaption(std::string(text));
    ShowABTip();
}

void Inside::ShowABTip() {
    // The label must size itself to its text before its width is read, since the tip takes that
    // width plus the margin. With a DpiRatio of 1.5 the margin is 150 * 1.5 = 225.
    m.abRepeat.ABTipLabel.SetAutoSize(true);
    m.abTip.ABTip.SetWidth(m.abRepeat.ABTipLabel.Width() + kTipMargin * m.DpiRatio);
    m.abTip.ABTip.SetVisible(true);
}

void Inside::ABReadCommand_MouseDown(int, int, double, double) {
    ui::Button& button = m.abRepeat.ABReadCommand;
    // The button's colour stands for the playing state: VoicePlay and VoicePause paint it, and
    // this handler only reads it.
    if (button.ForeColor() == kPausedColour) {
        m.env.Desktop().MsgBox(kABOnlyWhilePlaying, ui::mb::Information, app::kTipTitle);
        return;
    }
    int& step = m.presenter.ABStep;
    step += 1;
    if (step == 1) {
        button.SetCaption("结束点");
        VoiceGetPosition();
        m.StretchStart = GetCurrentPosition;
        ShowABTip(kTipTakeEnd);
    } else if (step == 2) {
        // This caption is also a flag. While it stands, VoicePlay and VoicePause leave the
        // button's colour and caption alone, so the loop outlives a pause and can still be reset
        // during one.
        button.SetCaption(std::string(kLoopSetCaption));
        VoiceGetPosition();
        m.StretchEnd = GetCurrentPosition;
        ShowABTip(kTipLoopSet);
    } else {
        button.SetCaption("开始点");
        // After a reset the button counts as paused, so another press gets the notice until
        // VoicePlay paints it in the playing colour again.
        button.SetForeColor(kPausedColour);
        step = 0;
        const std::string record = m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)
                                       ? m.lessonRecords.BasicLabel[m.CurrentSentence].Caption()
                                       : std::string();
        const presenter::SentenceRecord r = presenter::ParseSentenceRecord(record);
        // Records hold plain seconds, so each time is tagged with the engine in force.
        const auto engine = BackupEngine() ? audio::PlayEngine::Backup : audio::PlayEngine::Default;
        m.StretchStart = MediaTime::FromSeconds(base::Val(r.start), engine);
        m.StretchEnd = MediaTime::FromSeconds(base::Val(r.end), engine);
        ShowABTip(kTipTakeStart);
    }
}

void Inside::ABReadCommand_MouseMove(int, int, double, double) {
    ui::Button& button = m.abRepeat.ABReadCommand;
    if (button.ForeColor() != kPlayingColour) return;
    // VoicePause leaves "A-B" on the button; the first mouse move during play turns it into the
    // prompt for a start.
    if (button.Caption() == "A-B") button.SetCaption("开始点");
    if (m.presenter.ABStep == 0) m.abRepeat.ABTipLabel.SetCaption(std::string(kTipTakeStart));
    ShowABTip();
}

}  // namespace audio
