/*
 * Fetches one web address into a file in a single blocking call, with libcurl bound at run time.
 * Download claims the busy flag, works out the room on the disk, opens the file writer and then
 * lets curl drive two callbacks, OnData for the body and OnProgress for time and reports. Both
 * work on one Transfer, whose flags say why a callback ended the transfer; curl's result code
 * alone would not. The file is committed only after curl reports success.
 */
#include "platform/real/curl_downloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/atomic_file.h"
#include "platform/download_commit.h"
#include "platform/real/run_time_library.h"

namespace platform::real {

namespace {

// The member types are taken from curl's header with decltype, which evaluates nothing, so the
// signatures match the header while the program needs no link to the library.
struct CurlApi {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_perform) easy_perform;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_strerror) easy_strerror;

    // libcurl wants its global set-up once, before any transfer.
    static bool Bind(const LibraryEntries& library, CurlApi& api) {
        // The chain stops at the first name not found and leaves the later pointers unset, so
        // global_init may be called only when all were found.
        const bool complete =
            library.Find("curl_global_init", api.global_init) && library.Find("curl_easy_init", api.easy_init) &&
            library.Find("curl_easy_setopt", api.easy_setopt) && library.Find("curl_easy_perform", api.easy_perform) &&
            library.Find("curl_easy_getinfo", api.easy_getinfo) &&
            library.Find("curl_easy_cleanup", api.easy_cleanup) &&
            library.Find("curl_easy_strerror", api.easy_strerror);
        if (complete) api.global_init(CURL_GLOBAL_DEFAULT);
        return complete;
    }
};

constexpr const char* kNoRoom = "not enough free space for the file";

// Lives on Download's stack for the length of one transfer and owns nothing it points to. At most
// one transfer runs per downloader, so the plain fields need no lock; only the abort flag is set
// from elsewhere.
struct Transfer {
    base::AtomicFileWriter* file;
    const DownloadProgressFn* progress;
    std::atomic<bool>* abort;
    const DownloadLimits* limits;
    std::int64_t maxBytes;  // the size limit, or less when the disk has less room
    std::int64_t received = 0;
    // No real count is -1, so the first progress call, with 0 bytes, counts as a change and is
    // reported at once.
    std::int64_t lastReported = -1;
    std::int64_t lastTotal = -1;
    std::chrono::steady_clock::time_point lastReport{};
    std::chrono::steady_clock::time_point lastByte = std::chrono::steady_clock::now();
    bool stalled = false;
    bool tooLarge = false;
    bool writeFailed = false;
    bool stopped = false;  // the callback asked to stop
};

// Returning anything but the number of bytes handed over makes curl end the transfer with a write
// error. The limit is tested before writing: with room for 10 bytes and 8 received, a piece of 3
// is refused whole.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (*t->abort) return 0;
    if (t->received + static_cast<std::int64_t>(bytes) > t->maxBytes) {
        t->tooLarge = true;
        return 0;
    }
    if (!t->file->Write(std::string_view(data, bytes))) {
        t->writeFailed = true;
        return 0;
    }
    t->received += static_cast<std::int64_t>(bytes);
    return bytes;
}

// Curl calls this during the transfer even when no data comes, which is what lets a stall or an
// Abort() be noticed on a silent connection. A return other than 0 ends the transfer.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (*t->abort) return 1;
    const auto clock = std::chrono::steady_clock::now();
    // curl's own low-speed check averages over several seconds; a stall is no new byte.
    if (now != t->lastReported) t->lastByte = clock;
    if (clock - t->lastByte > std::chrono::seconds(t->limits->stallSeconds)) {
        t->stalled = true;
        return 1;
    }
    const bool changed = now != t->lastReported || total != t->lastTotal;
    // A change in either count is reported at once; without one the report is repeated only after
    // reportEveryMs, 200 ms by default.
    if (!changed && clock - t->lastReport < std::chrono::milliseconds(t->limits->reportEveryMs)) return 0;
    t->lastReported = now;
    t->lastTotal = total;
    t->lastReport = clock;
    if (*t->progress) {
        DownloadProgress p{now, total, now > 0 ? DownloadStatus::Receiving : DownloadStatus::Connecting,
                           now > 0 ? "Receiving data" : "Waiting for the server"};
        if (!(*t->progress)(p)) t->stopped = true;
    }
    // The abort flag is read again because the progress function may itself have called Abort().
    return t->stopped || *t->abort ? 1 : 0;
}

bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

bool IsSecureAddress(const std::string& url) { return url.rfind("https://", 0) == 0; }

// The room a download may take on the destination's disk, keeping the reserve free;
// the size limit itself when the disk cannot tell.
std::int64_t RoomFor(const std::filesystem::path& destination, const DownloadLimits& limits) {
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(destination.parent_path(), ec);
    if (ec || space.available == static_cast<std::uintmax_t>(-1)) return limits.maxBytes;
    // Capped first, since a larger unsigned value would turn negative in the cast.
    const auto available = static_cast<std::int64_t>(std::min<std::uintmax_t>(space.available, INT64_MAX));
    // By default 100 MiB available gives the 64 MiB limit, 50 MiB gives 34 MiB, and 10 MiB gives
    // -6 MiB, which Download refuses as no room.
    return std::min(limits.maxBytes, available - limits.reserveBytes);
}

}  // namespace

