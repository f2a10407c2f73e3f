#pragma once

#include "engine/core/DateTime.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// A time that a server gave, carried on by a clock that the player cannot set and that goes on while the machine
/// sleeps (`Time::ElapsedNow`). A reading is to be taken again after a long while, or once the device's clock has
/// parted from that clock by more than a minute: it was set, or a time service corrected it.
class CarriedTime {
public:
    /// The time was `utc` now.
    explicit CarriedTime(engine::DateTime utc);

    engine::DateTime UtcNow() const;
    bool IsOutOfDate() const;
    /// The time carried on so far, as a new reading, so that a device's clock set since is not counted again. The
    /// device's clock carries nothing: set forward a day, it would pay tomorrow's reward today.
    CarriedTime AcrossGap() const;

private:
    engine::DateTime _utc;
    double _atElapsedSeconds = 0;    ///< `Time::ElapsedNow` when it was read
    engine::DateTime _atDeviceTime;  ///< the device's clock then, in UTC
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
