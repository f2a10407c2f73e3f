#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// How an exchange over the network ended.
enum class NetResult {
    Success,
    ConnectionError,  ///< a bad address, no such name, refused, cut off, an untrusted certificate, or offline
    TimedOut,
    TooLarge,       ///< the answer went past the size cap
    ProtocolError,  ///< the web server answered with an error status
};

/// An HTTP or HTTPS request. Certificates are verified. Redirects are followed as plain GETs, without body or headers.
struct WebRequest {
    std::string Url = {};
    std::string Method = "GET";
    std::vector<std::string> Headers = {};  ///< each "Name: value"
    std::string Body = {};
    float Timeout = 10;               ///< real seconds for everything, name look-up and redirects included
    std::size_t MaxBytes = 1u << 20;  ///< of the answer's body
};

/// Connects to a TCP server and reads until it closes the connection.
struct TcpRequest {
    std::string Host = {};  ///< a name or an address; "host:port" overrides Port
    int Port = 0;
    float ConnectTimeout = 5;  ///< real seconds for the name look-up and the connection together
    float Timeout = 10;        ///< real seconds for everything
    std::size_t MaxBytes = 4096;
};

/// The answer to either kind of request.
struct NetResponse {
    NetResult Result = NetResult::Success;
    int Status = 0;          ///< the HTTP status, when a web server answered
    std::string Body = {};   ///< empty after a failure, except for a protocol error
    std::string Error = {};  ///< empty on success; never holds the address's query or credentials

    bool Succeeded() const { return Result == NetResult::Success; }
};

}  // namespace engine
