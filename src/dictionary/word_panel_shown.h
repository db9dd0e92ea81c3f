#pragma once
// Whether the word panel stands on the window: the study modes hide it, show it and wait on
// it without reaching the panel's controls (dictionary/word_panel_controls.h), so that a
// change to those rebuilds the dictionary and not every mode.

namespace app {
class MainControls;
}

namespace dictionary {

void HideWordPanel(app::MainControls& m);
void ShowWordPanel(app::MainControls& m);
bool WordPanelShown(const app::MainControls& m);

}  // namespace dictionary
