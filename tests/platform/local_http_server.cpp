/*
 * Answers HTTP requests on a loopback socket, one connection at a time. The constructor binds and
 * listens before it starts the thread, where Serve accepts a client, Answer reads its request and
 * picks the reply, and Serve closes the connection. A slow or stalled reply therefore holds up
 * later clients. Tests add routes from their own thread, so the route table is guarded by a mutex.
 * The built-in paths are compared first, so an added route cannot replace one of them.
 */
#include "local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace platform::testing {

namespace {
int Listen(int* port) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then reads back, so no fixed
    // number can clash.
    a.sin_port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return -1;
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    *port = ntohs(a.sin_port);
    return s;
}

// A send may take only part of the data, so it goes on from where the last one ended. MSG_NOSIGNAL
// keeps a client that has gone away from ending the test program with SIGPIPE; the rest is then
// dropped.
void SendAll(int fd, const std::string& s) {
    std::size_t at = 0;
    while (at < s.size()) {
        ssize_t n = ::send(fd, s.data() + at, s.size() - at, MSG_NOSIGNAL);
        if (n <= 0) return;
        at += static_cast<std::size_t>(n);
    }
}

// Waits up to `ms` for the peer to close; false when it did.
bool PeerStillThere(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    // A timeout means that the peer was merely quiet, so the call also serves as a pause of `ms`.
    if (::poll(&p, 1, ms) <= 0) return true;
    char c;
    // Peeking leaves the byte in place for the reader in Answer; a result of 0 is the peer's
    // close.
    return ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}
}  // namespace

LocalHttpServer::LocalHttpServer(std::string body) : body_(std::move(body)) {
    listener_ = Listen(&port_);
    ::listen(listener_, 8);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The flag must be set before the join, or Serve would never return. The listener is closed
    // only once the thread no longer uses it.
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

void LocalHttpServer::AddRoute(const std::string& path, std::string body, bool slow) {
    std::lock_guard<std::mutex> lock(routesMutex_);
    routes_[path] = Route{std::move(body), slow, ""};
}

void LocalHttpServer::AddRedirect(const std::string& path, std::string location) {
    std::lock_guard<std::mutex> lock(routesMutex_);
    routes_[path] = Route{"", false, std::move(location)};
}

void LocalHttpServer::SendBody(int client, const std::string& body, bool slow, bool stall) {
    // The full length is promised even when the body will stall, so the client can tell that bytes
    // are missing.
    SendAll(client,
            "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n");
    if (!slow) {
        SendAll(client, body);
        return;
    }
    for (std::size_t at = 0; at < body.size() && !stop_; at += 1000) {
        SendAll(client, body.substr(at, 1000));
        // The pieces at 0, 1000, 2000 and 3000 go out first, so a stall comes after up to 4000
        // bytes. A body must be longer than that to be left incomplete.
        if (stall && at >= 3000) {
            while (!stop_ && PeerStillThere(client, 50)) {
            }
            return;
        }
        if (!PeerStillThere(client, 20)) return;
    }
}

int LocalHttpServer::ClosedPort() {
    int port = 0;
    int s = Listen(&port);
    ::close(s);  // bound but never listening, now closed: connections are refused
    return port;
}

void LocalHttpServer::Serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // Waits 50 ms at most, so that stop_ is looked at again even when no client comes.
        if (::poll(&p, 1, 50) <= 0) continue;
        int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        Answer(client);
        ::close(client);
    }
}

void LocalHttpServer::Answer(int client) {
    std::string request;
    char buf[2048];
    // The request may arrive in several pieces, so it is gathered up to the blank line that ends
    // its headers.
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (!PeerStillThere(client, 2000)) return;
        ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<std::size_t>(n));
    }
    const std::size_t sp = request.find(' ');
    // For "GET /ok HTTP/1.1" the blanks are at 3 and 7, so 3 characters from position 4 give
    // "/ok".
    const std::string path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
    const std::string length = "Content-Length: " + std::to_string(body_.size()) + "\r\n";
    if (path == "/ok") {
        SendAll(client, "HTTP/1.1 200 OK\r\n" + length + "Connection: close\r\n\r\n" + body_);
    } else if (path == "/nolength") {
        SendAll(client, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body_);
    } else if (path == "/redirect") {
        SendAll(client, "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else if (path == "/tofile") {
        SendAll(client, "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n"
                        "Connection: close\r\n\r\n");
    } else if (path == "/loop") {
        SendAll(client, "HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else if (path == "/stall" || path == "/slow") {
        SendBody(client, body_, true, path == "/stall");
    } else if (Route route; [&] {
                   // The route is copied under the lock, which ends with the lambda. A slow body
                   // is then sent without keeping AddRoute waiting.
                   std::lock_guard<std::mutex> lock(routesMutex_);
                   const auto it = routes_.find(path);
                   if (it == routes_.end()) return false;
                   route = it->second;
                   return true;
               }()) {
        if (!route.location.empty()) {
            SendAll(client, "HTTP/1.1 302 Found\r\nLocation: " + route.location +
                                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else {
            SendBody(client, route.body, route.slow, false);
        }
    } else {
        SendAll(client, "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
    }
}

}  // namespace platform::testing
