#pragma once
// A tiny HTTP server on 127.0.0.1 for download tests, one connection at a time on a thread
// of its own. Routes: "/ok" (a body with its length), "/nolength" (no length given),
// "/redirect" (to /ok), "/loop" (redirects to itself), "/tofile" (redirects to a
// local file), "/stall" (some bytes, then nothing),
// "/slow" (the body in small pieces, 20 ms apart), and the routes a test adds; anything
// else is 404.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace platform::testing {

class LocalHttpServer {
public:
    explicit LocalHttpServer(std::string body);
    ~LocalHttpServer();
    int Port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // One more path with a body of its own, sent whole or in small pieces 20 ms apart.
    void AddRoute(const std::string& path, std::string body, bool slow = false);
    // One more path that answers "302 Found" with this Location.
    void AddRedirect(const std::string& path, std::string location);
    // A port on 127.0.0.1 where nothing listens.
    static int ClosedPort();

private:
    void Serve();
    void Answer(int client);

    void SendBody(int client, const std::string& body, bool slow, bool stall);
    struct Route {
        std::string body;
        bool slow = false;
        std::string location;  // not empty: a redirect there
    };
    std::string body_;
    std::mutex routesMutex_;
    std::map<std::string, Route> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace platform::testing
