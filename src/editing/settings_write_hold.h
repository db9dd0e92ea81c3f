#pragma once
// Settings writes held back while the bulk import opens lessons one after another: each
// opening saves the settings, the study data and the word data (SetDat), and every save
// waits for the disk. While a hold lives, SetDat keeps the texts it would save; when the
// outermost hold of the window ends, the texts of the last SetDat are saved once, so the
// files come out as they would have after the last opening.
#include <optional>

#include "app/settings_texts.h"

namespace editing {

class SettingsWriteHold {
public:
    explicit SettingsWriteHold(app::MainForm& m);
    ~SettingsWriteHold();
    SettingsWriteHold(const SettingsWriteHold&) = delete;
    SettingsWriteHold& operator=(const SettingsWriteHold&) = delete;

    // While a hold of the window is in force, its outermost hold takes the texts (to save
    // when it ends) and this returns true; otherwise the texts are left to the caller to save.
    static bool KeepIfHeld(const app::MainForm& m, app::SettingsTexts& texts);

private:
    static SettingsWriteHold* OutermostOf(const app::MainForm& m);

    app::MainForm& m_;
    bool outermost_;
    std::optional<app::SettingsTexts> kept_;
};

}  // namespace editing
