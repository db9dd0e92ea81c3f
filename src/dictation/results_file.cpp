// The course's results file on disk: read and written whole, by the checked path only.
#include "dictation/results_file.h"

#include "app/main_form.h"
#include "base/document.h"
#include "base/write_failure.h"
#include "content/recording_rule.h"
#include "dictation/dictation.h"

#include <filesystem>

namespace dictation {

std::optional<std::string> Inside::ReadResultsFile() const {
    const auto relative = content::ResultsPath(m.CurrentBook);
    if (!relative) return std::nullopt;
    const auto path = m.programFolder.Resolve(*relative);
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return base::ReadDocumentText(path);
}

bool WriteCourseResults(const app::MainForm& m, std::string_view text, int* error) {
    const auto relative = content::ResultsPath(m.CurrentBook);
    if (!relative) return false;
    const auto path = m.programFolder.Resolve(*relative);
    if (path.empty()) return false;
    return base::WriteDocumentText(path, text, error);
}

std::string UnsavedResultsNotice(const app::MainForm& m, int error) {
    return base::UnsavedFileNotice(content::ResultsPath(m.CurrentBook).value_or(""), error);
}

bool Inside::WriteResultsFile(const std::string& text) { return WriteCourseResults(m, text); }

}  // namespace dictation
