#pragma once

#include <string>

namespace Morvane::Scripts::Utilities {

/// Writes amounts short: 9999, 12.3K, 1.5M.
struct MoneyFormat {
    static std::string DefaultWithoutIcon(int amount);
    /// With the coin behind it.
    static std::string Default(int amount) { return DefaultWithoutIcon(amount) + "<sprite=0>"; }
};

}  // namespace Morvane::Scripts::Utilities

namespace Morvane::Scripts::TimeSystem {

/// Writes a duration in its two largest units: 3h 5m.
struct TimeFormat {
    static std::string FormatTime(float seconds);
};

}  // namespace Morvane::Scripts::TimeSystem
