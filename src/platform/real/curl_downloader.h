#pragma once
// Download over HTTP and HTTPS with libcurl: certificates verified, redirects followed up
// to a limit, a size limit, and a stall timeout.
#include <atomic>
#include <cstdint>

#include "platform/downloader.h"

namespace platform::real {

struct DownloadLimits {
    int maxRedirects = 5;
    std::int64_t maxBytes = 512LL * 1024 * 1024;
    int stallSeconds = 30;    // no byte for this long ends the transfer
    int connectSeconds = 20;
    int reportEveryMs = 200;  // the progress callback runs at least this often, data or not
};

class CurlDownloader final : public Downloader {
public:
    explicit CurlDownloader(DownloadLimits limits = {});
    DownloadResult Download(const std::string& url, const std::filesystem::path& destination,
                            const DownloadProgressFn& progress) override;
    void Abort() override { abort_ = true; }
    bool Busy() const override { return busy_; }

private:
    DownloadLimits limits_;
    std::atomic<bool> abort_{false};
    std::atomic<bool> busy_{false};
};

}  // namespace platform::real
