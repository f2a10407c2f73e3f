#include "utils/network/InternetTime.h"

#include "engine/core/Service.h"
#include "engine/net/Network.h"
#include "engine/storage/SettingKeys.h"
#include "utils/network/CarriedTime.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

constexpr int DaytimePort = 13;

struct NetworkClock {
    CarriedTime Reading{DateTime::UtcNow()};  ///< of the server, or of the device's clock until it answers
    bool WasAsked = false;                    ///< whether the game asks the server at all
    bool IsAsking = false;
};

/// A reply reads "\nJJJJJ yy-MM-dd HH:mm:ss ...".
std::optional<DateTime> ParseDaytime(const std::string& reply) {
    if (reply.size() < 24 || reply[15] != ' ') return std::nullopt;
    return DateTime::Parse("20" + reply.substr(7, 8) + "T" + reply.substr(16, 8));
}

Task<> GetUtcTimeAsync() {
    const Task<> query;
    NetworkClock& clock = Service<NetworkClock>();
    clock.WasAsked = clock.IsAsking = true;
    const auto adopt = [query, &clock](const NetResponse& response) {
        if (const std::optional<DateTime> now = ParseDaytime(response.Body)) clock.Reading = CarriedTime(*now);
        clock.IsAsking = false;
        query.Complete();
    };
    const Settings& settings = Service<Settings>();
    TcpRequest request{.Host = settings.Read(settings::TimeServer), .Port = DaytimePort};
    request.Timeout = settings.Read(settings::TimeTimeout);
    Service<Network>().Send(request, {Owner::Application(), adopt});
    return query;
}

}  // namespace

const DateTime InternetTime::UnixEpoch = DateTime::FromUnixSeconds(0);

Task<> InternetTime::InitializeTime() {
    return GetUtcTimeAsync();
}

DateTime InternetTime::UtcNow() {
    NetworkClock& clock = Service<NetworkClock>();
    if (clock.Reading.IsOutOfDate()) {
        // The machine slept, or the game waited in the background: the time is carried over the gap on the clock that
        // goes on while it sleeps, not the device's, until the server answers again.
        clock.Reading = clock.Reading.AcrossGap();
        if (clock.WasAsked && !clock.IsAsking) GetUtcTimeAsync();
    }
    return clock.Reading.UtcNow();
}

std::int64_t InternetTime::UnixSecondsNow() {
    return static_cast<std::int64_t>(UtcNow().SecondsSince(UnixEpoch));
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
