/*
 * Makes a folder refuse writes by changing the system around it, and hands back an object that
 * holds the change until it is destroyed. A user other than root gets the write bits removed; root
 * gets a mount over the folder, either a read-only bind or a small tmpfs filled up. Each object is
 * made as soon as there is something to undo, so a later failure only has to return and its
 * destructor clears up. Mend lifts the refusal but leaves a mount in place.
 */
#include "support/folder_faults.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace testing_support {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFillerName = ".filler";
constexpr std::size_t kSmallDiskKb = 512;

std::string SystemSaid(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

class ReadOnlyBind final : public FolderFault {
public:
    explicit ReadOnlyBind(fs::path folder) : folder_(std::move(folder)) {}
    // Detached, because a plain unmount fails with EBUSY while a file in the folder is still open.
    ~ReadOnlyBind() override { ::umount2(folder_.c_str(), MNT_DETACH); }
    int Error() const override { return EROFS; }
    // A remount without MS_RDONLY drops the read-only flag; the bind itself stays until the
    // destructor.
    void Mend() override { ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr); }

private:
    fs::path folder_;
};

class WriteBitsRemoved final : public FolderFault {
public:
    explicit WriteBitsRemoved(fs::path folder) : folder_(std::move(folder)), saved_(fs::status(folder_).permissions()) {
        fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    ~WriteBitsRemoved() override { Mend(); }
    int Error() const override { return EACCES; }
    void Mend() override {
        std::error_code ec;
        fs::permissions(folder_, saved_, fs::perm_options::replace, ec);
    }

private:
    // Must stay declared before saved_, whose initializer reads the permissions through this path:
    // members are made in the order of their declaration.
    fs::path folder_;
    fs::perms saved_;
};

class FullSmallDisk final : public FolderFault {
public:
    explicit FullSmallDisk(fs::path folder) : folder_(std::move(folder)) {}
    ~FullSmallDisk() override { ::umount2(folder_.c_str(), MNT_DETACH); }
    int Error() const override { return ENOSPC; }
    void Mend() override {
        std::error_code ec;
        fs::remove(folder_ / kFillerName, ec);
    }
    // Writes into the filler until not one more byte goes in.
    bool Fill(std::string* why) {
        const fs::path filler = folder_ / kFillerName;
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (why) *why = SystemSaid("the filler could not be made");
            return false;
        }
        const std::vector<char> block(4096, 'x');
        // Tries blocks of 4096, 2048 and so on down to 1 byte, each size until a write fails or
        // goes in only in part. Stopping at the first refused 4096 could leave room for a small
        // save.
        for (std::size_t size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        ::close(fd);
        return true;
    }

private:
    fs::path folder_;
};

}  // namespace

std::unique_ptr<FolderFault> MakeFolderReadOnly(const fs::path& folder, std::string* why) {
    if (::geteuid() != 0) {
        auto fault = std::make_unique<WriteBitsRemoved>(folder);
        // The fault exists already, so returning nothing here destroys it and gives the folder its
        // write bits back.
        if (::access(folder.c_str(), W_OK) == 0) {
            if (why) *why = "this user writes into a folder without write bits";
            return nullptr;
        }
        return fault;
    }
    // Linux ignores MS_RDONLY in the call that makes a bind mount, so the flag takes a second call
    // with MS_REMOUNT.
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        if (why) *why = SystemSaid("the folder could not be bound onto itself");
        return nullptr;
    }
    // Made between the two calls: if the second fails, the destructor takes the bind away again.
    auto fault = std::make_unique<ReadOnlyBind>(folder);
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        if (why) *why = SystemSaid("the bound folder could not be made read-only");
        return nullptr;
    }
    return fault;
}

std::unique_ptr<FolderFault> FillFolderDisk(const fs::path& folder, std::string* why) {
    if (::geteuid() != 0) {
        if (why) *why = "mounting a small file system needs root";
        return nullptr;
    }
    // The entries are copied aside, the tmpfs hides the originals, the copies go onto it.
    const fs::path aside = fs::temp_directory_path() / ("tavrilo-full-disk-" + std::to_string(::getpid()));
    std::error_code ec;
    // Clears what an earlier process with the same id may have left, which would otherwise mix
    // with the copies.
    fs::remove_all(aside, ec);
    fs::copy(folder, aside, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) {
        if (why) *why = "the folder could not be copied aside: " + ec.message();
        return nullptr;
    }
    const std::string options = "size=" + std::to_string(kSmallDiskKb) + "k";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        if (why) *why = SystemSaid("a small tmpfs could not be mounted");
        fs::remove_all(aside, ec);
        return nullptr;
    }
    // From here on every return without the fault unmounts the tmpfs, and the original entries
    // show again.
    auto fault = std::make_unique<FullSmallDisk>(folder);
    fs::copy(aside, folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    // An error code of its own: the removal would overwrite `ec`, which still holds the result of
    // the copy checked below.
    std::error_code removed;
    fs::remove_all(aside, removed);
    if (ec) {
        if (why) *why = "the folder's entries did not fit the small tmpfs: " + ec.message();
        return nullptr;
    }
    if (!fault->Fill(why)) return nullptr;
    return fault;
}

}  // namespace testing_support
