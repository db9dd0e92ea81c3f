#include "platform/folder_hold.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/paths.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Whether this process may not write into `folder`: the files the program saves there fail.
bool ReadOnlyFolder(const fs::path& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS);
}

// Opens and locks one lock file, creating it empty when `create` says so. kHeld leaves the
// open descriptor in `fd`; any other outcome leaves it -1.
FolderHold::Outcome LockOne(const fs::path& path, bool create, int& fd, std::string& why) {
    // Never through a link, and never waiting on a pipe planted under the name.
    const int common = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    fd = ::open(path.c_str(), O_RDWR | common | (create ? O_CREAT : 0), 0644);
    // A folder the learner may only read still has its lock file when a copy ran there once.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | common);
    if (fd < 0) {
        why = std::strerror(errno);
        return FolderHold::Outcome::kUnavailable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "not a regular file";
        ::close(fd);
        fd = -1;
        return FolderHold::Outcome::kUnavailable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        ::close(fd);
        fd = -1;
        if (error == EWOULDBLOCK) return FolderHold::Outcome::kHeldElsewhere;
        why = std::strerror(error);
        return FolderHold::Outcome::kUnavailable;
    }
    return FolderHold::Outcome::kHeld;
}

}  // namespace

FolderHold FolderHold::Take(const fs::path& programFolder) {
    FolderHold hold;
    std::error_code ec;
    const fs::path settings = base::FindIgnoringCase(programFolder, "SETTING");
    const bool hasSettings = fs::is_directory(settings, ec);
    const fs::path inFolder = programFolder / kLockFileName;
    hold.lockFile_ = hasSettings ? settings / kLockFileName : inFolder;
    hold.readOnly_ = ReadOnlyFolder(hold.lockFile_.parent_path());
    hold.outcome_ = LockOne(hold.lockFile_, true, hold.fds_[0], hold.why_);
    if (hold.outcome_ != Outcome::kHeld || !hasSettings) return hold;
    // A copy that started while the folder had no SETTING holds the folder's own lock file,
    // which it made then; it is looked at whenever it is there.
    if (!fs::exists(fs::symlink_status(inFolder, ec))) return hold;
    std::string ignored;
    if (LockOne(inFolder, false, hold.fds_[1], ignored) == Outcome::kHeldElsewhere) {
        hold.Release();
        hold.outcome_ = Outcome::kHeldElsewhere;
        hold.lockFile_ = inFolder;
    }
    return hold;
}

FolderHold::FolderHold(FolderHold&& other) noexcept { *this = std::move(other); }

FolderHold& FolderHold::operator=(FolderHold&& other) noexcept {
    if (this == &other) return *this;
    Release();
    outcome_ = other.outcome_;
    lockFile_ = std::move(other.lockFile_);
    why_ = std::move(other.why_);
    readOnly_ = other.readOnly_;
    for (int i = 0; i < 2; ++i) fds_[i] = std::exchange(other.fds_[i], -1);
    return *this;
}

FolderHold::~FolderHold() { Release(); }

void FolderHold::Release() {
    for (int& fd : fds_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

}  // namespace platform
