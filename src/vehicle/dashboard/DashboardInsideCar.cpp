/*
 * Turns the speed and revolution needles of a cockpit from the car found among its parents. On
 * each frame both readings become shares of their maximum, which PointNeedles maps to angles;
 * disabling the component sends both needles back to their minimum through the same method.
 */
#include "vehicle/dashboard/DashboardInsideCar.h"

#include "vehicle/core/CarController.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(DashboardInsideCar);

void DashboardInsideCar::Describe(engine::Type<DashboardInsideCar>& type) {
    type.Extends<DamageableObject>();
    type.Field("SpeedArrow", &DashboardInsideCar::SpeedArrow);
    type.Field("MaxSpeed", &DashboardInsideCar::MaxSpeed, ValueRange{0, ranges::Speeds.High});
    type.Field("MinSpeedAngle", &DashboardInsideCar::MinSpeedAngle, ranges::Angles);
    type.Field("MaxSpeedAngle", &DashboardInsideCar::MaxSpeedAngle, ranges::Angles);
    type.Field("RPMArrow", &DashboardInsideCar::RPMArrow);
    type.Field("MinRPMAngle", &DashboardInsideCar::MinRPMAngle, ranges::Angles);
    type.Field("MaxRPMAngle", &DashboardInsideCar::MaxRPMAngle, ranges::Angles);
}

void DashboardInsideCar::Started() {
    Car = FindInParents<CarController>();
    // Without a car there is nothing to read, so the object removes itself.
    if (Car) return;
    Log::Error("Car in parent not found");
    GetSceneObject().Destroy();
}

void DashboardInsideCar::FrameStep() {
    if (!Car || IsDead()) return;
    // With the default values, a speed of 70 out of 280 is a share of 0.25, and the needle points
    // at 30 + 210 * 0.25 = 82.5 degrees.
    PointNeedles(InverseLerp(0, MaxSpeed, Car->CurrentSpeed()), InverseLerp(0, Car->MaxRPM(), Car->EngineRPM()));
}

// Either needle may be absent. The x and y angles are written as 0 as well.
void DashboardInsideCar::PointNeedles(float speedShare, float rpmShare) {
    if (SpeedArrow) SpeedArrow->SetLocalEulerAngles({0, 0, Lerp(MinSpeedAngle, MaxSpeedAngle, speedShare)});
    if (RPMArrow) RPMArrow->SetLocalEulerAngles({0, 0, Lerp(MinRPMAngle, MaxRPMAngle, rpmShare)});
}

}  // namespace Rudvane
