/*
 * Plays one scripted answer through the steps of a transfer: connect, receive chunk by chunk, then
 * fail or commit. Progress callbacks run inside Download, so an abort or a nested call arrives
 * while busy_ is set.
 */
#include "platform/headless/headless_downloader.h"

#include "base/atomic_file.h"
#include "platform/download_commit.h"

namespace platform::headless {

DownloadResult HeadlessDownloader::Download(const std::string& url, const std::filesystem::path& destination,
                                            const DownloadProgressFn& progress, const DownloadCheckFn& check) {
    if (busy_) return {false, 0, "a download is already running"};
    script_->requested.push_back(url);
    busy_ = true;
    abortRequested_ = false;
    // Clears busy_ on every way out, the early returns and an exception from a callback included.
    struct Idle {
        bool& busy;
        ~Idle() { busy = false; }
    } idle{busy_};

    auto report = [&](const DownloadProgress& p) {
        const bool goOn = progress ? progress(p) : true;
        // Abort called from within the callback counts just like a false answer, even when the
        // callback itself returns true.
        return goOn && !abortRequested_;
    };
    // This report comes before the temporary file is made, so an abort here has nothing to remove.
    if (!report({0, 0, DownloadStatus::Connecting, "Connecting to " + url})) return {false, 0, "aborted"};
    auto it = script_->byUrl.find(url);
    if (it == script_->byUrl.end()) return {false, 0, "connection refused"};
    const ScriptedDownload& answer = it->second;

    // Only a whole, checked transfer comes to stand at the destination, and never over a file.
    base::AtomicFileWriter file(destination);
    DownloadResult fail{false, answer.httpStatus, file.Error()};
    if (!file.IsOpen()) return fail;
    // The sum is taken up front because the first Receiving report already carries it: chunks of 3
    // and 5 bytes report 3 of 8, then 8 of 8.
    std::int64_t total = 0;
    for (const auto& c : answer.chunks) total += static_cast<std::int64_t>(c.size());
    const std::int64_t announced = answer.announceSize ? total : 0;
    std::int64_t soFar = 0;
    for (const auto& chunk : answer.chunks) {
        file.Write(chunk);
        soFar += static_cast<std::int64_t>(chunk.size());
        if (!report({soFar, announced, DownloadStatus::Receiving, "Receiving"})) {
            fail.error = "aborted";
            return fail;
        }
    }
    if (!answer.failAfterChunks.empty()) {
        fail.error = answer.failAfterChunks;
        return fail;
    }
    if (answer.httpStatus < 200 || answer.httpStatus > 299) {
        fail.error = "HTTP status " + std::to_string(answer.httpStatus);
        return fail;
    }
    if (std::string error = CommitDownload(file, check); !error.empty()) {
        fail.error = std::move(error);
        return fail;
    }
    // The file is already in place, so the answer to this last report is ignored.
    report({soFar, announced, DownloadStatus::Finished, "Finished"});
    return {true, answer.httpStatus, ""};
}

}  // namespace platform::headless
