#pragma once

#include <vector>

#include "playtest/driving/Route.h"

namespace playtest {

/// What a driver dares on dry asphalt, in m/s².
struct Daring {
    float Cornering = 11;
    float Braking = 7;
};

/// The speed in m/s not to exceed at each point of a route: slow enough for every bend that follows, and for every
/// flight to end on the road, but never too slow to clear a gap.
std::vector<float> PlanSpeeds(const Route& route, Daring daring);

}  // namespace playtest
