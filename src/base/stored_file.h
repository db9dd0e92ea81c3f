#pragma once
// Reading the program's stored files within bounds, and keeping a file that was not read
// whole from being written over.
//
// Every file the program reads lies in the program folder and holds text of a kind with a
// bound on its size. A file is read only when it is a regular file inside that folder and
// within its bound; otherwise it is not opened at all (a pipe or a device is never opened,
// so nothing can block). A file that was opened but not read whole (unreadable, or a
// document cut short, followed by more than blanks, or holding bytes that do not decode)
// is remembered: every later atomic write over that same file is refused
// (kErrorNotReadWhole), so what could not be read is never lost. The file becomes
// writable again once a read finds it whole, or once it is no longer the same file (the
// learner replaced or removed it).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/document.h"
#include "base/paths.h"

namespace base {

inline constexpr std::uintmax_t kMiB = 1024 * 1024;

// Why a stored file was not read whole; None when it was.
enum class ReadProblem {
    None,
    Missing,        // no file at all: nothing to lose, a write makes it
    OutsideFolder,  // its path, or a link on it, leads out of the program folder
    NotRegular,     // a folder, a named pipe, a device
    NotReadable,    // no read permission, or the system failed to read it
    TooLarge,       // beyond the bound of its kind
    ReadInPart,     // opened, but its text was damaged: only part of it was read
};

struct StoredBytes {
    ReadProblem problem = ReadProblem::Missing;
    std::string bytes;  // empty unless the problem is None
    int error = 0;      // the system's error number, for NotReadable
};

struct StoredDocument {
    ReadProblem problem = ReadProblem::Missing;
    std::string text;  // what was read: empty unless the problem is None or ReadInPart
    int error = 0;
    std::uintmax_t bound = 0;  // the bound the file was read against, for the notice

    bool Whole() const { return problem == ReadProblem::None; }
    bool Exists() const { return problem != ReadProblem::Missing; }
    // Text to show: the whole text or the part that was read.
    bool HasText() const { return problem == ReadProblem::None || problem == ReadProblem::ReadInPart; }
    // A write over it loses nothing: the file was read whole, or there is none.
    bool MayBeWritten() const { return problem == ReadProblem::None || problem == ReadProblem::Missing; }
};

// The bytes of `path`, at most `maxBytes` of them, when it is a regular file inside
// `root` (links are followed, but must stay inside). A file that is not whole in this
// sense (anything but None or Missing) is kept from being written over, as above.
StoredBytes ReadStoredBytes(const std::filesystem::path& root, const std::filesystem::path& path,
                            std::uintmax_t maxBytes);

// The plain text of a document file (see document.h) read as above; ReadInPart when the
// reader could not take all of it. With `runs`, the text comes with its runs of character
// format (ParseStyledRtf), for a box that shows them. With `seen`, the file is seen as
// read (seen_files.h).
StoredDocument ReadStoredDocument(const std::filesystem::path& root, const std::filesystem::path& path,
                                  std::uintmax_t maxBytes, std::vector<StyledRun>* runs = nullptr,
                                  SeenFiles* seen = nullptr);
// The same for a program path ("\SETTING\StudyData.dat"), seen by the folder's memory; a
// path that leaves the folder (Resolve gives nothing) is OutsideFolder.
StoredDocument ReadStoredDocument(const ProgramFolder& folder, std::string_view programPath, std::uintmax_t maxBytes,
                                  std::vector<StyledRun>* runs = nullptr);

// Writes `text` as a document over the file of a program path, through the folder's memory
// (WriteDocumentText with the folder's SeenFiles); a path that leaves the folder fails
// with kErrorOutsideFolder.
// `written` (when given) is the text now in the file, a merge's when it merged.
bool WriteStoredDocument(const ProgramFolder& folder, std::string_view programPath, std::string_view text,
                         int* error = nullptr, MergeRule rule = MergeRule::Records, std::string* written = nullptr);

// Why, in the learner's words ("是指向程序文件夹之外的链接", "超过 4 MB"); empty for None
// and Missing.
std::string ReadProblemReason(const StoredDocument& reading);

// The notice for a file that was not read whole, naming it: what is wrong, and that the
// program will not write over it. Empty for a file read whole or missing.
std::string UnreadFileNotice(std::string_view programPath, const StoredDocument& reading);

// The notice for a file that was not read whole and is kept as it was under another name
// (kept_aside.h), naming both: a new file takes its place.
std::string KeptAsDamagedNotice(std::string_view programPath, const StoredDocument& reading,
                                std::string_view keptProgramPath);

// Records that the file at `path`, as it stands now, must not be written over; a test
// seam and the step every reader above takes for a damaged file.
void KeepFromWrites(const std::filesystem::path& path);
// Lets writes over `path` go ahead again (the file was read whole, or the program made it).
void AllowWrites(const std::filesystem::path& path);
// True while the file at `path` is the very file that was kept from writes.
bool KeptFromWrites(const std::filesystem::path& path);

}  // namespace base
