#pragma once
// Synchronous download of an address into a file, with progress reports and abort.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

enum class DownloadStatus : int { Connecting = 1, Redirecting = 2, Receiving = 3, Finished = 4 };

struct DownloadProgress {
    std::int64_t bytesSoFar = 0;
    std::int64_t totalBytes = 0;  // 0 when the server gives no size
    DownloadStatus status = DownloadStatus::Connecting;
    std::string statusText;
};

// Called on the caller's thread from inside Download; returning false aborts the transfer.
// The caller may let its window system process events here (and call Abort from them).
using DownloadProgressFn = std::function<bool(const DownloadProgress&)>;

struct DownloadResult {
    bool ok = false;
    int httpStatus = 0;  // 0 when no answer came
    std::string error;   // why it failed; empty on success
};

class Downloader {
public:
    virtual ~Downloader() = default;

    // Returns when the transfer has ended. The data goes to a temporary file beside
    // `destination`, which replaces the destination only on success; a failure leaves
    // no file at the destination (an older file there is left alone). Refused (ok false)
    // while another download of this object runs.
    virtual DownloadResult Download(const std::string& url, const std::filesystem::path& destination,
                                    const DownloadProgressFn& progress) = 0;
    // Ends the running transfer, if any (it then fails); never fails itself.
    virtual void Abort() = 0;
    virtual bool Busy() const = 0;
};

}  // namespace platform
