/*
 * Picks one way of braking per step: the handbrake, a slow burnout that leaves the drive wheels
 * free, or the foot brake with anti-lock.
 */
#include "vehicle/core/CarController.h"
#include "vehicle/core/Wheel.h"

namespace Rudvane {

namespace {
constexpr float MaxBurnoutSpeed = 5;  // m/s
}

void CarController::StepBrakes() {
    _absIsActive = false;
    if (InHandBrake()) {
        for (const auto& wheel : Wheels) wheel->SetHandBrake(true);
    } else if (BothPedalsHeld() && CurrentSpeed() < MaxBurnoutSpeed) {
        for (const auto& wheel : Wheels) wheel->SetBrakeTorque(wheel->DriveWheel ? 0 : _currentBrake);
    } else {
        const bool antiLock = Steer.ABS > 0 && _currentBrake > 0;
        // Strength 1 frees a wheel above a slip of 1.6, strength 2 already above 0.4.
        const float lockingSlip = 2.8f - 1.2f * Steer.ABS;
        for (const auto& wheel : Wheels) {
            const bool freed = antiLock && wheel->ForwardSlipNormalized() > lockingSlip;
            wheel->SetBrakeTorque(freed ? 0 : _currentBrake);
            _absIsActive |= freed;
        }
    }
}

}  // namespace Rudvane
