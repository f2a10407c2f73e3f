/*
 * Pushes the parent vehicle's body at this object's position on each physics step, with a force
 * given in local axes and scaled by the vehicle's speed.
 */
#include "vehicle/core/AerodynamicForce.h"

#include "engine/physics/RigidBody.h"
#include "vehicle/core/VehicleController.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(AerodynamicForce);

void AerodynamicForce::Describe(engine::Type<AerodynamicForce>& type) {
    type.Field("MaxForvardForce", &AerodynamicForce::MaxForvardForce,
               ValueRange{-ranges::Forces.High, ranges::Forces.High});
    type.Field("MaxUpForce", &AerodynamicForce::MaxUpForce, ValueRange{-ranges::Forces.High, ranges::Forces.High});
    type.Field("MaxSpeed", &AerodynamicForce::MaxSpeed, ValueRange{0, ranges::Speeds.High});
}

void AerodynamicForce::Started() {
    Vehicle = FindInParents<VehicleController>();
    // PhysicsStep uses Vehicle without a check, so the component takes itself out when no parent
    // has one.
    if (Vehicle) return;
    Log::Error("VehicleController not found");
    SetEnabled(false);
    Destroy();
}

void AerodynamicForce::PhysicsStep() {
    const Vector3 fullForce = GetTransform().TransformDirection({0, MaxUpForce, MaxForvardForce});
    // With the defaults, 50 m/s gives a share of 0.5 and thus 500 N along local -y.
    const float share = InverseLerp(0, MaxSpeed, Vehicle->CurrentSpeed());
    if (share > 0) Vehicle->RB()->AddForceAtPosition(fullForce * share, GetTransform().Position());
}

}  // namespace Rudvane
