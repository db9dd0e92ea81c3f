#include "base/kept_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace base {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kDamagedMark = ".损坏-";
constexpr int kMostADay = 999;

// Another name of the same file, made before by KeepAsDamaged.
std::optional<fs::path> KeptBefore(const fs::path& path, const struct stat& file) {
    const std::string prefix = path.filename().string() + std::string(kDamagedMark);
    std::error_code ec;
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->path().filename().string().starts_with(prefix)) continue;
        struct stat other {};
        if (::lstat(it->path().c_str(), &other) == 0 && other.st_dev == file.st_dev && other.st_ino == file.st_ino)
            return it->path();
    }
    return std::nullopt;
}

// Moves `from` to `to` only while nothing stands at `to`.
bool MoveKeeping(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    struct stat there {};
    if (::lstat(to.c_str(), &there) == 0 || errno != ENOENT) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// The new name, made to last through a power cut.
fs::path Synced(const fs::path& kept) {
    const int fd = ::open(kept.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return kept;
}

}  // namespace

std::string DamagedName(std::string_view name, const Date& day, int n) {
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
    std::string kept = std::string(name) + std::string(kDamagedMark) + date;
    if (n > 1) kept += "-" + std::to_string(n);
    return kept;
}

std::optional<fs::path> KeepAsDamaged(const fs::path& path, const Date& day) {
    struct stat entry {};
    if (path.empty() || !path.has_filename() || ::lstat(path.c_str(), &entry) != 0) return std::nullopt;
    const bool regular = S_ISREG(entry.st_mode);
    if (regular)
        if (auto before = KeptBefore(path, entry)) return before;
    const std::string name = path.filename().string();
    for (int n = 1; n <= kMostADay; ++n) {
        const fs::path kept = path.parent_path() / DamagedName(name, day, n);
        // A regular file gets a second name; anything else, or a file refused one, is moved.
        if (regular) {
            if (::link(path.c_str(), kept.c_str()) == 0) return Synced(kept);
            if (errno == EEXIST) continue;
        }
        if (MoveKeeping(path, kept)) return Synced(kept);
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace base
