#pragma once

#include "vehicle/damage/DamageableObject.h"

namespace Rudvane {

class CarController;

/// The needles in a car's cockpit. They stick once the part is dead. Angles are degrees about their z axes.
class DashboardInsideCar : public DamageableObject {
public:
    engine::Ref<engine::Transform> SpeedArrow;
    float MaxSpeed = 280;  ///< m/s
    float MinSpeedAngle = 30;
    float MaxSpeedAngle = 240;
    engine::Ref<engine::Transform> RPMArrow;
    float MinRPMAngle = 30;
    float MaxRPMAngle = 240;

    static void Describe(engine::Type<DashboardInsideCar>& type);

protected:
    void Started() override;
    void FrameStep() override;
    void Disabled() override { PointNeedles(0, 0); }

private:
    void PointNeedles(float speedShare, float rpmShare);

    engine::Ref<CarController> Car;
};

}  // namespace Rudvane
