/*
 * Reads stored files within a size bound and remembers, by path and identity, which of them were
 * not read whole, so that a write can ask first whether it would lose their content.
 * ReadStoredBytes settles whether a path may be opened at all; ReadStoredDocument decodes what it
 * returns, marks or unmarks the file, and reports the outcome to the SeenFiles memory it was
 * given. The marks sit in one process-wide table behind a mutex, while the SeenFiles memory
 * belongs to the caller. The notices at the end turn a finished reading into text for the learner.
 */
#include "base/stored_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "base/atomic_file.h"
#include "base/document.h"
#include "base/seen_files.h"

namespace base {
namespace fs = std::filesystem;
namespace {

// Leaves `identity` untouched when it returns false, so callers must test the result before using
// it.
bool IdentityOf(const fs::path& path, FileIdentity& identity) {
    const auto now = IdentityNow(path);
    if (now) identity = *now;
    return now.has_value();
}

// Never destroyed: the save at a lost window system runs from exit().
FileTable<FileIdentity>& Kept() {
    static auto& kept = *new FileTable<FileIdentity>;
    return kept;
}

// Uses MB only when the bound is a whole number of them: 4194304 bytes gives "4 MB", but 1572864
// gives "1536 KB" rather than a rounded "1 MB". A remainder below 1024 bytes is dropped.
std::string MiBText(std::uintmax_t bytes) {
    const std::uintmax_t mib = bytes / kMiB;
    if (mib * kMiB == bytes) return std::to_string(mib) + " MB";
    return std::to_string(bytes / 1024) + " KB";
}

}  // namespace

// The mark holds the identity the file has at this moment, replacing an earlier mark for the same
// path. Without a file there is nothing to protect, so no mark is made.
void KeepFromWrites(const fs::path& path) {
    FileIdentity identity;
    if (path.empty() || !IdentityOf(path, identity)) return;
    std::lock_guard lock(Kept().mutex);
    Kept().files[KeyOf(path)] = identity;
}

void AllowWrites(const fs::path& path) {
    if (path.empty()) return;
    std::lock_guard lock(Kept().mutex);
    Kept().files.erase(KeyOf(path));
}

// A mark counts only while the file still has the recorded identity; the first query that finds
// another one drops the mark. It erases the entry directly because AllowWrites would lock the same
// non-recursive mutex again.
bool KeptFromWrites(const fs::path& path) {
    if (path.empty()) return false;
    const std::string key = KeyOf(path);
    std::lock_guard lock(Kept().mutex);
    const auto it = Kept().files.find(key);
    if (it == Kept().files.end()) return false;
    FileIdentity now;
    if (IdentityOf(path, now) && now == it->second) return true;
    Kept().files.erase(it);  // replaced or removed since: nothing of it is left to lose
    return false;
}

StoredBytes ReadStoredBytes(const fs::path& root, const fs::path& path, std::uintmax_t maxBytes) {
    StoredBytes out;
    if (path.empty()) {
        out.problem = ReadProblem::OutsideFolder;
        return out;
    }
    struct stat st {};
    // lstat looks at the link itself, so a link whose target is gone is not taken for a missing
    // file.
    if (::lstat(path.c_str(), &st) != 0) {
        // ENOTDIR means that a parent in the path is not a folder, so no file can be there either.
        out.problem = errno == ENOENT || errno == ENOTDIR ? ReadProblem::Missing : ReadProblem::NotReadable;
        out.error = errno;
        return out;
    }
    // Only a link that stays inside the folder is followed.
    if (S_ISLNK(st.st_mode) && !IsInside(root, path)) {
        out.problem = ReadProblem::OutsideFolder;
        return out;
    }
    // A pipe or an oversized file is never opened, but is still the learner's: a write over
    // it would lose it; so is one that could not be read.
    switch (ReadRegularFile(path, maxBytes, out.bytes, out.error)) {
        case RegularFileRead::Read: out.problem = ReadProblem::None; return out;
        case RegularFileRead::NotRegular: out.problem = ReadProblem::NotRegular; break;
        case RegularFileRead::TooLarge: out.problem = ReadProblem::TooLarge; break;
        case RegularFileRead::Failed: out.problem = ReadProblem::NotReadable; break;
    }
    // Reached only by the cases that broke out of the switch; a file read in full has already
    // returned.
    KeepFromWrites(path);
    return out;
}

StoredDocument ReadStoredDocument(const fs::path& root, const fs::path& path, std::uintmax_t maxBytes,
                                  std::vector<StyledRun>* runs, SeenFiles* seen) {
    StoredDocument reading;
    reading.bound = maxBytes;
    // Taken before the read: a file changed while it is read is taken as changed since.
    const long long lookedAt = FileClockNs();
    const std::optional<FileIdentity> identity = IdentityNow(path);
    StoredBytes bytes = ReadStoredBytes(root, path, maxBytes);
    reading.error = bytes.error;
    reading.problem = bytes.problem;
    // Absence is remembered too, as no identity and empty text, so a file that appears later
    // counts as a change. After the other problems the old memory is dropped, since no full text
    // stands behind it.
    if (seen && bytes.problem == ReadProblem::Missing) seen->SeeRead(path, std::nullopt, lookedAt, "");
    else if (seen && bytes.problem != ReadProblem::None) seen->Unsee(path);
    if (bytes.problem != ReadProblem::None) return reading;
    DocumentReading document;
    // ParseStyledRtf reports through the pointer whether it took everything. When it yields
    // nothing, the plain reader below replaces `document` entirely, including that flag, and
    // `*runs` stays as the caller passed it.
    std::optional<StyledText> styled = runs ? ParseStyledRtf(bytes.bytes, &document.whole) : std::nullopt;
    if (styled) {
        document.text = std::move(styled->text);
        *runs = std::move(styled->runs);
    } else {
        document = ReadDocumentBytes(bytes.bytes);
    }
    bytes.bytes = std::string();  // the text is all that is kept
    reading.text = std::move(document.text);
    if (document.whole) {
        // Clears a mark left by an earlier damaged reading, now that this one took the whole text.
        AllowWrites(path);
        if (seen) seen->SeeRead(path, identity, lookedAt, reading.text);
    } else {
        if (seen) seen->Unsee(path);
        // The part that was read stays in `reading.text` for showing, while this problem makes
        // MayBeWritten false.
        reading.problem = ReadProblem::ReadInPart;
        KeepFromWrites(path);
    }
    return reading;
}

StoredDocument ReadStoredDocument(const ProgramFolder& folder, std::string_view programPath, std::uintmax_t maxBytes,
                                  std::vector<StyledRun>* runs) {
    const fs::path path = folder.Resolve(programPath);
    // A refused path is answered here, before the folder's memory is touched.
    if (path.empty()) {
        StoredDocument reading;
        reading.bound = maxBytes;
        reading.problem = ReadProblem::OutsideFolder;
        return reading;
    }
    return ReadStoredDocument(folder.Root(), path, maxBytes, runs, &folder.Seen());
}

bool WriteStoredDocument(const ProgramFolder& folder, std::string_view programPath, std::string_view text, int* error,
                         MergeRule rule, std::string* written) {
    // A path the folder refused is empty: the writer then fails with its reason.
    return WriteDocumentText(&folder.Seen(), folder.Resolve(programPath), text, error, rule, written);
}

std::string ReadProblemReason(const StoredDocument& reading) {
    switch (reading.problem) {
        case ReadProblem::None:
        case ReadProblem::Missing: return "";
        case ReadProblem::OutsideFolder: return "它在程序文件夹之外（或是指向文件夹之外的链接）";
        case ReadProblem::NotRegular: return "它不是普通文件（是文件夹、管道或设备）";
        case ReadProblem::NotReadable:
            if (reading.error == EACCES || reading.error == EPERM) return "没有读取它的权限";
            // strerror is asked only for a positive error number; with 0 the text says the cause
            // is unknown.
            return std::string("读取出错（") + (reading.error > 0 ? std::strerror(reading.error) : "未知原因") + "）";
        case ReadProblem::TooLarge: return "它超过了 " + MiBText(reading.bound) + "，没有读取";
        case ReadProblem::ReadInPart: return "它已损坏，只读出了一部分";
    }
    return "";
}

namespace {

std::string NotReadWhole(std::string_view programPath, const StoredDocument& reading) {
    return "文件“" + std::string(ShownProgramPath(programPath)) + "”没有完整读出：" + ReadProblemReason(reading) + "。";
}

}  // namespace

std::string UnreadFileNotice(std::string_view programPath, const StoredDocument& reading) {
    if (reading.MayBeWritten()) return "";
    return NotReadWhole(programPath, reading) + "为了不丢失其中的内容，程序不会改写这个文件。";
}

// Unlike UnreadFileNotice this does not test the reading first: call it only for one with a
// problem, or the reason inside the sentence is empty.
std::string KeptAsDamagedNotice(std::string_view programPath, const StoredDocument& reading,
                                std::string_view keptProgramPath) {
    return NotReadWhole(programPath, reading) + "原来的文件已原样保留为“" +
           std::string(ShownProgramPath(keptProgramPath)) + "”，程序退出时会重新保存“" +
           std::string(ShownProgramPath(programPath)) + "”。";
}

}  // namespace base
