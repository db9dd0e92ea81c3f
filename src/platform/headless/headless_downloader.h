#pragma once
// A downloader that plays back scripted answers: per address, the chunks it "receives"
// (each one a progress report) and how it ends. Files are written as the real one writes
// them: to a temporary name, checked, and moved into place only on success and only where
// no file stands.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/downloader.h"

namespace platform::headless {

struct ScriptedDownload {
    std::vector<std::string> chunks;  // the body, in the pieces reported one by one
    bool announceSize = true;         // the total is reported (else 0)
    int httpStatus = 200;             // anything but 2xx fails after the reports
    std::string failAfterChunks;      // when not empty: the transfer breaks with this error
};

struct DownloadScript {
    std::map<std::string, ScriptedDownload> byUrl;  // an address not listed: connection refused
    std::vector<std::string> requested;             // every address asked for, in order
};

class HeadlessDownloader final : public Downloader {
public:
    explicit HeadlessDownloader(std::shared_ptr<DownloadScript> script) : script_(std::move(script)) {}
    using Downloader::Download;
    DownloadResult Download(const std::string& url, const std::filesystem::path& destination,
                            const DownloadProgressFn& progress, const DownloadCheckFn& check) override;
    void Abort() override { abortRequested_ = true; }
    bool Busy() const override { return busy_; }

private:
    std::shared_ptr<DownloadScript> script_;
    bool busy_ = false;
    bool abortRequested_ = false;
};

}  // namespace platform::headless
