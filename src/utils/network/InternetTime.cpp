#include "utils/network/InternetTime.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/storage/Settings.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

constexpr int DaytimePort = 13;

struct NetworkClock {
    NetworkClock() { Set(DateTime::UtcNow()); }
    void Set(DateTime now) { _utcStartTime = now.AddSeconds(-Time::RealNow()); }

    DateTime _utcStartTime;  ///< of the application
};

/// A reply reads "\nJJJJJ yy-MM-dd HH:mm:ss ...".
std::optional<DateTime> ParseDaytime(const std::string& reply) {
    if (reply.size() < 24 || reply[15] != ' ') return std::nullopt;
    return DateTime::Parse("20" + reply.substr(7, 8) + "T" + reply.substr(16, 8));
}

Task<> GetUtcTimeAsync() {
    const Task<> query;
    const auto adopt = [query, &clock = Service<NetworkClock>()](const NetResponse& response) {
        if (const std::optional<DateTime> now = ParseDaytime(response.Body)) clock.Set(*now);
        query.Complete();
    };
    const Settings& settings = Service<Settings>();
    TcpRequest request{.Host = settings.Text("network.time_server"), .Port = DaytimePort};
    request.Timeout = settings.Number("network.time_timeout", request.Timeout, {.Least = 0.1f, .Most = 60});
    Service<Network>().Send(request, {Owner::Application(), adopt});
    return query;
}

}  // namespace

const DateTime InternetTime::UnixEpoch = DateTime::FromUnixSeconds(0);

Task<> InternetTime::InitializeTime() {
    return GetUtcTimeAsync();
}

DateTime InternetTime::UtcNow() {
    return Service<NetworkClock>()._utcStartTime.AddSeconds(Time::RealNow());
}

std::int64_t InternetTime::UnixSecondsNow() {
    return static_cast<std::int64_t>(UtcNow().SecondsSince(UnixEpoch));
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
