// The settings writer: the settings file, the study data and the word data, written at
// exit and after the few commands that change the saved place or the engine.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/settings_fields.h"
#include "app/settings_texts.h"
#include "app/startup.h"
#include "base/document.h"
#include "base/stored_file.h"
#include "base/write_failure.h"
#include "editing/settings_write_hold.h"
#include "scores/face.h"
#include "ui/guarded.h"

namespace app {

void SaveSettingsTexts(const MainForm& m, const SettingsTexts& texts) {
    std::string notice;  // one message for every file that kept its old contents
    // Another copy of the program, or a backup put back, may have written them meanwhile:
    // the keys are merged with those on disk, the settings this session changed go over theirs.
    struct ExitFile {
        const char* file;
        const std::string* text;
        base::MergeRule rule;
    };
    for (const auto& [file, text, rule] :
         {ExitFile{"\\SETTING\\SetFile.dat", &texts.settings, base::MergeRule::Fields},
          ExitFile{"\\SETTING\\StudyData.dat", &texts.studyData, base::MergeRule::KeySet},
          ExitFile{"\\SETTING\\WordData.dat", &texts.wordData, base::MergeRule::KeySet}}) {
        int error = 0;
        if (base::WriteStoredDocument(m.programFolder, file, *text, &error, rule)) continue;
        if (!notice.empty()) notice += "\n";
        notice += base::UnsavedFileNotice(file, error);
    }
    if (!notice.empty())
        ui::Guarded([&] { m.env.Desktop().MsgBox(notice, ui::mb::OkOnly | ui::mb::Exclamation, app::kTipTitle); });
}

std::string MainForm::BuildSettingsLine() const {
    std::array<std::string, settings::kFieldCount> values;
    const auto rows = settings::FieldTable();
    const StartUp* startUp = StartUp::RunningFor(*this);
    for (std::size_t k = 0; k < values.size(); ++k) {
        // A field start-up has not put back yet still holds what the window began with.
        const bool restored = !startUp || startUp->Restored(int(k));
        values[k] = rows[k].source && restored ? rows[k].source(*this) : SettingsFieldsRead[k];
    }
    return settings::SettingsLine(values);
}

// Each file is saved on its own and atomically: one that cannot be written keeps its old
// contents (the learner is told, in one message), and the others are still saved. A line
// that cannot be built leaves the text read at start-up (or last written) to be saved again.
void MainForm::SetDat() {
    // An exit before start-up has read the settings: nothing is in memory that the files
    // do not hold already, and what is in memory is not yet what they hold.
    if (const StartUp* startUp = StartUp::RunningFor(*this); startUp && !startUp->SettingsRead()) return;
    CopyCustomBooksToSlots();
    FirstDay = settings::DateText(FirstDay);
    std::optional<std::string> line;
    ui::Guarded([&] { line = BuildSettingsLine(); });
    if (line) {
        SettingsText = std::move(*line);
        SetSlashPos = settings::SetSlashPos(SettingsText);
    }
    SettingsTexts texts{SettingsText, scores.StudyDataText, scores.WordDataText};
    if (!editing::SettingsWriteHold::KeepIfHeld(*this, texts)) SaveSettingsTexts(*this, texts);
}

}  // namespace app
