// Start-up of the main window: the steps that bring up the course tree and the first
// lesson. The settings file is read between the dictionary and the tree.
#include <exception>

#include "app/main_form.h"
#include "audio/audio.h"
#include "content/content.h"
#include "dictionary/dictionary.h"
#include "menus/form2.h"
#include "menus/menus.h"

namespace app {

void MainForm::Form_Load() {
    dictionary.LoadWordData();
    // The menu window is loaded and its radio groups styled before any setting ticks an item.
    menus.mlt();
    ReadSettings();
    ChooseSavedEngine();

    content.bkw();
    content.GetNodeLesson();
    if (NodeIndex >= 1 && NodeIndex <= TreeView1.NodeCount()) {
        TreeView1.SetSelectedItem(&TreeView1.NodeAt(NodeIndex));
    }
    for (const auto& node : TreeView1.Nodes()) node->SetForeColor(ui::color::Black);
    TreeView1.SetBackColor(ui::color::White);

    content.OpenStartLesson();
}

// The default engine needs the player window and its media players; when they cannot
// be made, the backup engine takes over for this run. The option buttons then show the
// engine that is in force (every player reads them), and only the default one offers speeds.
void MainForm::ChooseSavedEngine() {
    audio.WmpEnable = 0;
    if (audio.PlayEngine == 2) {
        try {
            audio.videoForm.Load();
        } catch (const std::exception&) {
        }
        if (audio.WmpEnable == 0) audio.PlayEngine = 1;
    }
    const bool backup = audio.PlayEngine == 1;
    Option3.SetValue(backup);
    Option4.SetValue(!backup);
    form2.PlayRate.SetVisible(Option4.Value());
}

}  // namespace app
