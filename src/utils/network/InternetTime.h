#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// A clock that the player cannot set: it starts from the device's time, takes a time server's once that answers, and
/// runs on in real time. After the machine slept, or the game waited in the background, the device's clock carries it
/// over the gap, and the server is asked again if it was asked before.
class InternetTime {
public:
    static const engine::DateTime UnixEpoch;

    /// Asks the daytime server of the setting "network.time_server". Any failure quietly leaves the clock as it is.
    /// The task says when the query is over; the game does not wait for it.
    static engine::Task<> InitializeTime();

    static engine::DateTime UtcNow();
    static std::int64_t UnixSecondsNow();
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
