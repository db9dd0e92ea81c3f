#pragma once
// What the program last saw of each document file it read or wrote whole, so that a
// write never goes blindly over a file that changed on disk since: another program, or
// the learner in an editor, may have written into it while this one ran.
//
// A file is seen on every whole read (ReadStoredDocument: its identity and what a merge
// needs of its text, or that there was none) and after every write of the program. A
// write over a seen file that is no longer the one seen merges the program's change into the file as it is now
// (record_merge.h); where that cannot be done, nothing is written over it
// (kErrorChangedOnDisk and the other refusals of write_failure.h), nor, for a file of
// records, over a link put in its place. A file never seen is written as it stands. The memory is the
// session's: the program folder it works on carries it (paths.h).
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/merge_rule.h"
#include "base/record_merge.h"

namespace base {

// What makes a file the same file: a file put in its place, or changed, is another. The
// change time moves at every write and every setting of the other times, and nobody can
// set it back; only a write within the same tick of the file system's clock keeps it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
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
// The wall clock that file times count on, in nanoseconds.
long long FileClockNs();

// What a write of `ours` over a file must do.
struct WritePlan {
    std::string text;  // the text to write: ours, or ours merged into the file on disk
    int refusal = 0;   // when not 0, nothing may be written (kErrorChangedOnDisk)
    bool merged = false;
    // With `checked`, the text may go only over the file `over` (nothing: none may be there).
    bool checked = false;
    std::optional<FileIdentity> over;
};

// One session's memory of the files it read and wrote. Of a text it keeps what a merge
// needs (MergeBase): not a second copy of a large file.
class SeenFiles {
public:
    // A file whose change time lies less than this before its identity was taken may yet be
    // written again with the same identity: its text is compared too.
    static constexpr long long kUnsettledNs = 3'000'000'000LL;
    explicit SeenFiles(long long unsettledNs = kUnsettledNs) : unsettledNs_(unsettledNs) {}

    // The memory of `path` now comes from `text`, read whole from the file `identity`
    // (nothing: there was no file), taken at `lookedAtNs` (FileClockNs, before the look).
    void SeeRead(const std::filesystem::path& path, std::optional<FileIdentity> identity, long long lookedAtNs,
                 std::string_view text);
    // Nothing is known of `path` any more (it was not read whole).
    void Unsee(const std::filesystem::path& path);

    WritePlan PlanWrite(const std::filesystem::path& path, std::string_view ours, MergeRule rule);
    // After a plan's text was written: the file is seen as written; a merged one keeps `ours`
    // as the text memory holds, so the next write merges again and the change from outside
    // stays in the file.
    void SeeWritten(const std::filesystem::path& path, const WritePlan& plan, std::string_view ours);
    // Whether the file at `path` is the one this memory last saw there, read or written, and
    // nothing wrote into it since.
    bool StillAsSeen(const std::filesystem::path& path);

private:
    struct Seen {
        std::optional<FileIdentity> identity;  // nothing: there was no file
        bool settled = true;                   // the identity alone tells a change
        bool mergeAgain = false;               // memory lacks what a merge took from outside
        bool link = false;                     // the path was a link when it was seen
        MergeBase base;                        // what the program's memory came from
    };
    std::optional<Seen> Look(const std::filesystem::path& path, bool withBase);
    void Remember(const std::filesystem::path& path, std::optional<FileIdentity> identity, long long lookedAtNs,
                  std::string_view text, bool mergeAgain);

    long long unsettledNs_;
    std::mutex mutex_;
    std::map<std::string, Seen> files_;
};

}  // namespace base
