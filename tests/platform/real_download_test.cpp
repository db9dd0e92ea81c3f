// Downloads from a server the test runs on 127.0.0.1.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "local_http_server.h"
#include "media_fixture.h"
#include "platform/download_commit.h"
#include "platform/real/curl_downloader.h"
#include "real_loop.h"

namespace platform::real {
namespace real_download_test {

using platform::testing::LocalHttpServer;

// Byte i is 'a' + i % 26, so index 25 holds 'z' and index 26 starts again at 'a'. The tests
// compare a received file with the whole string, so a lost, doubled or altered piece shows.
std::string Body(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
    return s;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string rather than an error, which the refused case of the check test relies on.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts a program with its output dropped; its process id.
pid_t Spawn(std::vector<std::string> args) {
    // After the fork both processes run on from here: the child sees 0 and turns into the program,
    // the parent sees the child's id.
    pid_t pid = ::fork();
    if (pid == 0) {
        // These pointers lead into the strings of `args`, which stay alive and unchanged until
        // execvp replaces the child.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        // execvp finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        ::freopen("/dev/null", "w", stderr);
        ::freopen("/dev/null", "w", stdout);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    // Only the parent returns. A child whose program could not be started has left with 127
    // through _exit, which skips the exit handlers and buffers copied from the test program. The
    // caller must still wait for the id, as RunsCleanly and Stop do.
    return pid;
}

// Blocks until the program ends. A program that is not installed counts as a failure, since the
// child then exits with 127.
bool RunsCleanly(std::vector<std::string> args) {
    int status = 0;
    ::waitpid(Spawn(std::move(args)), &status, 0);
    // The exit status has a meaning only after a normal exit, so a death by signal is sorted out
    // first and gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The wait after the signal collects the ended process, so no zombie stays behind. It has no time
// limit: it returns once the process is gone.
void Stop(pid_t pid) {
    int status = 0;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, &status, 0);
}

// A self-signed certificate for 127.0.0.1 in `folder` (c.pem, k.pem); false without openssl.
bool MakeCertificate(const std::filesystem::path& folder) {
    // "-nodes" writes the key without a passphrase, so the servers started with it have nothing to
    // ask for. The address stands in subjectAltName because a client compares the IP address of
    // the URL with that entry.
    return RunsCleanly({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                        (folder / "k.pem").string(), "-out", (folder / "c.pem").string(), "-days", "1", "-subj",
                        "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
}

// Downloads until the server at `url` answers (it may still be starting on a loaded machine).
DownloadResult DownloadOnceListening(CurlDownloader& d, const std::string& url, const std::filesystem::path& dest) {
    DownloadResult r;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(platform::testing::kRealDeadlineMs);
    // The body runs before the time is looked at, so there is at least one try.
    do {
        r = d.Download(url, dest, nullptr);
        // The missing first letter lets both "Connect" and "connect" match. Any other outcome,
        // such as a refused certificate, is the server's real answer and ends the loop at once.
        if (r.error.find("onnect") == std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < end);
    // Past the deadline this is the last connection failure, so the caller's checks can print its
    // error.
    return r;
}

// Each test gets its own folder, server and list of reports. The order of the members matters:
// `server` is built from `body` and `dest` from `folder`, so those two must be declared first.
class DownloadTest : public ::testing::Test {
protected:
    platform::testing::ScratchFolder folder{"tavrilo-download-test"};
    // Long enough to pass the marks the tests act on: aborts at 3,000 and 5,000 bytes and a size
    // limit of 50,000.
    std::string body = Body(120'000);
    LocalHttpServer server{body};
    std::filesystem::path dest = folder.Path() / "12.mp3";
    std::vector<DownloadProgress> reports;
    // Returning true lets the transfer go on; false would abort it. The reports of several
    // downloads pile up in one list unless a test clears it.
    DownloadProgressFn record = [this](const DownloadProgress& p) {
        reports.push_back(p);
        return true;
    };
    // Nothing may be left in the folder but what a success renamed into place.
    std::size_t FilesInFolder() const {
        // Counts every entry, whatever its name, so a partial file left under a temporary name is
        // noticed too: the tests expect 1 after a success and 0 after a failure.
        return std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator());
    }
};

TEST_F(DownloadTest, ASuccessfulDownloadReportsProgressAndLandsWhole) {
    CurlDownloader d;
    for (const char* path : {"/ok", "/redirect", "/nolength"}) {
        SCOPED_TRACE(path);
        reports.clear();
        // A download does not replace an existing file, so the one from the previous path would
        // make this one fail.
        std::filesystem::remove(dest);
        const DownloadResult r = d.Download(server.Url(path), dest, record);
        ASSERT_TRUE(r.ok) << r.error;
        // For "/redirect" this is the status of the final answer, not of the redirect itself.
        EXPECT_EQ(r.httpStatus, 200);
        EXPECT_EQ(ReadFile(dest), body);
        EXPECT_EQ(FilesInFolder(), 1u);
        // Stops the test here on an empty list, on which front() and back() below would be
        // undefined.
        ASSERT_GE(reports.size(), 2u);
        EXPECT_EQ(reports.front().status, DownloadStatus::Connecting);
        EXPECT_EQ(reports.back().status, DownloadStatus::Finished);
        EXPECT_EQ(reports.back().bytesSoFar, static_cast<std::int64_t>(body.size()));
        for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i].bytesSoFar, reports[i - 1].bytesSoFar);
        // Only "/ok" is held to announcing the total; an answer without a stated length gives no
        // total to report.
        if (std::string(path) == "/ok") {
            bool sawTotal = false;
            for (auto& p : reports) sawTotal |= p.totalBytes == static_cast<std::int64_t>(body.size());
            EXPECT_TRUE(sawTotal);
        }
    }
    EXPECT_FALSE(d.Busy());
}

TEST_F(DownloadTest, FailuresAreClearAndLeaveNoFile) {
    DownloadLimits limits;
    // Keeps the "/stall" case down to about a second.
    limits.stallSeconds = 1;
    limits.maxRedirects = 3;
    CurlDownloader d(limits);
    struct Case {
        std::string url;
        std::string errorHas;
    };
    // An empty `errorHas` asks only for some error text, since find("") succeeds at position 0 of
    // any string. "edirect" leaves the case of its first letter open.
    const Case cases[] = {
        {server.Url("/missing"), "404"},
        {"http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/ok", ""},
        {server.Url("/stall"), "stalled"},
        {server.Url("/loop"), "edirect"},
        {"file:///etc/passwd", "not an http"},
        {server.Url("/tofile"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const DownloadResult r = d.Download(c.url, dest, record);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
        // The cases share one destination without clearing it, so a file left by one would also
        // show in those after it.
        EXPECT_FALSE(std::filesystem::exists(dest));
        EXPECT_EQ(FilesInFolder(), 0u);
    }
}

// An HTTPS server on 127.0.0.1 with a self-signed certificate: the download must refuse it.
TEST_F(DownloadTest, AnUntrustedCertificateIsRefused) {
    if (!MakeCertificate(folder.Path())) GTEST_SKIP() << "openssl is not available";
    // The number goes to both the server and the URL, so it has to be known before the server
    // starts.
    const int port = LocalHttpServer::ClosedPort();
    // Spawn returns before the server is listening, which is why the download below is repeated
    // until it connects.
    const pid_t tls = Spawn({"openssl", "s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + std::to_string(port),
                             "-cert", (folder.Path() / "c.pem").string(), "-key", (folder.Path() / "k.pem").string()});
    // Default limits: the certificate just made is not given to this downloader as trusted.
    CurlDownloader d;
    const DownloadResult r = DownloadOnceListening(d, "https://127.0.0.1:" + std::to_string(port) + "/", dest);
    Stop(tls);
    EXPECT_FALSE(r.ok);
    // Tells a refused certificate from a server that never came up, whose error would speak of the
    // connection.
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    // Only the destination is checked, not the count of files, because the certificate and key lie
    // in the same folder.
    EXPECT_FALSE(std::filesystem::exists(dest));
}

// The local server behind a TLS front whose certificate the download trusts: a redirect may
// stay on HTTPS, never go down to plain HTTP.
TEST_F(DownloadTest, ASecureAddressIsNeverFollowedToAPlainOne) {
    // A folder of its own, so that FilesInFolder counts nothing but downloads.
    const platform::testing::ScratchFolder certificates("tavrilo-download-certificates");
    if (!MakeCertificate(certificates.Path())) GTEST_SKIP() << "openssl is not available";
    const int port = LocalHttpServer::ClosedPort();
    // socat ends the TLS connection and passes the plain bytes on to `server`. "fork" lets it
    // serve one connection after another, and "verify=0" asks the client for no certificate.
    const pid_t front =
        Spawn({"socat",
               "OPENSSL-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,reuseaddr,fork,verify=0,cert=" +
                   (certificates.Path() / "c.pem").string() + ",key=" + (certificates.Path() / "k.pem").string(),
               "TCP:127.0.0.1:" + std::to_string(server.Port())});
    server.AddRedirect("/down", server.Url("/ok"));  // an absolute http:// address
    const std::string secure = "https://127.0.0.1:" + std::to_string(port);
    DownloadLimits limits;
    // A self-signed certificate is its own issuer, so the file itself serves as the list of
    // trusted ones.
    limits.trustedCertificates = (certificates.Path() / "c.pem").string();
    CurlDownloader d(limits);
    // Also proves that the front works and its certificate is accepted, so that a refusal further
    // down comes from the redirect.
    const DownloadResult first = DownloadOnceListening(d, secure + "/ok", dest);
    ASSERT_TRUE(first.ok) << first.error << " (the TLS front did not come up)";
    std::filesystem::remove(dest);
    struct Case {
        std::string url;
        bool ok;
    };
    // The first and third cases show that redirects work on either kind of address; only the step
    // from HTTPS down to HTTP may fail.
    const Case cases[] = {
        {secure + "/redirect", true},  // to /ok on the same secure address
        {secure + "/down", false},     // to http://
        {server.Url("/down"), true},   // plain to plain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::filesystem::remove(dest);
        const DownloadResult r = d.Download(c.url, dest, record);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        EXPECT_EQ(std::filesystem::exists(dest), c.ok);
        if (c.ok) {
            EXPECT_EQ(ReadFile(dest), body);
        }
        EXPECT_EQ(FilesInFolder(), c.ok ? 1u : 0u);
    }
    Stop(front);
}

TEST_F(DownloadTest, AnOlderFileSurvivesAFailedDownload) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // download starts.
    std::ofstream(dest) << "old";
    CurlDownloader d;
    EXPECT_FALSE(d.Download(server.Url("/missing"), dest, record).ok);
    EXPECT_EQ(ReadFile(dest), "old");
    // Cut off after part of the body has arrived.
    EXPECT_FALSE(
        d.Download(server.Url("/slow"), dest, [](const DownloadProgress& p) { return p.bytesSoFar < 3000; }).ok);
    EXPECT_EQ(ReadFile(dest), "old");
    // The one file is the old one: nothing of the partial body remains beside it.
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(DownloadTest, AbortFromTheProgressReportsEndsTheTransfer) {
    CurlDownloader d;
    int calls = 0;
    // The caller's event processing inside a report may call Abort.
    const DownloadResult r = d.Download(server.Url("/slow"), dest, [&](const DownloadProgress& p) {
        ++calls;
        // The report still returns true, so it is Abort alone that ends this transfer, called
        // while Download is on the stack.
        if (p.bytesSoFar >= 5000) d.Abort();
        return true;
    });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "aborted");
    EXPECT_FALSE(std::filesystem::exists(dest));
    EXPECT_EQ(FilesInFolder(), 0u);

    // Returning false from a report aborts too.
    const DownloadResult r2 =
        d.Download(server.Url("/slow"), dest, [](const DownloadProgress& p) { return p.bytesSoFar < 3000; });
    EXPECT_FALSE(r2.ok);
    EXPECT_EQ(r2.error, "aborted");
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(DownloadTest, TheSizeLimitStopsAnOversizedFile) {
    DownloadLimits limits;
    // Less than half of the 120,000 bytes. With "/ok" the stated length already gives the excess
    // away; with "/nolength" it shows only as the bytes arrive.
    limits.maxBytes = 50'000;
    CurlDownloader d(limits);
    for (const char* path : {"/ok", "/nolength"}) {
        SCOPED_TRACE(path);
        const DownloadResult r = d.Download(server.Url(path), dest, record);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("larger"), std::string::npos) << r.error;
        EXPECT_EQ(FilesInFolder(), 0u);
    }
}

TEST_F(DownloadTest, TheCheckSeesTheWholeBodyBeforeItStands) {
    CurlDownloader d;
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "refused");
        std::filesystem::remove(dest);
        std::string seen;
        // Starts as true, and `seen` as empty, so the test also fails if the check is never
        // called.
        bool standingDuringCheck = true;
        const DownloadResult r =
            d.Download(server.Url("/ok"), dest, record, [&](const std::filesystem::path& received) {
                seen = ReadFile(received);
                standingDuringCheck = std::filesystem::exists(dest);
                return accept;
            });
        EXPECT_EQ(seen, body);
        EXPECT_FALSE(standingDuringCheck);
        EXPECT_EQ(r.ok, accept) << r.error;
        // A refused file never reaches the destination, and ReadFile gives an empty string for a
        // missing one.
        EXPECT_EQ(ReadFile(dest), accept ? body : "");
        EXPECT_EQ(FilesInFolder(), accept ? 1u : 0u);
        if (!accept) {
            EXPECT_EQ(r.error, kRefusedByCheck);
        }
    }
}

TEST_F(DownloadTest, ADownloadNeverReplacesAFile) {
    CurlDownloader d;
    // One there before the transfer, and one that appears in the middle of it.
    for (const bool during : {false, true}) {
        SCOPED_TRACE(during ? "appears during the transfer" : "there before");
        std::filesystem::remove(dest);
        if (!during) std::ofstream(dest) << "mine";
        const DownloadResult r = d.Download(server.Url("/slow"), dest, [&](const DownloadProgress& p) {
            // "/slow" still has bytes to send at this point, so the file appears while the
            // transfer runs. The exists() test keeps later reports from writing it again.
            if (during && p.bytesSoFar >= 3000 && !std::filesystem::exists(dest)) std::ofstream(dest) << "mine";
            return true;
        });
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, kDestinationTaken);
        EXPECT_EQ(ReadFile(dest), "mine");
        // Only the user's file is left; the received bytes are gone in both cases.
        EXPECT_EQ(FilesInFolder(), 1u);
    }
}

TEST_F(DownloadTest, ASlowTransferEndsAtTheDeadlineOrTheSpeedFloor) {
    // "/slow" brings its 120,000 bytes at about 50,000 a second.
    DownloadLimits deadline;
    // The whole body would take about 120,000 / 50,000 = 2.4 seconds, so one second cuts it off at
    // less than half.
    deadline.totalSeconds = 1;
    DownloadLimits floor;
    // Four times the speed of "/slow", so the transfer is below the floor from the start.
    floor.lowSpeedBytesPerSecond = 200'000;
    floor.lowSpeedSeconds = 1;
    const struct {
        const char* name;
        DownloadLimits limits;
        const char* errorHas;
    } cases[] = {{"deadline", deadline, "longer than allowed"}, {"speed floor", floor, "too slow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurlDownloader d(c.limits);
        const DownloadResult r = d.Download(server.Url("/slow"), dest, record);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
        EXPECT_EQ(FilesInFolder(), 0u);
    }
}

TEST_F(DownloadTest, TheFreeSpaceIsLookedAtFirst) {
    // Asks the file system anew at each call, for the volume the scratch folder is on.
    const auto Available = [&] { return static_cast<std::int64_t>(std::filesystem::space(folder.Path()).available); };
    const std::string largeBody = Body(16 << 20);
    LocalHttpServer large{largeBody};
    // No room at all: refused before anything is asked of the server. Room for 60,000 bytes,
    // for a body of 16 MB, with its length stated and without. The disk is shared with other
    // programs whose files come and go (a build freeing hundreds of megabytes): a case during
    // which the free space moved by more than a quarter of the body is run again.
    for (const bool noRoom : {true, false}) {
        for (const char* path : {"/ok", "/nolength"}) {
            SCOPED_TRACE(std::string(noRoom ? "no room " : "little room ") + path);
            DownloadResult r;
            // The result of the fifth attempt is judged even if the disk was still unsteady.
            for (int attempt = 0; attempt < 5; ++attempt) {
                const std::int64_t before = Available();
                DownloadLimits limits;
                // With 10,000,000,000 bytes free, the first reserve exceeds them by 1 GiB, so even
                // a sizeable release by others leaves no room. The second is 9,999,940,000, which
                // leaves 60,000 for a body of 16,777,216.
                limits.reserveBytes = noRoom ? before + (1LL << 30) : before - 60'000;
                CurlDownloader d(limits);
                reports.clear();
                r = d.Download(large.Url(path), dest, record);
                // What others freed or took meanwhile: the change less what this download wrote.
                std::error_code ec;
                const auto written = std::filesystem::exists(dest) ? std::filesystem::file_size(dest, ec) : 0;
                // Adding back the file's size cancels this download's own use: if the free space
                // fell by 16,777,216 and a file of that size stands, the sum is 0. A missing file
                // counts as 0.
                const std::int64_t others = Available() - before + static_cast<std::int64_t>(ec ? 0 : written);
                // 4 << 20 is 4,194,304 bytes, a quarter of the body, in either direction.
                if (std::llabs(others) <= (4 << 20)) break;
                // The next attempt needs a free destination, or it would fail for that reason
                // instead.
                std::filesystem::remove(dest);
            }
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.error.find("free space"), std::string::npos) << r.error;
            EXPECT_EQ(FilesInFolder(), 0u);
            // Not even the Connecting report was made, so the refusal came before the transfer
            // began.
            if (noRoom) EXPECT_TRUE(reports.empty());
        }
    }
}

}  // namespace real_download_test
}  // namespace platform::real
