#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// How a push is measured. Force (N) and Acceleration (m/s²) act over the coming step; Impulse (N s) and
/// VelocityChange (m/s) act at once. Acceleration and VelocityChange ignore the mass.
ENGINE_ENUM(ForceMode, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5);

}  // namespace engine
