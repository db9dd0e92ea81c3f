#pragma once
// The engine chooser "选择发音引擎": its place in the window, and its showing.

namespace app {
class MainForm;
}

namespace audio {

// Start-up's place: at the window's middle, 760 twips (scaled) right of it.
void PlaceEngineChooser(app::MainForm& m);
// Shown over the panels, whole in the window: where the window no longer holds it whole (the
// normal window after a maximised start is smaller than the one it was placed in), it is placed
// again for the window it is in.
void ShowEngineChooser(app::MainForm& m);

}  // namespace audio
