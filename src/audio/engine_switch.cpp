// Switching the whole program between the default media player and the backup
// multimedia control, with the refusal when the player window cannot come up.
#include "app/desktop_open.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/audio.h"
#include "audio/engine_controls.h"
#include "audio/menu_entries.h"
#include "base/number.h"
#include "base/text.h"
#include "content/recording_rule.h"
#include "layout/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "platform/services.h"
#include "reading/face.h"
#include "ui/environment.h"
#include "video/face.h"
#include "video/floating_video_controls.h"
#include "video/floating_video_surface_controls.h"
#include "video/menu_entries.h"
#include "video/video_bar_controls.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"

namespace audio {

namespace {

constexpr const char* kRepairMessage =
    "您系统中的Windows Media Player发音引擎出现问题，默认发音引擎无法使用，您可以在点击“确定”后查看修复方法，"
    "完成修复后再点击“默认引擎”选项。";
constexpr const char* kRepairPage = "https://support.microsoft.com/windows/windows-media-player";
// PlayEngine's values.
constexpr int kBackupSetting = static_cast<int>(PlayEngine::Backup);
constexpr int kDefaultSetting = static_cast<int>(PlayEngine::Default);

// EndField (seconds) of the last record of a lesson text "*" record "*" ... "*".
double LastRecordEndSeconds(const std::string& lessonText) {
    const std::size_t lastStar = lessonText.find_last_of('*');
    if (lastStar == std::string::npos || lastStar == 0) return 0;
    const std::size_t prevStar = lessonText.find_last_of('*', lastStar - 1);
    const std::size_t start = prevStar == std::string::npos ? 0 : prevStar + 1;
    const auto fields = base::Split(std::string_view(lessonText).substr(start, lastStar - start), "#");
    return fields.size() > 3 ? base::Val(fields[3]) : 0;
}

}  // namespace

void Inside::Option3_MouseUp(int, int, double, double) { ChangePlayMode(); }

// Choosing the engine in force runs its switch again, as the learner's choice of either
// engine always does (the chooser closes, the lesson opens again at sentence 1): the times
// carry their unit, so a second switch to the same engine keeps them as they are.
void Inside::ChangePlayMode() {
    PlayEngine = kBackupSetting;
    m.LessonPlayStart = m.StretchStart.In(PlayEngine::Backup);
    m.LessonPlaySpan = MediaTime::FromSeconds(LastRecordEndSeconds(m.LessonText), PlayEngine::Backup) - m.StretchStart;
    m.video.SetBookTreeView();
    m.video.SetNoteTreeView();
    VoiceSet();
    VoiceOpen();
    if (content::IsVideoLesson(m.CurrentBook, m.LessonIndex)) ShowBackupVideoWindow();
    KeepTimesIn(PlayEngine::Backup);
    m.reading.GoToFirstSentence();
    if (videoForm.IsLoaded()) videoForm.Unload();
    m.engine.EnginePicture.SetVisible(false);
    m.modes.SetModeFocus();
    m.SetDat();
    AudioMenusOf(m.form2).PlayRate.SetVisible(false);
    m.video.RebuildSubtitleWords();
}

void Inside::ShowBackupVideoWindow() {
    if (!MMControl2) return;
    if (m.ModeIndex == modes::ModeVideo) {
        m.floatingVideo.Picture13.SetVisible(false);
        MMControl2->SetDisplayWindow(m.env.Desktop().NativeWindowOf(m.videoOutputs.Picture9));
    } else {
        m.floatingVideo.Picture13.SetVisible(true);
        MMControl2->SetDisplayWindow(m.env.Desktop().NativeWindowOf(m.floatingVideoSurface.Picture12));
    }
}

void Inside::Option4_MouseUp(int, int, double, double) {
    // A player window left without its players by an earlier load is made again: the
    // learner may have repaired the player since.
    if (videoForm.IsLoaded() && WmpEnable != 1) videoForm.Unload();
    if (!videoForm.IsLoaded()) videoForm.Load();
    if (WmpEnable != 1) {
        m.engine.Option3.SetValue(true);
        m.engine.Option4.SetValue(false);
        m.env.Desktop().MsgBox(kRepairMessage, ui::mb::Information, app::kTipTitle);
        app::OpenWithDesktop(m, kRepairPage);
    } else {
        PlayEngine = kDefaultSetting;
        if (m.ModeIndex != modes::ModeVideo) {
            videoForm.Move(m.Left() + 105 * m.DpiRatio, m.Top() + 1670 * m.DpiRatio);
        } else if (video::VideoMenusOf(m.form2).AllScreen.Caption() == "全屏播放") {
            videoForm.Move(m.Left() + m.videoBar.VideoModePicture.Left() + 75 * m.DpiRatio, m.Top() + 2030 * m.DpiRatio,
                           m.videoOutputs.Picture8.Width(), m.videoOutputs.Picture8.Height());
        }
        m.video.SetBookTreeView();
        m.video.SetNoteTreeView();
        if (content::IsVideoLesson(m.CurrentBook, m.LessonIndex)) videoForm.Show(false, &m);
        m.floatingVideo.Picture13.SetVisible(false);
        if (MMControl2) MMControl2->Command("close");
        VoiceSet();
        VoiceOpen();
        KeepTimesIn(PlayEngine::Default);
        m.reading.GoToFirstSentence();
        m.engine.EnginePicture.SetVisible(false);
    }
    m.modes.SetModeFocus();
    m.SetDat();
    // Only the default engine has speeds: a refused switch leaves the menu hidden.
    AudioMenusOf(m.form2).PlayRate.SetVisible(PlayEngine == kDefaultSetting);
    m.video.SetVideoForm();
    m.video.VideoSizeZoom();
    m.video.SetMovieSize();
    m.layout.MaxCommand_Click();
    m.video.RebuildSubtitleWords();
}

// Until the first-sentence step shows sentence 1 again in the new unit, the sentence in
// force goes on: its times, the last position read and the lesson's stretch are kept in
// the unit of the engine now in force, as if they had been set under it.
void Inside::KeepTimesIn(audio::PlayEngine engine) {
    for (MediaTime* t : {&m.StretchStart, &m.StretchEnd, &GetCurrentPosition, &m.LessonPlayStart, &m.LessonPlaySpan})
        *t = t->In(engine);
}

}  // namespace audio
