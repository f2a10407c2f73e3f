#pragma once

#include "vehicle/touch/BaseControls.h"

namespace Rudvane::UI {

/// Drives by five buttons.
class ButtonControls : public BaseControls {
public:
    engine::Ref<ButtonCustom> AccelerationBtn;
    engine::Ref<ButtonCustom> BrakeReverseBtn;
    engine::Ref<ButtonCustom> LeftSteerBtn;  ///< wins when both are held
    engine::Ref<ButtonCustom> RightSteerBtn;
    engine::Ref<ButtonCustom> HandBrakeBtn;

    void Init(engine::Ref<MappedCarControllerInput> userInput) override;

    static void Describe(engine::Type<ButtonControls>& type);

protected:
    /// In each physics step, before the input follows: a finger drives the step after it went down, as a key does.
    void PhysicsStep() override;
    void Disabled() override;

private:
    void Bind(ButtonCustom& button, bool& isHeld);
    void WriteInput();

    bool isAccelerating = false;
    bool isBraking = false;
    bool isSteeringLeft = false;
    bool isSteeringRight = false;
    bool isHandBraking = false;
};

}  // namespace Rudvane::UI
