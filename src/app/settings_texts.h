#pragma once
// What the settings writer saves: the texts of the settings file, the study data and the
// word data.
#include <string>

namespace app {

class MainForm;

struct SettingsTexts {
    std::string settings, studyData, wordData;
};

// Saves the three files, each on its own and atomically.
void SaveSettingsTexts(const MainForm& m, const SettingsTexts& texts);

}  // namespace app
