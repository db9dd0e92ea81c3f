#pragma once
// The player window of the default engine: a borderless window kept out of the taskbar that
// hosts the lesson player and the word player. Its media players exist only while it is
// loaded; loading sets WmpEnable when both could be made and clears it when they could
// not, unloading clears it, which is how the engine switch learns that the default engine
// is usable. What the window and its player do on the
// learner's mouse and in full screen is in player_window.cpp.
#include <memory>

#include "platform/media_player.h"
#include "ui/button.h"
#include "ui/containers.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace app {
class MainForm;
}

namespace video {

class VideoForm : public ui::Form {
public:
    VideoForm(ui::Environment& env, app::MainForm& main);

    // The lesson player as it stands on the window: the video is stretched over its place
    // (larger than the window and shifted, it shows a cut-out), its mouse events are the
    // player's. LessonPlayer draws into its native window.
    ui::PictureBox& WindowsMediaPlayer1 = Add<ui::PictureBox>("WindowsMediaPlayer1");
    // Leaves full screen; shown only in the full-screen layout with the toolbar.
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    // The full-screen toolbar's state: "显示工具栏" while the toolbar is shown.
    ui::TextBox& Text1 = Add<ui::TextBox>("Text1");
    // The pointer's place at the latest report in full screen, and at the report before.
    ui::TextBox& Text2 = Add<ui::TextBox>("Text2");
    ui::TextBox& Text3 = Add<ui::TextBox>("Text3");

    std::unique_ptr<platform::MediaPlayer> LessonPlayer;         // lesson audio and video
    std::unique_ptr<platform::MediaPlayer> WindowsMediaPlayer2;  // word sounds, never seen

    // The window's own scale factor, 1440 / dpi / 15 (1 at 96 dpi), found at load.
    double ScaleFactor = 1;

private:
    void Form_Load();
    void Form_Unload();
    void ScaleToScreen();

    app::MainForm& m;
};

}  // namespace video
