/*
 * Runs a small server on one thread that serves connections one after another. Each is accepted,
 * read if the behaviour asks for it, recorded, answered, and then closed or kept open. The public
 * class just forwards to the Worker, which shares the list of requests with the test's thread
 * under a mutex. Each wait on a socket also watches the stop token, so destroying the server does
 * not hang on a silent peer.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <stdexcept>
#include <thread>

namespace test {
namespace {

// Owns its descriptor and closes it once, which is why it cannot be copied.
struct Socket {
    explicit Socket(int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) : Descriptor(descriptor) {}
    Socket(const Socket&) = delete;
    ~Socket() { close(Descriptor); }

    int BindToFreePort() const {
        // The port is left at 0, which asks the system to choose a free one. getsockname then
        // reads back which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(Descriptor, generic, size) != 0 || getsockname(Descriptor, generic, &size) != 0)
            throw std::runtime_error("cannot bind a loopback port");
        return ntohs(address.sin_port);
    }

    /// False when the server is told to stop first.
    bool WaitFor(short event, const std::stop_token& stop) const {
        pollfd entry{Descriptor, event, 0};
        // The wait is cut into steps of 5 ms so that a stop request is noticed soon. An error or
        // hang-up on the socket also counts as ready, and the following recv or send reports it.
        while (!stop.stop_requested())
            if (poll(&entry, 1, 5) > 0) return true;
        return false;
    }

    int Descriptor;
};

bool IsWholeHttpRequest(const std::string& request) {
    const size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    const std::string_view lengthField = "Content-Length: ";
    const size_t field = request.find(lengthField);
    // Without the field, find gives npos, which is not below headEnd, so the body counts as empty.
    // With the head ending at 40 and a length of 5, the request is whole at 40 + 4 + 5 = 49 bytes.
    const size_t bodySize = field < headEnd ? std::stoul(request.substr(field + lengthField.size(), 20)) : 0;
    return request.size() >= headEnd + 4 + bodySize;
}

}  // namespace

class LoopbackServer::Worker {
public:
    // The port can be bound here because _listener is declared, and so built, before _port.
    // Listening starts before the constructor returns, so a client may connect at once.
    explicit Worker(Behaviour behaviour) : _behaviour(std::move(behaviour)), _port(_listener.BindToFreePort()) {
        listen(_listener.Descriptor, SOMAXCONN);
        _thread = std::jthread([this](const std::stop_token& stop) {
            while (_listener.WaitFor(POLLIN, stop)) Serve(stop);
        });
    }

    int Port() const { return _port; }

    std::vector<std::string> Requests() const {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

private:
    void Serve(const std::stop_token& stop) {
        auto peer = std::make_unique<Socket>(accept(_listener.Descriptor, nullptr, nullptr));
        const std::string request = _behaviour.ReadsHttpRequest ? Receive(*peer, stop) : "";
        {
            // Recorded before the reply, so a client that has its answer finds its request in the
            // list. The lock ends before sending, so a slow reply does not hold up Requests.
            const std::scoped_lock lock(_mutex);
            _requests.push_back(request);
        }
        if (_behaviour.Reply) Send(*peer, _behaviour.Reply(request), stop);
        // A peer that is not moved away is closed when this function returns.
        if (_behaviour.StaysOpen) _keptOpen.push_back(std::move(peer));
    }

    static std::string Receive(const Socket& peer, const std::stop_token& stop) {
        std::string request;
        char block[4096];
        // A request may arrive in pieces. If the peer closes, an error occurs or the server stops,
        // what has come so far is returned.
        while (!IsWholeHttpRequest(request) && peer.WaitFor(POLLIN, stop)) {
            const ssize_t size = recv(peer.Descriptor, block, sizeof block, 0);
            if (size <= 0) break;
            request.append(block, static_cast<size_t>(size));
        }
        return request;
    }

    void Send(const Socket& peer, std::string_view bytes, const std::stop_token& stop) const {
        while (!bytes.empty() && peer.WaitFor(POLLOUT, stop)) {
            // When dripping, one byte goes out per pause, so 5 bytes at 100 ms take about half a
            // second. Otherwise all the rest is offered, and the loop continues after what was
            // accepted.
            const size_t size = _behaviour.MillisecondsPerByte > 0 ? 1 : bytes.size();
            // MSG_NOSIGNAL turns a vanished peer into an error instead of a signal that would end
            // the process. MSG_DONTWAIT returns to the loop, and so to the stop token, when the
            // buffer is full.
            const ssize_t sent = send(peer.Descriptor, bytes.data(), size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0) return;
            bytes.remove_prefix(static_cast<size_t>(sent));
            std::this_thread::sleep_for(std::chrono::milliseconds(_behaviour.MillisecondsPerByte));
        }
    }

    Behaviour _behaviour;
    Socket _listener;
    int _port;
    // Filled by the server's thread alone, so it needs no lock. These connections close when the
    // worker is destroyed.
    std::vector<std::unique_ptr<Socket>> _keptOpen;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::jthread _thread;  ///< last, so that it ends before what it uses
};

LoopbackServer::Behaviour LoopbackServer::Http(int status, const std::string& body, const std::string& headers) {
    return {.ReadsHttpRequest = true,
            .Reply = [response = HttpResponse(status, body, headers)](const std::string&) { return response; }};
}

LoopbackServer::Behaviour LoopbackServer::Tcp(const std::string& text, int millisecondsPerByte) {
    return {.Reply = [text](const std::string&) { return text; }, .MillisecondsPerByte = millisecondsPerByte};
}

std::string LoopbackServer::HttpResponse(int status, const std::string& body, const std::string& headers) {
    // The line break after the headers forms the blank line that ends the head, also when there
    // are no headers.
    return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

int LoopbackServer::ClosedPort() {
    // Bound for the life of the process but never listening, so that no other test can take the port.
    static const Socket reserved;
    static const int port = reserved.BindToFreePort();
    return port;
}

LoopbackServer::LoopbackServer(Behaviour behaviour) : _worker(std::make_unique<Worker>(std::move(behaviour))) {}
// Defined here because destroying the pointer needs the complete Worker.
LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::Port() const {
    return _worker->Port();
}

std::string LoopbackServer::Address() const {
    return fmt::format("127.0.0.1:{}", Port());
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://" + Address() + path;
}

std::vector<std::string> LoopbackServer::Requests() const {
    return _worker->Requests();
}

}  // namespace test
