/*
 * Saves the text of a session file that could not be written under a numbered name in the same
 * folder, and words the message that says so. KeepSessionFileBeside first tries to reuse an
 * untouched copy seen earlier in the session, then has a new one made. Its result reaches
 * SettingsFileNotice as SettingsFileWrite::kept, where an empty string means that there is no copy
 * to name.
 */
#include "app/session_file_kept.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/document.h"
#include "base/kept_change.h"
#include "base/seen_files.h"
#include "base/write_failure.h"

namespace app {
namespace fs = std::filesystem;

namespace {

constexpr int kMostKept = 999;  // as many as base::KeepChangeBeside tries

// The program path of `name` in the folder of `programPath`.
std::string Beside(std::string_view programPath, const std::string& name) {
    // Without a backslash the prefix is empty and the name stands alone; otherwise the slash
    // stays: a\b with the name c gives a\c.
    const std::size_t slash = programPath.rfind('\\');
    return std::string(programPath.substr(0, slash == std::string_view::npos ? 0 : slash + 1)) + name;
}

}  // namespace

std::optional<std::string> KeepSessionFileBeside(const base::ProgramFolder& folder, const SettingsFile& file,
                                                 const std::string& text) {
    const fs::path path = folder.Resolve(file.file);
    if (path.empty() || !path.has_filename()) return std::nullopt;
    base::SeenFiles& seen = folder.Seen();
    const std::string name = path.filename().string();
    // A copy kept earlier in the session takes the newer text: a save every minute would
    // otherwise leave a copy for each.
    for (int n = 1; n <= kMostKept; ++n) {
        const fs::path kept = path.parent_path() / base::KeptChangeName(name, n);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(kept, ec))) break;
        // An entry changed since this session saw it is passed over, so that somebody's edits are
        // not overwritten.
        if (!seen.StillAsSeen(kept)) continue;
        if (base::WriteDocumentText(&seen, kept, text, nullptr, file.rule))
            return Beside(file.file, kept.filename().string());
        break;
    }
    const std::optional<fs::path> kept = base::KeepChangeBeside(path, text);
    if (!kept) return std::nullopt;
    base::WritePlan plan;
    plan.text = text;
    // Recorded as seen, so that the next save finds it through StillAsSeen above and reuses it.
    seen.SeeWritten(*kept, plan, text);
    return Beside(file.file, kept->filename().string());
}

std::string SettingsFileNotice(const SettingsFile& file, const SettingsFileWrite& write) {
    std::string notice = base::UnsavedFileNotice(file.file, write.error);
    if (write.kept.empty()) return notice;
    const std::string_view shown = base::ShownProgramPath(file.file);
    notice += "这些改动没有丢失：文件的全部内容连同这次的改动另存在了“" +
              std::string(base::ShownProgramPath(write.kept)) + "”里。";
    if (write.error == base::kErrorFolderAtName || write.error == EISDIR)
        notice += "把那个文件夹移走或改名后，程序下次保存时会重新写入“" + std::string(shown) + "”。";
    return notice;
}

}  // namespace app
