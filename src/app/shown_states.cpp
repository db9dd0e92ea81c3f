/*
 * Puts a picture file on a control and switches a Chinese line with its cover.
 */
#include "app/shown_states.h"

#include <filesystem>

#include "app/main_form.h"
#include "ui/guarded.h"

namespace app {

void ShowPictureFile(const MainForm& m, ui::Control& control, std::string_view windowsPath) {
    const std::filesystem::path file = m.programFolder.Resolve(windowsPath);
    std::error_code ec;
    // Passing `ec` keeps a failed lookup from throwing; it counts as no file.
    if (std::filesystem::is_regular_file(file, ec)) control.SetPicture(file.string());
}

void ShowChineseOrCover(ui::Label& chinese, ui::Label& cover, bool shown) {
    if (!shown) chinese.SetMousePointer(ui::kHandPointer);
    chinese.SetVisible(shown);
    cover.SetVisible(!shown);
}

}  // namespace app
