#pragma once
// Whole-file reads and crash-safe rewrites.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/seen_files.h"

namespace base {

// A rewrite of one file that is all or nothing. The bytes go to a new temporary file
// in the target's folder; Commit flushes it to disk and renames it over the target, so
// the target is either the old file or the whole new one, never a mixture. An existing
// target keeps its permission bits. Abandon, a failed write or Commit, and destruction
// before Commit remove the temporary file and leave the old target byte for byte.
class AtomicFileWriter {
public:
    // Creates the temporary file; IsOpen() tells whether that worked.
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Appends bytes. False when they could not all be written; the writer is then
    // abandoned and every later call fails.
    bool Write(std::string_view bytes);
    // What Commit does with a file that stands at the target.
    enum class Existing { Replace, Keep };
    // Flushes, closes and renames the temporary file over the target. False on any
    // failure, the old target then unchanged; a target that was not read whole
    // (stored_file.h) is refused with kErrorNotReadWhole. With Existing::Keep a file that stands at
    // the target (even one that came while this one was written) is never replaced: the
    // commit then fails with EEXIST and the new bytes are dropped.
    bool Commit(Existing existing = Existing::Replace);
    // Lets Commit replace only the file the plan was made over (seen_files.h): one that
    // changed since fails with kErrorChangedOnDisk, the target untouched.
    void GoOnlyOver(const WritePlan& plan);
    // Where the bytes written so far lie until Commit or Abandon; empty after them. What
    // was written can be read back there before it is committed.
    const std::string& TemporaryPath() const { return temporary_; }
    // Drops what was written; the target is untouched.
    void Abandon();

    // What went wrong, for messages; empty while nothing has.
    const std::string& Error() const { return error_; }
    // The system's error number of the failure (ENOSPC, EFBIG, EACCES, ...); 0 while
    // nothing has failed, kErrorOutsideFolder for an empty path (one the program folder
    // refused), -1 for a failure of no system call (no file name).
    int ErrorNumber() const { return errorNumber_; }

private:
    // Records that `what` failed on the target (with the system's reason) and abandons.
    void Fail(std::string_view what);

    std::filesystem::path target_;
    bool checked_ = false;
    std::optional<FileIdentity> over_;
    std::string temporary_;      // empty once removed or renamed into place
    std::string temporaryName_;  // its file name, noted as this process's while the writer lives
    std::string error_;
    int errorNumber_ = 0;
    int fd_ = -1;
    std::size_t written_ = 0;
};

// The id of the process whose writer named a file so (".<target's name>.<pid>.<tag>.tmp",
// the tag eight lowercase hexadecimal digits); nothing for a name of any other form.
std::optional<int> TemporaryFileWriterPid(std::string_view fileName);
// Whether a writer of this process, still alive, made the temporary file of that name.
bool IsOpenTemporaryOfThisProcess(std::string_view fileName);

// A test seam for the faults of the disk: while one exists, every AtomicFileWriter of
// the process fails as the system would with `error`, either on creating its temporary
// file (a read-only folder, EACCES or EROFS) or once `bytesBefore` bytes of it are
// written (a full disk, ENOSPC). It lets a test make a fault happen for any user:
// root writes into read-only folders, and a small full file system needs root to mount.
class ScopedWriteFault {
public:
    enum class Step { Create, Write };
    ScopedWriteFault(Step at, int systemError, std::size_t bytesBefore = 0);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;

    const Step step;
    const int error;
    const std::size_t bytesBefore;

private:
    const ScopedWriteFault* previous_;
};

// Writes `bytes` through an AtomicFileWriter: true once the target holds them all;
// false on any failure (folder not writable, disk full, write cut short), the old file
// then left as it was, and `error` (when given) set to the writer's ErrorNumber().
bool AtomicWriteFile(const std::filesystem::path& path, std::string_view bytes, int* error = nullptr);

// How a read of a regular file ended.
enum class RegularFileRead { Read, NotRegular, TooLarge, Failed };
// Reads `path` (a link is followed) into `bytes` when it is a regular file of at most
// `maxBytes`; a named pipe or a device is never opened, so the call never blocks. `error` is
// the system's error number when it Failed; `bytes` is empty unless it was Read.
RegularFileRead ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string& bytes,
                                int& error);

// The whole file, or nothing when it cannot be opened or read, or is not a regular file
// (a named pipe or a device is never opened, so the call never blocks), or holds more than
// `maxBytes`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes = UINTMAX_MAX);

}  // namespace base
