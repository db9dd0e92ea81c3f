// The settings writer: the settings file, the study data and the word data, written at
// exit and after the few commands that change the saved place or the engine.
#include <cstddef>
#include <optional>
#include <string>

#include "app/main_form.h"
#include "app/settings_fields.h"
#include "base/document.h"
#include "scores/scores.h"
#include "ui/guarded.h"

namespace app {

std::string MainForm::BuildSettingsLine() const {
    std::array<std::string, settings::kFieldCount> values;
    const auto rows = settings::FieldTable();
    for (std::size_t k = 0; k < values.size(); ++k) {
        values[k] = rows[k].source ? rows[k].source(*this) : SettingsFieldsRead[k];
    }
    return settings::SettingsLine(values);
}

// Each file is saved on its own and atomically: one that cannot be written keeps its old
// contents, and the others are still saved. A line that cannot be built leaves the text
// read at start-up (or last written) to be saved again.
void MainForm::SetDat() {
    CopyCustomBooksToSlots();
    FristDay = settings::DateText(FristDay);
    std::optional<std::string> line;
    ui::Guarded([&] { line = BuildSettingsLine(); });
    if (line) {
        SettingsText = std::move(*line);
        SetSlashPos = settings::SetSlashPos(SettingsText);
    }
    base::WriteDocumentText(programFolder.Resolve("\\SETTING\\SetFile.dat"), SettingsText);
    base::WriteDocumentText(programFolder.Resolve("\\SETTING\\StudyData.dat"), scores.StudyDataText);
    base::WriteDocumentText(programFolder.Resolve("\\SETTING\\WordData.dat"), scores.WordDataText);
}

}  // namespace app
