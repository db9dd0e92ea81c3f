/*
 * Puts the editing subsystem's document reads and writes behind a few calls that turn a failure
 * into a message box and a false result. SaveLesson checks the text and then goes through
 * SaveStored, while SaveBothStored replaces two files as a pair in fixed stages: resolve, plan,
 * write, commit. The caller gets a bool, and the error number goes into the message.
 */
#include "editing/document_files.h"

#include "app/main_form.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "base/write_failure.h"
#include "content/lesson_size.h"
#include "editing/editing_texts.h"

namespace editing {

base::StoredDocument ReadStored(const app::MainForm& m, std::string_view programPath, std::uintmax_t bound) {
    return base::ReadStoredDocument(m.programFolder, programPath, bound);
}

void TellNotReadWhole(app::MainForm& m, std::string_view programPath, const base::StoredDocument& reading) {
    // An empty notice means there is nothing to tell, so no box appears.
    const std::string notice = base::UnreadFileNotice(programPath, reading);
    if (!notice.empty()) m.env.Desktop().MsgBox(notice, ui::mb::OkOnly | ui::mb::Exclamation, kTipTitle);
}

namespace {

// Returns false in every case, so a failing save can tell the learner and give its own result in
// one return statement.
bool TellUnsaved(app::MainForm& m, std::string_view programPath, int error) {
    m.env.Desktop().MsgBox(base::UnsavedFileNotice(programPath, error), ui::mb::OkOnly | ui::mb::Exclamation,
                           kTipTitle);
    return false;
}

}  // namespace

bool SaveStored(app::MainForm& m, std::string_view programPath, std::string_view text) {
    int error = 0;
    if (base::WriteStoredDocument(m.programFolder, programPath, text, &error)) return true;
    return TellUnsaved(m, programPath, error);
}

bool SaveBothStored(app::MainForm& m, const StoredChange& first, const StoredChange& second) {
    const auto firstPath = m.programFolder.Resolve(first.programPath);
    const auto secondPath = m.programFolder.Resolve(second.programPath);
    if (firstPath.empty()) return TellUnsaved(m, first.programPath, base::kErrorOutsideFolder);
    if (secondPath.empty()) return TellUnsaved(m, second.programPath, base::kErrorOutsideFolder);
    // Either changed outside since it was read: the change goes into what is there now.
    base::SeenFiles& seen = m.programFolder.Seen();
    // Both plans are made before either file is written, so a refusal of the second still leaves
    // the first untouched. The plan's text, which may hold merged outside changes, is what gets
    // written, not the caller's text.
    const base::WritePlan firstPlan = seen.PlanWrite(firstPath, first.text, base::MergeRule::Records);
    const base::WritePlan secondPlan = seen.PlanWrite(secondPath, second.text, base::MergeRule::Records);
    if (firstPlan.refusal) return TellUnsaved(m, first.programPath, firstPlan.refusal);
    if (secondPlan.refusal) return TellUnsaved(m, second.programPath, secondPlan.refusal);
    base::AtomicFileWriter a(firstPath), b(secondPath);
    a.GoOnlyOver(firstPlan);
    b.GoOnlyOver(secondPlan);
    if (!a.Write(base::MakeRtf(firstPlan.text))) return TellUnsaved(m, first.programPath, a.ErrorNumber());
    if (!b.Write(base::MakeRtf(secondPlan.text))) return TellUnsaved(m, second.programPath, b.ErrorNumber());
    // Commits start once both writes have succeeded; a failed write above returns with neither
    // file replaced.
    if (!a.Commit()) return TellUnsaved(m, first.programPath, a.ErrorNumber());
    // Recorded after the commit succeeds and before the second one is tried, because the restoring
    // write below goes through the same seen-files record.
    seen.SeeWritten(firstPath, firstPlan, first.text);
    if (!b.Commit()) {
        // The old text, merged likewise into whatever came meanwhile.
        base::WriteDocumentText(&seen, firstPath, first.oldText);
        return TellUnsaved(m, second.programPath, b.ErrorNumber());
    }
    seen.SeeWritten(secondPath, secondPlan, second.text);
    return true;
}

std::optional<std::string> UnloadableLessonNotice(std::string_view lessonText) {
    // The size handed over is that of the encoded document, not of the plain text, since the
    // encoded form is what lands on disk.
    return content::UnloadableEditNotice(lessonText, base::MakeRtf(lessonText).size());
}

bool SaveLesson(app::MainForm& m, std::string_view programPath, std::string_view lessonText) {
    // Checked before anything is written, so a refused text leaves the stored lesson as it was.
    if (const auto notice = UnloadableLessonNotice(lessonText)) {
        m.env.Desktop().MsgBox(*notice, ui::mb::OkOnly | ui::mb::Exclamation, kTipTitle);
        return false;
    }
    return SaveStored(m, programPath, lessonText);
}

}  // namespace editing
