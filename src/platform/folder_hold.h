#pragma once
// The hold a running program keeps on its program folder: a second copy started on the same
// folder finds it taken and opens nothing, so that neither copy writes over what the other
// wrote. The hold is an flock on a lock file, which the kernel drops with the process: a copy
// that was killed or crashed leaves no hold behind, and nothing stale needs to be judged.
//
// The lock file is "SETTING/.tavrilo.lock" (the folder itself holds it when it has no
// SETTING). It is created empty when missing and left in place when the hold ends: removing
// it would let a copy starting meanwhile hold a file that no longer has that name.
#include <filesystem>
#include <string>

namespace platform {

class FolderHold {
public:
    static constexpr const char* kLockFileName = ".tavrilo.lock";

    enum class Outcome {
        kHeld,           // this process holds the folder
        kHeldElsewhere,  // another process holds it
        kUnavailable,    // no hold can be had here (a read-only folder without a lock file, a lock
                         // file that is no regular file): the program runs without one
    };

    // Takes the hold on `programFolder` without waiting.
    static FolderHold Take(const std::filesystem::path& programFolder);

    FolderHold(FolderHold&& other) noexcept;
    FolderHold& operator=(FolderHold&& other) noexcept;
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;
    ~FolderHold();  // lets the hold go

    Outcome Result() const { return outcome_; }
    // The lock file held, or the one found taken or unusable.
    const std::filesystem::path& LockFile() const { return lockFile_; }
    // For kUnavailable: the system's reason.
    const std::string& Why() const { return why_; }
    // The lock file's folder may not be written (whether or not the lock file is there, and
    // whatever the outcome), so that nothing the program saves there can be written either.
    bool InReadOnlyFolder() const { return readOnly_; }

private:
    FolderHold() = default;
    void Release();

    Outcome outcome_ = Outcome::kUnavailable;
    std::filesystem::path lockFile_;
    std::string why_;
    bool readOnly_ = false;
    int fds_[2] = {-1, -1};  // the lock file in SETTING, and the folder's own when it has one too
};

}  // namespace platform
