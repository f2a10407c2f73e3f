#pragma once

#include "vehicle/core/WheelBase.h"

namespace Rudvane {

/// A wheel that a vehicle controller can list.
class Wheel : public WheelBase {};

}  // namespace Rudvane
