/*
 * Makes a save fail in one of three ways for as long as an object lives: the constructor brings
 * the fault about, the destructor takes it back. DiskFaultKinds pairs each fault with the errno
 * the save is to meet and a function that starts it on a folder, which the read-only kind alone
 * uses. The size limit and the signal's handling belong to the whole process, so any other file
 * written meanwhile meets them too.
 */
#include "support/disk_faults.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <stdexcept>

#include "base/atomic_file.h"

namespace testing_support {
namespace fs = std::filesystem;
namespace {

// Lets this many bytes of a file reach the disk, then fails.
constexpr size_t kBytesBeforeTheFault = 100;

class NoSpaceLeft final : public DiskFault {
    base::ScopedWriteFault fault_{base::ScopedWriteFault::Step::Write, ENOSPC, kBytesBeforeTheFault};
};

class FileSizeLimit final : public DiskFault {
public:
    FileSizeLimit() {
        if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) throw std::runtime_error("getrlimit");
        // By default this signal ends the process at the first write past the limit; ignored, it
        // leaves the write to fail with EFBIG.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved_;
        // Only the soft limit goes down: the hard one stays, so the destructor may raise it again
        // without root.
        small.rlim_cur = kBytesBeforeTheFault;
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) throw std::runtime_error("setrlimit");
    }
    ~FileSizeLimit() override {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    struct rlimit saved_ {};
    void (*oldHandler_)(int) = SIG_DFL;
};

class ReadOnlyFolder final : public DiskFault {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        saved_ = fs::status(folder_).permissions();
        fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        // Root still passes this check with the bits gone, so the refusal is then injected
        // instead.
        if (::access(folder_.c_str(), W_OK) == 0) fault_.emplace(base::ScopedWriteFault::Step::Create, EACCES);
    }
    ~ReadOnlyFolder() override {
        std::error_code ec;
        fs::permissions(folder_, saved_, fs::perm_options::replace, ec);
    }

private:
    fs::path folder_;
    fs::perms saved_{};
    std::optional<base::ScopedWriteFault> fault_;
};

}  // namespace

const std::vector<DiskFaultKind>& DiskFaultKinds() {
    static const std::vector<DiskFaultKind> kinds = {
        {"no space left", ENOSPC, [](const fs::path&) { return std::make_unique<NoSpaceLeft>(); }},
        {"file-size limit", EFBIG, [](const fs::path&) { return std::make_unique<FileSizeLimit>(); }},
        {"read-only folder", EACCES, [](const fs::path& folder) { return std::make_unique<ReadOnlyFolder>(folder); }},
    };
    return kinds;
}

size_t EntryCount(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

}  // namespace testing_support
