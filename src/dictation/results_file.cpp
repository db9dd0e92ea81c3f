// The course's results file on disk: read within its bound and written whole, by the checked
// path only.
#include "dictation/results_file.h"

#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/stored_file_bounds.h"
#include "base/document.h"
#include "base/stored_file.h"
#include "base/write_failure.h"
#include "content/recording_rule.h"
#include "dictation/dictation.h"

namespace dictation {
namespace {

constexpr std::string_view kResultsNotUpdated = "听写记录没有更新：";

}  // namespace

base::StoredDocument ReadCourseResults(const app::MainForm& m) {
    const auto relative = content::ResultsPath(m.CurrentBook);
    if (!relative) return {};
    return base::ReadStoredDocument(m.programFolder, *relative, app::kResultsFileBound);
}

bool WriteCourseResults(const app::MainForm& m, std::string_view text, int* error) {
    const auto relative = content::ResultsPath(m.CurrentBook);
    if (!relative) {
        if (error) *error = base::kErrorOutsideFolder;
        return false;
    }
    return base::WriteStoredDocument(m.programFolder, *relative, text, error);
}

std::string UnsavedResultsNotice(const app::MainForm& m, int error) {
    return base::UnsavedFileNotice(content::ResultsPath(m.CurrentBook).value_or(""), error);
}

std::string UnreadResultsNotice(const app::MainForm& m, const base::StoredDocument& reading) {
    return base::UnreadFileNotice(content::ResultsPath(m.CurrentBook).value_or(""), reading);
}

std::string RewriteCourseResults(const app::MainForm& m, const base::StoredDocument& reading, const std::string& text) {
    if (!reading.Exists()) return "";
    // What was not read could hold any entry: a change to it cannot be known to be none.
    if (!reading.MayBeWritten()) return std::string(kResultsNotUpdated) + UnreadResultsNotice(m, reading);
    if (text == reading.text) return "";
    int error = 0;
    if (WriteCourseResults(m, text, &error)) return "";
    return UnsavedResultsNotice(m, error);
}

void Inside::TellResults(const std::string& notice) {
    if (notice.empty()) return;
    m.env.Desktop().MsgBox(notice, ui::mb::OkOnly | ui::mb::Exclamation, app::kTipTitle);
}

void Inside::TellResultsNotReadOnce(const base::StoredDocument& reading) {
    const std::string notice = UnreadResultsNotice(m, reading);
    if (notice == resultsTold_) return;
    resultsTold_ = notice;  // empty again once the file reads whole
    TellResults(notice);
}

std::string Inside::RewriteResults(const base::StoredDocument& reading, const std::string& text) {
    // Its notice names the reason: the page need not tell it again.
    if (!reading.MayBeWritten()) resultsTold_ = UnreadResultsNotice(m, reading);
    return RewriteCourseResults(m, reading, text);
}

}  // namespace dictation
