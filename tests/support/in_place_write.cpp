/*
 * Overwrites a file through its own inode, puts its access and modification times back, and then
 * checks that inode, size and modification time are as before. A failed step comes back as a text,
 * so the caller must look for an empty one before relying on the write.
 */
#include "support/in_place_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace testing_support {
namespace {

bool After(const timespec& a, const timespec& b) {
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

}  // namespace

std::string WriteInPlaceKeepingTimes(const std::filesystem::path& path, const std::string& bytes) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) return std::string("no file: ") + std::strerror(errno);
    if (off_t(bytes.size()) != before.st_size)
        return "the file holds " + std::to_string(before.st_size) + " bytes, the write " + std::to_string(bytes.size());
    // File times come from the coarse clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    timespec now{};
    // Until this clock has passed the old change time, the write could be stamped with that same
    // time and leave no trace at all.
    do ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    while (!After(now, before.st_ctim) && std::chrono::steady_clock::now() < deadline);
    // Without O_TRUNC, so the file never stands empty for another reader.
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) return std::string("cannot open: ") + std::strerror(errno);
    const bool written = ::pwrite(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size());
    // Set after the write, which itself moves the modification time.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    const bool timed = ::futimens(fd, times) == 0;
    ::close(fd);
    if (!written || !timed) return "the write or the times failed";
    struct stat after {};
    if (::stat(path.c_str(), &after) != 0 || after.st_ino != before.st_ino || after.st_size != before.st_size ||
        After(after.st_mtim, before.st_mtim) || After(before.st_mtim, after.st_mtim))
        return "the file is not the same file with the same times";
    return "";
}

}  // namespace testing_support
