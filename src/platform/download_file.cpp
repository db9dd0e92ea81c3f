/*
 * Streams bytes through stdio into a temporary sibling, which a rename turns into the destination.
 * Open has to succeed before Write or Commit can; Commit closes the stream, so no Write can follow
 * it.
 */
#include "platform/download_file.h"

#include <atomic>
#include <unistd.h>

namespace platform {

namespace {
std::filesystem::path TemporaryBeside(const std::filesystem::path& destination) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path p = destination;
    // The process id separates running programs and the counter the objects within one: in process
    // 812, a.mp3 first gives a.mp3.part-812-0, then a.mp3.part-812-1.
    p += ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return p;
}
}  // namespace

DownloadFile::DownloadFile(std::filesystem::path destination)
    : destination_(std::move(destination)), temporary_(TemporaryBeside(destination_)) {}

DownloadFile::~DownloadFile() { Discard(); }

void DownloadFile::Discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!committed_) {
        std::error_code ec;
        // The error code overload does not throw on a failed removal, which matters because the
        // destructor comes through here.
        std::filesystem::remove(temporary_, ec);
    }
}

bool DownloadFile::Open(std::string* error) {
    file_ = std::fopen(temporary_.c_str(), "wb");
    if (!file_ && error) *error = "cannot create " + temporary_.string();
    return file_ != nullptr;
}

bool DownloadFile::Write(std::string_view bytes) {
    return file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
}

bool DownloadFile::Commit(std::string* error) {
    if (!file_) {
        if (error) *error = "no file open";
        return false;
    }
    // Both steps come before the rename, so that the final name does not appear ahead of its data.
    const bool flushed = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) {
        if (error) *error = "cannot write " + temporary_.string();
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary_, destination_, ec);
    if (ec) {
        if (error) *error = "cannot rename to " + destination_.string() + ": " + ec.message();
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace platform
