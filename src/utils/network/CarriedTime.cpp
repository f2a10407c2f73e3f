#include "utils/network/CarriedTime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

/// s by which the device's clock may go its own way, as a time service corrects it, before a reading counts as behind.
constexpr double MostDrift = 60;

}  // namespace

CarriedTime::CarriedTime(DateTime utc)
    : _utc(utc), _atRealSeconds(Time::RealNow()), _atDeviceTime(DateTime::UtcNow()) {}

DateTime CarriedTime::UtcNow() const {
    return _utc.AddSeconds(Time::RealNow() - _atRealSeconds);
}

bool CarriedTime::IsOutOfDate() const {
    const double deviceSeconds = DateTime::UtcNow().SecondsSince(_atDeviceTime);
    return !(std::abs(deviceSeconds - (Time::RealNow() - _atRealSeconds)) <= MostDrift);
}

CarriedTime CarriedTime::AcrossGap() const {
    // A device's clock that saw less time than the run was set back, and turns nothing back.
    const double deviceSeconds = DateTime::UtcNow().SecondsSince(_atDeviceTime);
    return CarriedTime(_utc.AddSeconds(std::max(deviceSeconds, Time::RealNow() - _atRealSeconds)));
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
