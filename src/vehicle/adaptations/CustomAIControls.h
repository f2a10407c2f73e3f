/*
 * Layers an airborne rule over a computer driver: the driver's own step chooses the controls, and
 * the chosen axes are then zeroed while the car is off the ground.
 */
#pragma once

#include "vehicle/ai/PursuitAIControl.h"
#include "vehicle/ai/RaceAIControl.h"
#include "vehicle/core/CarController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

/// A computer driver that can let go of the controls in the air, where they would turn the car.
template <class Driver>
class AirborneAIControl : public Driver {
public:
    bool StopHorizontalMovementInAir = false;
    bool StopVerticalMovementInAir = false;

    static void Describe(engine::Type<AirborneAIControl>& type) {
        // The base depends on the template argument, so the compiler needs the word template to
        // parse this call.
        type.template Extends<Driver>();
        type.Field("StopHorizontalMovementInAir", &AirborneAIControl::StopHorizontalMovementInAir);
        type.Field("StopVerticalMovementInAir", &AirborneAIControl::StopVerticalMovementInAir);
    }

protected:
    void PhysicsStep() override {
        // Has to come first, or the driver could write its steering and throttle over the zeros.
        // On landing its own values simply stand again.
        Driver::PhysicsStep();
        if (this->Car->VehicleIsGrounded()) return;
        if (StopHorizontalMovementInAir) this->_horizontal = 0;
        if (StopVerticalMovementInAir) this->SetVertical(0);
    }
};

class CustomRaceAIControl : public AirborneAIControl<Rudvane::RaceAIControl> {};
class CustomPursuitAIControl : public AirborneAIControl<Rudvane::PursuitAIControl> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
