/*
 * Adds turning in the air to the ordinary car step, with torque scaled by the driver's steering
 * and pitch input.
 */
#include "vehicle/adaptations/CustomCarController.h"

#include "engine/physics/RigidBody.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

using engine::Time;
using engine::Vector3;

ENGINE_REGISTER(CustomCarController);

void CustomCarController::Describe(engine::Type<CustomCarController>& type) {
    type.Extends<CarController>();
    type.Field("MaxYawAngularInAir", &CustomCarController::MaxYawAngularInAir, engine::ranges::Factors);
    type.Field("MaxPitchAngularInAir", &CustomCarController::MaxPitchAngularInAir, engine::ranges::Factors);
    type.Field("ForceMode", &CustomCarController::ForceMode);
}

void CustomCarController::PhysicsStep() {
    // A kinematic body is moved by no forces, so the car's own step is skipped as well.
    if (RB()->IsKinematic()) return;
    CarController::PhysicsStep();
    if (!CarControl()) return;
    if (VehicleIsGrounded()) {
        AdditionalPitchAngular = AdditionalYawAngular = 0;
    } else {
        TurnInAir(*CarControl());
    }
}

void CustomCarController::TurnInAir(const Rudvane::ICarControl& control) {
    // Scaled by the step: a maximum of 100 at half steering gives 1 in a step of 0.02 s.
    AdditionalYawAngular = MaxYawAngularInAir * Time::Delta() * control.Horizontal();
    AdditionalPitchAngular = MaxPitchAngularInAir * Time::Delta() * control.Pitch();
    // With no input no torque is applied, and the car tumbles on as physics has it.
    if (AdditionalYawAngular == 0 && AdditionalPitchAngular == 0) return;
    const Vector3 spin = GetTransform().InverseTransformDirection(RB()->AngularVelocity());
    RB()->AddRelativeTorque(spin + Vector3(AdditionalPitchAngular, AdditionalYawAngular, 0), ForceMode);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
