/*
 * Carries out HTTP and plain TCP exchanges with libcurl, holding up the calling thread until they
 * end. An address is parsed once and checked against the permitted reach before a connection gets
 * any handles. The connection then works in short slices, testing the deadline and the stop token
 * between them, while a sink gathers the answer. Trouble at any depth is thrown as a failure,
 * which the two public entry points turn into a response.
 */
#include "engine/net/Transfers.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>

namespace engine::transfers {
namespace {

constexpr int MaxRedirects = 5;
constexpr int PollMilliseconds = 10;  ///< how soon a deadline or a stop is noticed

// The deleter is a type without state, so a handle is no larger than the pointer it owns.
template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

/// Ends an exchange from any depth.
struct Failure {
    NetResult Result;
    std::string Text;
};

/// A time that is not a number, or below 0, is up at once; one that is infinite or beyond `Longest` ends there.
class Deadline {
public:
    static constexpr float Longest = 3600;  ///< seconds

    Deadline(float seconds, const std::stop_token& stop)
        : _seconds(seconds >= 0 ? std::min(seconds, Longest) : 0), _stop(stop) {}

    void Check() const {
        if (_stop.stop_requested()) throw Failure{NetResult::ConnectionError, "cancelled"};
        // A time of 0 is up at the very first check, which Run makes before it lets curl do
        // anything.
        if (std::chrono::steady_clock::now() - _start >= _seconds) throw Failure{NetResult::TimedOut, "timed out"};
    }

private:
    // The clock starts on construction, so handing one deadline on through redirects shares a
    // single span of time between them.
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::chrono::duration<float> _seconds;
    std::stop_token _stop;
};

/// The one parse of an address that both the offline check and the connection go by.
class Address {
public:
    explicit Address(const std::string& url) {
        // C strings end at a zero byte, so curl would parse a shorter address than the string
        // holds.
        _isValid =
            url.find('\0') == std::string::npos && curl_url_set(Get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    }

    /// A bare connection has no scheme of its own; borrowing one sends nothing.
    explicit Address(const TcpRequest& request) : Address("http://" + request.Host) {
        // No port is reported unless the text names one, so "localhost:7000" keeps 7000 and
        // "localhost" takes the request's Port.
        if (_isValid && Component(CURLUPART_PORT).empty())
            _isValid = curl_url_set(Get(), CURLUPART_PORT, std::to_string(request.Port).c_str(), 0) == CURLUE_OK;
    }

    CURLU* Get() const { return _url.get(); }
    bool IsValid() const { return _isValid; }

    bool IsLoopback() const {
        const std::string host = Component(CURLUPART_HOST);
        in_addr address{};
        if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
        return host == "localhost" || host == "[::1]";
    }

private:
    std::string Component(CURLUPart which) const {
        char* text = nullptr;
        // On failure the text stays null and comes out as an empty string, which callers read as a
        // missing part.
        curl_url_get(Get(), which, &text, 0);
        const Handle<char, curl_free> owned(text);
        return text ? text : "";
    }

    Handle<CURLU, curl_url_cleanup> _url{curl_url()};
    bool _isValid = false;
};

/// Collects an answer up to its size cap.
struct Sink {
    size_t MaxBytes = 0;
    std::string Bytes = {};
    bool Overflowed = false;

    bool Append(const char* data, size_t size) {
        // Bytes never outgrows MaxBytes, so the subtraction cannot wrap as a sum might. With 4000
        // of 4096 bytes held, a block of 100 is over the 96 left and is dropped whole. Callers
        // must stop after a false, since a smaller block would clear the flag.
        Overflowed = size > MaxBytes - Bytes.size();
        if (!Overflowed) Bytes.append(data, size);
        return !Overflowed;
    }

    void Check() const {
        if (Overflowed) throw Failure{NetResult::TooLarge, "the answer is too large"};
    }
};

void Check(CURLcode code) {
    if (code != CURLE_OK) throw Failure{NetResult::ConnectionError, curl_easy_strerror(code)};
}

/// One connection, driven in short slices so that it can be given up at any moment.
class Connection {
public:
    Connection(const Address& address, Reach reach) {
        if (!address.IsValid()) throw Failure{NetResult::ConnectionError, "malformed address"};
        if (reach == Reach::LoopbackOnly && !address.IsLoopback()) throw Failure{NetResult::ConnectionError, "offline"};

        _easy.reset(curl_easy_init());
        _multi.reset(curl_multi_init());
        // Curl reads the address through this handle, so the Address has to outlive the transfer;
        // callers declare it before the connection.
        Set(CURLOPT_CURLU, address.Get());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a name look-up that hangs
        // An empty proxy also overrides one set in the environment, which would take a loopback
        // request off the device.
        if (address.IsLoopback()) Set(CURLOPT_PROXY, "");
    }

    // The transfer has to leave the multi handle before the members release either of them.
    ~Connection() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    template <class T>
    void Set(CURLoption option, T value) {
        // Curl takes the value as a variadic argument without converting it, so its type must be
        // exact: flags are passed as 1L, not 1.
        Check(curl_easy_setopt(_easy.get(), option, value));
    }

    template <class T>
    T Info(CURLINFO info) const {
        T value{};
        Check(curl_easy_getinfo(_easy.get(), info, &value));
        return value;
    }

    CURLcode Run(const Deadline& deadline) {
        curl_multi_add_handle(_multi.get(), _easy.get());
        // Waiting is the loop's step, so the first slice starts at once and a finished transfer
        // returns without a pause. Only one transfer is ever added, so the first message is about
        // its end.
        for (int count = 0;; curl_multi_poll(_multi.get(), nullptr, 0, PollMilliseconds, nullptr)) {
            deadline.Check();
            curl_multi_perform(_multi.get(), &count);
            if (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count)) return done->data.result;
        }
    }

