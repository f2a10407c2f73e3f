/*
 * Keeps a moment as whole milliseconds since the start of year 1 and converts it to and from
 * calendar fields, text and Unix time. Fields, text and Unix seconds all become a moment through
 * `AddSeconds`, which rounds to the millisecond and clamps to the supported years. The current
 * time comes from the system clock, unless the shared `Clock` has a start date; then that date
 * moves on with the clock and zone conversion is off.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t DayMilliseconds = 86'400'000;
constexpr chrono::sys_days FirstDay = chrono::year{1} / 1 / 1;
// `FirstDay` lies before 1970, so its day count is negative; negated, it gives the 719,162 days
// from year 1 to 1970, in milliseconds.
constexpr std::int64_t UnixEpoch = -FirstDay.time_since_epoch().count() * DayMilliseconds;
constexpr std::int64_t LastMoment =
    (chrono::sys_days(chrono::year{10000} / 1 / 1) - FirstDay).count() * DayMilliseconds - 1;

bool Within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    const Clock& clock = Service<Clock>();
    // A date given at launch moves on as the device's would, also while the machine sleeps.
    if (clock.StartDate) return clock.StartDate->AddSeconds(clock.RealNow + clock.Asleep);
    return FromUnixSeconds(chrono::duration<double>(chrono::system_clock::now().time_since_epoch()).count());
}

std::optional<DateTime> DateTime::FromFields(const Fields& fields) {
    // The ranges are checked first because the chrono types are too narrow to hold any int
    // faithfully.
    if (!Within(fields.Year, 1, 9999) || !Within(fields.Month, 1, 12) || !Within(fields.Day, 1, 31) ||
        !Within(fields.Hour, 0, 23) || !Within(fields.Minute, 0, 59) || !Within(fields.Second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year{fields.Year} / fields.Month / fields.Day;
    // Catches days that pass the range check but are not in that month, such as 31 April or 29
    // February 2023.
    if (!date.ok()) return std::nullopt;
    return DateTime()
        .AddDays(static_cast<double>((chrono::sys_days(date) - FirstDay).count()))
        .AddSeconds(fields.Hour * 3600 + fields.Minute * 60 + fields.Second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime().AddSeconds(UnixEpoch / 1000.0 + seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view Pattern = "0000-00-00T00:00:00";
    // A '0' in the pattern accepts any digit, and other characters must match exactly. The lengths
    // must match too, so "2024-2-3" is refused and `stoi` below only meets digits.
    const auto fits = [](char given, char wanted) { return wanted == '0' ? Within(given, '0', '9') : given == wanted; };
    if (!std::ranges::equal(text, Pattern, fits)) return std::nullopt;

    const auto number = [text](int start, int length) { return std::stoi(std::string(text.substr(start, length))); };
    return FromFields({number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)});
}

std::string DateTime::ToText() const {
    const auto [year, month, day, hour, minute, second] = ToFields();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

DateTime::Fields DateTime::ToFields() const {
    const chrono::year_month_day date = FirstDay + chrono::days(_milliseconds / DayMilliseconds);
    // The fraction of a second is dropped: 3,725,999 ms into the day gives 3725 s, which is
    // 01:02:05.
    const int second = static_cast<int>(_milliseconds % DayMilliseconds / 1000);
    return {.Year = static_cast<int>(date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .Hour = second / 3600,
            .Minute = second / 60 % 60,
            .Second = second % 60};
}

DateTime DateTime::ToLocal() const {
    if (Service<Clock>().StartDate) return *this;
    // The offset is looked up for this very moment, so it follows daylight saving time.
    const std::time_t moment = (_milliseconds - UnixEpoch) / 1000;
    std::tm local{};
    return localtime_r(&moment, &local) ? AddSeconds(static_cast<double>(local.tm_gmtoff)) : *this;
}

DateTime DateTime::Date() const {
    DateTime midnight = *this;
    midnight._milliseconds -= _milliseconds % DayMilliseconds;
    return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would pass through the clamp and has no meaningful rounding; infinities simply clamp to
    // an end of the range.
    if (std::isnan(seconds)) return *this;
    const double moved = static_cast<double>(_milliseconds) + seconds * 1000;
    DateTime result;
    result._milliseconds = std::llround(std::clamp(moved, 0.0, static_cast<double>(LastMoment)));
    return result;
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * (DayMilliseconds / 1000));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(_milliseconds - earlier._milliseconds) / 1000;
}

}  // namespace engine
