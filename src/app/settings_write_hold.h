#pragma once
// Settings writes held back while a command opens lessons one after another: each opening
// saves the settings, the study data and the word data (SetDat), and every save waits for
// the disk. While a hold lives, SetDat keeps the texts it would save; when the outermost
// hold of the window ends, the texts of the last SetDat are saved once, so the files come
// out as they would have after the last opening.
#include <optional>
#include <string>

namespace app {

class MainForm;

class SettingsWriteHold {
public:
    explicit SettingsWriteHold(MainForm& m);
    ~SettingsWriteHold();
    SettingsWriteHold(const SettingsWriteHold&) = delete;
    SettingsWriteHold& operator=(const SettingsWriteHold&) = delete;

    struct Texts {
        std::string settings, studyData, wordData;
    };
    // The outermost hold in force for the window, or none.
    static SettingsWriteHold* Of(const MainForm& m);
    void Keep(Texts texts) { kept_ = std::move(texts); }

private:
    MainForm& m_;
    bool outermost_;
    std::optional<Texts> kept_;
};

// Saves the three files, each on its own and atomically.
void SaveSettingsTexts(const MainForm& m, const SettingsWriteHold::Texts& texts);

}  // namespace app