    void ReadToEnd(Sink& sink, const Deadline& deadline) {
        pollfd socket{Info<curl_socket_t>(CURLINFO_ACTIVESOCKET), POLLIN, 0};
        std::array<char, 1024> block;
        for (;; poll(&socket, 1, PollMilliseconds)) {
            deadline.Check();
            size_t size = 0;
            const CURLcode code = curl_easy_recv(_easy.get(), block.data(), block.size(), &size);
            // Nothing has arrived yet, so the loop waits on the socket for one slice and tries
            // again.
            if (code == CURLE_AGAIN) continue;
            Check(code);
            // Zero bytes without an error mean that the server has closed the connection. An
            // overflow ends the loop as well, and the caller learns of it from the sink.
            if (size == 0 || !sink.Append(block.data(), size)) return;
        }
    }

private:
    Handle<CURL, curl_easy_cleanup> _easy;
    Handle<CURLM, curl_multi_cleanup> _multi;
};

Handle<curl_slist, curl_slist_free_all> MakeHeaders(const WebRequest& request) {
    // A line break inside a method or header would end its line early and send the rest as lines
    // of their own.
    const auto breaksLine = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    if (breaksLine(request.Method) || std::any_of(request.Headers.begin(), request.Headers.end(), breaksLine))
        throw Failure{NetResult::ConnectionError, "malformed header"};

    // A name with nothing after the colon makes curl leave that header out.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");  // a body goes at once, without asking first
    for (const std::string& header : request.Headers) curl_slist_append(list, header.c_str());
    return Handle<curl_slist, curl_slist_free_all>(list);
}

NetResponse Fetch(const WebRequest& request, Reach reach, const Deadline& deadline, int redirectsLeft) {
    const Address address(request.Url);
    const auto headers = MakeHeaders(request);
    Sink sink{request.MaxBytes};

    Connection connection(address, reach);
    connection.Set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    connection.Set(CURLOPT_HTTPHEADER, headers.get());
    connection.Set(CURLOPT_WRITEDATA, &sink);
    // The plus turns the lambda into the plain function pointer that curl expects. Returning fewer
    // bytes than were given makes curl abort the transfer.
    connection.Set(
        CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* to) {
            return static_cast<Sink*>(to)->Append(data, size) ? size : 0;
        });
    // Changing the method's name alone would leave curl waiting for a body that an answer to HEAD
    // does not have.
    if (request.Method == "HEAD") {
        connection.Set(CURLOPT_NOBODY, 1L);
    } else if (request.Method != "GET") {
        // The explicit size lets a body contain zero bytes. Curl does not copy the body, so the
        // request must live until Run returns.
        connection.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        connection.Set(CURLOPT_POSTFIELDS, request.Body.data());
    }

    const CURLcode code = connection.Run(deadline);
    // Comes before the check of the code, because an overflow also shows up there as a write error
    // and would be reported as a connection error.
    sink.Check();
    Check(code);

    const int status = static_cast<int>(connection.Info<long>(CURLINFO_RESPONSE_CODE));
    const char* location = connection.Info<char*>(CURLINFO_REDIRECT_URL);
    // These two statuses ask for the same method and body again, which a plain GET would not give,
    // so they are returned as protocol errors.
    const bool mustResend = (status == 307 || status == 308) && request.Method != "GET";
    // Curl is not told to follow redirects itself, so each hop passes the reach check anew. After
    // 5 hops, a sixth redirect is returned as a protocol error. The new request's own timeout goes
    // unused, as the shared deadline is passed on.
    if (location && redirectsLeft > 0 && !mustResend)
        return Fetch({.Url = location, .MaxBytes = request.MaxBytes}, reach, deadline, redirectsLeft - 1);
    if (status >= 300)
        return {NetResult::ProtocolError, status, std::move(sink.Bytes), "HTTP " + std::to_string(status)};
    return {NetResult::Success, status, std::move(sink.Bytes)};
}

NetResponse Read(const TcpRequest& request, Reach reach, const std::stop_token& stop) {
    const Deadline deadline(request.Timeout, stop);
    const Address address(request);
    Connection connection(address, reach);
    // Run then finishes as soon as the connection stands, with no HTTP request sent.
    connection.Set(CURLOPT_CONNECT_ONLY, 1L);
    connection.Set(CURLOPT_PROXY, "");
    // Connecting has a deadline of its own, while the overall one above is already running and
    // goes on into the reading.
    Check(connection.Run(Deadline(std::min(request.ConnectTimeout, request.Timeout), stop)));

    Sink sink{request.MaxBytes};
    connection.ReadToEnd(sink, deadline);
    sink.Check();
    return {.Body = std::move(sink.Bytes)};
}

}  // namespace

bool IsLoopback(const WebRequest& request) {
    // An address that cannot be parsed has no host to compare and so does not count as loopback.
    return Address(request.Url).IsLoopback();
}

bool IsLoopback(const TcpRequest& request) {
    return Address(request).IsLoopback();
}

NetResponse Perform(const WebRequest& request, Reach reach, const std::stop_token& stop) {
    try {
        return Fetch(request, reach, Deadline(request.Timeout, stop), MaxRedirects);
    } catch (const Failure& failure) {
        return {.Result = failure.Result, .Error = failure.Text};
    }
}

NetResponse Perform(const TcpRequest& request, Reach reach, const std::stop_token& stop) {
    try {
        return Read(request, reach, stop);
    } catch (const Failure& failure) {
        return {.Result = failure.Result, .Error = failure.Text};
    }
}

}  // namespace engine::transfers
