#pragma once

#include "vehicle/touch/BaseControls.h"

namespace Rudvane::UI {

/// Steers by the tilt of the device.
class AccelerometerControls : public PedalControls {
public:
    float DeadZone = 5;   ///< degrees
    float MaxAngle = 45;  ///< degrees beyond the dead zone for full lock
    float AccelerometerLerpSpeed = 500;

    engine::Ref<CarController> Car() const { return UserInput() ? UserInput()->Car() : nullptr; }

    static void Describe(engine::Type<AccelerometerControls>& type);

protected:
    void Enabled() override;
    /// In each physics step, before the input follows, so that the smoothing takes the same course at every frame
    /// rate.
    void PhysicsStep() override;
    void FocusChanged(bool focused) override;
    void Disabled() override;

private:
    float HorizontalAxis = 0;
};

}  // namespace Rudvane::UI
