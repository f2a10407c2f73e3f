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
/// `obstructed` lists the points at which something has to be steered around.
std::vector<float> PlanSpeeds(const Route& route, Daring daring, std::span<const std::size_t> obstructed);

}  // namespace playtest
