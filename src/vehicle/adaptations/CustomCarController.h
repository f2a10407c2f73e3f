#pragma once

#include "engine/physics/ForceMode.h"
#include "vehicle/core/CarController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

/// The car that the game spawns: it rests while its body is held kinematic, and the driver can turn it in the air.
class CustomCarController : public Rudvane::CarController {
public:
    float MaxYawAngularInAir = 0;    ///< times the step: the torque at full steering
    float MaxPitchAngularInAir = 0;  ///< times the step: the torque at full pitch
    engine::ForceMode ForceMode = engine::ForceMode::Force;

    static void Describe(engine::Type<CustomCarController>& type);

protected:
    void PhysicsStep() override;

private:
    void TurnInAir(const Rudvane::ICarControl& control);

    float AdditionalPitchAngular = 0;
    float AdditionalYawAngular = 0;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
