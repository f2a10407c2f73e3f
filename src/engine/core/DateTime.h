#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A calendar date and time of day, in no particular zone. The default is the first moment of year 1.
class DateTime {
public:
    struct Fields {
        int Year = 1;
        int Month = 1;  ///< 1 to 12
        int Day = 1;    ///< 1 to 31
        int Hour = 0;
        int Minute = 0;
        int Second = 0;
    };

    /// The device's clock, in its own zone and in UTC. Tools and tests set it through `EngineOptions`.
    static DateTime Now();
    static DateTime UtcNow();

    /// None unless the fields name a real moment of the years 1 to 9999.
    static std::optional<DateTime> FromFields(const Fields& fields);
    static DateTime FromUnixSeconds(double seconds);

    /// Reads and writes "YYYY-MM-DDTHH:MM:SS".
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToText() const;

    Fields ToFields() const;
    /// Takes this moment as UTC and gives it in the device's zone.
    DateTime ToLocal() const;
    /// The midnight that began this day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _milliseconds = 0;
};

}  // namespace engine
