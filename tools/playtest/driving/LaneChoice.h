#pragma once

#include <span>

#include "playtest/driving/Rhythms.h"
#include "playtest/driving/Route.h"

namespace Rudvane {
class VehicleController;
}

namespace playtest {

/// The points of a route, as far as a driver looks, at which something stands on the road.
struct Obstructions {
    std::vector<std::size_t> All;
    std::vector<std::size_t> Fixed;  ///< those that are not just traffic
    std::vector<const Rhythm*> Moving;
};

/// A moving obstacle counts as standing on all the road that it sweeps. Those in sight have their period found.
Obstructions FindObstructions(const Route& route, const Rudvane::VehicleController& vehicle,
                              std::vector<Rhythm>& rhythms);

/// The offset from the centre line, in metres to the right, that stays clear longest. Among equals it is near the
/// middle and near the lane chosen before.
float ChooseLane(const Route& route, std::span<const float> speedLimits, const Obstructions& obstructions,
                 const Rudvane::VehicleController& vehicle, float previousLane);

}  // namespace playtest
