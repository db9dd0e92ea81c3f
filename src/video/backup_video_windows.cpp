// The backup engine's video windows: the floating window Picture13 outside video mode,
// dragged by its bare parts, and the video area's picture Picture9, whose click plays or
// pauses.
#include "app/main_form.h"
#include "dictionary/word_panel_shown.h"
#include "layout/face.h"
#include "video/floating_video_controls.h"
#include "video/video.h"
#include "video/video_bar_controls.h"

namespace video {

void Inside::Picture13_MouseDown(double x, double y) { m.layout.StoreOrigin(&m.floatingVideo.Picture13, x, y); }

void Inside::Picture13_MouseMove(int button, double x, double y) {
    m.layout.MovePanelBy(m.floatingVideo.Picture13, &m.floatingVideo.Picture13, button, x, y);
}

void Inside::Picture9_Click() {
    if (m.videoBar.VideoReadCommand.Visible()) VideoReadCommand_Click();
    else VideoPauseCommand_Click();
    dictionary::HideWordPanel(m);
}

}  // namespace video
