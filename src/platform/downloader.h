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

// Looks at the whole body, still at its temporary name beside the destination (`received`),
// before it may stand at the destination; false refuses it and nothing is left behind.
using DownloadCheckFn = std::function<bool(const std::filesystem::path& received)>;

struct DownloadResult {
    bool ok = false;
    int httpStatus = 0;  // 0 when no answer came
    std::string error;   // why it failed; empty on success
};

class Downloader {
public:
    virtual ~Downloader() = default;

    // Returns when the transfer has ended. The data goes to a temporary file beside
    // `destination`, which is moved there only when the whole body came and `check` (when
    // given) accepted it. A download never replaces a file: one that stands at the
    // destination when the transfer ends, also one that appeared meanwhile, is kept and
    // the download fails. A failure leaves no file of its own. Refused (ok false) while
    // another download of this object runs.
    virtual DownloadResult Download(const std::string& url, const std::filesystem::path& destination,
                                    const DownloadProgressFn& progress, const DownloadCheckFn& check) = 0;
    DownloadResult Download(const std::string& url, const std::filesystem::path& destination,
                            const DownloadProgressFn& progress) {
        return Download(url, destination, progress, nullptr);
    }
    // Ends the running transfer, if any (it then fails); never fails itself.
    virtual void Abort() = 0;
    virtual bool Busy() const = 0;
};

}  // namespace platform
