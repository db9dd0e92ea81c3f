// The backup engine's video windows: the floating window Picture13 outside video mode,
// dragged by its bare parts, and the video area's picture Picture9, whose click plays or
// pauses.
#include "app/controls/video_bar.h"
#include "app/controls/word_panel.h"
#include "app/main_form.h"
#include "layout/face.h"
#include "video/video.h"

namespace video {

void Inside::Picture13_MouseDown(double x, double y) { m.layout.StoreOrigin(&m.videoBar.Picture13, x, y); }

void Inside::Picture13_MouseMove(int button, double x, double y) {
    m.layout.MovePanelBy(m.videoBar.Picture13, &m.videoBar.Picture13, button, x, y);
}

void Inside::Picture9_Click() {
    if (m.videoBar.VideoReadCommand.Visible()) VideoReadCommand_Click();
    else VideoPauseCommand_Click();
    m.wordPanel.WordPicture.SetVisible(false);
}

}  // namespace video
