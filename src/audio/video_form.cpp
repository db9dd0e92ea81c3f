/*
 * Makes both media players when the window loads and destroys them when it unloads, so users of
 * the pointers must expect null outside that span. State changes of the second player are passed
 * on to the audio code.
 */
#include "audio/video_form.h"

#include "app/main_form.h"
#include "audio/audio.h"
#include "platform/services.h"

namespace audio {

VideoForm::VideoForm(ui::Environment& env, app::MainForm& main) : ui::Form(env, "VideoForm"), m(main) {
    OnLoad = [this] { Form_Load(); };
    OnUnload = [this](int&) { Form_Unload(); };
    PlayerArea.Move(0, 0, 3120, 2355);
}

void VideoForm::Form_Load() {
    if (m.services.createMediaPlayer) {
        WindowsMediaPlayer1 = m.services.createMediaPlayer();
        WindowsMediaPlayer2 = m.services.createMediaPlayer();
    }
    // Both players or neither: a lone one is dropped, and WmpEnable is not set.
    if (!WindowsMediaPlayer1 || !WindowsMediaPlayer2) {
        WindowsMediaPlayer1.reset();
        WindowsMediaPlayer2.reset();
        return;
    }
    m.audio.WmpEnable = 1;
    WindowsMediaPlayer2->PlayStateChange = [this](platform::PlayState) {
        m.audio.WindowsMediaPlayer2_PlayStateChange();
    };
}

void VideoForm::Form_Unload() {
    // The players stop and disappear with the window.
    if (WindowsMediaPlayer1) WindowsMediaPlayer1->Stop();
    if (WindowsMediaPlayer2) {
        // Detached before Stop, so that stopping cannot call into the audio code during the
        // unload.
        WindowsMediaPlayer2->PlayStateChange = nullptr;
        WindowsMediaPlayer2->Stop();
    }
    WindowsMediaPlayer1.reset();
    WindowsMediaPlayer2.reset();
}

}  // namespace audio
