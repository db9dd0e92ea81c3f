// Start-up of the main window: the steps that bring up the course tree and the first
// lesson. The settings file is read between the dictionary and the tree.
#include <exception>
#include <filesystem>

#include "app/main_form.h"
#include "audio/audio.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "content/recording_rule.h"
#include "dictionary/dictionary.h"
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

    // The first load always finds a file: lesson 1 of the first course otherwise.
    const auto lesson = content::LessonFilePath(CurrentBook, LessonIndex);
    std::error_code ec;
    if (!lesson || !std::filesystem::is_regular_file(programFolder.Resolve(*lesson), ec)) {
        NodeIndex = 2;
        LessonIndex = 1;
        CurrentBook = std::string(content::kFirstCourse);
        if (TreeView1.NodeCount() >= 2) TreeView1.SetSelectedItem(&TreeView1.NodeAt(2));
    }
    content.LoadData();
}

// The default engine needs the player window and its media players; when they cannot
// be made, the backup engine takes over for this run.
void MainForm::ChooseSavedEngine() {
    audio.WmpEnable = 0;
    if (audio.PlayEngine == 2) {
        try {
            audio.videoForm.Load();
        } catch (const std::exception&) {
        }
        if (audio.WmpEnable == 0) audio.PlayEngine = 1;
    }
}

}  // namespace app
