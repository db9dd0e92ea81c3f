#pragma once
// What the program last saw of each document file it read or wrote whole, so that a
// write never goes blindly over a file that changed on disk since: another program, or
// the learner in an editor, may have written into it while this one ran.
//
// A file is seen on every whole read (ReadStoredDocument: its identity and its text, or
// that there was none) and after every write of the program. A write over a seen file
// that is no longer the one seen merges the program's change into the file as it is now
// (record_merge.h); where that cannot be done, nothing is written over it
// (kErrorChangedOnDisk). A file never seen is written as it stands.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// What makes a file the same file: a file put in its place, or changed, is another.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The one name of a file for the program's tables of files: its absolute path.
std::string KeyOf(const std::filesystem::path& path);
// A table of files by KeyOf, shared by every thread that reads or writes them.
template <class Entry>
struct FileTable {
    std::mutex mutex;
    std::map<std::string, Entry> files;
};

// The identity of the file at `path` now; nothing when there is none.
std::optional<FileIdentity> IdentityNow(const std::filesystem::path& path);

// How a change is carried into a file that changed on disk.
enum class MergeRule {
    Records,  // record by record (MergeRecords; a lesson record by field, MergeLessonRecord); nothing
              // written where both changed one record in ways that cannot stand together
    KeySet,   // a set of keys: what is on disk with this side's additions and removals
    Fields,   // a settings line: this side's changed fields over the fields on disk
};

// The program's memory of `path` now comes from `text`, read whole from the file
// `identity` (nothing: there was no file).
void SeeRead(const std::filesystem::path& path, std::optional<FileIdentity> identity, std::string text);
// The program knows nothing of `path` any more (it was not read whole).
void Unsee(const std::filesystem::path& path);

// What a write of `ours` over `path` must do.
struct WritePlan {
    std::string text;  // the text to write: ours, or ours merged into the file on disk
    int refusal = 0;   // when not 0, nothing may be written (kErrorChangedOnDisk)
    bool merged = false;
    // With `checked`, the text may go only over the file `over` (nothing: none may be there).
    bool checked = false;
    std::optional<FileIdentity> over;
};
WritePlan PlanWrite(const std::filesystem::path& path, std::string_view ours, MergeRule rule);
// After a plan's text was written: the file is seen as written; a merged one keeps `ours`
// as the text memory holds, so the next write merges again and the change from outside
// stays in the file.
void SeeWritten(const std::filesystem::path& path, const WritePlan& plan, std::string_view ours);

}  // namespace base
