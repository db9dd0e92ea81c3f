#pragma once
// The file side of a download: data goes to a temporary file beside the destination and
// replaces the destination only once the whole transfer has arrived.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class DownloadFile {
public:
    explicit DownloadFile(std::filesystem::path destination);
    ~DownloadFile();  // removes the temporary file unless committed
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    bool Open(std::string* error);
    bool Write(std::string_view bytes);
    // Closes the file and renames it over the destination.
    bool Commit(std::string* error);
    const std::filesystem::path& TemporaryPath() const { return temporary_; }

private:
    void Discard();

    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
};

}  // namespace platform
