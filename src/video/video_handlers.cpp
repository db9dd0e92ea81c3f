// The Click handlers of the video menu and the video timers.
#include <memory>

#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "menus/face.h"
#include "menus/form4.h"
#include "video/floating_video_controls.h"
#include "video/menu_entries.h"
#include "video/video.h"
#include "video/video_output_controls.h"

namespace video {

// Builds the video subsystem and ties its menu items, floating window, video picture and resize
// timer to the methods that do the work. MakeVideo only stores the form; no handler is attached
// until BindHandlers runs.
std::unique_ptr<Video> MakeVideo(app::MainForm& form) { return std::make_unique<Inside>(form); }

// The lambdas hold a bare `this`, so this object must outlive every event the controls can still
// raise.
void Inside::BindHandlers() {
    BindToolbar();
    BindSubtitles();
    BindPlayerWindow();
    VideoMenusOf(m.form2).AllScreen.Click = [this] { AllScreen_Click(); };
    VideoMenusOf(m.form2).VideoSetEnglish.Click = [this] { VideoSetEnglish_Click(); };
    VideoMenusOf(m.form2).VideoSetChinese.Click = [this] { VideoSetChinese_Click(); };
    m.menus.Form4.VideoSize.Click = [this](int i) { VideoSize_Click(i); };
    // The press passes on only its position; the button goes to the move handler.
    m.floatingVideo.Picture13.MouseDown = [this](int, int, double x, double y) { Picture13_MouseDown(x, y); };
    m.floatingVideo.Picture13.MouseMove = [this](int button, int, double x, double y) {
        Picture13_MouseMove(button, x, y);
    };
    m.videoOutputs.Picture9.Click = [this] { Picture9_Click(); };
    // One-shot: a resize switches it on, its tick off.
    m.windowFrame.Timer8.SetEnabled(false);
    m.windowFrame.Timer8.SetInterval(100);
    m.windowFrame.Timer8.Tick = [this] {
        // Off before the work: switched off afterwards, it would cancel a restart made during
        // Timer8_Timer.
        m.windowFrame.Timer8.SetEnabled(false);
        Timer8_Timer();
    };
}

}  // namespace video
