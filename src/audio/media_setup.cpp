// Preparing the players of the engine in force for a course before its media is opened.
#include "app/main_form.h"
#include "audio/audio.h"
#include "audio/volume_dialog.h"
#include "audio/volume_rules.h"
#include "base/number.h"
#include "platform/media_player.h"
#include "platform/multimedia_control.h"
#include "video/face.h"
#include "video/video_output_controls.h"

namespace audio {

// Closing comes first, so the settings are in place before the next open. VoiceSet therefore has
// to run before VoiceOpen, as ChangePlayMode does it.
void Inside::PrepareMultimediaControl(platform::MultimediaControl& c) {
    c.Command("close");
    c.Notify = true;
    c.Shareable = false;
    c.TimeFormat = 0;  // milliseconds; positions and From points rely on it
}

// Either player may be missing, and each is tested before use. TM15 at "0" takes the sentence
// volume from the course and lesson and a fixed word volume; any other value takes both from the
// learner's settings TM16 and TM17.
void Inside::SetVolumesFor(const std::string& course, double lesson) {
    platform::MediaPlayer* sentence = LessonMediaPlayer();
    platform::MediaPlayer* word = WordMediaPlayer();
    // Opening a recording must not start it; playing is a separate step.
    if (sentence) sentence->SetAutoStart(false);
    int sentenceVolume, wordVolume;
    if (TM15 == "0") {
        sentenceVolume = AutoSentenceVolume(course, lesson);
        wordVolume = kAutoWordVolume;
    } else {
        sentenceVolume = VolumeFromSetting(base::Val(TM16));
        wordVolume = VolumeFromSetting(base::Val(TM17));
    }
    if (sentence) sentence->SetVolume(sentenceVolume);
    if (word) word->SetVolume(wordVolume);
}

// The backup engine gets no volumes here. Its picture goes to Picture9 first; ChangePlayMode then
// calls ShowBackupVideoWindow, which moves it for modes other than video.
void Inside::VoiceSet() {
    if (BackupEngine()) {
        if (MMControl2) {
            PrepareMultimediaControl(*MMControl2);
            MMControl2->SetDisplayWindow(m.env.Desktop().NativeWindowOf(m.videoOutputs.Picture9));
        }
        if (MMControl3) PrepareMultimediaControl(*MMControl3);
        return;
    }
    SetVolumesFor(m.CurrentBook, m.LessonIndex);
}

void Inside::NoteVoiceSet() {
    if (BackupEngine()) {
        VoiceSet();
        return;
    }
    // The note's own book and lesson choose the automatic volume, not the lesson open in the main
    // window.
    SetVolumesFor(m.NoteCurrentBook, base::Val(m.NoteLessonIndex));
    if (m.WindowsMode == "1") m.video.VideoSizeZoom();
}

void Inside::ShowVolumeDialog(ui::Form* owner) {
    if (!Form17.IsLoaded()) Form17.Load();
    Form17.Show(false, owner);
}

}  // namespace audio
