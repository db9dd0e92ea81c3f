#pragma once
// Download over HTTP and HTTPS with libcurl: certificates verified, redirects followed up
// to a limit and never from HTTPS to plain HTTP, a size limit within the free space, an
// overall deadline, a low-speed limit and a stall timeout. libcurl is opened at the first
// download (run_time_library.h).
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/downloader.h"

namespace platform::real {

// The transfer engine's library as the system names it.
inline constexpr const char* kCurlLibraryFile = "libcurl.so.4";

// Fitted to one lesson recording: an hour of speech is well under the size, and the
// slowest mirror still worth waiting for brings it within the deadline.
struct DownloadLimits {
    int maxRedirects = 5;
    std::int64_t maxBytes = 64LL * 1024 * 1024;
    std::int64_t reserveBytes = 16LL * 1024 * 1024;  // left free on the destination's disk
    int totalSeconds = 600;                          // the whole transfer, connecting included
    int lowSpeedBytesPerSecond = 2048;               // slower than this ...
    int lowSpeedSeconds = 30;                        // ... for this long ends the transfer
    int stallSeconds = 30;                           // no byte for this long ends the transfer
    int connectSeconds = 20;
    int reportEveryMs = 200;          // the progress callback runs at least this often, data or not
    std::string trustedCertificates;  // a file of CA certificates; empty: the system's own
};

class CurlDownloader final : public Downloader {
public:
    explicit CurlDownloader(DownloadLimits limits = {}, std::string library = kCurlLibraryFile);
    using Downloader::Download;
    DownloadResult Download(const std::string& url, const std::filesystem::path& destination,
                            const DownloadProgressFn& progress, const DownloadCheckFn& check) override;
    void Abort() override { abort_ = true; }
    bool Busy() const override { return busy_; }

private:
    DownloadLimits limits_;
    std::string library_;
    std::atomic<bool> abort_{false};
    std::atomic<bool> busy_{false};
};

}  // namespace platform::real
