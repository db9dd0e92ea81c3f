// The settings writer: the settings file, the study data and the word data, written at
// exit and after the few commands that change the saved place or the engine.
#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "app/background_save.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/session_file_kept.h"
#include "app/settings_fields.h"
#include "app/settings_texts.h"
#include "app/startup.h"
#include "base/document.h"
#include "base/stored_file.h"
#include "base/unread_refusal.h"
#include "base/write_failure.h"
#include "editing/settings_write_hold.h"
#include "scores/face.h"
#include "ui/guarded.h"

namespace app {

SettingsFileWrite WriteSettingsFile(const base::ProgramFolder& folder, const SettingsFile& file,
                                    const std::string& text) {
    SettingsFileWrite write;
    if (base::WriteStoredDocument(folder, file.file, text, &write.error, file.rule)) return write;
    // EISDIR: a folder at the name of a file this session never saw.
    if (base::UnreadOnDisk(write.error) || write.error == EISDIR)
        write.kept = KeepSessionFileBeside(folder, file, text).value_or("");
    return write;
}

void SaveSettingsTexts(const MainForm& m, const SettingsTexts& texts) {
    // The files go to disk in the order they are saved: a background write still under way
    // would land after this one.
    if (m.backgroundSave) m.backgroundSave->Wait();
    SettingsWriteErrors errors{};
    std::string notice;  // one message for every file that kept its old contents
    for (std::size_t i = 0; i < kSettingsFiles.size(); ++i) {
        const SettingsFile& f = kSettingsFiles[i];
        const SettingsFileWrite write = WriteSettingsFile(m.programFolder, f, texts.*f.text);
        errors[i] = write.error;
        if (errors[i] == 0) continue;
        if (!notice.empty()) notice += "\n";
        notice += SettingsFileNotice(f, write);
    }
    if (m.backgroundSave) m.backgroundSave->Wrote(texts, errors);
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

std::optional<SettingsTexts> MainForm::SettingsTextsNow() {
    // Before start-up has read the settings nothing is in memory that the files do not hold
    // already, and what is in memory is not yet what they hold.
    if (const StartUp* startUp = StartUp::RunningFor(*this); startUp && !startUp->SettingsRead()) return std::nullopt;
    CopyCustomBooksToSlots();
    FirstDay = settings::DateText(FirstDay);
    std::optional<std::string> line;
    ui::Guarded([&] { line = BuildSettingsLine(); });
    if (line) {
        SettingsText = std::move(*line);
        SetSlashPos = settings::SetSlashPos(SettingsText);
    }
    return SettingsTexts{SettingsText, scores.StudyDataText, scores.WordDataText};
}

// Each file is saved on its own and atomically: one that cannot be written keeps its old
// contents (the learner is told, in one message), and the others are still saved. A line
// that cannot be built leaves the text read at start-up (or last written) to be saved again.
void MainForm::SetDat() {
    std::optional<SettingsTexts> texts = SettingsTextsNow();
    if (texts && !editing::SettingsWriteHold::KeepIfHeld(*this, *texts)) SaveSettingsTexts(*this, *texts);
}

}  // namespace app
