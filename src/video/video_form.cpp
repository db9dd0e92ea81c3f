#include "video/video_form.h"

#include "app/main_form.h"
#include "audio/face.h"
#include "platform/services.h"
#include "ui/guarded.h"
#include "video/video.h"

namespace video {

VideoForm::VideoForm(ui::Environment& env, app::MainForm& main) : ui::Form(env, "VideoForm"), m(main) {
    SetBorderStyle(0);
    SetShowInTaskbar(false);
    SetShowsWithoutActivating(true);
    Move(0, 0, 2955, 2310);
    WindowsMediaPlayer1.Move(0, 0, 3120, 2355);
    WindowsMediaPlayer1.SetBackColor(ui::color::Black);
    WindowsMediaPlayer1.SetTabStop(false);
    ExitCommand.Move(0, 0, 375, 225);
    // The button that leaves full screen shows what it does.
    ExitCommand.SetCaption("×");
    ExitCommand.SetVisible(false);
    const struct {
        ui::TextBox& box;
        const char* text;
    } states[] = {{Text1, "Text1"}, {Text2, "0"}, {Text3, "Text3"}};
    for (const auto& s : states) {
        s.box.SetText(s.text);
        s.box.SetVisible(false);
    }
    OnLoad = [this] { Form_Load(); };
    OnUnload = [this](int&) { Form_Unload(); };
}

void VideoForm::Form_Load() {
    if (m.services.createMediaPlayer) {
        LessonPlayer = m.services.createMediaPlayer();
        WindowsMediaPlayer2 = m.services.createMediaPlayer();
    }
    if (!LessonPlayer || !WindowsMediaPlayer2) {
        // The window's load does not run: the program falls back to the backup engine.
        LessonPlayer.reset();
        WindowsMediaPlayer2.reset();
        m.audio.WmpEnable = 0;
        return;
    }
    m.audio.WmpEnable = 1;
    ui::Guarded([&] { ScaleToScreen(); });
    // The player draws into the window of its control, never into one of its own.
    ui::Guarded([&] { LessonPlayer->SetVideoWindow(Env().Desktop().NativeWindowOf(WindowsMediaPlayer1)); });
    LessonPlayer->PlayStateChange = [this](platform::PlayState) {
        InsideOf(m.video).WindowsMediaPlayer1_PlayStateChange();
    };
    LessonPlayer->LateOpenFailed = [this](const std::string& url) { m.audio.NoteLateOpenFailure(url); };
    WindowsMediaPlayer2->PlayStateChange = [this](platform::PlayState) {
        m.audio.WindowsMediaPlayer2_PlayStateChange();
    };
}

void VideoForm::ScaleToScreen() {
    const int dpi = Env().Desktop().Dpi();
    if (dpi == 0) return;
    ScaleFactor = 1440.0 / dpi / 15;
    if (dpi == 96) return;
    const double f = ScaleFactor;
    Move(Left() * f, Top() * f, Width() * f, Height() * f);
    WindowsMediaPlayer1.Move(0, 0, WindowsMediaPlayer1.Width() * f, WindowsMediaPlayer1.Height() * f);
}

void VideoForm::Form_Unload() {
    // The players stop and disappear with the window.
    if (LessonPlayer) {
        LessonPlayer->PlayStateChange = nullptr;
        LessonPlayer->LateOpenFailed = nullptr;
        LessonPlayer->Stop();
    }
    if (WindowsMediaPlayer2) {
        WindowsMediaPlayer2->PlayStateChange = nullptr;
        WindowsMediaPlayer2->Stop();
    }
    LessonPlayer.reset();
    WindowsMediaPlayer2.reset();
    // Without its players the default engine is usable again only after the next load makes them.
    m.audio.WmpEnable = 0;
}

}  // namespace video
