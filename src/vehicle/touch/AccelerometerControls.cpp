/*
 * Steers from the sideways reading of the accelerometer, which is switched on and off together
 * with the component. Each physics step turns the reading into an angle, adds the car's slide and
 * passes the smoothed result to the input.
 */
#include "vehicle/touch/AccelerometerControls.h"

#include "vehicle/core/CarController.h"
#include "vehicle/core/StepOrder.h"
#include "vehicle/touch/InputHelper.h"

namespace Rudvane::UI {

using namespace engine;

ENGINE_REGISTER(AccelerometerControls);

void AccelerometerControls::Describe(Type<AccelerometerControls>& type) {
    type.Extends<PedalControls>();
    type.ExecutionOrder(StepOrder::Controls);
    type.Field("DeadZone", &AccelerometerControls::DeadZone, ValueRange{0, 90});
    type.Field("MaxAngle", &AccelerometerControls::MaxAngle, ValueRange{0, 180});
    type.Field("AccelerometerLerpSpeed", &AccelerometerControls::AccelerometerLerpSpeed, ranges::Factors);
}

void AccelerometerControls::Enabled() {
    InputHelper::EnableAccelerometer();
}

void AccelerometerControls::FocusChanged(bool focused) {
    if (focused && GetSceneObject().IsActive()) InputHelper::EnableAccelerometer();
}

void AccelerometerControls::Disabled() {
    PedalControls::Disabled();
    InputHelper::DisableAccelerometer();
    HorizontalAxis = 0;
}

void AccelerometerControls::PhysicsStep() {
    constexpr float RightAngle = 90;
    if (!UserInput()) return;
    // Moving towards 0 takes the dead zone off the angle, so steering begins without a jump. A
    // reading of 0.5 gives 45 degrees, 40 after the dead zone, and 40 / 45 = 0.89 of full lock.
    const float tilt = MoveTowards(InputHelper::GetAccelerometerData().x * RightAngle, 0, DeadZone);
    // The test for 0 avoids 0 / 0 when `MaxAngle` is 0.
    float steer = tilt == 0 ? 0 : Clamp(tilt / MaxAngle, -1, 1);
    if (const auto slide = SlideAngleOf(*UserInput()); slide && !Car()->InHandBrake()) steer += *slide / RightAngle;
    HorizontalAxis = Lerp(HorizontalAxis, Clamp(steer, -1, 1), Time::Delta() * AccelerometerLerpSpeed);
    UserInput()->SetSteer(HorizontalAxis);
}

}  // namespace Rudvane::UI
