// The Click handlers of the video menu.
#include "app/main_form.h"
#include "menus/form2.h"
#include "video/video.h"

namespace video {

void Video::BindHandlers() {
    m.form2.AllScreen.Click = [this] { xxcc(); };
    m.form2.VideoSetEnglish.Click = [this] { VideoSetEnglish_Click(); };
    m.form2.VideoSetChinese.Click = [this] { VideoSetChinese_Click(); };
}

}  // namespace video
