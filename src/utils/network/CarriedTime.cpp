#include "utils/network/CarriedTime.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

/// s by which the device's clock may go its own way, as a time service corrects it, before a reading counts as behind.
constexpr double MostDrift = 60;
/// s after which a reading is taken again, as the clock that carries it may drift too.
constexpr double LongestCarry = 3600;

}  // namespace

CarriedTime::CarriedTime(DateTime utc)
    : _utc(utc), _atElapsedSeconds(Time::ElapsedNow()), _atDeviceTime(DateTime::UtcNow()) {}

DateTime CarriedTime::UtcNow() const {
    return _utc.AddSeconds(Time::ElapsedNow() - _atElapsedSeconds);
}

bool CarriedTime::IsOutOfDate() const {
    const double carried = Time::ElapsedNow() - _atElapsedSeconds;
    const double deviceSeconds = DateTime::UtcNow().SecondsSince(_atDeviceTime);
    return !(carried <= LongestCarry && std::abs(deviceSeconds - carried) <= MostDrift);
}

CarriedTime CarriedTime::AcrossGap() const {
    return CarriedTime(UtcNow());
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
