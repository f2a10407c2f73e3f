#pragma once

#include "engine/physics/Collision.h"
#include "vehicle/core/VehicleController.h"

namespace Rudvane {

/// Whether a lasting contact grinds enough to be heard and to throw sparks. A body that moves along does not.
inline bool IsScrape(const VehicleController& vehicle, const engine::Collision& collision) {
    constexpr float MinSpeed = 1;
    constexpr float MinSlidingSpeed = 5;
    if (vehicle.CurrentSpeed() < MinSpeed) return false;
    return !collision.OtherBody ||
           (vehicle.RB()->Velocity() - collision.OtherBody->Velocity()).Length() > MinSlidingSpeed;
}

/// 0 at rest, 1 from the speed at which the sounds and the dust of driving are at their fullest.
inline float EffectStrengthAt(float speed) {
    constexpr float FullSpeed = 30;
    return engine::Clamp01(speed / FullSpeed);
}

}  // namespace Rudvane
