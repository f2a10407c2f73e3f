#pragma once

#include "engine/core/DateTime.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// A time that a server gave, carried on by the run's real time, which the player cannot set. That clock stands while
/// the machine sleeps or the game waits in the background, and the device's clock does not: once the two have parted
/// by more than a minute since the reading, the time carried is behind, or the device's clock was set, and it is to be
/// read again.
class CarriedTime {
public:
    /// The time was `utc` now.
    explicit CarriedTime(engine::DateTime utc);

    engine::DateTime UtcNow() const;
    bool IsOutOfDate() const;
    /// The time carried on by the device's clock since the reading, which alone saw a gap while the run's time stood;
    /// by the run's time where the device's clock was set back.
    CarriedTime AcrossGap() const;

private:
    engine::DateTime _utc;
    double _atRealSeconds = 0;       ///< `Time::RealNow` when it was read
    engine::DateTime _atDeviceTime;  ///< the device's clock then, in UTC
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
