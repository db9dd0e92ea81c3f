// Downloads from a server the test runs on 127.0.0.1.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <iterator>

#include "local_http_server.h"
#include "media_fixture.h"
#include "platform/real/curl_downloader.h"
#include "real_loop.h"

namespace platform::real {
namespace {

using platform::testing::LocalHttpServer;

std::string Body(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
    return s;
}

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DownloadTest : public ::testing::Test {
protected:
    platform::testing::ScratchFolder folder{"tavrilo-download-test"};
    std::string body = Body(120'000);
    LocalHttpServer server{body};
    std::filesystem::path dest = folder.Path() / "12.mp3";
    std::vector<DownloadProgress> reports;
    DownloadProgressFn record = [this](const DownloadProgress& p) {
        reports.push_back(p);
        return true;
    };
    // Nothing may be left in the folder but what a success renamed into place.
    std::size_t FilesInFolder() const {
        return std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator());
    }
};

TEST_F(DownloadTest, ASuccessfulDownloadReportsProgressAndLandsWhole) {
    CurlDownloader d;
    for (const char* path : {"/ok", "/redirect", "/nolength"}) {
        SCOPED_TRACE(path);
        reports.clear();
        std::filesystem::remove(dest);
        const DownloadResult r = d.Download(server.Url(path), dest, record);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.httpStatus, 200);
        EXPECT_EQ(ReadFile(dest), body);
        EXPECT_EQ(FilesInFolder(), 1u);
        ASSERT_GE(reports.size(), 2u);
        EXPECT_EQ(reports.front().status, DownloadStatus::Connecting);
        EXPECT_EQ(reports.back().status, DownloadStatus::Finished);
        EXPECT_EQ(reports.back().bytesSoFar, static_cast<std::int64_t>(body.size()));
        for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i].bytesSoFar, reports[i - 1].bytesSoFar);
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
    limits.stallSeconds = 1;
    limits.maxRedirects = 3;
    CurlDownloader d(limits);
    struct Case {
        std::string url;
        std::string errorHas;
    };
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
        EXPECT_FALSE(std::filesystem::exists(dest));
        EXPECT_EQ(FilesInFolder(), 0u);
    }
}

// An HTTPS server on 127.0.0.1 with a self-signed certificate: the download must refuse it.
TEST_F(DownloadTest, AnUntrustedCertificateIsRefused) {
    auto run = [](std::vector<std::string> args) {
        pid_t pid = ::fork();
        if (pid == 0) {
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::freopen("/dev/null", "w", stderr);
            ::freopen("/dev/null", "w", stdout);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    };
    const std::string key = (folder.Path() / "k.pem").string(), cert = (folder.Path() / "c.pem").string();
    int status = 0;
    ::waitpid(run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days",
                   "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}),
              &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) GTEST_SKIP() << "openssl is not available";
    const int port = LocalHttpServer::ClosedPort();
    const pid_t tls = run({"openssl", "s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + std::to_string(port),
                           "-cert", cert, "-key", key});
    const std::string url = "https://127.0.0.1:" + std::to_string(port) + "/";
    CurlDownloader d;
    DownloadResult r;
    // Until the server listens, which on a loaded machine takes a while.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(platform::testing::kRealDeadlineMs);
    do {
        r = d.Download(url, dest, record);
        if (r.error.find("onnect") == std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < end);
    ::kill(tls, SIGTERM);
    ::waitpid(tls, &status, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    EXPECT_FALSE(std::filesystem::exists(dest));
}

TEST_F(DownloadTest, AnOlderFileSurvivesAFailedDownload) {
    std::ofstream(dest) << "old";
    CurlDownloader d;
    EXPECT_FALSE(d.Download(server.Url("/missing"), dest, record).ok);
    EXPECT_EQ(ReadFile(dest), "old");
    // Cut off after part of the body has arrived.
    EXPECT_FALSE(d.Download(server.Url("/slow"), dest, [](const DownloadProgress& p) {
        return p.bytesSoFar < 3000;
    }).ok);
    EXPECT_EQ(ReadFile(dest), "old");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(DownloadTest, AbortFromTheProgressReportsEndsTheTransfer) {
    CurlDownloader d;
    int calls = 0;
    // The caller's event processing inside a report may call Abort.
    const DownloadResult r = d.Download(server.Url("/slow"), dest, [&](const DownloadProgress& p) {
        ++calls;
        if (p.bytesSoFar >= 5000) d.Abort();
        return true;
    });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "aborted");
    EXPECT_FALSE(std::filesystem::exists(dest));
    EXPECT_EQ(FilesInFolder(), 0u);

    // Returning false from a report aborts too.
    const DownloadResult r2 = d.Download(server.Url("/slow"), dest, [](const DownloadProgress& p) {
        return p.bytesSoFar < 3000;
    });
    EXPECT_FALSE(r2.ok);
    EXPECT_EQ(r2.error, "aborted");
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(DownloadTest, TheSizeLimitStopsAnOversizedFile) {
    DownloadLimits limits;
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

}  // namespace
}  // namespace platform::real
