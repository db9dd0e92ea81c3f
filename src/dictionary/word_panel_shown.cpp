/*
 * The visibility of WordPicture stands for the whole panel's, so hiding, showing and asking agree
 * without a separate flag.
 */
#include "dictionary/word_panel_shown.h"

#include "app/main_controls.h"
#include "dictionary/word_panel_controls.h"

namespace dictionary {

void HideWordPanel(app::MainControls& m) { m.wordPanel.WordPicture.SetVisible(false); }
void ShowWordPanel(app::MainControls& m) { m.wordPanel.WordPicture.SetVisible(true); }
bool WordPanelShown(const app::MainControls& m) { return m.wordPanel.WordPicture.Visible(); }

}  // namespace dictionary
