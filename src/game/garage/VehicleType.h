#pragma once

#include "engine/core/Enum.h"

namespace Data {

/// The names are also saved, and form analytics events.
ENGINE_ENUM(VehicleType, Car, Motorcycle);

}  // namespace Data
