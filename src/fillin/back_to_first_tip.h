#pragma once
// The tip "点击这里或按Home键返回首句" that a panel's first-sentence or first-word button
// shows while the pointer is on it (sentence study's, word fill-in's and word-in-sentence
// study's), for the panels that show it without reaching the tip's owner.
namespace app {
class MainForm;
}
namespace ui {
class Control;
}

namespace fillin {

// Shows the tip just under `button`, where the learner looks; parked above the window (the
// lesson does not go on by itself: the button says what it does) it stays parked, hidden.
void ShowBackToFirstTipUnder(app::MainForm& m, const ui::Control& button);

}  // namespace fillin
