#pragma once

#include "playtest/driving/Route.h"

namespace Rudvane {
class VehicleController;
}

namespace playtest {

/// The offset from the centre line, in metres to the right, that stays clear of obstacles and other vehicles longest.
/// Among equals it is near the middle and near the lane chosen before.
float ChooseLane(const Route& route, const Rudvane::VehicleController& vehicle, float previousLane);

}  // namespace playtest
