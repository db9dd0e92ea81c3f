#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "base/stored_file.h"
#include "base/write_failure.h"

namespace base {
namespace fs = std::filesystem;
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure here is not a failed write.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kTagDigits = 8;

// The names of the temporary files this process's writers have made and not yet given
// up: a file of this process's id that is not among them was left by an earlier process
// that had the same id. Never destroyed: the save at a lost window system runs from exit(),
// with the background writer perhaps in the middle of a file.
struct OpenTemporaries {
    std::mutex mutex;
    std::set<std::string> names;
};
OpenTemporaries& Open() {
    static auto& open = *new OpenTemporaries;
    return open;
}

// Creates a new, uniquely named file beside the target. Mode 0666 lets the
// process umask decide, as for any newly created file.
int CreateTemp(const fs::path& folder, const fs::path& name, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned tag = seed() ^ (counter++ * 2654435761u);
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%d.%08x%s", static_cast<int>(::getpid()), tag, kTemporaryEnd.data());
        // Keep the temporary name within the usual 255-byte limit.
        temp = (folder / ("." + name.string().substr(0, 200) + suffix)).string();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Moves `from` to `to` only while nothing stands at `to`, in one step, so a file that
// appears there at any moment is kept. File systems without the no-replace rename get a
// hard link, which fails just the same on an existing name, then the old name removed.
bool MoveIntoPlaceKeeping(const std::string& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

const ScopedWriteFault* g_fault = nullptr;

const ScopedWriteFault* FaultAt(ScopedWriteFault::Step step) {
    return g_fault && g_fault->step == step ? g_fault : nullptr;
}

}  // namespace

ScopedWriteFault::ScopedWriteFault(Step at, int systemError, std::size_t bytesBefore)
    : step(at), error(systemError), bytesBefore(bytesBefore), previous_(g_fault) {
    g_fault = this;
}

ScopedWriteFault::~ScopedWriteFault() { g_fault = previous_; }

AtomicFileWriter::AtomicFileWriter(fs::path target) : target_(std::move(target)) {
    if (target_.empty() || !target_.has_filename()) {
        error_ = "no file name in \"" + target_.string() + "\"";
        // The program's paths are empty only where the folder refused them (see paths.h).
        errorNumber_ = target_.empty() ? kErrorOutsideFolder : -1;
        return;
    }
    if (const ScopedWriteFault* fault = FaultAt(ScopedWriteFault::Step::Create)) {
        errno = fault->error;
        Fail("cannot create a file beside");
        return;
    }
    {
        // Made and noted in one step, so that a sweep never sees it unnoted.
        std::lock_guard lock(Open().mutex);
        fd_ = CreateTemp(target_.parent_path(), target_.filename(), temporary_);
        if (fd_ >= 0) Open().names.insert(temporaryName_ = fs::path(temporary_).filename().string());
    }
    if (fd_ < 0) {
        temporary_.clear();  // nothing of ours to remove
        Fail("cannot create a file beside");
        return;
    }
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && ::fchmod(fd_, old.st_mode & 07777) != 0)
        Fail("cannot keep the permissions of");
}

AtomicFileWriter::~AtomicFileWriter() {
    Abandon();
    if (temporaryName_.empty()) return;
    std::lock_guard lock(Open().mutex);
    Open().names.erase(temporaryName_);
}

void AtomicFileWriter::Fail(std::string_view what) {
    const int err = errno;
    errorNumber_ = err;
    error_ = std::string(what) + " " + target_.string() + ": " + std::strerror(err);
    Abandon();
}

void AtomicFileWriter::Abandon() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!temporary_.empty()) ::unlink(std::exchange(temporary_, std::string()).c_str());
}

bool AtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0) return false;
    if (const ScopedWriteFault* fault = FaultAt(ScopedWriteFault::Step::Write)) {
        const size_t room = fault->bytesBefore > written_ ? fault->bytesBefore - written_ : 0;
        if (bytes.size() > room) {
            WriteAll(fd_, bytes.substr(0, room));  // the part that fitted stays in the temporary file
            errno = fault->error;
            Fail("cannot write");
            return false;
        }
    }
    if (!WriteAll(fd_, bytes)) {
        Fail("cannot write");
        return false;
    }
    written_ += bytes.size();
    return true;
}

