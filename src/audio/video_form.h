#pragma once
// The player window of the default engine: it hosts the lesson player and the word player.
// Its media players exist only while it is loaded; loading sets WmpEnable when both could
// be made, which is how the engine switch learns that the default engine is usable.
#include <memory>

#include "platform/media_player.h"
#include "ui/containers.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace app {
class MainForm;
}

namespace audio {

class VideoForm : public ui::Form {
public:
    VideoForm(ui::Environment& env, app::MainForm& main);

    std::unique_ptr<platform::MediaPlayer> WindowsMediaPlayer1;  // lesson audio and video
    std::unique_ptr<platform::MediaPlayer> WindowsMediaPlayer2;  // word sounds
    // Where the lesson player's picture lies in the window: the picture is stretched over
    // it and the window's edges clip it, so a larger area at negative offsets shows a
    // cut-out of the picture.
    ui::PictureBox& PlayerArea = Add<ui::PictureBox>("WindowsMediaPlayer1");
    // The full-screen toolbar's state: "显示工具栏" while the toolbar is shown.
    ui::TextBox& Text1 = Add<ui::TextBox>("Text1");

private:
    void Form_Load();
    void Form_Unload();

    app::MainForm& m;
};

}  // namespace audio
