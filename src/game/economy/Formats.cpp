/*
 * Turns amounts of money and durations into short text for display.
 */
#include "game/economy/Formats.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace Morvane::Scripts {

std::string Utilities::MoneyFormat::DefaultWithoutIcon(int amount) {
    // Tested first, as the largest int would otherwise come out as 2.1B.
    if (amount == std::numeric_limits<int>::max()) return "INF";
    const auto value = static_cast<float>(amount);
    // Negative amounts end here too, so they are written in full.
    if (amount < 10'000) return std::to_string(amount);
    if (amount < 1'000'000) return fmt::format("{:.1f}K", value / 1e3f);
    if (amount < 1'000'000'000) return fmt::format("{:.1f}M", value / 1e6f);
    return fmt::format("{:.1f}B", value / 1e9f);
}

std::string TimeSystem::TimeFormat::FormatTime(float seconds) {
    // Rounded to milliseconds before the cut to whole seconds, so 2.9996 counts as 3 while 2.9
    // stays 2.
    const long long whole = std::llround(seconds * 1000.0) / 1000;
    const long long days = whole / 86'400;
    const long long hours = whole / 3600 % 24;
    const long long minutes = whole / 60 % 60;
    // The second unit is written even when it is zero: 7200 seconds give "2h 0m".
    if (days > 0) return fmt::format("{}d {}h", days, hours);
    if (hours > 0) return fmt::format("{}h {}m", hours, minutes);
    if (minutes > 0) return fmt::format("{}m {}s", minutes, whole % 60);
    return fmt::format("{}s", whole % 60);
}

}  // namespace Morvane::Scripts
