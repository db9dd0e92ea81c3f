// The Click handlers of the video menu and the video timers.
#include "app/main_form.h"
#include "menus/form2.h"
#include "video/video.h"

namespace video {

void Video::BindHandlers() {
    BindToolbar();
    BindSubtitles();
    m.form2.AllScreen.Click = [this] { xxcc(); };
    m.form2.VideoSetEnglish.Click = [this] { VideoSetEnglish_Click(); };
    m.form2.VideoSetChinese.Click = [this] { VideoSetChinese_Click(); };
    // One-shot: a resize switches it on, its tick off.
    m.Timer8.SetEnabled(false);
    m.Timer8.SetInterval(100);
    m.Timer8.Tick = [this] {
        m.Timer8.SetEnabled(false);
        Timer8_Timer();
    };
}

}  // namespace video
