/*
 * Keeps a held flag for each of five on-screen buttons, set and cleared by the button's callbacks,
 * and copies the flags into the player's input in each physics step. Init has to come first, since
 * it stores the input and binds the callbacks.
 */
#include "vehicle/touch/ButtonControls.h"

#include "vehicle/core/StepOrder.h"

namespace Rudvane::UI {

using namespace engine;

ENGINE_REGISTER(ButtonControls);

void ButtonControls::Describe(Type<ButtonControls>& type) {
    type.Extends<BaseControls>();
    type.ExecutionOrder(StepOrder::Controls);
    type.Field("AccelerationBtn", &ButtonControls::AccelerationBtn);
    type.Field("BrakeReverseBtn", &ButtonControls::BrakeReverseBtn);
    type.Field("LeftSteerBtn", &ButtonControls::LeftSteerBtn);
    type.Field("RightSteerBtn", &ButtonControls::RightSteerBtn);
    type.Field("HandBrakeBtn", &ButtonControls::HandBrakeBtn);
}

void ButtonControls::Init(Ref<MappedCarControllerInput> userInput) {
    BaseControls::Init(userInput);
    Bind(*AccelerationBtn, isAccelerating);
    Bind(*BrakeReverseBtn, isBraking);
    Bind(*LeftSteerBtn, isSteeringLeft);
    Bind(*RightSteerBtn, isSteeringRight);
    Bind(*HandBrakeBtn, isHandBraking);
}

void ButtonControls::Bind(ButtonCustom& button, bool& isHeld) {
    // The callbacks keep a reference to the flag, so it must be a member of this object and not a
    // local.
    button.OnPointerDownAction.Add({this, [&isHeld] { isHeld = true; }});
    button.OnPointerUpAction.Add({this, [&isHeld] { isHeld = false; }});
}

void ButtonControls::PhysicsStep() {
    WriteInput();
}

void ButtonControls::Disabled() {
    // The flags are cleared before the write, so hiding the controls releases the pedals, steering
    // and handbrake.
    isAccelerating = isBraking = isSteeringLeft = isSteeringRight = isHandBraking = false;
    WriteInput();
}

void ButtonControls::WriteInput() {
    if (!UserInput()) return;
    UserInput()->SetAcceleration(isAccelerating ? 1 : 0);
    UserInput()->SetBrakeReverse(isBraking ? 1 : 0);
    UserInput()->SetSteer(isSteeringLeft ? -1 : isSteeringRight ? 1 : 0);
    UserInput()->SetHandBrake(isHandBraking);
}

}  // namespace Rudvane::UI
