// Step 5 of start-up: on a screen that is not at 96 dpi the window and every control are
// scaled by the DPI factor, so that they keep their designed size in pixels, and the window
// shows at once.
#include "app/main_form.h"
#include "app/startup.h"
#include "layout/window_scaling.h"

namespace app {

void StartUp::ScaleToScreen() {
    const float ratio = m.DpiRatio;
    if (m.DPI == 96 || m.DPI <= 0 || ratio == 1.0f) return;
    // Unlike the dialogs, the main window sets no caption again (that would raise Change in
    // the middle of start-up), and the screen tells its pictures' sizes.
    const ui::Services& desktop = m.env.Desktop();
    const auto pictureSize = [&desktop](const std::string& picture) { return desktop.PictureSize(picture); };
    layout::ScaleWindowBy(m, ratio, {layout::ScalingRule::TypeBased, false, pictureSize});
    m.Show();
}

}  // namespace app