bool AtomicFileWriter::Commit(Existing existing) {
    if (fd_ < 0) return false;
    if (KeptFromWrites(target_)) {
        // What could not be read of the file would be lost with it.
        errorNumber_ = kErrorNotReadWhole;
        error_ = "not written over " + target_.string() + ": it was not read whole";
        Abandon();
        return false;
    }
    if (::fsync(fd_) != 0 || ::close(std::exchange(fd_, -1)) != 0) {
        Fail("cannot write");
        return false;
    }
    if (checked_ && IdentityNow(target_) != over_) {
        // Written into by somebody else since the plan: what they wrote would be lost.
        errorNumber_ = kErrorChangedOnDisk;
        error_ = "not written over " + target_.string() + ": it changed on disk";
        Abandon();
        return false;
    }
    const bool moved = existing == Existing::Replace ? ::rename(temporary_.c_str(), target_.c_str()) == 0
                                                     : MoveIntoPlaceKeeping(temporary_, target_);
    if (!moved) {
        Fail(existing == Existing::Replace ? "cannot replace" : "cannot create");
        return false;
    }
    temporary_.clear();  // it is the target now
    SyncFolder(target_.parent_path());
    return true;
}

std::optional<int> TemporaryFileWriterPid(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kTemporaryEnd)) return std::nullopt;
    name.remove_suffix(kTemporaryEnd.size());
    const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    if (name.size() < kTagDigits + 1) return std::nullopt;
    const std::string_view tag = name.substr(name.size() - kTagDigits);
    name.remove_suffix(kTagDigits);
    if (!name.ends_with('.') || !std::all_of(tag.begin(), tag.end(), isHex)) return std::nullopt;
    name.remove_suffix(1);
    const std::size_t dot = name.rfind('.');
    // The target's name (at least one byte) between the leading dot and the id.
    if (dot == std::string_view::npos || dot < 2) return std::nullopt;
    const std::string_view digits = name.substr(dot + 1);
    if (digits.empty() || digits.size() > 10 || digits.front() == '0') return std::nullopt;
    long long pid = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    if (pid > INT32_MAX) return std::nullopt;
    return static_cast<int>(pid);
}

bool IsOpenTemporaryOfThisProcess(std::string_view name) {
    std::lock_guard lock(Open().mutex);
    return Open().names.count(std::string(name)) != 0;
}

void AtomicFileWriter::GoOnlyOver(const WritePlan& plan) {
    checked_ = plan.checked;
    over_ = plan.over;
}

bool AtomicWriteFile(const fs::path& path, std::string_view bytes, int* error) {
    AtomicFileWriter writer(path);
    const bool written = writer.Write(bytes) && writer.Commit();
    if (error) *error = writer.ErrorNumber();
    return written;
}

RegularFileRead ReadRegularFile(const fs::path& path, std::uintmax_t maxBytes, std::string& bytes, int& error) {
    bytes.clear();
    error = 0;
    struct stat st {};
    // Looked at before opening: opening a named pipe would wait for a writer.
    if (::stat(path.c_str(), &st) != 0) {
        error = errno;
        return RegularFileRead::Failed;
    }
    if (!S_ISREG(st.st_mode)) return RegularFileRead::NotRegular;
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return RegularFileRead::TooLarge;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return RegularFileRead::Failed;
    }
    // The file may have been swapped for another between the two looks.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return RegularFileRead::NotRegular;
    }
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            ::close(fd);
            bytes.clear();
            return RegularFileRead::Failed;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) {  // it grew while being read
            ::close(fd);
            bytes.clear();
            return RegularFileRead::TooLarge;
        }
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return RegularFileRead::Read;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes) {
    std::string bytes;
    int error = 0;
    if (ReadRegularFile(path, maxBytes, bytes, error) != RegularFileRead::Read) return std::nullopt;
    return bytes;
}

}  // namespace base
