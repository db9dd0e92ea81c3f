#include "base/kept_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "base/atomic_file.h"

namespace base {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kDamagedMark = ".损坏-";
constexpr int kMostADay = 999;

// A copy of the file kept before by KeepAsDamaged (the program stopped before its exit):
// an entry of the same bytes. Files too large to compare are taken as different.
std::optional<fs::path> KeptBefore(const fs::path& path, std::uintmax_t size) {
    constexpr std::uintmax_t kLargestCompared = 64 * 1024 * 1024;
    if (size > kLargestCompared) return std::nullopt;
    const std::string prefix = path.filename().string() + std::string(kDamagedMark);
    std::optional<std::string> bytes;
    std::error_code ec;
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!it->path().filename().string().starts_with(prefix) || it->is_symlink(e) || !it->is_regular_file(e) ||
            it->file_size(e) != size)
            continue;
        if (!bytes) bytes = ReadWholeFile(path, size);
        if (bytes && ReadWholeFile(it->path(), size) == bytes) return it->path();
    }
    return std::nullopt;
}

enum class Copied { Made, NameTaken, Unreadable, Failed };

// Copies the regular file `from` to `to`, only while nothing stands at `to`: the copy is
// made beside under a name of its own and put in place whole, so nothing at `to`, and no
// half copy, is ever removed or left.
Copied CopyKeeping(const fs::path& from, const fs::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (in < 0) return Copied::Unreadable;
    AtomicFileWriter writer(to);
    bool whole = writer.IsOpen();
    char chunk[64 * 1024];
    while (whole) {
        const ssize_t n = ::read(in, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            whole = n == 0;
            break;
        }
        whole = writer.Write(std::string_view(chunk, std::size_t(n)));
    }
    ::close(in);
    if (whole && writer.Commit(AtomicFileWriter::Existing::Keep)) return Copied::Made;
    return writer.ErrorNumber() == EEXIST ? Copied::NameTaken : Copied::Failed;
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

void Sync(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | flags);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The copy and its name, made to last through a power cut.
fs::path Synced(const fs::path& kept) {
    Sync(kept, O_NONBLOCK);
    Sync(kept.parent_path(), O_DIRECTORY);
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
        if (auto before = KeptBefore(path, static_cast<std::uintmax_t>(entry.st_size))) return before;
    const std::string name = path.filename().string();
    for (int n = 1; n <= kMostADay; ++n) {
        const fs::path kept = path.parent_path() / DamagedName(name, day, n);
        // A regular file is copied (a second name would change with a write in place), and
        // stays where it is until a write replaces it. Where the copy cannot be made (no
        // room), nothing is kept and the file is never written over. Anything else, or a file
        // this user may not read, is moved: no copy of it can be had.
        if (regular) {
            switch (CopyKeeping(path, kept)) {
                case Copied::Made: return kept;
                case Copied::NameTaken: continue;
                case Copied::Failed: return std::nullopt;
                case Copied::Unreadable: break;
            }
        }
        if (MoveKeeping(path, kept)) return Synced(kept);
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace base
