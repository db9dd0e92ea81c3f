#pragma once
// What the settings writer saves: the texts of the settings file, the study data and the
// word data.
#include <array>
#include <string>

#include "base/paths.h"
#include "base/merge_rule.h"

namespace app {

class MainForm;

struct SettingsTexts {
    std::string settings, studyData, wordData;
    bool operator==(const SettingsTexts&) const = default;
};

// The three files in the order they are written, each with its text and how a change is
// carried into the file when it changed on disk meanwhile (another copy of the program, or
// a backup put back): the keys are merged with those on disk, the settings this session
// changed go over theirs.
struct SettingsFile {
    const char* file;  // program path
    std::string SettingsTexts::*text;
    base::MergeRule rule;
};
inline constexpr std::array<SettingsFile, 3> kSettingsFiles{{
    {"\\SETTING\\SetFile.dat", &SettingsTexts::settings, base::MergeRule::Fields},
    {"\\SETTING\\StudyData.dat", &SettingsTexts::studyData, base::MergeRule::KeySet},
    {"\\SETTING\\WordData.dat", &SettingsTexts::wordData, base::MergeRule::KeySet},
}};
// Why each file kept its old contents (base/write_failure.h), 0 for each one saved.
using SettingsWriteErrors = std::array<int, kSettingsFiles.size()>;

// How the write of one of the three files ended.
struct SettingsFileWrite {
    int error = 0;     // 0: saved; else why it kept its old contents (base/write_failure.h)
    std::string kept;  // the program path the text was kept under beside it instead, if it was
};

// Writes one of the three files atomically by its rule. Where what stands at its name cannot
// be merged with (session_file_kept.h), the text is kept beside it.
SettingsFileWrite WriteSettingsFile(const base::ProgramFolder& folder, const SettingsFile& file,
                                    const std::string& text);

// Saves the three files, each on its own and atomically, after any background save of them
// has finished; the learner is told in one message of those that kept their old contents.
void SaveSettingsTexts(const MainForm& m, const SettingsTexts& texts);

}  // namespace app
