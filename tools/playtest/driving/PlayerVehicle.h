#pragma once

#include "engine/core/Ref.h"

namespace Rudvane {
class CarController;
}

namespace playtest {

/// The car or motorcycle that the player drives, if there is one. It searches the scene: keep the result.
engine::Ref<Rudvane::CarController> FindPlayerVehicle();

}  // namespace playtest
