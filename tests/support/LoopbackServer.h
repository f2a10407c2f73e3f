#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real TCP or HTTP server on a free port of 127.0.0.1, served by a thread of its own.
///
///     LoopbackServer site(LoopbackServer::Http(200, "hello"));
///     LoopbackServer clock(LoopbackServer::Tcp("\n60000 26-12-18 09:55:37 00 0 0"));
class LoopbackServer {
public:
    /// How the server treats each connection.
    struct Behaviour {
        bool ReadsHttpRequest = false;
        /// Gives the bytes to send for the request (empty without one). Runs on the server's thread.
        std::function<std::string(const std::string& request)> Reply = {};
        int MillisecondsPerByte = 0;  ///< above 0, the reply drips
        bool StaysOpen = false;       ///< the connection is not closed after the reply
    };

    /// Answers every HTTP request alike. Each line of `headers` ends in "\r\n".
    static Behaviour Http(int status, const std::string& body = "", const std::string& headers = "");
    /// Sends the text to whoever connects, and closes.
    static Behaviour Tcp(const std::string& text, int millisecondsPerByte = 0);
    /// Accepts connections and never says a word.
    static Behaviour Silent() { return {.StaysOpen = true}; }

    /// The bytes of an HTTP response, for a Reply of one's own.
    static std::string HttpResponse(int status, const std::string& body = "", const std::string& headers = "");
    /// A port on which connections are refused.
    static int ClosedPort();

    explicit LoopbackServer(Behaviour behaviour);
    ~LoopbackServer();

    int Port() const;
    std::string Address() const;  ///< "127.0.0.1:port"
    std::string Url(const std::string& path = "/") const;

    /// One entry for each connection so far: the whole HTTP request, or an empty text.
    std::vector<std::string> Requests() const;

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

}  // namespace test
