#pragma once

#include "engine/Core.h"

namespace Rudvane {

class VehicleController;

/// Presses a vehicle onto the road at this object's position, the harder the faster it goes.
class AerodynamicForce : public engine::Component {
public:
    float MaxForvardForce = 0;  ///< N at MaxSpeed, local z
    float MaxUpForce = -1000;   ///< N at MaxSpeed, local y; negative presses down
    float MaxSpeed = 100;       ///< m/s

    static void Describe(engine::Type<AerodynamicForce>& type);

protected:
    void Started() override;
    void PhysicsStep() override;

private:
    engine::Ref<VehicleController> Vehicle;
};

}  // namespace Rudvane
