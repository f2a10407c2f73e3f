/*
 * Turns an on-screen wheel by the angle a finger travels around its centre, and steers the car by
 * the result. In each physics step SteerWheelControls first lets the wheel turn and then copies
 * its control into the input. Both need Init before that, as they do nothing without an input.
 */
#include "vehicle/touch/SteerWheelControls.h"

#include "vehicle/core/CarController.h"
#include "vehicle/core/StepOrder.h"
#include "vehicle/touch/InputHelper.h"

namespace Rudvane::UI {

using namespace engine;

ENGINE_REGISTER(SteerWheelUI);
ENGINE_REGISTER(SteerWheelControls);

void SteerWheelUI::Describe(Type<SteerWheelUI>& type) {
    // Divides the wheel's turn.
    type.Field("MaxSteerWheelAngle", &SteerWheelUI::MaxSteerWheelAngle, ValueRange{1, ranges::Angles.High});
    type.Field("SteerWheelToDefaultSpeed", &SteerWheelUI::SteerWheelToDefaultSpeed, ValueRange{0, ranges::Angles.High});
}

void SteerWheelUI::OnPointerDown(const PointerEvent& event) {
    WheelIsPressed = true;
    // Measured in the same direction as in Turn, so the first turn counts from where the finger
    // landed and the wheel does not jump.
    PrevTouchPos = GetRect().ScreenPosition() - event.Position;
}

void SteerWheelUI::Disabled() {
    WidgetComponent::Disabled();
    WheelIsPressed = false;
    CurrentSteerAngle = _horizontalControl = 0;
}

void SteerWheelUI::Turn(float seconds) {
    if (!_userInput) return;
    // A slide of 45 degrees gives 0.5; no slide angle gives 0.
    const float help = SlideAngleOf(*_userInput).value_or(0) / 90;
    if (WheelIsPressed) {
        const Vector2 centre = GetRect().ScreenPosition();
        // Other fingers may be on the pedals, so the touch nearest to the wheel is taken as the
        // one that holds it.
        const Vector2 offset = centre - InputHelper::GetNearestTouchPosition(centre);
        const float turn = SignedAngle(std::exchange(PrevTouchPos, offset), offset);
        CurrentSteerAngle = Clamp(CurrentSteerAngle + turn, -MaxSteerWheelAngle, MaxSteerWheelAngle);
    } else {
        CurrentSteerAngle =
            MoveTowards(CurrentSteerAngle, help * MaxSteerWheelAngle, seconds * SteerWheelToDefaultSpeed);
    }
    GetTransform().SetLocalRotation(Quaternion::AngleAxis(CurrentSteerAngle, Vector3::Forward));
    // Counter-clockwise is positive for the angle but left is negative for the input: without a
    // slide, 90 of 180 degrees give -0.5.
    _horizontalControl = Clamp(help - CurrentSteerAngle / MaxSteerWheelAngle, -1, 1);
}

void SteerWheelControls::Describe(Type<SteerWheelControls>& type) {
    type.Extends<PedalControls>();
    type.ExecutionOrder(StepOrder::Controls);
    type.Field("SteerWheelUI", &SteerWheelControls::SteerWheelUI);
}

void SteerWheelControls::Init(Ref<MappedCarControllerInput> userInput) {
    PedalControls::Init(userInput);
    SteerWheelUI->Init(userInput);
}

void SteerWheelControls::PhysicsStep() {
    if (!UserInput()) return;
    SteerWheelUI->Turn(Time::Delta());
    UserInput()->SetSteer(SteerWheelUI->HorizontalControl());
}

}  // namespace Rudvane::UI
