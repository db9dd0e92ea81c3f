#include "dictionary/dictionary_file.h"

#include <sys/stat.h>

#include <system_error>

#include "app/stored_file_bounds.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "base/stored_file.h"

namespace dictionary {

namespace fs = std::filesystem;

namespace {

// Where the previous file is held while a save writes the new one.
fs::path HeldPath(const fs::path& path) {
    fs::path held = BackupPath(path);
    held += ".new";
    return held;
}

// The previous file, under a name of its own until the new one is in place: a second
// name for the same bytes where the file system allows it (no copy, no space needed),
// a copy where it does not. Nothing on failure, with the system's error number.
fs::path HoldPrevious(const fs::path& path, int& error) {
    const fs::path held = HeldPath(path);
    std::error_code ec;
    fs::remove(held, ec);
    ec.clear();
    fs::create_hard_link(path, held, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(path, held, fs::copy_options::overwrite_existing, ec);
    }
    if (!ec) return held;
    error = ec.value();
    fs::remove(held, ec);
    return {};
}

// The text saved over `path`, the file it replaces becoming the backup. A failure at any
// step leaves the file and the backup as they were and no file of its own behind.
bool SaveKeepingBackup(base::SeenFiles* seen, const fs::path& path, std::string_view text, int& error) {
    error = 0;
    std::error_code ec;
    if (!fs::exists(path, ec)) return base::WriteDocumentText(seen, path, text, &error);  // nothing to keep
    const fs::path held = HoldPrevious(path, error);
    if (held.empty()) return false;
    if (!base::WriteDocumentText(seen, path, text, &error)) {
        fs::remove(held, ec);
        return false;
    }
    // The new file is saved; a backup that cannot be put in place keeps the one before.
    fs::rename(held, BackupPath(path), ec);
    if (ec) fs::remove(held, ec);
    return true;
}

}  // namespace

void SettleHeldPrevious(const fs::path& path) {
    const fs::path held = HeldPath(path);
    struct stat heldStat {
    }, fileStat{};
    if (path.empty() || ::lstat(held.c_str(), &heldStat) != 0 || !S_ISREG(heldStat.st_mode)) return;
    // Without the dictionary the held file may be the only copy there is.
    if (::stat(path.c_str(), &fileStat) != 0 || !S_ISREG(fileStat.st_mode)) return;
    std::error_code ec;
    if (heldStat.st_dev == fileStat.st_dev && heldStat.st_ino == fileStat.st_ino) {
        fs::remove(held, ec);  // a second name of the dictionary as it stands
        return;
    }
    const auto heldBytes = base::ReadWholeFile(held, app::kDictionaryFileBound);
    const auto fileBytes = base::ReadWholeFile(path, app::kDictionaryFileBound);
    if (!heldBytes || !fileBytes) return;
    if (fileBytes->starts_with(*heldBytes)) {
        fs::remove(held, ec);  // a copy of the dictionary as it stands, whole or cut short
        return;
    }
    // The new file was put in place, and the previous one had not yet become the backup.
    if (base::ReadDocumentBytes(*heldBytes).whole && base::ReadDocumentBytes(*fileBytes).whole)
        fs::rename(held, BackupPath(path), ec);
}

fs::path BackupPath(const fs::path& path) {
    fs::path backup = path;
    backup += std::string(kBackupSuffix);
    return backup;
}

DictionaryFile::State DictionaryFile::Load(const fs::path& root, const fs::path& path, DictionaryText& words,
                                           base::SeenFiles* seen) {
    path_ = path;
    seen_ = seen;
    SettleHeldPrevious(path);
    base::StoredDocument reading;
    if (path.empty()) reading.problem = base::ReadProblem::OutsideFolder;
    else reading = base::ReadStoredDocument(root, path, app::kDictionaryFileBound, nullptr, seen);
    unreadReason_ = base::ReadProblemReason(reading);
    words.Assign(reading.HasText() ? std::move(reading.text) : std::string());
    if (reading.Whole()) return state_ = State::Loaded;
    return state_ = reading.Exists() ? State::Unreadable : State::Missing;
}

bool DictionaryFile::Save(const DictionaryText& words) {
    if (!CanWrite()) return false;
    return SaveKeepingBackup(seen_, path_, words.Text(), saveError_);
}

bool DictionaryFile::TakeUnreadableNotice() {
    if (state_ != State::Unreadable || told_) return false;
    told_ = true;
    return true;
}

std::string DictionaryFile::UnreadableNotice() const {
    return "词典文件“" + std::string(kDictionaryPath.substr(1)) + "”没有完整读出：" + unreadReason_ + "。" +
           std::string(kUnreadableDictionaryConsequence);
}

AddResult AddUnknownWord(DictionaryText& words, DictionaryFile& file, std::string_view word) {
    if (!IsAppendableWord(word)) return AddResult::Refused;
    if (!file.CanWrite()) return AddResult::NotWritable;
    words.AppendEntry(word, "", kUnknownMeaning);
    // After a failed save the word stays for this run and goes with the next save.
    return file.Save(words) ? AddResult::Added : AddResult::NotSaved;
}

}  // namespace dictionary