CurlDownloader::CurlDownloader(DownloadLimits limits, std::string library)
    : limits_(std::move(limits)), library_(std::move(library)) {}

DownloadResult CurlDownloader::Download(const std::string& url, const std::filesystem::path& destination,
                                        const DownloadProgressFn& progress, const DownloadCheckFn& check) {
    // The exchange tests and claims in one step, so of two simultaneous calls one is refused. It
    // returns before Idle exists and so leaves the running call's flag alone.
    if (busy_.exchange(true)) return {false, 0, "a download is already running"};
    // Clears the flag on every way out. Being declared before the file writer it is destroyed
    // after it, so no new download starts while the old writer still exists.
    struct Idle {
        std::atomic<bool>& busy;
        ~Idle() { busy = false; }
    } idle{busy_};
    // Cleared only once the flag is claimed, or a refused second call would wipe out an Abort()
    // meant for the running one.
    abort_ = false;
    if (!IsWebAddress(url)) return {false, 0, "not an http or https address: " + url};

    // The free space is looked at before anything is fetched: a body that cannot fit is refused
    // at its stated length, or once it outgrows the room.
    const std::int64_t room = RoomFor(destination, limits_);
    if (room <= 0) return {false, 0, kNoRoom};
    // Remembers which of the two bounds applied, as curl is given one number and the error text
    // must name the right cause.
    const bool roomIsTheLimit = room < limits_.maxBytes;

    // Only a whole, checked transfer comes to stand at the destination, and never over a file.
    base::AtomicFileWriter file(destination);
    DownloadResult result;
    if (!file.IsOpen()) {
        result.error = file.Error();
        return result;
    }
    if (progress && !progress({0, 0, DownloadStatus::Connecting, "Connecting to " + url})) return {false, 0, "aborted"};

    const CurlApi* api = RunTimeLibrary<CurlApi>::Open(library_);
    CURL* curl = api ? api->easy_init() : nullptr;
    if (!curl) return {false, 0, "the download engine could not be started"};
    // curl_easy_setopt is variadic and converts nothing, so each value must already have the type
    // its option expects; hence the casts to long and curl_off_t below.
    auto set = [api, curl](CURLoption option, auto value) { api->easy_setopt(curl, option, value); };
    Transfer t{&file, &progress, &abort_, &limits_, room};
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure address is never followed to a plain one.
    set(CURLOPT_REDIR_PROTOCOLS_STR, IsSecureAddress(url) ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, static_cast<long>(limits_.maxRedirects));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FAILONERROR, 1L);
    if (!limits_.trustedCertificates.empty()) set(CURLOPT_CAINFO, limits_.trustedCertificates.c_str());
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(room));
    set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits_.lowSpeedBytesPerSecond));
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.lowSpeedSeconds));
    set(CURLOPT_TIMEOUT, static_cast<long>(limits_.totalSeconds));
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits_.connectSeconds));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, OnData);
    set(CURLOPT_WRITEDATA, &t);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, OnProgress);
    set(CURLOPT_XFERINFODATA, &t);
    // Curl writes here while the transfer runs, so the buffer must outlive it. It starts empty so
    // that a missing text can be told from a given one.
    char errorText[CURL_ERROR_SIZE] = {0};
    set(CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = api->easy_perform(curl);
    long status = 0;
    // Must come before the clean-up, which ends the handle. The status stays 0 when no response
    // arrived.
    api->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    api->easy_cleanup(curl);
    result.httpStatus = static_cast<int>(status);

    // The callbacks' own flags are asked before curl's code, because a refusal by a callback
    // reaches here only as a general write or abort error.
    if (code != CURLE_OK) {
        if (t.stopped || abort_) result.error = "aborted";
        else if (t.stalled) result.error = "the transfer stalled";
        else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            result.error = roomIsTheLimit ? kNoRoom : "the file is larger than allowed";
        else if (t.writeFailed) result.error = file.Error();
        else if (code == CURLE_OPERATION_TIMEDOUT)
            // Both limits end with a timeout; curl's own text tells the speed floor apart.
            result.error = std::string_view(errorText).find("too slow") != std::string_view::npos
                               ? "the transfer was too slow"
                               : "the transfer took longer than allowed";
        else if (code == CURLE_HTTP_RETURNED_ERROR) result.error = "HTTP status " + std::to_string(status);
        else result.error = errorText[0] ? errorText : api->easy_strerror(code);
        return result;
    }
    // The check runs on a complete transfer; an error here leaves ok false although httpStatus may
    // show success.
    if (std::string error = CommitDownload(file, check); !error.empty()) {
        result.error = std::move(error);
        return result;
    }
    result.ok = true;
    if (progress) progress({t.received, t.received, DownloadStatus::Finished, "Finished"});
    return result;
}

}  // namespace platform::real
