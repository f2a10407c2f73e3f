#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/WidgetComponent.h"
#include "vehicle/touch/BaseControls.h"

namespace Rudvane::UI {

/// A steering wheel that a finger turns about its pivot. Let go, it swings back, or into the slide.
class SteerWheelUI : public engine::WidgetComponent, public engine::PointerHandler {
public:
    float MaxSteerWheelAngle = 180;        ///< degrees for full lock
    float SteerWheelToDefaultSpeed = 360;  ///< degrees a second

    void Init(engine::Ref<MappedCarControllerInput> userInput) { _userInput = userInput; }
    const engine::Ref<MappedCarControllerInput>& UserInput() const { return _userInput; }
    engine::Ref<CarController> Car() const { return _userInput ? _userInput->Car() : nullptr; }
    float HorizontalControl() const { return _horizontalControl; }
    /// Turns with the finger that holds it, or swings back over `seconds`.
    void Turn(float seconds);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override { WheelIsPressed = false; }

    static void Describe(engine::Type<SteerWheelUI>& type);

protected:
    void Disabled() override;

private:
    engine::Ref<MappedCarControllerInput> _userInput;
    float _horizontalControl = 0;
    float CurrentSteerAngle = 0;  ///< degrees, counter-clockwise
    bool WheelIsPressed = false;
    engine::Vector2 PrevTouchPos;  ///< from the finger to the centre
};

/// Steers by an on-screen wheel.
class SteerWheelControls : public PedalControls {
public:
    engine::Ref<UI::SteerWheelUI> SteerWheelUI;

    void Init(engine::Ref<MappedCarControllerInput> userInput) override;

    static void Describe(engine::Type<SteerWheelControls>& type);

protected:
    /// In each physics step, before the input follows: the wheel turns and steers the step after the finger moved.
    void PhysicsStep() override;
};

}  // namespace Rudvane::UI
